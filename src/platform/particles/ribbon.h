#pragma once

#include <span>

#include "platform/graphics/renderer.h"
#include "platform/math/curve.h"

inline namespace Engine {

/// A band through points that turns its face to the camera, with smooth edges: the base of lines and trails. The
/// curve and the gradient run from its first point to its last, and so does the u of its texture.
class Ribbon : public Renderer {
 public:
  static void Describe(Schema<Ribbon>& schema);

  Bounds WorldBounds() const override;

  float width = 0.1f;  // in world units, whatever the object's scale
  Curve widthCurve = Curve::Constant(1);
  Gradient color;
  /// The texture repeats after this many units. At 0 it is stretched over the whole length.
  float tileLength = 0;
  bool roundEnds = true;

 protected:
  virtual std::vector<Vec3> WorldPoints() const = 0;

 private:
  void DrawBlended(Painter& painter, const CameraView& view) override;
};

}  // namespace Engine
