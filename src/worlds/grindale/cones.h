#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/curve.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class ParticleSystem;
struct SceneCheck;
}  // namespace Engine

// The racing place's noisy props: cones that wobble and send up a firework, a launcher and a loudspeaker.

namespace Vantel::Playset::Grindale {

/// The cone's three sounds: the tap at once, then the whistle and the bang after their delays.
class ConeAudio final : public Component {
 public:
  static constexpr char ConeTapAudioid[] = "cone_tap";
  static constexpr char WhistleAudioID[] = "firework_whistle";
  static constexpr char ExplosionAudioID[] = "firework_explosion";

  static void Describe(Schema<ConeAudio>& schema) {}

  void PlayAudio(float whistleDelay, float explosionDelay);

 private:
  void OnCreated() override { audioAsset = GetComponent<Vantel::Audio::AudioSourceAsset>(); }
  Task PlayAfter(std::string id, float delay);

  Ref<Vantel::Audio::AudioSourceAsset> audioAsset;
};

/// A traffic cone that wobbles on a tap and sends its firework up after a random delay. It ignores taps until it
/// stands still and its firework is over, so that firework must not loop.
class ConeInteractable final : public TappableInteractable {
 public:
  friend void CheckRacingPlace(SceneCheck& check);

  static void Describe(Schema<ConeInteractable>& schema);

  void OnTapped() override;
  bool IsWobbling() const { return isWobbling; }

 private:
  void OnCreated() override;
  void Update() override;

  Ref<Transform> cone;
  Ref<ParticleSystem> particles;
  Curve tiltCurveX, tiltCurveZ;  // in units of `tiltMultiplier` degrees, over 0..1
  float tiltTime = 1.5f;         // seconds
  int tiltMultiplier = 75;       // degrees
  Vec3 baseRotation;
  bool isWobbling = false;
  float currentTime = 0;
  Ref<ConeAudio> coneAudio;
};

/// A launcher: every tap whistles and bangs after its delays, however often it is tapped.
class FireworksAudio final : public TappableInteractable {
 public:
  static void Describe(Schema<FireworksAudio>& schema);

  void OnTapped() override;

 private:
  void OnCreated() override;
  Task PlayAfter(std::string id, float delay);

  float whistleDelay = 0.1f, explosionDelay = 0.2f;  // seconds
  Ref<Vantel::Audio::AudioSourceAsset> audioAsset;
};

/// A loudspeaker that calls out at every tap.
class SpeakerTappable final : public TappableInteractable {
 public:
  static constexpr char AudioID[] = "speaker";

  static void Describe(Schema<SpeakerTappable>& schema);

  void OnTapped() override;

 private:
  void OnCreated() override;

  Ref<Vantel::Audio::AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::Grindale
