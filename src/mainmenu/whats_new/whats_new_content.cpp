/*
 * Shows a section of the news only if it has content, and keeps in the preferences whether the
 * tiles have been clicked. OnInit takes its answer from CheckContentExist, which for the tiles
 * also sets the dot and the shake.
 */
#include "mainmenu/whats_new/whats_new_content.h"

#include "platform/animation/animator.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"

void WhatsNewContent::Describe(Schema<WhatsNewContent>& schema) {
  schema.Field("ButtonToggle", &WhatsNewContent::ButtonToggle);
  schema.Field("Panel", &WhatsNewContent::Panel);
}

bool WhatsNewContent::OnInit() {
  const bool hasContent = CheckContentExist();
  SetActive(hasContent);
  return hasContent;
}

void WhatsNewContent::SetToggleOn(bool on) {
  ButtonToggle->SetOn(on);
  Object()->SetActive(on);
}

void WhatsNewTiles::Describe(Schema<WhatsNewTiles>& schema) {
  schema.Field("NewDot", &WhatsNewTiles::NewDot);
  schema.Field("ShakeAniation", &WhatsNewTiles::ShakeAniation);
}

bool WhatsNewTiles::CheckContentExist() {
  // Leaves the preferences untouched, so the first check with tiles still counts as the first.
  if (TileCount() == 0) return false;
  // Nothing stored means a first check, which resets the click. The next line stores a text, so
  // later checks keep the click.
  if (Preferences::GetString(checkedKey).empty()) Preferences::SetInt(clickKey, 0);
  Preferences::SetString(checkedKey, "[]");
  const bool unseen = Preferences::GetInt(clickKey) == 0;
  NewDot->SetActive(unseen);
  if (!unseen) ShakeAniation->SetTrigger("stop");
  return true;
}

void WhatsNewTiles::OnButtonClick() {
  // Read again by the next check, which then leaves the dot off.
  Preferences::SetInt(clickKey, 1);
  NewDot->SetActive(false);
  ShakeAniation->SetTrigger("stop");
}
