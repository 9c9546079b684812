#pragma once

#include "platform/graphics/graphics.h"
#include "support/engine_test.h"

inline namespace Engine {

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace Engine

/// Matches a pixel whose channels are all within `tolerance` of "#rrggbb" or "#rrggbbaa".
testing::Matcher<Pixel> IsColor(std::string_view color, int tolerance = 1);

/// A test on a small screen, 200 x 100 unless a subclass says otherwise.
class PixelTest : public EngineTest {
 protected:
  PixelTest();

  /// A white view along z from z = -10, in which one unit is ten pixels and the origin is at pixel (100, 50).
  Ref<SceneObject> MakeFlatCamera();
  /// Draws the scene, and gives the pixel that this view shows at a place in the world.
  Pixel Shown(float x, float y);
  void AddPicture(std::string_view path, const Picture& picture);
};
