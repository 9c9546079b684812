/*
 * Keeps track of the enabled listeners, and starts and stops the voices of sources. Each start
 * wraps the source and a clip in a Playback for Audio::Begin; the voice that comes back is kept to
 * stop it or to ask about its state. Volume, pitch and the like are not copied here, as
 * Playback::Steer reads them from the source. The clip has one voice at a time, while one-shots
 * gather in a list.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/playback.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

// In the order of enabling, so that when the newest is disabled, the one before it takes over.
std::vector<Ref<AudioListener>> listeners;

}  // namespace

Ref<AudioListener> AudioListener::Current() { return listeners.empty() ? nullptr : listeners.back(); }

void AudioListener::OnEnabled() { listeners.emplace_back(this); }

void AudioListener::OnDisabled() { std::erase(listeners, this); }

void AudioSpace::Describe(Schema<AudioSpace>& schema) {
  schema.Field("spatialBlend", &AudioSpace::spatialBlend);
  schema.Field("minDistance", &AudioSpace::minDistance);
  schema.Field("maxDistance", &AudioSpace::maxDistance);
  schema.Field("rolloffMode", &AudioSpace::rolloffMode);
  schema.Field("dopplerLevel", &AudioSpace::dopplerLevel);
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::clip);
  schema.Field("volume", &AudioSource::volume);
  schema.Field("pitch", &AudioSource::pitch);
  schema.Field("loop", &AudioSource::loop);
  schema.Field("mute", &AudioSource::mute);
  schema.Field("output", &AudioSource::output);
  schema.Field("space", &AudioSource::space);
  schema.Field("playOnAwake", &AudioSource::playOnAwake);
  schema.Method("Play", &AudioSource::Play);
  schema.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Shared<AudioClip> value) {
  // Setting the same clip again does not interrupt it.
  if (value != clip) StopClip();
  clip = std::move(value);
}

void AudioSource::PlayScheduled(double time) {
  // What played before ends even if nothing can start now.
  StopClip();
  // A time that has passed, such as the 0 from Play, is due at once. The missing scale marks this
  // as the clip, which may loop.
  if (clip && IsActiveAndEnabled()) voice = Audio::Begin(Playback(this, clip, time, /*oneShotScale=*/std::nullopt));
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& sound, float volumeScale) {
  // Ended shots are cleared out here, so the list does not grow with every sound played.
  std::erase_if(oneShots, [](const Shared<Voice>& shot) { return !shot->IsPlaying(); });
  // The scale, even at 1, marks a one-shot, which does not loop when the source does.
  if (sound && IsActiveAndEnabled()) oneShots.push_back(Audio::Begin(Playback(this, sound, 0, volumeScale)));
}

void AudioSource::Stop() {
  StopClip();
  for (const Shared<Voice>& shot : std::exchange(oneShots, {})) shot->Stop();
}

bool AudioSource::IsPlaying() const {
  return (voice && voice->IsPlaying()) || std::ranges::any_of(oneShots, &Voice::IsPlaying);
}

float AudioSource::PlaybackPosition() const { return voice && voice->IsPlaying() ? voice->Position() : 0; }

void AudioSource::OnEnabled() {
  if (playOnAwake) Play();
}

void AudioSource::StopClip() {
  if (voice) std::exchange(voice, nullptr)->Stop();
}

}  // namespace Engine
