#pragma once

#include <string>
#include <vector>

#include "core/services/singleton.h"

/// A language as the partner module spells it.
struct PartnerLanguage {
  std::string extensionCode;  // for the native method "changeLanguage": "en", "zh-cn" or "zh-tw"
  std::string code;           // "en", "cn" or "tw"
  int textTable = 0;          // 0, 1 or 2
};

/// The partner module registers this service, to follow the app's language.
class IPartnerLanguageService {
 public:
  virtual ~IPartnerLanguageService() = default;
  virtual void ChangeLanguage(const PartnerLanguage& language) = 0;
};

/// Steps round the languages as they were at `Read`. It does not notice a change that is made elsewhere.
class LanguageCycle final {
 public:
  void Read();
  /// Makes the next or the previous language the current one. Does nothing before `Read`.
  void Next();
  void Previous();

 private:
  void Choose(size_t index);

  std::vector<std::string> langs;
  std::optional<size_t> currentIndex;
};

/// The two language buttons of a settings screen.
class LanguageController final : public Component {
 public:
  static void Describe(Schema<LanguageController>& schema);

  void Next();
  void Previous();
  /// Tells the partner module of the current language.
  static void languageChange();

 private:
  void Start() override { languages.Read(); }

  LanguageCycle languages;
};

/// The same as a service, which does not tell the partner module.
class LanguageManager final : public Quorrin::Core::Singleton<LanguageManager> {
 public:
  void SetupLanguageSelection() { languages.Read(); }
  void NextLanguage() { languages.Next(); }
  void PreviousLanguage() { languages.Previous(); }

 private:
  void OnInitialize() override { SetupLanguageSelection(); }

  LanguageCycle languages;
};
