/*
 * Wraps GEOS geometries for outline work on pictures. Runs of pixels become rectangles that are
 * united into one area, and further operations give a new `Shape`, leaving their source as it was.
 * The areas that GEOS returns go through the private constructor, which owns them and refuses
 * null, so that a failed operation stops there. Outlines and triangles are read back as clockwise
 * points.
 */
#include "pages/shape.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include "build/problems.h"

namespace AssetCompiler {
namespace {

constexpr int kSegmentsPerQuarterCircle = 6;

// Each thread makes its own context on first use and frees it when it ends, since a GEOS context
// must not serve two threads at once.
GEOSContextHandle_t Context() {
  thread_local const std::unique_ptr<GEOSContextHandle_HS, decltype(&GEOS_finish_r)> context(GEOS_init_r(),
                                                                                             GEOS_finish_r);
  return context.get();
}

// The rings still belong to `geometry`: they must not be destroyed, nor used after it is gone.
// Pieces that are not polygons are left out.
std::vector<const GEOSGeometry*> OuterRings(const GEOSGeometry* geometry) {
  std::vector<const GEOSGeometry*> rings;
  for (int index = 0; index < GEOSGetNumGeometries_r(Context(), geometry); ++index) {
    const GEOSGeometry* piece = GEOSGetGeometryN_r(Context(), geometry, index);
    if (GEOSGeomTypeId_r(Context(), piece) == GEOS_POLYGON && !GEOSisEmpty_r(Context(), piece)) {
      rings.push_back(GEOSGetExteriorRing_r(Context(), piece));
    }
  }
  return rings;
}

std::vector<Vec2> ClockwisePoints(const GEOSGeometry* ring) {
  const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(Context(), ring);
  std::vector<Vec2> points(GEOSGeomGetNumPoints_r(Context(), ring));
  for (unsigned index = 0; index < points.size(); ++index) {
    glm::dvec2 point;
    GEOSCoordSeq_getXY_r(Context(), sequence, index, &point.x, &point.y);
    points[index] = point;
  }
  char anticlockwise = 0;
  GEOSCoordSeq_isCCW_r(Context(), sequence, &anticlockwise);
  if (anticlockwise) std::ranges::reverse(points);
  return points;
}

}  // namespace

Shape::Shape(GEOSGeometry* made) {
  if (!made) Refuse("cannot work out the outline");
  geometry.reset(made, [](GEOSGeometry* owned) { GEOSGeom_destroy_r(Context(), owned); });
}

Shape Shape::Union(std::vector<GEOSGeometry*> polygons) {
  // The collection takes over the polygons, so `all` frees them once the union is made.
  const Shape all(GEOSGeom_createCollection_r(Context(), GEOS_GEOMETRYCOLLECTION, polygons.data(), polygons.size()));
  return Shape(GEOSUnaryUnion_r(Context(), all.geometry.get()));
}

Shape Shape::Covering(const Picture& picture, int minimumAlpha) {
  std::vector<GEOSGeometry*> runs;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int start = 0, end = 0; end <= picture.Width(); ++end) {
      // One step past the last column closes a run that reaches the edge. In a row 5 wide with
      // columns 1 to 3 solid, `end` stops at 4 and the rectangle spans x from 1 to 4.
      if (end < picture.Width() && picture.At(end, y).a >= minimumAlpha) continue;
      if (end > start) runs.push_back(GEOSGeom_createRectangle_r(Context(), start, y, end, y + 1));
      start = end + 1;
    }
  }
  return Union(std::move(runs));
}

Shape Shape::Simplified(float tolerance) const {
  return Shape(GEOSTopologyPreserveSimplify_r(Context(), geometry.get(), tolerance));
}

Shape Shape::Grown(float distance) const {
  return Shape(GEOSBuffer_r(Context(), geometry.get(), distance, kSegmentsPerQuarterCircle));
}

Shape Shape::Without(const Shape& other) const {
  return Shape(GEOSDifference_r(Context(), geometry.get(), other.geometry.get()));
}

Shape Shape::WithoutHoles() const {
  std::vector<GEOSGeometry*> filled;
  for (const GEOSGeometry* ring : OuterRings(geometry.get())) {
    // The new polygon takes over its ring, so it gets a clone rather than the one that `geometry`
    // owns.
    filled.push_back(GEOSGeom_createPolygon_r(Context(), GEOSGeom_clone_r(Context(), ring), nullptr, 0));
  }
  // A filled piece may now cover another that lay in its hole; the union makes them one.
  return Union(std::move(filled));
}

Rect Shape::Box() const {
  glm::dvec2 min, max;
  GEOSGeom_getExtent_r(Context(), geometry.get(), &min.x, &min.y, &max.x, &max.y);
  return Rect::Between(min, max);
}

std::vector<std::vector<Vec2>> Shape::Outlines() const {
  std::vector<std::vector<Vec2>> outlines;
  for (const GEOSGeometry* ring : OuterRings(geometry.get())) outlines.push_back(ClockwisePoints(ring));
  return outlines;
}

std::vector<Vec2> Shape::Triangles() const {
  std::vector<Vec2> corners;
  for (const auto& triangle : Shape(GEOSConstrainedDelaunayTriangulation_r(Context(), geometry.get())).Outlines()) {
    // A triangle's ring has four points, the last repeating the first, so three are kept.
    corners.insert(corners.end(), triangle.begin(), triangle.end() - 1);
  }
  return corners;
}

}  // namespace AssetCompiler
