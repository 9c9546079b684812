#pragma once

#include <atomic>
#include <mutex>

#include "platform/audio/voice.h"

inline namespace Engine {

/// Mixes the voices, for the sound device or for whoever calls `Mix`.
class AudioOutput final {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  ~AudioOutput();

  /// From then on the device's thread does the mixing.
  Status OpenDevice();
  bool HasDevice() const { return device != 0; }
  void PauseDevice(bool paused);

  /// The voices start on the same sample, unless they wait for one of their own.
  void Add(const std::vector<Shared<Voice>>& added);
  /// Fills interleaved stereo samples, which never leave -1..1.
  void Mix(std::span<float> samples);
  std::int64_t FramesMixed() const { return framesMixed; }

 private:
  std::uint32_t device = 0;
  std::mutex lock;
  std::vector<Shared<Voice>> voices;
  std::atomic<std::int64_t> framesMixed = 0;
};

}  // namespace Engine
