#pragma once

#include "sound/instruments.h"
#include "sound/notation.h"

namespace AssetCompiler {

/// A tune as notes. docs/sound.md describes the notation.
struct Score {
  static Score Read(const Entry& tune);
  /// The levelled stereo sound. A loop lasts exactly `length`, and its last notes ring on into its first.
  Sound Render() const;

  std::vector<Track> tracks;
  double length = 0;  // seconds
  bool loops = true;
  float level = 0;  // dB, against the usual level of music
};

}  // namespace AssetCompiler
