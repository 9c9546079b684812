#pragma once

#include "platform/scene/component.h"

inline namespace Engine {
class ParticleSystem;
}

/// Destroys its object once the object's particle effect has finished.
class PSOneShot final : public Component {
 private:
  void Start() override;
  void Update() override;

  Ref<ParticleSystem> ps;
};
