/*
 * Routes system sounds, voice lines and music to their sources and switches the mixer between
 * snapshots. OnInitialize builds the sources and must run before SetAudioMixer, which uses the
 * voice source unchecked; until then the play calls start nothing. Music requests meet in
 * nextChannel: a fade reads it after its wait, and PlayMusic and StopMusic clear it, so the latest
 * request wins.
 */
#include "core/audio/audio_management_service.h"

#include "core/services/player_pref_keys.h"
#include "platform/audio/audio.h"
#include "platform/base/names.h"
#include "platform/canvas/control.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"

namespace Vantel::Audio {
namespace {

// Length of the fade-out, of the wait for it and of the fade back in. The wait has to match the
// fade-out, or the music would change while still heard.
constexpr float kCrossFadeSeconds = 1;

constexpr std::pair<const char*, const char*> kStoredVolumes[] = {{PlayerPrefKeys::AudioMasterVolume, "MasterVolume"},
                                                                  {PlayerPrefKeys::AudioMusicVolume, "MusicVolume"},
                                                                  {PlayerPrefKeys::AudioSFXVolume, "SFXVolume"}};

Shared<AudioClip> GetTranslatedAudioClip(const std::string& path) {
  if (!path.empty()) return Resources().Load<AudioClip>(path);
  Log::Error("GetTranslatedAudioClip path empty");
  return nullptr;
}

}  // namespace

void AudioManagementService::OnInitialize() {
  Singleton::OnInitialize();
  // Built before audioSourceAsset, whose presence the music methods take as a sign that this
  // manager exists too.
  persitentAudioManager.emplace(Resources().LoadAll<AudioList>("Audio/Persistent"),
                                SceneObject::Create("Persistent Audio Manager", Object()));
  audioSourceAsset =
      Instantiate(Resources().Load<Template>("Audio/SystemSFX"), Object())->GetComponent<AudioSourceAsset>();
  voAudioSource = Owner().AddComponent<AudioSource>();
  Control::PressSounded().Add({this, [this](const Shared<AudioClip>& clip) { audioSourceAsset->Play(clip); }});
  Log::Info("Audio Management OnInitialize()");
}

void AudioManagementService::SetAudioMixer(const Shared<AudioMixer>& mixer) {
  if (!mixer) throw std::invalid_argument("The audio service needs a mixer");
  audioMixer = mixer;
  // Groups of an earlier mixer must not linger. The key is the bare group name, which
  // GetMixerGroup looks up.
  mixerGroup.clear();
  for (const AudioMixerGroup& group : mixer->FindMatchingGroups("Master/")) mixerGroup[group.Name()] = group;
  // Throws std::out_of_range when the mixer has no such group.
  voAudioSource->output = mixerGroup.at("VO");
  // A prop's plain source obeys the parents' sliders without having to say so.
  Engine::Audio::SetDefaultOutput(GetMixerGroup("SFX"));
  StartTask(ApplyStoredVolumes());
}

Task AudioManagementService::ApplyStoredVolumes() {
  co_await NextFrame();
  for (const auto& [key, parameter] : kStoredVolumes) {
    // A volume that was not stored keeps the mixer's own value.
    if (Preferences::HasKey(key)) audioMixer->SetFloat(parameter, Preferences::GetFloat(key));
  }
}

void AudioManagementService::SetAudioState(AudioState audioState, float transitionTime) {
  if (!audioMixer) return;
  const std::string snapshot = EnumName(audioState);
  // Nothing is recorded until the snapshot is found, so a failed call leaves both states alone and
  // raises no event. Starting from On, a first Silent makes the last state On, and a second Silent
  // makes it Silent.
  if (!audioMixer->TransitionTo(snapshot, transitionTime)) {
    return Log::Warning("Audio Mixer Snapshot {} not found. The name must be an exact match.", snapshot);
  }
  lastAudioState = std::exchange(currentAudioState, audioState);
  onAudioStateChanged.Trigger(audioState);
}

void AudioManagementService::PlaySystemSFX(SystemSFX sfx) {
  if (audioSourceAsset) audioSourceAsset->Play(EnumName(sfx));
}

void AudioManagementService::PlaySFX(const std::string& sfx) {
  if (!audioSourceAsset) return;
  const Shared<AudioClip> clip = Resources().Load<AudioClip>("Audio/SFX/" + sfx);
  if (!clip) return Log::Error("Sound effect {} not found", sfx);
  audioSourceAsset->Play(clip);
}

void AudioManagementService::PlaySystemVO(const std::string& localizedVOKey) {
  if (!voAudioSource) return;
  const Shared<AudioClip> clip = GetTranslatedAudioClip(localizedVOKey);
  // Returning before SetClip lets a line that is already playing go on.
  if (!clip) return Log::Error("Localized Voice Over Key {} not found", localizedVOKey);
  voAudioSource->SetClip(clip);
  voAudioSource->Play();
}

void AudioManagementService::StopSystemVO() {
  if (voAudioSource) voAudioSource->Stop();
}

void AudioManagementService::CrossFadeMusic(const std::string& musicChannel) {
  if (!audioSourceAsset) return;
  // Without music there is nothing to fade out. If the wanted channel already plays, PlayMusic
  // changes no sound but clears nextChannel: with A playing, a request for B and then for A within
  // the second leaves A on.
  if (!GetCurrentPersistentSource() || persitentAudioManager->IsCurrentlyPlayingChannel(musicChannel)) {
    return PlayMusic(musicChannel);
  }
  nextChannel = musicChannel;
  // A running fade is not restarted: requests for B and then C within its second switch straight
  // to C.
  if (!crossFade.IsRunning()) crossFade = StartTask(CrossFade());
}

Task AudioManagementService::CrossFade() {
  const AudioState remembered = currentAudioState;
  SetAudioState(AudioState::Silent, kCrossFadeSeconds);
  co_await Seconds(kCrossFadeSeconds);
  // The copy is needed, as PlayMusic takes its argument by reference and resets nextChannel before
  // using it.
  if (const std::optional<std::string> channel = nextChannel) PlayMusic(*channel);
  // A state that was set in the meantime is newer than the remembered one.
  if (currentAudioState == AudioState::Silent) SetAudioState(remembered, kCrossFadeSeconds);
}

void AudioManagementService::PlayMusic(const std::string& musicChannel) {
  // Cleared before the early return, so a direct request also overrules a switch that a fade still
  // has pending.
  nextChannel.reset();
  if (!audioSourceAsset || persitentAudioManager->IsCurrentlyPlayingChannel(musicChannel)) return;
  persitentAudioManager->Stop();
  persitentAudioManager->PlayClipFromChannel(musicChannel);
}

void AudioManagementService::StopMusic() {
  // Otherwise a running fade would start music again after this stop.
  nextChannel.reset();
  if (persitentAudioManager) persitentAudioManager->Stop();
}

Ref<AudioSource> AudioManagementService::GetCurrentPersistentSource() const {
  return persitentAudioManager ? persitentAudioManager->CurrentSourcePlaying() : nullptr;
}

AudioMixerGroup AudioManagementService::GetMixerGroup(const std::string& mixerGroupName) const {
  const auto found = mixerGroup.find(mixerGroupName);
  return found == mixerGroup.end() ? AudioMixerGroup() : found->second;
}

}  // namespace Vantel::Audio
