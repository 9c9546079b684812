/*
 * Owns the state of the app's sound from Start to Stop. Begin files a new sound under `playbacks`,
 * which Update steers each frame, and under `newVoices`, which Update then hands to the output in
 * one batch. Mixing happens on the device's thread or, without a device, in MixWithoutDevice. The
 * clock is the number of frames mixed so far. On the stepped clock, Begin and MixSilently also
 * record which clips have started.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_output.h"
#include "platform/audio/playback.h"
#include "platform/math/math.h"
#include "platform/runtime/application.h"

inline namespace Engine {
namespace Audio {
namespace {

/// After a stall without a device, the clock goes on as if only this many seconds had passed.
constexpr double kLongestSilentMix = 1;

struct State final : Tracked {
  bool stepped = false;
  float listenerVolume = 1;
  bool muted = false;
  AudioMixerGroup defaultOutput;
  std::vector<Playback> playbacks;
  std::vector<Shared<Voice>> newVoices;
  std::vector<Shared<Voice>> unannounced;  // not yet in `startedClips`
  std::vector<std::string> startedClips;
  double secondsWithoutDevice = 0;
  std::vector<float> frameSamples;
  AudioOutput output;
};

// Null outside Start and Stop. Code that uses it directly relies on an earlier call of Current or
// on running between the two.
std::unique_ptr<State> state;

State& Current() {
  if (!state) throw std::logic_error("Sound is used while the engine is not running");
  return *state;
}

bool IsDue(const Voice& voice) { return voice.StartFrame() <= Current().output.FramesMixed(); }

void MixSilently(double seconds) {
  state->secondsWithoutDevice += state->stepped ? seconds : std::min(seconds, kLongestSilentMix);
  // The length comes from the running total, so rounding does not add up. Steps of 1/64 s are
  // 689.0625 frames each, and sixteen of them make 11025 frames, not 16 * 689 = 11024. Each frame
  // has two samples.
  state->frameSamples.resize((std::llround(state->secondsWithoutDevice * kRate) - state->output.FramesMixed()) * 2);
  // A voice that was stopped while it waited does not count as started. This is sorted out before
  // the mix, in which a short voice may start and also end.
  std::erase_if(state->unannounced, [](const Shared<Voice>& voice) { return !voice->IsPlaying(); });
  state->output.Mix(state->frameSamples);
  std::erase_if(state->unannounced, [](const Shared<Voice>& voice) {
    if (IsDue(*voice)) state->startedClips.push_back(voice->Clip().Path());
    return IsDue(*voice);
  });
}

}  // namespace

double Clock() { return static_cast<double>(Current().output.FramesMixed()) / kRate; }

float ListenerVolume() { return Current().listenerVolume; }

void SetListenerVolume(float volume) { Current().listenerVolume = Clamp01(volume); }

void SetMuted(bool muted) { Current().muted = muted; }

void SetDefaultOutput(const AudioMixerGroup& group) { Current().defaultOutput = group; }

const std::vector<std::string>& StartedClips() { return Current().startedClips; }

std::vector<std::string> PlayingClips() {
  std::vector<std::string> paths;
  for (const Playback& playback : Current().playbacks) {
    const Voice& voice = *playback.GetVoice();
    // A scheduled voice counts as playing while it waits, hence the second test.
    if (voice.IsPlaying() && IsDue(voice)) paths.push_back(voice.Clip().Path());
  }
  return paths;
}

std::span<const float> FrameSamples() { return Current().frameSamples; }

Shared<Voice> Begin(Playback playback) {
  const Shared<Voice> voice = Current().playbacks.emplace_back(std::move(playback)).GetVoice();
  // The voice reaches the output only in the next Update, after its first steering.
  state->newVoices.push_back(voice);
  if (state->stepped) {
    // A voice whose time lies ahead waits in `unannounced` until MixSilently passes its start
    // frame.
    IsDue(*voice) ? state->startedClips.push_back(voice->Clip().Path()) : state->unannounced.push_back(voice);
  }
  return voice;
}

void Start(bool stepped) {
  state = std::make_unique<State>();
  state->stepped = stepped;
  if (stepped) return;
  Application::PauseChanged().Add({state.get(), [](bool paused) { state->output.PauseDevice(paused); }});
  // A failure is no more than a warning: HasDevice stays false, and MixWithoutDevice takes over.
  if (const Status opened = state->output.OpenDevice(); !opened) Log::Warning("No sound device: {}", opened.Error());
}

void Update(double realSeconds) {
  std::erase_if(Current().playbacks, [](const Playback& playback) { return !playback.GetVoice()->IsPlaying(); });
  // Muting leaves the listener's volume as it is, so it is back when the mute ends.
  const float volume = state->muted ? 0 : state->listenerVolume;
  // Steering comes before the hand-over, so that a new voice has its gains and pitch when it is
  // first mixed.
  for (Playback& playback : state->playbacks) playback.Steer(volume, state->defaultOutput);
  state->output.Add(std::exchange(state->newVoices, {}));
}

void MixWithoutDevice(double realSeconds) {
  if (!state->output.HasDevice()) MixSilently(realSeconds);
}

void Stop() { state.reset(); }

}  // namespace Audio
}  // namespace Engine
