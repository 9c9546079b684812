/*
 * Turns tracks of notes into stereo samples by driving FluidSynth with a sound font. Perform gives
 * each track a channel, flattens the notes into one sorted list of key presses and releases, and
 * then alternates between rendering up to an event and sending it. Each call builds its own
 * synthesiser, so no playing state passes from one performance to the next. The two lookups
 * translate the names used in recipes and scores into the program and key numbers that Perform
 * expects.
 */
#include "sound/instruments.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "build/problems.h"
#include "platform/base/strings.h"

namespace AssetCompiler {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

// In the order of their programs, one family of eight to a line.
constexpr std::string_view kInstruments =
    "piano bright_piano electric_grand honky_tonk electric_piano electric_piano_2 harpsichord clavinet "
    "celesta glockenspiel music_box vibraphone marimba xylophone tubular_bells dulcimer "
    "drawbar_organ percussive_organ rock_organ church_organ reed_organ accordion harmonica bandoneon "
    "guitar steel_guitar jazz_guitar clean_guitar muted_guitar overdriven_guitar distorted_guitar guitar_harmonics "
    "bass finger_bass picked_bass fretless_bass slap_bass slap_bass_2 synth_bass synth_bass_2 "
    "violin viola cello contrabass tremolo_strings pizzicato harp timpani "
    "strings slow_strings synth_strings synth_strings_2 choir oohs synth_voice orchestra_hit "
    "trumpet trombone tuba muted_trumpet horn brass synth_brass synth_brass_2 "
    "soprano_sax alto_sax tenor_sax baritone_sax oboe english_horn bassoon clarinet "
    "piccolo flute recorder pan_flute bottle shakuhachi whistle ocarina "
    "square_lead saw_lead calliope chiff charang voice_lead fifths bass_lead "
    "fantasia warm_pad polysynth choir_pad bowed_glass metal_pad halo sweep "
    "ice_rain soundtrack crystal atmosphere brightness goblins echoes star_theme "
    "sitar banjo shamisen koto kalimba bagpipe fiddle shanai "
    "tinkle_bell agogo steel_drums woodblock taiko melodic_tom synth_drum reverse_cymbal "
    "fret_noise breath seashore bird telephone helicopter applause gunshot "
    "drums";
constexpr int kDrums = 128;  // both our program for the kit, and the bank that it is in

const std::map<std::string_view, int> kDrumKeys = {
    {"kick", 36},     {"rim", 37},       {"snare", 38}, {"clap", 39},      {"hat", 42},        {"low_tom", 45},
    {"open_hat", 46}, {"crash", 49},     {"tom", 50},   {"ride", 51},      {"tambourine", 54}, {"cowbell", 56},
    {"bongo", 60},    {"low_bongo", 61}, {"conga", 63}, {"low_conga", 64}, {"guiro", 74},      {"claves", 75},
    {"block", 76},    {"low_block", 77}, {"cuica", 79}, {"ting", 81},      {"shaker", 82},     {"sleigh", 83},
    {"chimes", 84},   {"castanets", 85}};

constexpr std::size_t kChannels = 16;
constexpr double kTailSeconds = 3;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

// Maps 0..1 to the 0..127 of a MIDI controller or velocity, clamping what lies outside. A half
// becomes 63.5 and rounds up to 64, which is the MIDI centre for pan.
int MidiValue(double fraction) { return std::lround(std::clamp(fraction, 0.0, 1.0) * 127); }

// Owns one FluidSynth instance with the font loaded. SetUp must run for a channel before its keys
// are struck, and rendering moves forward only, with the length of the sound serving as the clock.
class Synthesiser final {
 public:
  Synthesiser() {
    // The library sets itself up along with its first synthesiser, and lets a second thread run ahead of that.
    static std::mutex mutex;
    // Held until the constructor ends, so loading the font takes its turn too, while rendering
    // needs no lock because each instance has a synthesiser of its own.
    const std::scoped_lock lock(mutex);
    // A null handler drops the library's warnings. Errors still go to their own handler.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSoundRate);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Unpacking every instrument of the font would take seconds.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    synth.reset(new_fluid_synth(settings.get()));
    // The last argument leaves the channels' presets alone, as SetUp selects one for each channel
    // in use.
    font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    if (font == FLUID_FAILED) Refuse("the sound font {} cannot be read", kSoundFont);
  }

