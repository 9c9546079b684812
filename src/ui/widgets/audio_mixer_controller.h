#pragma once

#include "platform/scene/component.h"

inline namespace Engine {
class AudioMixer;
class Slider;
}  // namespace Engine

namespace Vantel::UI {

/// Binds three sliders to the mixer's volumes, and stores them in decibels for the next start.
class AudioMixerController final : public Component {
 public:
  enum class MixerProperty { Master, Music, SFX };

  static void Describe(Schema<AudioMixerController>& schema);
  static float VolumeToDb(float volume);
  static float DbToVolume(float db);

  /// The volume is 0..1.
  void SetVolume(MixerProperty property, float volume);

 private:
  void OnCreated() override;
  void Bind(Slider& slider, MixerProperty property);

  Shared<AudioMixer> audioMixer;
  Ref<Slider> masterSlider, musicSlider, sfxSlider;
};

}  // namespace Vantel::UI
