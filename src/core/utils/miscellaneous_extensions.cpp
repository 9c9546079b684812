/*
 * Maps curve values onto new ranges, and bakes and compares gradients.
 */
#include "core/utils/miscellaneous_extensions.h"

#include "platform/graphics/texture.h"

namespace Vantel {
inline namespace MiscellaneousExtensions {

float RemapValue(const Curve& animCurve, float time, float newMin, float newMax) {
  const float firstTime = animCurve.Keys().empty() ? 0 : animCurve.Keys().front().time;
  const float span = animCurve.EndTime() - firstTime;
  // With keys from time 1 to 3 and a new range of 0 to 10, a curve value of 2 gives 5. Values
  // beyond the key times go past the new range, and a single key, which has no span, gives
  // `newMin`.
  return span > 0 ? LerpUnclamped(newMin, newMax, (animCurve.Evaluate(time) - firstTime) / span) : newMin;
}

Shared<Texture> ToGradientTexture(const Gradient& gradient, int outputWidth, int outputHeight, bool isVertical) {
  // Five pixels sample at 0, 0.25, 0.5, 0.75 and 1, so both ends are hit. The minimum of 1 keeps a
  // single pixel from dividing by zero.
  const float lastStep = std::max(1, (isVertical ? outputHeight : outputWidth) - 1);
  Picture picture(outputWidth, outputHeight);
  for (int y = 0; y < outputHeight; ++y) {
    for (int x = 0; x < outputWidth; ++x)
      picture.At(x, y) = Pixel::From(gradient.Evaluate((isVertical ? y : x) / lastStep));
  }
  return Texture::Create(std::move(picture), TextureFilter::Linear);
}

bool IsEquivelent(const Gradient& gradient, const Gradient& other) {
  return std::ranges::equal(gradient.stops, other.stops, [](const Gradient::Stop& a, const Gradient::Stop& b) {
    return a.time == b.time && a.color == b.color;
  });
}

}  // namespace MiscellaneousExtensions
}  // namespace Vantel
