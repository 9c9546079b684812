/*
 * Holds the drawing help that graphics share: a choice of two stock materials and a textured
 * rectangle.
 */
#include "platform/canvas/graphic.h"

#include "platform/graphics/material.h"
#include "platform/graphics/painter.h"
#include "platform/scene/schema.h"

inline namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::color);
  schema.Field("blocksPointer", &Graphic::blocksPointer);
}

const Material& Graphic::StockMaterial(bool solid) {
  // Copied from the default material on the first call and kept, so the returned reference stays
  // valid.
  static const Material unblended = [] {
    Material material = Material::Default();
    material.blend = Blend::Opaque;
    return material;
  }();
  return solid ? unblended : Material::Default();
}

void Graphic::DrawQuad(Painter& painter, const Mat4& placement, const Rect& area, const Rect& uvs, const Color& color) {
  // One fraction picks both the place and the texture coordinate: {1, 0} is the corner at the
  // largest x and smallest y of each rectangle.
  const auto corner = [&](Vec2 fraction) {
    const Vec2 place = placement * Vec4(area.Min() + area.Size() * fraction, 0, 1);
    return Vertex{{place, 0}, uvs.Min() + uvs.Size() * fraction, fraction, color};
  };
  painter.Quad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

}  // namespace Engine
