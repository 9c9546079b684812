/*
 * Builds the language chooser: one row for each code that Localisation lists, made from the row
 * prefab under contentTransform. Each row gets its label, its index and its tick first, and then a
 * tap handler that switches the language, ticks the row and closes the dialog.
 */
#include "ui/dialogs/languages_dialog_view.h"

#include "platform/base/strings.h"
#include "platform/canvas/button.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/storage/localisation.h"

namespace Vantel::UI::Dialogs {

void LanguageItem::Describe(Schema<LanguageItem>& schema) {
  schema.Field("language_en", &LanguageItem::language_en);
  schema.Field("language_tw", &LanguageItem::language_tw);
  schema.Field("language_cn", &LanguageItem::language_cn);
  schema.Field("languageButton", &LanguageItem::languageButton);
  schema.Field("smallCheck", &LanguageItem::smallCheck);
}

// The comparison is exact, so a code such as "en-us" or "fr-FR" leaves all three labels hidden.
// That is logged, and the row stays in the list without a label.
void LanguageItem::setlanguage(std::string_view code) {
  language_en->SetActive(code == "en-US");
  language_cn->SetActive(code == "zh-CN");
  language_tw->SetActive(code == "zh-TW");
  if (!language_en->IsActive() && !language_cn->IsActive() && !language_tw->IsActive()) {
    Log::Error("Ozzet - Can't get current language!!");
  }
}

void LanguagesDialogView::Describe(Schema<LanguagesDialogView>& schema) {
  schema.Field("languageItemPrefab", &LanguagesDialogView::languageItemPrefab);
  schema.Field("contentTransform", &LanguagesDialogView::contentTransform);
  schema.Method("ClosePopup", &LanguagesDialogView::ClosePopup);
}

void LanguagesDialogView::OnCreated() {
  // The base call registers the dialog for the back button.
  ModalView::OnCreated();
  int index = 0;
  for (const std::string& code : Localisation::Codes()) {
    const auto row = Instantiate(languageItemPrefab, contentTransform)->GetComponent<LanguageItem>();
    row->Object()->SetName(code);
    row->setlanguage(code);
    row->LanguageIndex = index++;
    EqualsIgnoringCase(code, Localisation::CurrentCode()) ? row->ShowSelectedCheck() : row->HideSelectedCheck();
    // The code is captured as a copy, because the handler runs on a tap, long after the loop's
    // reference has gone.
    row->ButtoLanguageButton()->onClick.Add({this, [this, row, code] {
                                               Localisation::SetLanguage(code);
                                               row->ShowSelectedCheck();
                                               ClosePopup();
                                             }});
  }
}

}  // namespace Vantel::UI::Dialogs
