/*
 * Plays a scene object's sounds, on separate sources or, for toggles, on its own. The Play calls
 * go through CreateAudioSourceInstance, which lists the new source under a generated name that the
 * caller can hand to Stop. Sounds that play once are also removed by a timed task, so a name may
 * be gone before its caller uses it, which Stop accepts. The object's own source is the model for
 * the output and space of new instances.
 */
#include "core/audio/audio_source_asset.h"

#include <algorithm>

#include "core/audio/audio_service_interface.h"
#include "platform/base/strings.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Audio {

void AudioSourceAsset::Describe(Schema<AudioSourceAsset>& schema) {
  schema.Field("mixerGroup", &AudioSourceAsset::mixerGroup);
  schema.Field("Assets", &AudioSourceAsset::Assets);
  schema.Field("playOnAwake", &AudioSourceAsset::playOnAwake);
  schema.Method("Play", &AudioSourceAsset::PlayFromScene);
  schema.Method("StopAllInstances", &AudioSourceAsset::StopAllInstances);
}

void AudioSourceAsset::OnCreated() {
  AudioSource = GetComponent<Engine::AudioSource>();
  if (!AudioSource) AudioSource = Owner().AddComponent<Engine::AudioSource>();
  AudioSource->playOnAwake = false;
  // With playOnAwake set, the source stays disabled until Start enables it.
  AudioSource->SetEnabled(!playOnAwake);
  // An output that is already set wins. Otherwise the main mixer's first group matching the
  // enumerator's name is used, if there is one.
  if (AudioSource->output) return;
  if (const Shared<AudioMixer> mixer = Resources().Load<AudioMixer>(kMainMixerPath)) {
    const std::vector<AudioMixerGroup> groups = mixer->FindMatchingGroups(EnumName(mixerGroup));
    if (!groups.empty()) AudioSource->output = groups.front();
  }
}

void AudioSourceAsset::Start() {
  if (AudioSource) AudioSource->SetEnabled(true);
}

std::string AudioSourceAsset::Play(std::string_view audioId) { return Play(audioId, GetTransform()->Position()); }

std::string AudioSourceAsset::Play(std::string_view audioId, const Vec3& position) {
  const AudioAsset* entry = FindEntry(audioId);
  // The empty name tells the caller that nothing was started.
  if (!CanPlay() || !entry) return {};
  const auto [name, source] = CreateAudioSourceInstance(audioId, entry->ChooseClip(), position);
  const AudioAssetType type = entry->AudioAssetType;
  source->loop = type == AudioAssetType::Loop;
  source->volume = entry->Volume;
  source->Play();
  // These two types get a timed removal; a Loop instance stays until it is stopped.
  if (type == AudioAssetType::OneShot || type == AudioAssetType::RandomShot) {
    StartTask(RemoveAfter(name, GetAudioClipLength(audioId)));
  }
  return name;
}

std::string AudioSourceAsset::Play(const Shared<AudioClip>& audioClip) {
  // CanPlay is asked here too, because AudioSource->output is read before PlayOnce can check.
  return CanPlay() ? PlayOnce(audioClip, 0, AudioSource->output) : "";
}

std::string AudioSourceAsset::Play(const Shared<AudioClip>& audioClip, const AudioMixerGroup& mixer) {
  return PlayOnce(audioClip, 0, mixer);
}

std::string AudioSourceAsset::PlayScheduled(const Shared<AudioClip>& audioClip, double waitTime,
                                            const AudioMixerGroup& mixer) {
  std::string name = PlayOnce(audioClip, waitTime, mixer);
  // A name implies a clip, so its length can be read. A clip of 2 s with a wait of 1.5 s logs 3.5.
  if (!name.empty()) Log::Info("{}", static_cast<float>(audioClip->Length() + waitTime));
  return name;
}

std::string AudioSourceAsset::PlayLoop(const Shared<AudioClip>& audioClip) {
  if (!CanPlay() || !audioClip) return {};
  const auto [name, source] = CreateAudioSourceInstance(audioClip->Name(), audioClip, GetTransform()->Position());
  source->loop = true;
  source->Play();
  return name;
}

void AudioSourceAsset::Toggle(std::string_view audioId, bool on) {
  const AudioAsset* entry = FindEntry(audioId);
  if (!entry) return Log::Error("AudioAsset id [{}] not found. SceneObject [{}]", audioId, Owner().Name());
  // The flag belongs to the whole object, not to an id, and repeating its value changes nothing.
  if (std::exchange(toggle, on) == on) return;
  if (on) {
    ToggleRoutine = StartTask(StartToggle(*entry));
  } else {
    // Stopped first, or a routine still waiting out the starting clip would replace the stopping
    // clip with the running loop.
    ToggleRoutine.Stop();
    AudioSource->volume = entry->Volume;
    PlayOnOwnSource(entry->AudioClip03, false);
  }
}

void AudioSourceAsset::Stop() {
  if (AudioSource) AudioSource->Stop();
}

