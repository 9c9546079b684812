#pragma once

#include "platform/physics/collider.h"

// A component hears of contacts by implementing one of these interfaces on the object of the collider, or on that of
// its body. Calls come after the fixed step and reach both sides, also when the first switches itself off, and also
// components that are disabled. A collider that is switched off or destroyed leaves without an exit.

inline namespace Engine {

/// A touch of two solid colliders, of which at least one has a body that is not kinematic.
struct Collision {
  Ref<Collider> collider;   // the other one
  Ref<SceneObject> object;  // the other body's, or without one the other collider's
  Vec3 point;
  Vec3 normal;            // away from the other
  Vec3 relativeVelocity;  // of the other, just before they met
};

class ICollisionListener {
 public:
  virtual void OnCollisionEnter(const Collision& collision) = 0;

 protected:
  ~ICollisionListener() = default;
};

/// Hears of overlaps in which either collider is a trigger. Neither needs a body.
class ITriggerListener {
 public:
  virtual void OnTriggerEnter(const Ref<Collider>& other) {}
  virtual void OnTriggerExit(const Ref<Collider>& other) {}

 protected:
  ~ITriggerListener() = default;
};

}  // namespace Engine
