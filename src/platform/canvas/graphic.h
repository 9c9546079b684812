#pragma once

#include "platform/canvas/canvas_component.h"

inline namespace Engine {

class Material;

/// Something that is seen on a canvas. Later siblings, and children, are drawn in front.
class Graphic : public CanvasComponent {
 public:
  static void Describe(Schema<Graphic>& schema);
  bool IsHitAt(Vec2 point) const override { return blocksPointer; }

  Color color;
  /// Whether it takes the presses on its rectangle, even when it is clear. Images do, and texts do not, unless told.
  bool blocksPointer = true;

 protected:
  /// From the object's own space to screen pixels.
  Mat4 Placement(const CanvasStyle& style) const { return style.motion * Frame().LocalToWorld(); }
  /// The solid one does not blend, which is quicker.
  static const Material& StockMaterial(bool solid);
  static void DrawQuad(Painter& painter, const Mat4& placement, const Rect& area, const Rect& uvs, const Color& color);
};

}  // namespace Engine
