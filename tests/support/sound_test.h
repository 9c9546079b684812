#pragma once

#include "support/engine_test.h"

/// An engine test that can make clips and hear the mix.
class SoundTest : public EngineTest {
 protected:
  /// A WAV file of mono samples.
  static std::string Wav(const std::vector<float>& samples, int rate);
  /// Embeds a clip that holds one value throughout, so that a sample of the mix tells the gain of each such clip.
  void AddSteadyClip(const std::string& path, float value, double seconds);

  /// Runs frames, and gives the left channel of what was mixed.
  std::vector<float> Listen(double seconds);
  /// Runs frames, and gives the last sample of the left channel.
  float LevelAfter(double seconds = 2 * Runtime::kFrameTime) { return Listen(seconds).back(); }
};
