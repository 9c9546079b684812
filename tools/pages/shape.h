#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/math/geometry.h"

struct GEOSGeom_t;

namespace AssetCompiler {

/// An area of the plane with straight sides. It may have several pieces, and holes. An operation that fails throws.
class Shape final {
 public:
  /// The pixels that have at least that alpha.
  static Shape Covering(const Picture& picture, int minimumAlpha);

  /// With fewer corners. No side moves further than `tolerance`.
  Shape Simplified(float tolerance) const;
  /// With round corners. A negative distance shrinks it.
  Shape Grown(float distance) const;
  Shape Without(const Shape& other) const;
  Shape WithoutHoles() const;

  Rect Box() const;
  /// The outside of each piece, clockwise. The last point repeats the first.
  std::vector<std::vector<Vec2>> Outlines() const;
  /// Three points for each triangle, clockwise. They use only the shape's own corners.
  std::vector<Vec2> Triangles() const;

 private:
  explicit Shape(GEOSGeom_t* made);
  static Shape Union(std::vector<GEOSGeom_t*> polygons);

  std::shared_ptr<GEOSGeom_t> geometry;
};

}  // namespace AssetCompiler
