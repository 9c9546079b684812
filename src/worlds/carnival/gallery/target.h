#pragma once

#include "core/events/event_slot.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/contacts.h"

namespace Vantel::Playset::BrambelCarnival {

enum class OrbquestTargetState {
  Top,  // on either straight run
  RotatingRight,
  RotatingLeft,
};

/// A target on the belt, which tips over when it is hit on the top run. Its parent is the carrier that the belt moves.
class OrbquestTarget final : public Component, public ICollisionListener {
 public:
  static void Describe(Schema<OrbquestTarget>& schema);

  Ref<Transform> BaseTransform() const { return Object()->Parent()->GetTransform(); }
  /// Stands it up, as soon as it is off the wheels.
  void ResetRotation();
  void SetHittable(bool hittable);
  /// Once it has tipped over.
  IEventRegister<>& OnKnocked() { return onKnocked; }

  OrbquestTargetState BehaviorState = OrbquestTargetState::Top;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  Task KnockDown();
  Task Recover();
  Task TipTo(float degrees);

  Ref<ParticleSystem> BoomEffect;
  TaskHandle recovering;
  EventSlot<> onKnocked;
};

}  // namespace Vantel::Playset::BrambelCarnival
