#pragma once

#include "ui/dialogs/modal_view.h"

inline namespace Engine {
class Button;
class Template;
}  // namespace Engine

namespace Vantel::UI::Dialogs {

/// One row of the language chooser.
class LanguageItem final : public Component {
 public:
  static void Describe(Schema<LanguageItem>& schema);

  /// Shows the label of that language.
  void setlanguage(std::string_view code);
  void ShowSelectedCheck() { smallCheck->SetActive(true); }
  void HideSelectedCheck() { smallCheck->SetActive(false); }
  Ref<Button> ButtoLanguageButton() const { return languageButton; }

  int LanguageIndex = 0;

 private:
  Ref<SceneObject> language_en, language_tw, language_cn;
  Ref<Button> languageButton;
  Ref<SceneObject> smallCheck;
};

/// Lists the app's languages, and closes on the one that is chosen.
class LanguagesDialogView final : public ModalView {
 public:
  static void Describe(Schema<LanguagesDialogView>& schema);

  void ClosePopup() { Close(); }

 private:
  void OnCreated() override;

  Shared<Template> languageItemPrefab;
  Ref<SceneObject> contentTransform;
};

}  // namespace Vantel::UI::Dialogs
