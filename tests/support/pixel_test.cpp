/*
 * Checks what the engine draws by comparing single captured pixels with colours, allowing a small
 * difference in each channel.
 */
#include "support/pixel_test.h"

inline namespace Engine {

void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace Engine

testing::Matcher<Pixel> IsColor(std::string_view color, int tolerance) {
  // A colour that does not parse throws here, before anything is matched.
  const Pixel wanted = Pixel::From(Color::Parse(color).value());
  const auto distance = [wanted](const Pixel& pixel) {
    // The largest channel difference counts, not the sum: being off by 1 in all four gives 1.
    return std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g), std::abs(pixel.b - wanted.b),
                     std::abs(pixel.a - wanted.a)});
  };
  return testing::ResultOf(fmt::format("distance from {}", color), distance, testing::Le(tolerance));
}

PixelTest::PixelTest() { options.windowSize = {200, 100}; }

Ref<SceneObject> PixelTest::MakeFlatCamera() {
  // The size is half the view's height, so 10 units fill 100 pixels.
  return Make(R"({"tag": "MainCamera", "position": [0, 0, -10],
                  "Camera": {"orthographic": true, "orthographicSize": 5, "background": "#ffffff"}})");
}

Pixel PixelTest::Shown(float x, float y) {
  // Shown(2, -1) reads pixel (120, 40). The numbers hold only for a 200 x 100 window and the flat
  // camera.
  return Graphics::Capture().At(static_cast<int>(100 + x * 10), static_cast<int>(50 + y * 10));
}

void PixelTest::AddPicture(std::string_view path, const Picture& picture) {
  AddResource(std::string(path) + ".png", AsText(picture.EncodePng()));
}
