#pragma once

#include <memory>
#include <optional>

#include "colouring/engine/brush.h"

namespace Vantel::Painting {

/// The region of the page in which a layer began: all that has one colour in the fill mask.
class Region final {
 public:
  /// The material draws its main texture where the fill mask has the colour "_FillMaskColor".
  Region(Shared<Material> material, Shared<Texture> fillMask);

  /// Only the first call counts. A point beside the page stands for the nearest one on it.
  void ChooseAt(Vec2 point);
  /// Covers what of the region lies in the area. Nothing happens before one is chosen.
  void Draw(Painter& painter, const Rect& area, const Color& color) const;

 private:
  Shared<Material> material;
  Shared<Texture> fillMask;
  std::optional<Color> fillMaskColor;
};

class FillLayer final : public ILayer {
 public:
  static constexpr int layerCost = 500;

  FillLayer(Region region, const Color& color) : region(std::move(region)), color(color) {}

  void AddPoint(const PointData& point) override { region.ChooseAt(point.tc); }
  void DrawLayerUpdates(Painter& canvas) override;
  void RedrawLayer(Painter& canvas) override { region.Draw(canvas, kWholeCanvas, color); }
  int GetRedrawCost() const override { return layerCost; }

 private:
  Region region;
  Color color;
  bool isDrawn = false;
};

/// Keeps a brush or a stamp in the lines. It paints freely into the masking target, from which only its region is
/// copied.
class MaskedBrushLayer final : public ILayer {
 public:
  /// The region's material has the masking target as its main texture.
  MaskedBrushLayer(std::unique_ptr<Brush> brush, Region region) : brush(std::move(brush)), region(std::move(region)) {}

  void AddPoint(const PointData& point) override;
  bool UsesMaskingTarget() const override { return true; }
  void PredrawLayerUpdates(Painter& masking) override { brush->DrawLayerUpdates(masking); }
  void DrawLayerUpdates(Painter& canvas) override;
  void PredrawLayer(Painter& masking) override { brush->RedrawLayer(masking); }
  void RedrawLayer(Painter& canvas) override { DrawLayerUpdates(canvas); }
  int GetRedrawCost() const override { return brush->GetRedrawCost(); }

 private:
  std::unique_ptr<Brush> brush;
  Region region;
};

}  // namespace Vantel::Painting
