/*
 * Applies one on/off choice to the switch's looks, the audio service, the stored preference and
 * the listener volume. Every route ends in `SetMusic`, so these stay in step. At start the stored
 * choice is read back, and only "off" is applied.
 */
#include "core/audio/music_controller.h"

#include "core/audio/audio_service_interface.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "platform/audio/audio.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"

namespace {

constexpr float kSwitchSeconds = 1;

}  // namespace

void MusicController::Describe(Schema<MusicController>& schema) {
  schema.Field("onTexMesh", &MusicController::onTexMesh);
  schema.Field("offTexMesh", &MusicController::offTexMesh);
  schema.Method("SwitchMusicOnOff", &MusicController::SwitchMusicOnOff);
  schema.Method("SetMusicOn", &MusicController::SetMusicOn);
  schema.Method("SetMusicOff", &MusicController::SetMusicOff);
}

void MusicController::Start() {
  // A missing preference reads as 1, so a first run counts as on and changes nothing.
  if (Preferences::GetInt(PlayerPrefKeys::BackgroundMusic, 1) != 0) return;
  Log::Info("Music Off");
  SetMusicOff();
}

void MusicController::SwitchMusicOnOff() {
  SetMusic(ServiceContainer::GetService<IAudioManagementService>()->CurrentAudioState() != AudioState::On);
}

void MusicController::SetMusic(bool on) {
  // Both looks must be assigned; with just one, neither changes, but the sound still switches.
  if (onTexMesh && offTexMesh) {
    onTexMesh->SetActive(on);
    offTexMesh->SetActive(!on);
  }
  const auto audio = ServiceContainer::GetService<IAudioManagementService>();
  audio->SetAudioState(on ? AudioState::On : AudioState::Off, kSwitchSeconds);
  audio->SetMusicEnabled(on);
  // Stored as 1 or 0, the form `Start` reads.
  Preferences::SetInt(PlayerPrefKeys::BackgroundMusic, on);
  Audio::SetListenerVolume(on ? 1 : 0);
}
