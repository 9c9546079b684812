#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/curve.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/contacts.h"
#include "playset/interactables/wobbles.h"

namespace Vantel::Playset::BrambelCarnival {

/// A toy that wobbles and sounds, in a way of its own, at a tap or when a dart strikes it.
class BaseOrbquestPrize final : public WobbleOnTapInteractable, public ICollisionListener {
 public:
  static void Describe(Schema<BaseOrbquestPrize>& schema);
  void OnAwake() override;
  void OnTapped() override;

 private:
  void OnCollisionEnter(const Collision& collision) override;

  std::string audioId;
  Ref<AudioSourceAsset> audioAsset;
};

namespace Orbquest {

/// Two bananas on strings that swing apart: the left one about its x axis, the right one about z.
class BananaPrize final : public TappableInteractable {
 public:
  static void Describe(Schema<BananaPrize>& schema);
  void OnTapped() override;

 private:
  Task SwingBananas();

  Ref<Transform> leftBanana, rightBanana;
  Curve swingCurve;
  Ref<ParticleSystem> collisionParticles;
  Ref<AudioSourceAsset> audioAsset;
  float swingTime = 1;  // seconds
  TaskHandle swinging;
};

/// A planet that spins on its stand.
class PlanetPrize final : public TappableInteractable {
 public:
  static void Describe(Schema<PlanetPrize>& schema);
  void OnTapped() override;

 private:
  Task SpinPlanet();

  Ref<Transform> planet;
  float spinTime = 1;  // seconds
  Curve spinCurve;     // turns
  Ref<AudioSourceAsset> audioAsset;
  TaskHandle spinning;
};

/// A cake that splatters where it is pressed.
class SimplifiedCakePrize final : public WobbleOnTapInteractable {
 public:
  static void Describe(Schema<SimplifiedCakePrize>& schema);
  void OnPressed(const RaycastHit& hit) override;

 private:
  Ref<AudioSourceAsset> audioAsset;
  Ref<ParticleSystem> particles;
};

}  // namespace Orbquest

}  // namespace Vantel::Playset::BrambelCarnival
