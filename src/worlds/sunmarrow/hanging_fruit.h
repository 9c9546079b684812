#pragma once

#include "core/events/event_slot.h"
#include "platform/physics/contacts.h"
#include "platform/physics/physics.h"
#include "playset/interactables/interactable.h"

inline namespace Engine {
class LineRenderer;
class Rigidbody;
}  // namespace Engine

// Fruits that swing on vines from the acacia: poked, they swing away from the finger; two that knock together hard
// enough burst one of them, which grows back on its vine.

namespace Vantel::Playset::Sunmarrow {

class HiddenFruit;
struct FruitSetting;

/// One fruit on its vine. The vine is drawn every frame from its fixed origin to where the fruit hangs now.
class HangingFruit final : public Component, public ICollisionListener {
 public:
  static constexpr float kHardHit = 10;  // squared relative speed

  static void Describe(Schema<HangingFruit>& schema);

  /// The points of the vine: `count` of them, from its origin towards the fruit, one step short of it.
  static std::vector<Vec3> VinePoints(const Vec3& origin, const Vec3& fruitPosition, const Quat& fruitRotation,
                                      const Vec3& target, int count);
  void OnCollisionEnter(const Collision& collision) override;
  void HandleCollisionByControllerEnded() { IsHandlingCollision = false; }

  IEventRegister<Ref<SceneObject>, Delegate<>>& CollisionEnter() { return collisionEnter; }
  const Ref<HiddenFruit>& Fruit() const { return hiddenFruit; }
  const Ref<Rigidbody>& Body() const { return rigidBody; }
  bool IsHandlingCollision = false;

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;
  void OnFruitPressed(Ref<SceneObject> object, RaycastHit hit);

  Ref<LineRenderer> vine;
  int vinePoints = 10;
  Vec3 vineTarget;
  float force = 100;
  Ref<HiddenFruit> hiddenFruit;
  Ref<Rigidbody> rigidBody;
  Vec3 vineOrigin;
  EventSlot<Ref<SceneObject>, Delegate<>> collisionEnter;
  bool started = false;
};

/// Gives each hanging fruit a kind at random, and bursts the other fruit of a hard knock and grows it back.
class HangingFruitController final : public Component, public IInteractable {
 public:
  static constexpr float kRegrowSeconds = 2.5f;

  static void Describe(Schema<HangingFruitController>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnValidFruitCollision(Ref<SceneObject> gameObjectWeCollided, Delegate<> callback);

 private:
  void OnDestroyed() override;
  Task Regrow(Ref<HangingFruit> other, Delegate<> callback);

  std::vector<FruitSetting> fruitSettings;
  std::vector<Ref<HangingFruit>> fruits;
  bool listening = false;
};

}  // namespace Vantel::Playset::Sunmarrow
