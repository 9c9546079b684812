#include "pages/fill_regions.h"

#include "art/pixels.h"
#include "build/problems.h"
#include "pages/page_drawing.h"

namespace AssetCompiler {
namespace {

constexpr int kSolidInk = 128;       // the alpha from which ink parts two pieces
constexpr int kSmallestRegion = 24;  // pixels; a smaller speck, as in a sharp corner, joins its neighbour
constexpr int kUnclaimed = -1;
constexpr int kBackground = 0;

// Two regions differ by a fifth of the range in some channel, so a shader can compare them loosely.
constexpr int kLevels = 6;
constexpr int kColors = kLevels * kLevels * kLevels;

/// Counts down from white in strides that reach every colour, so that neighbours look unlike each other too.
Pixel ColorOf(int region) {
  constexpr int kStride = 53;
  const int code = kColors - 1 - region * kStride % kColors;
  const auto level = [](int digit) { return std::uint8_t(digit % kLevels * 255 / (kLevels - 1)); };
  return {level(code), level(code / kLevels), level(code / kLevels / kLevels), 255};
}

class Regions final {
 public:
  Regions(const Picture& shapePicture, const Picture& lineArt)
      : size(shapePicture.Size()), shapes(shapePicture.Pixels()), ink(lineArt.Pixels()), of(shapes.size(), kUnclaimed) {
    FindPieces();
    Spread([&](int from, int to) { return shapes[from] == shapes[to]; });
    Spread([](int, int) { return true; });
  }

  int Count() const { return count; }
  int At(std::size_t index) const { return of[index]; }

 private:
  bool IsOpen(int index) const { return ink[index].a < kSolidInk; }

  void FindPieces() {
    std::vector<char> seen(shapes.size());
    for (int start = 0; start < std::ssize(shapes); ++start) {
      if (!IsOpen(start) || std::exchange(seen[start], true)) continue;
      const std::vector<int> piece = Flood(size, {start}, [&](int from, int to) {
        return IsOpen(to) && shapes[to] == shapes[from] && !std::exchange(seen[to], true);
      });
      if (std::ssize(piece) < kSmallestRegion) continue;
      const int region = shapes[start] == kPaper ? kBackground : ++count;
      for (const int index : piece) of[index] = region;
    }
  }

  /// Gives unclaimed pixels to the nearest region that may reach them.
  template <class MayCross>
  void Spread(MayCross mayCross) {
    std::vector<int> claimed;
    for (int index = 0; index < std::ssize(of); ++index) {
      if (of[index] != kUnclaimed) claimed.push_back(index);
    }
    Flood(size, std::move(claimed), [&](int from, int to) {
      if (of[to] != kUnclaimed || !mayCross(from, to)) return false;
      of[to] = of[from];
      return true;
    });
  }

  Int2 size;
  std::span<const Pixel> shapes, ink;
  std::vector<int> of;
  int count = 0;
};

}  // namespace

Picture FillRegions(const Picture& shapes, const Picture& lineArt) {
  const Regions regions(shapes, lineArt);
  if (regions.Count() == 0) Refuse("the page has no region to colour");
  if (regions.Count() >= kColors) Refuse("the page has {} regions, and {} is the most", regions.Count(), kColors - 1);

  Picture picture = shapes;
  std::size_t index = 0;
  for (Pixel& pixel : picture.Pixels()) pixel = ColorOf(regions.At(index++));
  return picture;
}

}  // namespace AssetCompiler
