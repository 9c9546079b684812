/*
 * Sums the voices into stereo samples and counts the frames mixed, which serve as the sound clock.
 * Mix is called by SDL on the device's thread, or directly when there is no device. The lock
 * guards the voice list between Add and Mix; the frame count is atomic, so it can be read without
 * the lock.
 */
#include "platform/audio/audio_output.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"

inline namespace Engine {
namespace {

constexpr Uint16 kDeviceFrames = 512;
constexpr float kKnee = 0.8f;

void IgnoreDriverMessage(const char*, int, const char*, int, const char*, ...) {}

/// Leaves a sample alone up to the knee, and bends what lies beyond it into the room that is left.
float Limit(float sample) {
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  // The curve leaves the knee with a slope of 1, so there is no kink, and tanh keeps it within 1.
  // A sample of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95.
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

AudioOutput::~AudioOutput() {
  if (!HasDevice()) return;
  // The device's thread uses this object, so it has to end before the members go.
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Status AudioOutput::OpenDevice() {
  // Without a sound card the driver would fill the terminal with its search for one.
  snd_lib_error_set_handler(IgnoreDriverMessage);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Failure{SDL_GetError()};
  const auto fill = [](void* self, Uint8* bytes, int size) {
    // SDL counts in bytes: 512 stereo frames are 4096 bytes, or 1024 floats.
    static_cast<AudioOutput*>(self)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  const SDL_AudioSpec format{.freq = Audio::kRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kDeviceFrames,
                             .callback = fill,
                             .userdata = this};
  // With no changes allowed, SDL converts for the hardware itself, and the callback gets the
  // format asked for.
  device = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
  if (!HasDevice()) {
    const Failure failure{SDL_GetError()};
    // The destructor does this only when there is a device.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failure;
  }
  // SDL opens a device paused.
  PauseDevice(false);
  return {};
}

void AudioOutput::PauseDevice(bool paused) {
  if (HasDevice()) SDL_PauseAudioDevice(device, paused);
}

void AudioOutput::Add(const std::vector<Shared<Voice>>& added) {
  if (added.empty()) return;
  const std::scoped_lock guard(lock);
  // The batch goes in under one lock, so no mix can fall between its voices.
  voices.insert(voices.end(), added.begin(), added.end());
}

void AudioOutput::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  const std::scoped_lock guard(lock);
  for (const Shared<Voice>& voice : voices) voice->MixInto(samples, framesMixed);
  std::erase_if(voices, [](const Shared<Voice>& voice) { return voice->IsFinished(); });
  for (float& sample : samples) sample = Limit(sample);
  // Advanced last, because the voices take the old count as the position of this block's first
  // frame.
  framesMixed += samples.size() / 2;
}

}  // namespace Engine
