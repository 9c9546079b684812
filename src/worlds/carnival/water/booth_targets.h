#pragma once

#include "platform/math/curve.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "playset/interactables/tappable_interactable.h"

namespace Vantel::Playset::BrambelCarnival {

/// A duck that water pushes back until it tips over. Taps only rock it.
class GushwellDuck final : public TappableInteractable {
 public:
  static void Describe(Schema<GushwellDuck>& schema);

  void OnAwake() override;
  void OnTapped() override;
  /// For each frame in which water meets it.
  void OnHit();
  /// Lets it rise again.
  void Reset() { knockedOver = false; }
  bool IsKnockedOver() const { return knockedOver; }

 private:
  void Update() override;

  Ref<ParticleSystem> scoreParticles;
  Quat initialRotation, offsetRotation;
  float pushAmount = 0;  // it tips over beyond 1
  bool knockedOver = false;
};

/// A prize that bounces when it is tapped, and pulses for as long as water meets it.
class GushwellPrize final : public TappableInteractable {
 public:
  static void Describe(Schema<GushwellPrize>& schema);

  void OnTapped() override;
  void OnHit();

 private:
  void Update() override;

  Curve tapAnimationCurve;
  float tapAnimationDuration = 0;  // seconds
  float tapAnimationScale = 0;
  Ref<Transform> animationTransform;

  TaskHandle tapAnimationTask;
  bool isHitAnimating = false, wasHitThisCycle = false;
  float animationPhase = 0;
  float hitScaleOffset = 0, tapScaleOffset = 0;
};

}  // namespace Vantel::Playset::BrambelCarnival
