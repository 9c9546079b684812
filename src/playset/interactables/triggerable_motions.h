#pragma once

#include "platform/math/curve.h"
#include "platform/scene/transform.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

// Changes of pose and look that taps on other props set off. A `target` that is not set is the component's own object.

namespace Vantel::Playset {

/// Ignores triggers until its squash is over.
class TriggerableSquash final : public TriggerableObject {
 public:
  static void Describe(Schema<TriggerableSquash>& schema);
  void Trigger() override;

 private:
  void OnCreated() override;

  Ref<Transform> target;
  Vec3 squashedValue{1.05f, 0.9f, 1.05f};  // a scale, not a factor
  float duration = 0;                      // seconds
  Curve squashAnimCurve;                   // 0 at rest and 1 squashed, over 0..1
  Vec3 defaultScale;
  TaskHandle animating;
};

/// Grows once in a visit.
class VineGrower final : public TriggerableObject {
 public:
  static void Describe(Schema<VineGrower>& schema);
  void Trigger() override;

 private:
  Ref<Transform> target;
  Ref<TriggerableObject> vineParticles, sfx;
  Vec3 startPos, targetPos;  // local
  float duration = 0;        // seconds
  Curve squashAnimCurve;
  bool animating = false;
};

/// Sets off one of several others, each once before any comes again.
class RandomTriggerableObject final : public TriggerableObject {
 public:
  static void Describe(Schema<RandomTriggerableObject>& schema);
  void Trigger() override;

 private:
  std::vector<Ref<TriggerableObject>> triggerables;
  std::vector<Ref<TriggerableObject>> waiting;
};

class SwapObject final : public TriggerableObject {
 public:
  static void Describe(Schema<SwapObject>& schema);
  void Trigger() override;

 private:
  void Start() override;

  std::vector<Ref<SceneObject>> objects;
  int objectIndex = 0;  // the one shown
};

struct RotationState {
  static void Describe(Schema<RotationState>& schema);

  Vec3 eulerAngles;
  std::vector<Ref<TriggerableObject>> triggerables;  // set off as the turn towards it begins
};

/// Turns to the next of several rotations at each tap, and ignores taps while it turns.
class RotationStatesComponent final : public Component {
 public:
  static void Describe(Schema<RotationStatesComponent>& schema);
  void NextState();
  void ChangeState(int stateIndex);

 private:
  void OnCreated() override;

  Ref<Transform> target;
  std::vector<RotationState> states;
  float transitionDuration = 1;  // seconds
  int currentStateIndex = 0;
  Tappables triggers;
  TaskHandle transition;
};

/// Passes the materials of some renderers one place along at each tap.
class SwapMaterials final : public Component {
 public:
  static void Describe(Schema<SwapMaterials>& schema);

 private:
  void OnCreated() override;
  void OnTapped();
  Task Swap();

  Tappables triggers;
  std::vector<Ref<Renderer>> renderers;
  float cooldown = 0, delay = 0;  // seconds
  std::vector<Shared<Material>> materials;
  double lastTriggered = 0;
};

}  // namespace Vantel::Playset
