/*
 * Packs pictures onto sheets, tallest first, each at the lowest free place of the first sheet that
 * has room. Places are found for all pictures before any pixel is copied, because the sheets are
 * cut to the size that was used.
 */
#include "cutouts/atlas.h"

#include <numeric>

namespace AssetCompiler {
namespace {

constexpr int kMargin = 4;
constexpr int kSheetSide = 2048;  // unless one picture is larger

/// Fills a sheet from the bottom, keeping the height reached in each column.
class Skyline final {
 public:
  explicit Skyline(Int2 limit) : heights(limit.x), ceiling(limit.y) {}

  /// Takes the lowest place where the size fits.
  std::optional<Int2> Place(Int2 size) {
    std::optional<Int2> best;
    for (int x = 0; x + size.x <= std::ssize(heights); ++x) {
      // Starting one column further left, at the same height, can't end up higher, so this start
      // has nothing to add.
      if (x > 0 && heights[x] == heights[x - 1]) continue;
      const int y = *std::max_element(&heights[x], &heights[x] + size.x);
      if (y + size.y <= ceiling && (!best || y < best->y)) best = {x, y};
    }
    if (best) {
      // The whole width rises to the new top, and gaps beneath are lost: a 3 by 2 picture over
      // heights 0, 5, 0 lies at 5 and leaves 7, 7, 7.
      std::fill_n(&heights[best->x], size.x, best->y + size.y);
      used = glm::max(used, *best + size);
    }
    return best;
  }

  Int2 Used() const { return used; }

 private:
  std::vector<int> heights;
  int ceiling;
  Int2 used;
};

void PasteWithMargin(const Picture& source, Picture& sheet, Int2 corner) {
  for (int y = -kMargin; y < source.Height() + kMargin; ++y) {
    for (int x = -kMargin; x < source.Width() + kMargin; ++x) {
      sheet.At(corner.x + x, corner.y + y) = source.AtClamped(x, y);
    }
  }
}

}  // namespace

Atlas Atlas::Pack(const std::vector<const Picture*>& pictures) {
  std::vector<std::size_t> tallestFirst(pictures.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  // The stable sort keeps pictures of equal height in their given order, so the same input gives
  // the same atlas.
  std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t index) { return pictures[index]->Height(); });

  Atlas atlas{.slots = std::vector<Slot>(pictures.size())};
  std::vector<Skyline> skylines;
  for (const std::size_t index : tallestFirst) {
    const Int2 size = pictures[index]->Size() + 2 * kMargin;
    for (int sheet = 0;; ++sheet) {
      // A new sheet is at least as large as the picture with its margins, so the search ends here
      // at the latest.
      if (sheet == std::ssize(skylines)) skylines.emplace_back(glm::max(size, kSheetSide));
      if (const std::optional<Int2> corner = skylines[sheet].Place(size)) {
        // The slot points past the margin: a 100 by 50 picture takes 108 by 58, and in the corner
        // of a sheet its slot is 4, 4.
        atlas.slots[index] = {sheet, *corner + kMargin};
        break;
      }
    }
  }

  for (const Skyline& skyline : skylines) atlas.sheets.emplace_back(skyline.Used().x, skyline.Used().y);
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    PasteWithMargin(*pictures[index], atlas.sheets[atlas.slots[index].sheet], atlas.slots[index].corner);
  }
  return atlas;
}

}  // namespace AssetCompiler
