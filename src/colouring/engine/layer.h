#pragma once

#include <span>

#include "platform/math/geometry.h"

inline namespace Engine {
class Painter;
}

// Painting happens in canvas space, which runs from (0, 0) at the page's bottom left to (1, 1) at its top right.
namespace Vantel::Painting {

namespace PaintingConstants {
// The side of the canvas, in pixels.
inline constexpr int minTextureSize = 1024;
inline constexpr int maxTextureSize = 2048;
/// Tools are measured in this many parts of the canvas side.
inline constexpr float imageUnitSize = 1000;
inline constexpr float oneOverImageUnitSize = 1 / imageUnitSize;
}  // namespace PaintingConstants

inline constexpr Rect kWholeCanvas{0, 0, 1, 1};

struct PointData {
  Vec2 tc;
  float pressure = 1;
};

/// What one gesture paints. It keeps its points, so that it can be drawn piece by piece under the finger and later as a
/// whole, with the same pixels.
class ILayer {
 public:
  virtual ~ILayer() = default;

  virtual void AddPoint(const PointData& point) = 0;
  void AddPoints(std::span<const PointData> points) {
    for (const PointData& point : points) AddPoint(point);
  }

  /// Whether it draws into the masking target first, which must then hold what the layer is drawn over.
  virtual bool UsesMaskingTarget() const { return false; }

  // What is new since the last call.
  virtual void PredrawLayerUpdates(Painter& masking) {}
  virtual void DrawLayerUpdates(Painter& canvas) = 0;

  // The whole layer.
  virtual void PredrawLayer(Painter& masking) {}
  virtual void RedrawLayer(Painter& canvas) = 0;

  /// The work of drawing the whole layer, in dabs.
  virtual int GetRedrawCost() const = 0;
};

}  // namespace Vantel::Painting
