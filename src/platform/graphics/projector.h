#pragma once

#include "platform/graphics/renderer.h"

inline namespace Engine {

/// Throws its material's picture along its object's z axis onto a surface `distance` ahead, as a decal: a rectangle
/// of `size` that lies across the beam there and faces back along it. Nothing is bent round what it falls on, so the
/// scene aims it at a flat surface and sets `distance` a little short of it. Hide its object to switch it off.
class Projector final : public Renderer {
 public:
  static void Describe(Schema<Projector>& schema);

  Bounds WorldBounds() const override;
  /// From the decal's unit quad to the world.
  Mat4 DecalToWorld() const;

  Vec2 size{1, 1};     // world units across the decal, whatever the object's scale
  float distance = 1;  // world units along the object's z axis

 private:
  bool HasAnythingToDraw() const override { return size.x > 0 && size.y > 0; }
  Vec3 SortPoint() const override;
  bool HasSolids() const override;
  void DrawSolid(Painter& painter, const CameraView& view) override { Draw(painter, true); }
  void DrawBlended(Painter& painter, const CameraView& view) override { Draw(painter, false); }

  void Draw(Painter& painter, bool solid);
};

}  // namespace Engine
