#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/curve.h"
#include "platform/scene/transform.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
struct SceneCheck;
}  // namespace Engine

// The small town's tapped props. Each runs one animation a tap, ignores taps while it runs, and ends exactly at rest.

namespace Vantel::Playset::Cobbleton {

/// A tyre that hops along its height curve while it turns `numFlips` times about its local x axis.
class TyreFlip final : public TappableInteractable {
 public:
  friend void CheckSmallTown(SceneCheck& check);

  static void Describe(Schema<TyreFlip>& schema);
  void OnTapped() override;

 private:
  void OnCreated() override;
  Task Hop();

  Ref<Transform> tire;
  Curve heightCurve;   // over 0..1
  float duration = 1;  // seconds
  float heightMultiplier = 1;
  int numFlips = 2;
  Vec3 basePosition{}, baseRotation{};  // local, and Euler angles
  Ref<AudioSourceAsset> audioAsset;
  TaskHandle flipping;
};

/// An item that rocks about its local x and z axes, from the angles it has when it is tapped.
class TiltableInteractable final : public TappableInteractable {
 public:
  friend void CheckSmallTown(SceneCheck& check);

  static void Describe(Schema<TiltableInteractable>& schema);
  void OnTapped() override;

 private:
  void OnCreated() override;
  Task Tilt();

  Ref<Transform> tiltingItem;
  Curve tiltCurveX, tiltCurveZ;  // over 0..1, in units of `tiltMultiplier` degrees
  float tiltTime = 1.5f;         // seconds
  int tiltMultiplier = 75;
  Vec3 baseRotation{};
  Ref<AudioSourceAsset> audioAsset;
  TaskHandle tilting;
};

/// A sign that swings about the world x axis and comes to rest at an x angle of 0, whatever it was placed at.
class RuskoSign final : public TappableInteractable {
 public:
  friend void CheckSmallTown(SceneCheck& check);

  static void Describe(Schema<RuskoSign>& schema);
  void OnTapped() override;

 private:
  void OnCreated() override;
  Task Swing();

  Ref<Transform> sign;
  float tiltMultiplier = 1;  // degrees a curve unit
  Curve tiltCurve;           // over 0..1
  float duration = 1;        // seconds
  Vec3 rotation{};           // world Euler angles at creation
  Ref<AudioSourceAsset> audioAsset;
  TaskHandle swinging;
};

/// A sign that spins one whole turn about the world z axis, left or right by chance, and rests upright. Silent.
class PellasCafeSign final : public TappableInteractable {
 public:
  friend void CheckSmallTown(SceneCheck& check);

  static void Describe(Schema<PellasCafeSign>& schema);
  void OnTapped() override;
  bool IsSpinning() const { return spinning.IsRunning(); }
  float Direction() const { return directionalDegrees; }

 private:
  Task Spin();

  Ref<Transform> sign;
  Curve rotationEase;  // over 0..1, in turns
  float duration = 0;  // seconds; the scene gives it
  Vec3 rotation{};
  float directionalDegrees = 360;
  TaskHandle spinning;
};

/// Turns its own object about its local z axis for ever.
class FanRotator final : public Component {
 public:
  static void Describe(Schema<FanRotator>& schema);

 private:
  void Update() override;

  float rotationSpeed = 10;  // degrees a second
};

/// The motel's office, whose sign buzzes when the scene's own animation calls for it.
class MotelOffice final : public Component {
 public:
  static void Describe(Schema<MotelOffice>& schema);
  void PlayMotelSignSFX();

 private:
  void OnCreated() override;

  Ref<AudioSourceAsset> audioSourceAsset;
};

/// Lets the scene's animation put out one piece of the motel's sign; disabling it lights the piece again.
class MotelTuftlySign final : public Component {
 public:
  friend void CheckSmallTown(SceneCheck& check);

  static void Describe(Schema<MotelTuftlySign>& schema);
  void HideTuftlySign();

 private:
  void OnDisabled() override;

  Ref<SceneObject> TuftlySign;
};

}  // namespace Vantel::Playset::Cobbleton
