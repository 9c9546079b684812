/*
 * Readies a portal for taps: Init stores the callback, finds the image and connects OnTap, which
 * plays the press sound and passes on the playset's id and scene.
 */
#include "mainmenu/chooser/playset_button.h"

#include "core/audio/audio_service_interface.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/scene/schema.h"
#include "ui/widgets/indicators.h"

namespace Vantel::UI::MainMenu {

void PlaysetButton::Describe(Schema<PlaysetButton>& schema) {
  schema.Field("playsetID", &PlaysetButton::playsetID);
  schema.Field("sceneName", &PlaysetButton::sceneName);
  schema.Field("playsetImage", &PlaysetButton::playsetImage);
  schema.Field("playsetButtonState", &PlaysetButton::playsetButtonState);
}

void PlaysetButton::Init(Delegate<const std::string&, const std::string&> onTap) {
  OnUnlockedTap = std::move(onTap);
  if (!playsetImage) playsetImage = GetComponent<Image>();
  Event<>& onClick = GetComponent<Button>()->onClick;
  // The chooser calls Init at each show. Removing the handler first leaves one subscription;
  // otherwise a tap after two shows would run the callback twice.
  onClick.Remove({this, &PlaysetButton::OnTap});
  onClick.Add({this, &PlaysetButton::OnTap});

  if (playsetButtonState) {
    playsetButtonState->SetState(CustomButtonState::State::Available);
  } else {
    Log::Info("playsetID : {}, playsetButtonState is null", playsetID);
  }
}

void PlaysetButton::OnTap() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  OnUnlockedTap(playsetID, sceneName);
}

}  // namespace Vantel::UI::MainMenu
