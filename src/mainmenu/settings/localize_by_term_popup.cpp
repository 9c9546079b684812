/*
 * Looks the term up anew on each call and writes the result to the Text on the same object, so a
 * label can follow a change of language.
 */
#include "mainmenu/settings/localize_by_term_popup.h"

#include "platform/canvas/text.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"

namespace Vantel::UI::MainMenu {

void LocalizeByTermPopup::Describe(Schema<LocalizeByTermPopup>& schema) {
  schema.Field("termPopup", &LocalizeByTermPopup::termPopup);
}

void LocalizeByTermPopup::ForceLocalize() { GetComponent<Text>()->SetText(Localisation::Translate(termPopup)); }

}  // namespace Vantel::UI::MainMenu
