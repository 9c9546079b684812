/*
 * Turns the points of a stroke into a row of textured dabs. `AddPoint` only stores a point, and
 * `DrawLayerUpdates` draws what has come since its last call, going on from the place, phase and
 * direction kept in `walk`. `RedrawLayer` starts the walk and the random numbers afresh, so that
 * the same points give the same dabs again. `Stamp` uses the same path with a single point.
 */
#include "colouring/engine/brush.h"

#include <array>
#include <cmath>

#include "platform/graphics/painter.h"

namespace Vantel::Painting {
namespace {

using PaintingConstants::oneOverImageUnitSize;

constexpr float maxStepSize = 0.0021f;
// A segment this long leaves in the direction of the one before it, and bends towards its end.
constexpr float curveDistanceThreshold = 0.02f;
constexpr float previousDirectionWeight = 0.2f;

}  // namespace

Brush::Brush(const LayerData& layerData, const Paint& paint, int renderTextureSize)
    : size(layerData.size * oneOverImageUnitSize),
      material(paint.material),
      color(paint.color),
      shapeCount(std::max(layerData.subTextureCount, 1)),
      pressureModifier(layerData.pressureModifier) {
  // Dabs lie at least one pixel of the render texture apart. The distance is cut into steps of at
  // most `maxStepSize`: 0.005 / 0.0021 rounds up to 3 steps of about 0.00167.
  const float spacing = std::max(layerData.spacing * oneOverImageUnitSize, 1.0f / renderTextureSize);
  stepsPerDraw = static_cast<int>(std::ceil(spacing / maxStepSize));
  stepSize = spacing / stepsPerDraw;
  tiling.SetTextureScale("_PatternTex", Vec2(paint.patternTiling));
}

void Brush::AddPoint(const PointData& point) {
  // A point nearer than one step to the last one would add nothing to the walk, so it is dropped.
  if (points.empty() || glm::distance(points.back().tc, point.tc) >= stepSize) points.push_back(point);
}

void Brush::DrawLayerUpdates(Painter& canvas) {
  lastDrawnArea.reset();
  size_t& index = walk.currentDrawIndex;
  if (index == points.size()) return;

  canvas.Use(*material, material->MainTexture(), &tiling);
  if (index == 0) {
    DrawQuad(canvas, points[0].tc, size / 2 * points[0].pressure);
    walk.strokePosition = points[0].tc;
    walk.stepPhase = 1;
    index = 1;
  }
  for (; index < points.size(); ++index) DrawLineSegment(canvas, points[index - 1], points[index]);
}

void Brush::RedrawLayer(Painter& canvas) {
  random.Reset();
  walk = {};
  DrawLayerUpdates(canvas);
}

void Brush::DrawLineSegment(Painter& painter, const PointData& start, const PointData& end) {
  Vec2& position = walk.strokePosition;
  // Measured from where the walk stopped, which can be up to a step short of `start`.
  const float length = glm::distance(position, end.tc);
  const bool curved = length >= curveDistanceThreshold;
  const Vec2 previous = walk.lastDirection * previousDirectionWeight;
  walk.lastDirection = Normalized(end.tc - position);

  // Ends by the distance that is left, not by `travelled`, because a curved way is longer than
  // `length`. Past that length `progress` stays at 1, which heads straight for the end.
  for (float travelled = 0; glm::distance(position, end.tc) > stepSize; travelled += stepSize) {
    const float progress = std::min(travelled / length, 1.0f);
    if (walk.stepPhase++ % stepsPerDraw == 0) {
      const float pressure = Lerp(start.pressure, end.pressure, progress);
      // A modifier of 0 ignores the pressure, and 1 follows it fully. With 0.5, a pressure of 0.4
      // gives 1 - 0.5 + 0.2 = 0.7 of the size.
      DrawQuad(painter, position, size / 2 * (1 - pressureModifier + pressure * pressureModifier));
    }
    Vec2 direction = Normalized(end.tc - position);
    if (curved) walk.lastDirection = direction = Normalized(Lerp(previous, direction, progress));
    position += direction * stepSize;
  }
}

void Brush::DrawQuad(Painter& painter, Vec2 pos, float halfSize) {
  const int shape = random.Range(0, shapeCount);
  const auto corner = [&](float x, float y) {
    const Vec2 upright = pos + Vec2(x, y) * halfSize;
    const Vec2 inShape = (Vec2(x, y) + 1.0f) / 2.0f;
    // The shapes lie side by side in the texture: shape 2 of 4 takes u from 0.5 to 0.75. `uv1`
    // keeps the corner's place from before the push.
    return Vertex{.position = Vec3(upright + Vec2(y, -x) * randomRot, 0),
                  .uv = {(shape + inShape.x) / shapeCount, inShape.y},
                  .uv1 = upright,
                  .color = color};
  };
  painter.Quad(std::array{corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)});
  ++walk.quadCount;

  // No corner lies further than this from the middle along either axis, so the area holds the
  // turned dab too.
  const float reach = halfSize + std::abs(randomRot);
  const Rect area = Rect::Between(pos - reach, pos + reach);
  lastDrawnArea = lastDrawnArea ? lastDrawnArea->Union(area) : area;
}

Stamp::Stamp(const LayerData& layerData, const Paint& paint, int renderTextureSize, bool rotate, float sizeFactor)
    : Brush(layerData, paint, renderTextureSize) {
  size *= sizeFactor;
  // Drawn once, after the size is final, so a redraw keeps the same turn. At full pressure a push
  // of half the size turns the dab by 45 degrees.
  if (rotate) randomRot = Random().Range(-size / 2, size / 2);
}

void Stamp::AddPoint(const PointData& point) {
  if (!HasPoints()) Brush::AddPoint({.tc = point.tc});
}

}  // namespace Vantel::Painting
