#pragma once

#include "core/audio/audio_source_asset.h"
#include "core/events/event_slot.h"
#include "platform/particles/particle_system.h"
#include "worlds/kit/plane_touch_drag.h"

inline namespace Engine {
class Collider;
}  // namespace Engine

namespace Vantel::Playset::Lunavale {

/// The water stream of the can. Its particle system reports what its drops run into.
class WateringCanParticles final : public Component, public IParticleCollisionListener {
 public:
  void Play();
  void Stop();
  /// Each object hit, once a frame.
  IEventRegister<Ref<SceneObject>>& Collided() { return collided; }

 private:
  void OnParticleCollision(const Ref<SceneObject>& other) override { collided.Trigger(other); }

  EventSlot<Ref<SceneObject>> collided;
};

/// A watering can that the child lifts and carries: it follows the finger, leans its spout towards `dragPivot` and
/// pours, and glides home when the finger lifts. What the water hits is told to the garden.
class WateringCan final : public BrambelCarnival::PlaneTouchDrag {
 public:
  enum class State { Idle, Starting, Active, Stopping };

  static void Describe(Schema<WateringCan>& schema);

  void OnAwake() override;
  void OnWaterParticlesCollision(const Ref<SceneObject>& object);

  /// The collider of what the water hit; none for an object without one.
  IEventRegister<Ref<Collider>>& WaterHit() { return waterHit; }
  IEventRegister<>& DragStarted() { return dragStarted; }
  State CurrentState() const { return state; }

 private:
  static constexpr float kLowest = 2, kHighest = 6;  // above the resting height, while carried

  void OnCreated() override { OnAwake(); }
  Plane TouchPlane() const override { return touchPlane; }
  void StartDrag(const Vec3& initialTouchPosition) override;
  void UpdateDrag(const TouchInfo& touchInfo, const Vec3& lastWorldPosition, const Vec3& currentWorldPosition) override;
  void EndDrag() override;
  void Update() override;

  Vec3 dragPivot, dragAreaCentre;  // in the world; only the centre's z counts
  Ref<ParticleSystem> nozzleParticles;
  Ref<AudioSourceAsset> otherAudios;  // "pick-up" and "finish"
  Ref<WateringCanParticles> wateringParticles;
  float trackSpeed = 10;
  float distanceModifier = 10;  // units further away for a finger a screen's height higher

  State state = State::Idle;
  Ref<Transform> thisTransform;
  Ref<AudioSource> waterAudioLoop;
  Ref<ITappableInteractableHighlight> tappableInteractable;
  Vec3 idlePosition, targetPosition;
  Quat idleRotation, targetRotation;
  Plane touchPlane;
  EventSlot<Ref<Collider>> waterHit;
  EventSlot<> dragStarted;
  bool awake = false;
};

}  // namespace Vantel::Playset::Lunavale
