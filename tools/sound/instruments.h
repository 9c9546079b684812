#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sound/sound.h"

namespace AssetCompiler {

/// The program of a General MIDI instrument, such as "music_box", or of "drums".
std::optional<int> FindInstrument(std::string_view name);
/// The key that strikes a drum of "drums", such as "kick".
std::optional<int> FindDrum(std::string_view name);

struct Note {
  double start = 0;   // seconds
  double length = 0;  // seconds
  int key = 0;
  double strength = 1;  // 0..1
};

/// What one instrument plays.
struct Track {
  int program = 0;
  double volume = 1;  // amplitude, 0..1
  double pan = 0;     // -1 is left, 1 right
  double reverb = 0;  // 0..1
  std::vector<Note> notes;
};

/// Plays the tracks on FluidSynth, in stereo, until the last note has died away.
Sound Perform(const std::vector<Track>& tracks);

}  // namespace AssetCompiler
