#pragma once

#include <span>
#include <string>
#include <vector>

inline namespace Engine {

class AudioMixerGroup;

/// The app's sound as a whole. Main thread only.
namespace Audio {

inline constexpr int kRate = 44100;

/// Seconds of sound that have been mixed. It ignores the time scale, and with a device it runs on within a frame.
double Clock();

/// Scales every sound; 0..1.
float ListenerVolume();
void SetListenerVolume(float volume);
/// Silences every sound, whatever the listener's volume is or becomes meanwhile.
void SetMuted(bool muted);

/// Where the sources that name no group of their own play.
void SetDefaultOutput(const AudioMixerGroup& group);

// For tests and journeys. Clips are given as `AudioClip::Path`: "audio/sfx/ui_button_press".

/// Every clip that has started on the stepped clock, in order. A scheduled one counts once its time has come.
const std::vector<std::string>& StartedClips();
/// The clips that are playing now, audibly or not, once for each time.
std::vector<std::string> PlayingClips();
/// Without a device: the interleaved stereo samples of the last frame.
std::span<const float> FrameSamples();

// For the frame loop.

/// On the stepped clock no device is opened. Without one, `MixWithoutDevice` does the mixing and nothing is heard.
/// While the app is paused, the device and with it the clock stand still.
void Start(bool stepped);
/// Hands the frame's new voices to the mixer, and steers those that play.
void Update(double realSeconds);
/// Mixes the frame's sound on this thread when there is no device to do it on its own.
void MixWithoutDevice(double realSeconds);
void Stop();

}  // namespace Audio
}  // namespace Engine
