#pragma once

#include "platform/audio/audio_source.h"
#include "platform/audio/voice.h"

inline namespace Engine {

/// Keeps a voice in step with the source that started it.
class Playback final {
 public:
  /// `oneShotScale` is none for the source's own clip, which alone can loop.
  Playback(Ref<AudioSource> source, Shared<AudioClip> clip, double startTime, std::optional<float> oneShotScale);

  const Shared<Voice>& GetVoice() const { return voice; }
  /// Once a frame.
  void Steer(float listenerVolume, const AudioMixerGroup& defaultOutput);

 private:
  Ref<AudioSource> source;
  Shared<Voice> voice;
  std::optional<float> oneShotScale;
  std::optional<float> lastDistance;
};

namespace Audio {

/// The voice joins the mix at this frame's sound step.
Shared<Voice> Begin(Playback playback);

}  // namespace Audio
}  // namespace Engine
