#pragma once

#include <vector>

#include "platform/base/bytes.h"

namespace AssetCompiler {

inline constexpr int kSoundRate = 44100;

/// The number of frames that last so long at `kSoundRate`.
inline std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(seconds * kSoundRate + 0.5); }

/// Samples being worked on.
struct Sound {
  /// Reads a WAV, FLAC or Ogg file, and throws for anything else.
  static Sound Read(ByteView file);
  /// An Ogg Vorbis file. The same samples always give the same bytes.
  Bytes Encode() const;

  std::size_t Frames() const { return samples.size() / channels; }
  float Peak() const;
  Sound Mono() const;

  void Scale(float gain);
  /// Brings the loudest tenth of a second to this RMS level, or as near as leaves headroom. Throws for silence.
  void Level(float decibels);
  /// Cuts off the start or the end for as long as it is inaudible.
  void TrimStart();
  void TrimEnd();
  /// Makes a seamless loop of this length: whatever sounds later is laid over the start.
  void Fold(std::size_t frames);

  std::vector<float> samples;  // interleaved
  int channels = 1;
  int rate = kSoundRate;
};

}  // namespace AssetCompiler
