#pragma once

#include <optional>
#include <vector>

#include "colouring/engine/layer.h"
#include "colouring/engine/layer_data.h"
#include "platform/graphics/material.h"
#include "platform/math/color.h"
#include "platform/math/random.h"

namespace Vantel::Painting {

/// Random numbers with a seed that no other instance has, so that a layer can repeat its own choices.
class RandomInstance final {
 public:
  void Reset() { source = RandomSource(randomSeed); }
  int Range(int min, int max) { return source.Range(min, max); }

 private:
  static inline int randomSeedAccumulator = 0;

  int randomSeed = ++randomSeedAccumulator;
  RandomSource source{static_cast<std::uint64_t>(randomSeed)};
};

/// What a brush is loaded with.
struct Paint {
  Shared<Material> material;  // shared between layers
  Color color;
  float patternTiling = 1;
};

/// Walks along its points in small steps, and puts down a dab of one of the tool's shapes at even distances.
class Brush : public ILayer {
 public:
  Brush(const LayerData& layerData, const Paint& paint, int renderTextureSize);

  void AddPoint(const PointData& point) override;
  void DrawLayerUpdates(Painter& canvas) final;
  void RedrawLayer(Painter& canvas) final;
  int GetRedrawCost() const final { return walk.quadCount; }

  /// Holds all that the last drawing touched. None when it drew nothing.
  const std::optional<Rect>& LastDrawnArea() const { return lastDrawnArea; }

 protected:
  bool HasPoints() const { return !points.empty(); }

  float size;
  float randomRot = 0;  // how far each corner of a dab is pushed clockwise

 private:
  struct Walk {
    size_t currentDrawIndex = 0;
    int stepPhase = 0;
    int quadCount = 0;
    Vec2 strokePosition;
    Vec2 lastDirection;
  };

  void DrawLineSegment(Painter& painter, const PointData& start, const PointData& end);
  void DrawQuad(Painter& painter, Vec2 pos, float halfSize);

  Shared<Material> material;
  PropertyBlock tiling;
  Color color;
  int shapeCount;
  float pressureModifier;
  int stepsPerDraw;
  float stepSize;
  RandomInstance random;
  std::vector<PointData> points;
  Walk walk;
  std::optional<Rect> lastDrawnArea;
};

/// One dab at the first point, whatever the pressure.
class Stamp final : public Brush {
 public:
  /// `sizeFactor` scales the tool's size.
  Stamp(const LayerData& layerData, const Paint& paint, int renderTextureSize, bool rotate, float sizeFactor);

  void AddPoint(const PointData& point) override;
};

}  // namespace Vantel::Painting
