/*
 * Works on the clear pixels of a picture, to colour them from their neighbours or to trim them
 * off.
 */
#include "art/pixels.h"

namespace AssetCompiler {

void BleedColors(Picture& picture) {
  const std::span<Pixel> pixels = picture.Pixels();
  std::vector<char> colored(pixels.size());
  std::vector<int> drawn;
  for (int index = 0; index < std::ssize(pixels); ++index) {
    colored[index] = pixels[index].a > 0;
    if (colored[index]) drawn.push_back(index);
  }
  Flood(picture.Size(), std::move(drawn), [&](int from, int to) {
    // Marks the pixel and learns in one go whether it had a colour already, so each is taken once,
    // by the first to reach it.
    if (std::exchange(colored[to], true)) return false;
    pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
    return true;
  });
}

Rect DrawnArea(const Picture& picture) {
  Int2 min = picture.Size(), max;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      // Rows only rise, so y + 1 needs no max. A lone pixel at (3, 5) gives the corners (3, 5) and
      // (4, 6).
      max = {std::max(max.x, x + 1), y + 1};
    }
  }
  return Rect::Between(min, max);
}

}  // namespace AssetCompiler
