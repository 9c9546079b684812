#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

inline namespace Engine {

class Voice;

/// Marks where sounds are heard from, as a rule on the camera. Without one, no sound has a place.
class AudioListener final : public Component {
 public:
  /// The one that was enabled last.
  static Ref<AudioListener> Current();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

enum class AudioRolloff { Logarithmic, Linear };

/// How the place of a source changes its sound.
struct AudioSpace {
  static void Describe(Schema<AudioSpace>& schema);

  float spatialBlend = 0;   // at 0 the place makes no difference; at 1 distance and direction count in full
  float minDistance = 1;    // full volume up to here
  float maxDistance = 500;  // no further change from here; a linear roll-off has reached silence
  AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
  float dopplerLevel = 0;
};

/// Plays a clip, and any number of one-shots over it. It falls silent when it is disabled or destroyed, and the time
/// scale does not touch it. What is started in one frame starts on the same sample.
class AudioSource final : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  const Shared<AudioClip>& Clip() const { return clip; }
  /// Another clip ends the playing of the one before.
  void SetClip(Shared<AudioClip> value);

  /// Plays the clip from its start. Nothing happens without a clip, or while the source is disabled or inactive.
  void Play() { PlayScheduled(0); }
  /// The same, starting exactly at a time of `Audio::Clock`.
  void PlayScheduled(double time);
  /// Plays a sound once, over whatever else is playing. Without an argument it is the source's own clip.
  void PlayOneShot(const Shared<AudioClip>& sound, float volumeScale = 1);
  void PlayOneShot() { PlayOneShot(clip); }
  /// Stops the clip and the one-shots.
  void Stop();

  /// True while the clip or a one-shot plays or waits for its time.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 when it is not playing.
  float PlaybackPosition() const;

  // Changes to these reach what is already playing.
  float volume = 1;  // 0..1
  float pitch = 1;   // the speed, up to 8
  bool loop = false;
  bool mute = false;
  AudioMixerGroup output;  // without one, the group of `Audio::SetDefaultOutput`
  AudioSpace space;

  bool playOnAwake = false;  // plays each time that it is enabled

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void StopClip();

  Shared<AudioClip> clip;
  Shared<Voice> voice;
  std::vector<Shared<Voice>> oneShots;
};

}  // namespace Engine
