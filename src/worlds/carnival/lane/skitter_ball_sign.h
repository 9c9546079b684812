#pragma once

#include "platform/scene/component.h"
#include "playset/interactables/interactable.h"

inline namespace Engine {
class Material;
}

namespace Vantel::Playset::BrambelCarnival::SkitterBall {

/// The lane's light-up sign. The scene's events make it flash.
class SkitterBallSign final : public Component, public IInteractable {
 public:
  static void Describe(Schema<SkitterBallSign>& schema);

  void OnAwake() override;
  void OnStart() override {}

  /// Starts anew, from dark.
  void FlashSign(int numFlashes);

 private:
  Task Flash(int numFlashes);

  float maxBrightness = 0.5f;
  float flashSpeed = 0.1f;  // seconds that it is dark, and then bright
  Shared<Material> signMaterial;
};

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