  void SetUp(int channel, const Track& track) {
    const bool drums = track.program == kDrums;
    // A melodic instrument sits in bank 0 under its own number, so "music_box" is bank 0, program
    // 10. The drum kit is program 0 of bank 128.
    fluid_synth_program_select(synth.get(), channel, font, drums ? kDrums : 0, drums ? 0 : track.program);
    // The synthesiser's amplitude follows the square of this controller, so the root makes
    // `volume` a plain amplitude: 0.25 becomes 0.5, is sent as 64, and sounds at about a quarter.
    fluid_synth_cc(synth.get(), channel, kVolumeControl, MidiValue(std::sqrt(track.volume)));
    fluid_synth_cc(synth.get(), channel, kPanControl, MidiValue((track.pan + 1) / 2));
    fluid_synth_cc(synth.get(), channel, kReverbControl, MidiValue(track.reverb));
  }

  /// A velocity of 0 releases the key.
  void Strike(int channel, int key, int velocity) { fluid_synth_noteon(synth.get(), channel, key, velocity); }

  // Extends the sound to an absolute frame, rendering what is still missing. Events that share a
  // frame therefore render once and then do nothing.
  void RenderUntil(std::size_t frame, Sound& sound) {
    const std::size_t done = sound.Frames();
    if (frame <= done) return;
    sound.samples.resize(frame * 2);
    // Taken after the resize, which may move the buffer. Left and right are written into the same
    // interleaved memory, from offsets 0 and 1 in steps of 2.
    float* samples = &sound.samples[done * 2];
    fluid_synth_write_float(synth.get(), frame - done, samples, 0, 2, samples, 1, 2);
  }

 private:
  // Members are destroyed in reverse order, so the synthesiser goes before the settings it was
  // made from. Keep `settings` declared first.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
  int font = 0;
};

}  // namespace

std::optional<int> FindInstrument(std::string_view name) {
  // Split once, on first use. A name's position in the list is its program number, so inserting or
  // moving a name renumbers those after it.
  static const std::vector<std::string> names = Split(kInstruments, ' ');
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

std::optional<int> FindDrum(std::string_view name) {
  return kDrumKeys.contains(name) ? std::optional(kDrumKeys.at(name)) : std::nullopt;
}

Sound Perform(const std::vector<Track>& tracks) {
  // Each track takes a channel of its own, since volume, pan, reverb and program are set per
  // channel.
  if (tracks.size() > kChannels) Refuse("at most {} instruments can play together", kChannels);
  Synthesiser synthesiser;
  // Frame, velocity, channel and key: sorted, a key is released before it is struck again.
  std::vector<std::tuple<std::size_t, int, int, int>> events;
  for (std::size_t channel = 0; channel < tracks.size(); ++channel) {
    synthesiser.SetUp(channel, tracks[channel]);
    for (const Note& note : tracks[channel].notes) {
      // A very soft note could round to velocity 0, which would release the key instead of
      // striking it; a strength of 0.003 gives 0 and is raised to 1.
      events.emplace_back(FramesIn(note.start), std::max(1, MidiValue(note.strength)), channel, note.key);
      events.emplace_back(FramesIn(note.start + note.length), 0, channel, note.key);
    }
  }
  std::ranges::sort(events);

  Sound sound{.channels = 2};
  // Rendering comes first, so that a key press is heard from its own frame onwards and not from
  // the previous event.
  for (const auto& [frame, velocity, channel, key] : events) {
    synthesiser.RenderUntil(frame, sound);
    synthesiser.Strike(channel, key, velocity);
  }
  // The last event is normally a release, and this leaves time for its decay and reverb. Without
  // notes the result is just these three seconds.
  synthesiser.RenderUntil(sound.Frames() + FramesIn(kTailSeconds), sound);
  return sound;
}

}  // namespace AssetCompiler
