#pragma once

#include <optional>

#include "platform/graphics/renderer.h"

inline namespace Engine {

class Mesh;

/// Draws a mesh, each sub-mesh with the material of its slot. Without one it is a white "Toon" solid.
class MeshRenderer final : public Renderer {
 public:
  static void Describe(Schema<MeshRenderer>& schema);

  Bounds WorldBounds() const override;

  Shared<Mesh> mesh;
  /// The width, in world units, of an ink line along its silhouette and its sharp edges.
  float outline = 0;
  /// Without an outline, the colour of the hairline that smooths the silhouette of a solid. A solid whose first
  /// material is an untextured stock one gets that by itself.
  std::optional<Color> outlineColor;

 private:
  const Material& DefaultMaterial() const override;
  /// The mesh, or a simpler one that stands in for it at the size it is drawn.
  Mesh& Shown(const Painter& painter, const CameraView& view, const Mat4& placement) const;
  bool HasAnythingToDraw() const override { return mesh != nullptr; }
  bool HasSolids() const override;
  void DrawSolid(Painter& painter, const CameraView& view) override { DrawSubMeshes(painter, view, true); }
  void DrawBlended(Painter& painter, const CameraView& view) override;

  void DrawSubMeshes(Painter& painter, const CameraView& view, bool solid);
  std::optional<Color> EdgeColor() const;
};

}  // namespace Engine
