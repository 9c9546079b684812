/*
 * Places a sprite in the world; one matrix, mirrored where asked, serves both the bounds that
 * cameras cull by and the drawing itself.
 */
#include "platform/graphics/cutout.h"

#include "platform/graphics/painter.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {

void Cutout::Describe(Schema<Cutout>& schema) {
  schema.Field("sprite", &Cutout::sprite);
  schema.Field("color", &Cutout::color);
  schema.Field("flipX", &Cutout::flipX);
  schema.Field("flipY", &Cutout::flipY);
}

Mat4 Cutout::Placement() const {
  Mat4 placement = GetTransform()->LocalToWorld();
  // Negating the x column leaves the position alone, so a corner at x = 2 lands where -2 would.
  if (flipX) placement[0] *= -1;
  if (flipY) placement[1] *= -1;
  return placement;
}

Bounds Cutout::WorldBounds() const {
  const Rect rect = sprite ? sprite->LocalRect() : Rect();
  return Bounds{Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}.Transformed(Placement());
}

void Cutout::DrawBlended(Painter& painter, const CameraView& view) {
  // The sprite is not null here, since cameras pass over renderers with nothing to draw.
  if (color.a > 0) painter.DrawSprite(*sprite, Placement(), color, MaterialToDraw(), Overrides());
}

}  // namespace Engine
