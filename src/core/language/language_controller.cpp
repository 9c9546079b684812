/*
 * Steps through the app's languages in a ring and passes the resulting choice on to a partner
 * service, if one is registered. The cycle sets the language first, because the partner is told
 * whatever `Localisation` then holds as current.
 */
#include "core/language/language_controller.h"

#include "core/services/service_container.h"
#include "platform/base/strings.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"

namespace {

PartnerLanguage PartnerLanguageOf(const std::string& code) {
  if (EqualsIgnoringCase(code, "zh-CN")) return {"zh-cn", "cn", 1};
  if (EqualsIgnoringCase(code, "zh-TW")) return {"zh-tw", "tw", 2};
  return {"en", "en", 0};
}

}  // namespace

void LanguageCycle::Read() {
  langs = Localisation::Codes();
  const auto current = std::ranges::find(langs, Localisation::CurrentCode());
  // A current language outside the list leaves no index, so `Next` takes the first entry and
  // `Previous` the last.
  currentIndex = current == langs.end() ? std::nullopt : std::optional<size_t>(current - langs.begin());
}

void LanguageCycle::Next() { Choose(currentIndex ? *currentIndex + 1 : 0); }

// Adding the size less one steps back without going below zero: of 3 languages, index 0 gives 2,
// and index 2 gives 4, which wraps to 1.
void LanguageCycle::Previous() { Choose(currentIndex.value_or(0) + langs.size() - 1); }

void LanguageCycle::Choose(size_t index) {
  // Also keeps the remainder below from dividing by zero.
  if (langs.empty()) return;
  currentIndex = index % langs.size();
  Localisation::SetLanguage(langs[*currentIndex]);
}

void LanguageController::Describe(Schema<LanguageController>& schema) {
  schema.Method("Next", &LanguageController::Next);
  schema.Method("Previous", &LanguageController::Previous);
}

void LanguageController::Next() {
  languages.Next();
  languageChange();
}

void LanguageController::Previous() {
  languages.Previous();
  languageChange();
}

void LanguageController::languageChange() {
  if (const auto partner = ServiceContainer::GetService<IPartnerLanguageService>()) {
    partner->ChangeLanguage(PartnerLanguageOf(Localisation::CurrentCode()));
  }
}
