/*
 * Declares the audio service and the state its methods share. SetAudioMixer and SetAudioState
 * maintain the mixer, its groups and the two states, while OnInitialize creates the sources. The
 * music calls reach the fade task through crossFade and nextChannel, and the task reads its target
 * after waiting, not when it starts.
 */
#pragma once

#include <optional>

#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_source_asset.h"
#include "core/audio/persistent_audio_manager.h"
#include "core/services/singleton.h"

namespace Vantel::Audio {

class AudioManagementService final : public Quorrin::Core::Singleton<AudioManagementService>,
                                     public IAudioManagementService {
 public:
  IEventRegister<AudioState>& AudioStateChanged() override { return onAudioStateChanged; }
  void SetAudioMixer(const Shared<AudioMixer>& mixer) override;
  void SetAudioState(AudioState audioState, float transitionTime) override;
  void PlaySystemSFX(SystemSFX sfx) override;
  void PlaySFX(const std::string& sfx) override;
  void PlaySystemVO(const std::string& localizedVOKey) override;
  void CrossFadeMusic(const std::string& musicChannel) override;
  void PlayMusic(const std::string& musicChannel) override;
  void StopMusic() override;
  void StopSystemVO() override;
  AudioState CurrentAudioState() const override { return currentAudioState; }
  AudioState LastAudioState() const override { return lastAudioState; }
  bool MusicEnabled() const override { return musicEnabled; }
  void SetMusicEnabled(bool enabled) override { musicEnabled = enabled; }
  Ref<AudioSource> GetCurrentPersistentSource() const override;
  AudioMixerGroup GetMixerGroup(const std::string& mixerGroupName) const override;

 private:
  void OnInitialize() override;
  Task ApplyStoredVolumes();
  Task CrossFade();

  // Keyed by bare group name and refilled for each new mixer.
  std::map<std::string, AudioMixerGroup> mixerGroup;
  Shared<AudioMixer> audioMixer;
  AudioState currentAudioState = AudioState::On;
  // The state before the latest successful SetAudioState, hence equal to the current one after a
  // repeat.
  AudioState lastAudioState = AudioState::On;
  // Optional because OnInitialize, not the constructor, loads the channels it is built from.
  std::optional<PersistentAudioManager> persitentAudioManager;
  Ref<AudioSourceAsset> audioSourceAsset;  // present once the service is initialised
  // Shared by the spoken lines, so one is heard at a time.
  Ref<AudioSource> voAudioSource;
  bool musicEnabled = true;
  EventSlot<AudioState> onAudioStateChanged;

  // Asked whether it still runs, so that two fades do not overlap.
  TaskHandle crossFade;
  std::optional<std::string> nextChannel;  // what the running fade switches to; the latest request decides
};

}  // namespace Vantel::Audio
