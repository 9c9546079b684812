#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Vantel::Playset::BrambelCarnival::SkitterBall {

/// Goes wherever its target goes, without turning with it.
class ShadowFollower final : public Component {
 public:
  static void Describe(Schema<ShadowFollower>& schema);

  /// Catches up first, so that it never shows where it was hidden.
  void SetActive(bool active);
  void UpdatePosition();

 private:
  void LateUpdate() override { UpdatePosition(); }

  Ref<Transform> target;
  Vec3 offset;
};

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
