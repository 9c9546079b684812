#pragma once

#include "playset/interactables/interactable.h"
#include "worlds/carnival/gallery/reward_lights.h"
#include "worlds/carnival/gallery/target.h"

namespace Vantel::Playset::BrambelCarnival {

/// Carries the targets among its children round two wheels, evenly spaced, and celebrates when all are down.
class ConveyorBeltController final : public Component, public IInteractable {
 public:
  static void Describe(Schema<ConveyorBeltController>& schema);

  void OnAwake() override;
  void OnStart() override;

 private:
  void OnDisabled() override;
  void Update() override;

  /// From `a` to `c` by way of `b`, since a half turn has no shortest way.
  static Quat QuaternionTripleSlerp(const Quat& a, const Quat& b, const Quat& c, float t);
  /// The phase runs from 0 to 1 round the belt, clockwise from the top of the left wheel.
  void SetTargetTransform(OrbquestTarget& target, float phase) const;
  void TargetKnocked();
  void StopConfetti();
  Task RewardSequence();

  float beltSpeed = 0.041f;  // rounds a second
  float beltTextureOffsetSpeed = 10;
  Ref<Renderer> conveyorBeltRailTop, conveyorBeltRailBottom;
  float wheelRadius = 0;
  Ref<Transform> leftWheel, rightWheel;
  std::vector<Ref<ParticleSystem>> RewardConfetti;

  std::vector<Ref<OrbquestTarget>> Targets;
  std::vector<Ref<OrbquestLightBase>> orbquestLight;
  size_t knockedTarget = 0;
  std::string conveyorBeltLoopID;
  float beltT = 0;
  float beltStraightSectionLength = 0, beltCurveSectionLength = 0, beltTotalLength = 0;
};

}  // namespace Vantel::Playset::BrambelCarnival