void AudioSourceAsset::Stop(std::string_view instanceName) {
  // Names are stored in upper case. An unknown one is ignored, as when RemoveAfter follows an
  // explicit stop.
  const auto found = std::ranges::find(AudioSourceInstances, ToUpper(instanceName), &AudioInstance::name);
  if (found == AudioSourceInstances.end()) return;
  // The source may be gone already; its entry is erased all the same.
  if (const Ref<Engine::AudioSource> source = found->AudioSource) {
    source->Stop();
    Destroy(source->Object());
  }
  AudioSourceInstances.erase(found);
}

void AudioSourceAsset::Stop(std::string_view instanceName, float fadeDuration) {
  StopFadeRoutine.Stop();
  if (!Owner().IsActiveInHierarchy()) return Stop(instanceName);
  // ToUpper also gives the task a string of its own, since the caller's view may not outlive this
  // call.
  StopFadeRoutine = StartTask(FadeOut(ToUpper(instanceName), fadeDuration));
}

void AudioSourceAsset::StopAllInstances() {
  // Walks a copy, because Stop erases from the list, and a name taken from there would go with its
  // element.
  for (const AudioInstance& started : std::vector(AudioSourceInstances)) Stop(started.name);
}

float AudioSourceAsset::GetAudioClipLength(std::string_view audioID) const {
  const AudioAsset* entry = FindEntry(audioID);
  if (!entry) Log::Warning("Audio Asset for {} is null.", audioID);
  return entry && entry->AudioClip01 ? entry->AudioClip01->Length() : 0;
}

// The result points into Assets and holds until that list changes. Of duplicate ids the first is
// found.
const AudioAsset* AudioSourceAsset::FindEntry(std::string_view audioId) const {
  const auto found = std::ranges::find_if(
      Assets, [&](const AudioAsset& entry) { return EqualsIgnoringCase(entry.AudioDescription, audioId); });
  return found == Assets.end() ? nullptr : &*found;
}

AudioInstance AudioSourceAsset::CreateAudioSourceInstance(std::string_view id, const Shared<AudioClip>& clip,
                                                          const Vec3& position) {
  // The counter tells instances of one sound apart: "pop" at 4 becomes "POP4", and the next one
  // "POP5".
  const Ref<SceneObject> object = SceneObject::Create(ToUpper(id) + std::to_string(instance++), Object());
  object->GetTransform()->SetPosition(position);
  const Ref<Engine::AudioSource> source = object->AddComponent<Engine::AudioSource>();
  source->SetClip(clip);
  source->output = AudioSource->output;
  source->space = AudioSource->space;
  return AudioSourceInstances.emplace_back(AudioInstance{object->Name(), source});
}

std::string AudioSourceAsset::PlayOnce(const Shared<AudioClip>& clip, double startTime, const AudioMixerGroup& mixer) {
  if (!CanPlay() || !clip) return {};
  const auto [name, source] = CreateAudioSourceInstance(clip->Name(), clip, GetTransform()->Position());
  source->output = mixer;
  source->PlayScheduled(startTime);
  // The delay counts towards the lifetime: a sound of 2 s that starts after 0.5 s is removed after
  // 2.5 s.
  StartTask(RemoveAfter(name, clip->Length() + startTime));
  return name;
}

// Makes no instance, so StopAllInstances does not reach this sound, but Stop without a name does.
void AudioSourceAsset::PlayOnOwnSource(const Shared<AudioClip>& clip, bool loop) {
  AudioSource->SetClip(clip);
  AudioSource->loop = loop;
  AudioSource->Play();
}

Task AudioSourceAsset::RemoveAfter(std::string name, double seconds) {
  co_await RealSeconds(seconds);
  Stop(name);
}

// The entry is taken by value, because the task outlives the call and must not depend on Assets
// staying unchanged. Without a starting clip there is no wait.
Task AudioSourceAsset::StartToggle(AudioAsset entry) {
  PlayOnOwnSource(entry.AudioClip01, false);
  if (entry.AudioClip01) co_await RealSeconds(entry.AudioClip01->Length());
  PlayOnOwnSource(entry.AudioClip02, true);
}

Task AudioSourceAsset::FadeOut(std::string name, float duration) {
  const auto found = std::ranges::find(AudioSourceInstances, name, &AudioInstance::name);
  const Ref<Engine::AudioSource> source = found == AudioSourceInstances.end() ? nullptr : found->AudioSource;
  const float startVolume = source ? source->volume : 0;
  // The source is checked on each round, as it may be destroyed between frames. With a duration of
  // 1 and frames of 0.25 the factor runs 0.75, 0.5, 0.25, 0, and max catches an overshoot. A
  // duration of 0 skips the loop and its division, so the sound stops at once.
  for (float timer = 0; source && timer < duration;) {
    timer += Time::Delta();
    source->volume = startVolume * std::max(0.0f, 1 - timer / duration);
    co_await EndOfFrame();
  }
  Stop(name);
}

}  // namespace Vantel::Audio
