#pragma once

#include "core/audio/audio_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/math/math.h"

namespace Vantel::Audio {

enum class MixerGroup { SFX, BackgroundMusic };

struct AudioInstance {
  std::string name;
  Ref<Engine::AudioSource> AudioSource;
};

/// An object's named sounds. Each play makes an instance: a child object whose source copies the group and the place
/// settings of the object's own `AudioSource`, which is added when the scene gives none.
///
/// Ids ignore case. A play returns the instance's name, such as "SPARKLE12", which is what stops it. It returns "" and
/// does nothing for an unknown id, and while the own source is disabled: before the first frame, unless the scene
/// turns `playOnAwake` off.
class AudioSourceAsset final : public Component {
 public:
  static void Describe(Schema<AudioSourceAsset>& schema);

  /// A `OneShot` or `RandomShot` removes itself after the length of its first clip; other kinds stay until stopped.
  std::string Play(std::string_view audioId);
  std::string Play(std::string_view audioId, const Vec3& position);
  std::string Play(const Shared<AudioClip>& audioClip);
  std::string Play(const Shared<AudioClip>& audioClip, const AudioMixerGroup& mixer);
  /// `waitTime` is a time of the audio clock.
  std::string PlayScheduled(const Shared<AudioClip>& audioClip, double waitTime, const AudioMixerGroup& mixer);
  std::string PlayLoop(const Shared<AudioClip>& audioClip);

  /// Switches a `Toggle` entry on the own source: on plays its first clip and loops the second, off plays the third.
  void Toggle(std::string_view audioId, bool on);

  /// Stops the own source, and no instance.
  void Stop();
  void Stop(std::string_view instanceName);
  /// Fades over game time. A second fade abandons the first, whose instance plays on at the volume it has reached.
  void Stop(std::string_view instanceName, float fadeDuration);
  void StopAllInstances();

  /// Of the entry's first clip, in seconds; 0, with a warning, for an unknown id.
  float GetAudioClipLength(std::string_view audioID) const;

  AudioAssetList Assets;

 private:
  void OnCreated() override;
  void Start() override;

  void PlayFromScene(const std::string& audioId) { Play(audioId); }
  bool CanPlay() const { return AudioSource && AudioSource->IsEnabled(); }
  const AudioAsset* FindEntry(std::string_view audioId) const;
  AudioInstance CreateAudioSourceInstance(std::string_view id, const Shared<AudioClip>& clip, const Vec3& position);
  std::string PlayOnce(const Shared<AudioClip>& clip, double startTime, const AudioMixerGroup& mixer);
  void PlayOnOwnSource(const Shared<AudioClip>& clip, bool loop);

  Task RemoveAfter(std::string name, double seconds);
  Task StartToggle(AudioAsset entry);
  Task FadeOut(std::string name, float duration);

  MixerGroup mixerGroup = MixerGroup::SFX;  // for an own source that has no output
  bool playOnAwake = true;
  std::vector<AudioInstance> AudioSourceInstances;
  Ref<Engine::AudioSource> AudioSource;
  bool toggle = false;
  TaskHandle ToggleRoutine;
  static inline int instance = 0;
  TaskHandle StopFadeRoutine;
};

}  // namespace Vantel::Audio

// Nearly every prop has one, so the name needs no prefix.
using Vantel::Audio::AudioSourceAsset;
