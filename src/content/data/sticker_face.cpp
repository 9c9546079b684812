#include "content/data/sticker_face.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace Vantel::Data {
namespace {

/// How far the painting reaches beyond the figure, as a share of the page's width.
constexpr float kReach = 7.0f / 1024;

/// For each pixel of the silhouette, roughly how many pixels away the figure is.
std::vector<float> DistancesToFigure(const Picture& silhouette) {
  constexpr float kFar = std::numeric_limits<float>::max() / 2;
  constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
  const int width = silhouette.Width(), height = silhouette.Height();
  std::vector<float> distances(silhouette.Pixels().size());
  std::ranges::transform(silhouette.Pixels(), distances.begin(),
                         [](const Pixel& pixel) { return pixel.a >= 128 ? 0 : kFar; });
  const auto at = [&](int x, int y) -> float& { return distances[static_cast<size_t>(y) * width + x]; };
  const auto reach = [&](int x, int y, int dx, int dy, float step) {
    if (x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height) {
      at(x, y) = std::min(at(x, y), at(x + dx, y + dy) + step);
    }
  };
  // Two sweeps, each carrying the distances on from the neighbours that it has already passed.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      reach(x, y, -1, 0, 1), reach(x, y, 0, -1, 1), reach(x, y, -1, -1, kDiagonal), reach(x, y, 1, -1, kDiagonal);
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) {
      reach(x, y, 1, 0, 1), reach(x, y, 0, 1, 1), reach(x, y, 1, 1, kDiagonal), reach(x, y, -1, 1, kDiagonal);
    }
  }
  return distances;
}

}  // namespace

Picture StickerFace(Picture painting, const Picture& silhouette) {
  if (silhouette.IsEmpty() || painting.IsEmpty()) return painting;
  const std::vector<float> distances = DistancesToFigure(silhouette);
  const Vec2 scale = Vec2(silhouette.Size()) / Vec2(painting.Size());
  const float reach = kReach * painting.Width();  // in pixels of the painting
  const auto distanceAt = [&](Vec2 place) {
    const Vec2 corner = glm::clamp(place - 0.5f, Vec2(0), Vec2(silhouette.Size() - 1));
    const Int2 low(corner), high = glm::min(low + 1, silhouette.Size() - 1);
    const Vec2 blend = corner - Vec2(low);
    const auto value = [&](int x, int y) { return distances[static_cast<size_t>(y) * silhouette.Width() + x]; };
    return glm::mix(glm::mix(value(low.x, low.y), value(high.x, low.y), blend.x),
                    glm::mix(value(low.x, high.y), value(high.x, high.y), blend.x), blend.y);
  };

  for (int y = 0; y < painting.Height(); ++y) {
    for (int x = 0; x < painting.Width(); ++x) {
      const float away = distanceAt((Vec2(x, y) + 0.5f) * scale) / scale.x;
      const float paper = std::clamp(away - reach, 0.0f, 1.0f);  // one pixel of the painting softens the border
      if (paper == 0) continue;
      Pixel& pixel = painting.At(x, y);
      const auto whiten = [&](std::uint8_t part) {
        return static_cast<std::uint8_t>(std::lround(part + (255 - part) * paper));
      };
      pixel = {whiten(pixel.r), whiten(pixel.g), whiten(pixel.b), whiten(pixel.a)};
    }
  }
  return painting;
}

}  // namespace Vantel::Data
