#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/color.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Animator;
class ParticleSystem;
class Template;
}  // namespace Engine

// Sounds and effects that taps on other props set off. Those that go through a list do nothing while it is empty.

namespace Vantel::Playset {

class TriggerAnimation final : public TriggerableObject {
 public:
  static void Describe(Schema<TriggerAnimation>& schema);
  void Trigger() override;

 private:
  Ref<Animator> animator;
  std::string triggerName;
  Ref<AudioSourceAsset> audioSourceAsset;  // optional
  std::string audioId;
};

class TriggerableAudioSourceAsset final : public TriggerableObject {
 public:
  static void Describe(Schema<TriggerableAudioSourceAsset>& schema);
  void Trigger() override;

 private:
  Ref<AudioSourceAsset> source;
  std::string id;
};

class TriggerableAudioSourceAssetSequence final : public TriggerableObject {
 public:
  static void Describe(Schema<TriggerableAudioSourceAssetSequence>& schema);
  void Trigger() override;

 private:
  Ref<AudioSourceAsset> source;
  std::vector<std::string> id;
  int index = 0;  // of the next
};

/// Plays "id-0", then "id-1" to "id-12" round and round.
class CycleAudioOnTap final : public TriggerableObject {
 public:
  static void Describe(Schema<CycleAudioOnTap>& schema);
  void Trigger() override;

 private:
  Ref<AudioSourceAsset> source;
  std::string id;
  int idx = 0;
};

/// The first trigger repeats the colour that the scene started with.
class TriggerableChangeParticleColor final : public TriggerableObject {
 public:
  static void Describe(Schema<TriggerableChangeParticleColor>& schema);
  void Trigger() override;

 private:
  void Start() override { ApplyColor(); }
  void ApplyColor();

  std::vector<Ref<ParticleSystem>> particleSystems;
  std::vector<Color> colors;
  int index = 0;
};

class TriggerableParticles final : public TriggerableObject {
 public:
  static void Describe(Schema<TriggerableParticles>& schema);
  void Trigger() override { StartTask(PlayAfterDelay()); }

 private:
  Task PlayAfterDelay();

  std::vector<Ref<ParticleSystem>> particleSystems;
  bool playWithChildren = true;
  float delay = 0;                         // seconds
  Ref<AudioSourceAsset> audioSourceAsset;  // optional
  std::string audioId;
};

/// Switches an effect, with its looping sound, on and off. One that ends by itself counts as off.
class ToggleParticle final : public Component {
 public:
  static void Describe(Schema<ToggleParticle>& schema);

 private:
  void Start() override;
  void OnTapped();

  Shared<Template> VFXTemplate;
  Ref<Transform> PosRef;
  bool IsInChildren = false;  // The particle system is not on the template's root.
  bool WithChildren = false;
  Tappables triggers;
  std::string OnTapAudio, OnParticlePlayAudio, OnLoopAudio;

  Ref<ParticleSystem> particleSystemRef;
  std::string loopInstance;
};

}  // namespace Vantel::Playset
