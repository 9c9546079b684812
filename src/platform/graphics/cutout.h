#pragma once

#include "platform/graphics/renderer.h"

inline namespace Engine {

class Sprite;

/// A sprite that stands in the world, in its object's x-y plane with its pivot at the origin.
class Cutout final : public Renderer {
 public:
  static void Describe(Schema<Cutout>& schema);

  Bounds WorldBounds() const override;

  Shared<Sprite> sprite;
  Color color;
  // About the pivot. Children and colliders stay as they are.
  bool flipX = false, flipY = false;

 private:
  bool HasAnythingToDraw() const override { return sprite != nullptr; }
  void DrawBlended(Painter& painter, const CameraView& view) override;
  Mat4 Placement() const;
};

}  // namespace Engine
