/*
 * Samples, pastes and resizes pictures on the CPU. Cropping is a paste at a negated corner into a
 * clear picture, so Paste does the clipping for both. Scaling takes a blended sample for each
 * target pixel and calls itself for intermediate sizes when it shrinks a lot.
 */
#include "platform/graphics/picture.h"

inline namespace Engine {

Picture::Picture(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

Color Picture::Sample(Vec2 uv) const {
  // Pixel centres lie at halves: in a picture 4 wide, u = 0.125 gives x = 0, exactly the first
  // pixel.
  const float x = uv.x * width - 0.5f;
  const float y = uv.y * height - 0.5f;
  const int left = static_cast<int>(std::floor(x));
  const int bottom = static_cast<int>(std::floor(y));

  // Colours count by their alpha, so that clear pixels do not darken their neighbours.
  Color sum = kClear;
  for (int corner = 0; corner < 4; ++corner) {
    const int column = left + corner % 2;
    const int row = bottom + corner / 2;
    const Color color = AtClamped(column, row).ToColor();
    sum = sum + color.WithAlpha(1) * (color.a * (1 - std::abs(x - column)) * (1 - std::abs(y - row)));
  }
  return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a) : kClear;
}

void Picture::Paste(const Picture& source, Int2 corner) {
  const Int2 from = glm::max(corner, Int2(0));
  const Int2 to = glm::min(corner + source.Size(), Size());
  if (to.x <= from.x) return;
  for (int y = from.y; y < to.y; ++y) {
    std::copy_n(&source.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
  }
}

Picture Picture::Cropped(Int2 corner, Int2 size) const {
  Picture part(size.x, size.y);
  part.Paste(*this, -corner);
  return part;
}

// Going from 1000 to 100 passes through 500, 250 and 125. The half is rounded up so that each step
// is a direct one: from 5 it goes to 3, while 2 would be less than half and recurse without end.
Picture Picture::Scaled(Int2 size) const {
  if (size == Size()) return *this;
  Picture scaled(size.x, size.y);
  if (IsEmpty() || scaled.IsEmpty()) return scaled;
  // One step can blend no more than two pixels each way.
  if (size.x * 2 < width || size.y * 2 < height) return Scaled(glm::max(size, (Size() + 1) / 2)).Scaled(size);

  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) scaled.At(x, y) = Pixel::From(Sample({(x + 0.5f) / size.x, (y + 0.5f) / size.y}));
  }
  return scaled;
}

Picture Picture::FlippedVertically() const {
  Picture flipped(width, height);
  for (int y = 0; y < height && width > 0; ++y) std::copy_n(&At(0, y), width, &flipped.At(0, height - 1 - y));
  return flipped;
}

}  // namespace Engine
