/*
 * Confines fills and strokes to one region of the page: the layer's first point picks a colour
 * from the fill mask, and drawing covers the matching pixels, so a layer needs a point before it
 * can draw.
 */
#include "colouring/engine/region_layers.h"

#include <utility>

#include "platform/graphics/painter.h"
#include "platform/graphics/texture.h"

namespace Vantel::Painting {

Region::Region(Shared<Material> material, Shared<Texture> fillMask)
    : material(std::move(material)), fillMask(std::move(fillMask)) {}

void Region::ChooseAt(Vec2 point) {
  if (fillMaskColor) return;
  // Points span the page from 0 to 1, so 0.5 on a mask 1024 wide reads column 512.
  const Int2 place = point * Vec2(fillMask->Size());
  fillMaskColor = fillMask->Pixels().AtClamped(place.x, place.y).ToColor();
}

void Region::Draw(Painter& painter, const Rect& area, const Color& color) const {
  if (!fillMaskColor) return;
  PropertyBlock chosen;
  chosen.SetColor("_FillMaskColor", *fillMaskColor);

  // The quad is clipped rather than made smaller, so that every pixel reads the same texels whatever the area.
  const Vec2 pixels = painter.Size();
  painter.SetClip(Rect::Between(glm::floor(area.Min() * pixels), glm::ceil(area.Max() * pixels)));
  painter.Use(*material, nullptr, &chosen);
  painter.Quad(kWholeCanvas, color);
}

void FillLayer::DrawLayerUpdates(Painter& canvas) {
  // The flag flips on the first call, so later updates leave the fill alone.
  if (!std::exchange(isDrawn, true)) RedrawLayer(canvas);
}

void MaskedBrushLayer::AddPoint(const PointData& point) {
  brush->AddPoint(point);
  region.ChooseAt(point.tc);
}

void MaskedBrushLayer::DrawLayerUpdates(Painter& canvas) {
  if (const std::optional<Rect>& area = brush->LastDrawnArea()) region.Draw(canvas, *area, kWhite);
}

}  // namespace Vantel::Painting
