/*
 * Turns the present settings of a source into the left and right gain and the pitch of its voice.
 * Audio::Update calls Steer for each playback; it multiplies the volumes and the group's gain,
 * then applies distance, direction and Doppler shift relative to the current listener. Only the
 * last distance is carried from one call to the next.
 */
#include "platform/audio/playback.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

constexpr float kHighestGain = 10;
constexpr float kHighestPitch = 8;
constexpr float kSpeedOfSound = 343;
constexpr float kTinyDistance = 1e-3f;

/// Unlike `std::clamp`, this turns a NaN into 0.
float UpTo(float value, float highest) { return value > 0 ? std::min(value, highest) : 0; }

float Attenuation(const AudioSpace& space, float distance) {
  // The minimums keep the divisions below away from 0 and the clamp's bounds in order when the
  // distances are 0, equal or reversed.
  const float near = std::max(space.minDistance, kTinyDistance);
  const float far = std::max(space.maxDistance, near + kTinyDistance);
  distance = std::clamp(distance, near, far);
  // At a distance of 2, a linear roll-off from 1 to 5 gives 0.75, and a logarithmic one from 1
  // gives 0.5.
  return space.rolloffMode == AudioRolloff::Linear ? (far - distance) / (far - near) : near / distance;
}

}  // namespace

// The start time becomes a frame number: 2 seconds are frame 88200.
Playback::Playback(Ref<AudioSource> source, Shared<AudioClip> clip, double startTime, std::optional<float> oneShotScale)
    : source(std::move(source)),
      voice(std::make_shared<Voice>(std::move(clip), std::llround(startTime * Audio::kRate))),
      oneShotScale(oneShotScale) {}

void Playback::Steer(float listenerVolume, const AudioMixerGroup& defaultOutput) {
  // The voice has its own owner and would outlast a destroyed source.
  if (!source) return voice->Stop();
  float gain = source->mute ? 0 : UpTo(source->volume, 1) * oneShotScale.value_or(1);
  gain *= listenerVolume * (source->output ? source->output : defaultOutput).Gain();
  float pitch = source->pitch;
  float pan = 0;

  const AudioSpace& space = source->space;
  if (const Ref<AudioListener> listener = AudioListener::Current(); listener && space.spatialBlend > 0) {
    const Vec3 offset = source->GetTransform()->Position() - listener->GetTransform()->Position();
    const float distance = std::max(glm::length(offset), kTinyDistance);
    // With a blend of 0.5, an attenuation of 0.25 gives 0.625.
    gain *= std::lerp(1.0f, Attenuation(space, distance), space.spatialBlend);
    pan = glm::dot(offset, listener->GetTransform()->Right()) / distance * space.spatialBlend;
    // A speed needs an earlier distance and some time in between, so the first call leaves the
    // pitch alone.
    if (lastDistance && Time::RealDelta() > 0) {
      const float receding = (distance - *lastDistance) / Time::RealDelta() * space.dopplerLevel * space.spatialBlend;
      // Moving away at 343 units a second, with level and blend at 1, halves the pitch. The clamp
      // limits the shift to an octave either way.
      pitch /= std::clamp(1 + receding / kSpeedOfSound, 0.5f, 2.0f);
    }
    lastDistance = distance;
  }

  // Only the far side gets quieter: a pan of 0.5 leaves the right at full gain and halves the
  // left.
  voice->Steer(UpTo(gain * std::min(1.0f, 1 - pan), kHighestGain), UpTo(gain * std::min(1.0f, 1 + pan), kHighestGain),
               UpTo(pitch, kHighestPitch), source->loop && !oneShotScale);
}

}  // namespace Engine
