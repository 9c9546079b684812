#pragma once

#include "worlds/carnival/water/booth_targets.h"
#include "worlds/carnival/water/water_pistol.h"

namespace Vantel::Playset::BrambelCarnival {

/// Flashes the shared material of its object's renderer, and so all bulbs that use it.
class GushwellLights final : public Component {
 public:
  static void Describe(Schema<GushwellLights>& schema);

  /// Ignored while they flash. They stay lit afterwards.
  void Flash(int numTimes);

 private:
  Task FlashRoutine(int numFlashes);

  float flashTime = 0.2f;  // seconds to go on, or off
  TaskHandle flashing;
};

/// The water booth's referee: it passes the pistols' hits on, celebrates once all ducks are down, and stands them up.
class GushwellGameManager final : public Component, public IInteractable {
 public:
  static void Describe(Schema<GushwellGameManager>& schema);

  void OnAwake() override {}
  void OnStart() override;

 private:
  void Update() override;
  void OnHit(Ref<Collider> collider);
  Task WinAnimation();
  Task FlashSign();

  std::vector<Ref<GushwellDuck>> ducks;
  std::vector<Ref<GushwellPrize>> prizes;
  std::vector<Ref<GushwellWaterPistol>> waterPistols;
  std::vector<Ref<ParticleSystem>> streamerParticles;
  Ref<ParticleSystem> confettiParticleSystem;  // must not loop: the ducks wait for its end
  Ref<Renderer> signGlow;
  Ref<GushwellLights> flashingLights;
  int numTimesToFlashLights = 8;
  TaskHandle winAnimationTask;
};

}  // namespace Vantel::Playset::BrambelCarnival
