/*
 * Covers the visible pixels of a picture with few triangles, kept apart by whether they need the
 * texture. Tracer sorts the cells of a grid into empty, detailed and plain ones, and Gather merges
 * cells of one kind into rectangular blocks. Triangulate then cuts each block into triangles along
 * its rim. Gathering marks cells as taken and records block corners that triangulating reads, so
 * all gathering has to come first.
 */
#include "platform/graphics/sprite_mesh.h"

#include <map>
#include <set>

#include "platform/graphics/picture.h"

inline namespace Engine {
namespace {

constexpr int kSmallestCell = 16;  // pixels
constexpr int kMostCells = 48;     // along a side
constexpr int kFilterReach = 3;    // pixels beyond a cell that still show inside it
constexpr int kLeastPlainCells = 4;
constexpr float kTolerance = 1.5f;  // of 255

enum class Cell { Empty, Detailed, Plain, Taken };

/// The cells from one node of the grid up to another.
struct Block {
  int Cells() const { return (max.x - min.x) * (max.y - min.y); }

  Int2 min, max;
};

/// The even gradient through the colours at three corners of a rectangle of a picture.
class Slope {
 public:
  // Needs max beyond min on both axes, as it divides by the distances. With red 100 at x 16 and
  // 132 at x 32, and no change along y, perX is 2 and base is 68, so x 24 predicts 116.
  Slope(const Picture& picture, const Int2& min, const Int2& max) {
    const Channels origin = ChannelsOf(picture.AtClamped(min.x, min.y));
    const Channels right = ChannelsOf(picture.AtClamped(max.x, min.y));
    const Channels top = ChannelsOf(picture.AtClamped(min.x, max.y));
    for (size_t channel = 0; channel < origin.size(); ++channel) {
      perX[channel] = (right[channel] - origin[channel]) / (max.x - min.x);
      perY[channel] = (top[channel] - origin[channel]) / (max.y - min.y);
      base[channel] = origin[channel] - perX[channel] * min.x - perY[channel] * min.y;
    }
  }

  bool Predicts(int x, int y, const Pixel& pixel) const {
    const Channels actual = ChannelsOf(pixel);
    for (size_t channel = 0; channel < actual.size(); ++channel) {
      if (std::abs(base[channel] + perX[channel] * x + perY[channel] * y - actual[channel]) > kTolerance) return false;
    }
    return true;
  }

 private:
  using Channels = std::array<float, 4>;

  static Channels ChannelsOf(const Pixel& pixel) {
    return {1.0f * pixel.r, 1.0f * pixel.g, 1.0f * pixel.b, 1.0f * pixel.a};
  }

  Channels base{}, perX{}, perY{};
};

/// Lays a grid over a picture, and gathers cells of one kind into rectangles.
class Tracer {
 public:
  // A picture of 960 by 480 gets cells of 20 pixels, 48 by 24 of them. The count rounds up, so the
  // last cell of a row or column may be narrower.
  explicit Tracer(const Picture& picture)
      : picture(picture),
        cellSize(std::max(kSmallestCell, std::max(picture.Width(), picture.Height()) / kMostCells)),
        count((picture.Size() + cellSize - 1) / cellSize) {
    for (int y = 0; y < count.y; ++y) {
      for (int x = 0; x < count.x; ++x) cells.push_back(Classify({{x, y}, {x + 1, y + 1}}));
    }
  }

  SpriteMesh Trace() {
    // Plain comes first, because the blocks it rejects turn into detailed cells that the second
    // pass must still find.
    const std::vector<Block> plain = Gather(Cell::Plain);
    const std::vector<Block> detailed = Gather(Cell::Detailed);
    return {Triangulate(detailed), Triangulate(plain)};
  }

 private:
  Cell& At(int x, int y) { return cells[y * count.x + x]; }
  // The limit pulls the last nodes back onto the picture's edge when the size is no multiple of
  // the cell.
  Int2 Place(Int2 node) const { return glm::min(node * cellSize, picture.Size()); }

  Cell Classify(const Block& cell) const {
    const Slope slope(picture, Place(cell.min), Place(cell.max));
    // Filtering mixes in pixels from beyond the cell, so a neighbour's colour or alpha there also
    // keeps the cell from being plain or empty.
    const Int2 min = Place(cell.min) - kFilterReach, max = Place(cell.max) + kFilterReach;
    bool plain = true, empty = true;
    for (int y = min.y; y < max.y; ++y) {
      for (int x = min.x; x < max.x; ++x) {
        const Pixel pixel = picture.AtClamped(x, y);
        empty = empty && pixel.a == 0;
        plain = plain && slope.Predicts(x, y, pixel);
        if (!empty && !plain) return Cell::Detailed;
      }
    }
    return empty ? Cell::Empty : Cell::Plain;
  }

  bool IsAll(Cell kind, const Block& block) {
    // Comes first, since At does not check its range.
    if (block.max.x > count.x || block.max.y > count.y) return false;
    const Slope slope(picture, Place(block.min), Place(block.max));
    for (int y = block.min.y; y <= block.max.y; ++y) {
      for (int x = block.min.x; x <= block.max.x; ++x) {
        if (x < block.max.x && y < block.max.y && At(x, y) != kind) return false;
        const Int2 place = Place({x, y});
        // Each plain cell fits a gradient of its own, but neighbours may differ. The nodes must
        // also fit the one gradient across the whole block, because its corner colours are all
        // that is drawn from.
        if (kind == Cell::Plain && !slope.Predicts(place.x, place.y, picture.AtClamped(place.x, place.y))) return false;
      }
    }
    return true;
  }

  Block Grow(Cell kind, Int2 from, Int2 firstStep) {
    Block block{from, from + 1};
    // Subtracting from 1 swaps the axes: (1, 0) becomes (0, 1). The block grows as far as it can
    // one way, then the other; Gather tries both orders and keeps the larger.
    for (const Int2& step : {firstStep, 1 - firstStep}) {
      while (IsAll(kind, {block.min, block.max + step})) block.max += step;
    }
    return block;
  }

  /// Plain blocks too small to be worth their triangles become detailed.
  std::vector<Block> Gather(Cell kind) {
    std::vector<Block> blocks;
    for (int y = 0; y < count.y; ++y) {
      for (int x = 0; x < count.x; ++x) {
        if (At(x, y) != kind) continue;
        const Block block = std::ranges::max(Grow(kind, {x, y}, {1, 0}), Grow(kind, {x, y}, {0, 1}), {}, &Block::Cells);
        if (kind == Cell::Plain && block.Cells() < kLeastPlainCells) {
          // Only the starting cell is given up. The others of the small block stay plain and are
          // tried again in their turn.
          At(x, y) = Cell::Detailed;
          continue;
        }
        for (int row = block.min.y; row < block.max.y; ++row) {
          std::fill_n(&At(block.min.x, row), block.max.x - block.min.x, Cell::Taken);
        }
        for (const int cornerX : {block.min.x, block.max.x}) {
          for (const int cornerY : {block.min.y, block.max.y}) corners.insert({cornerX, cornerY});
        }
        blocks.push_back(block);
      }
    }
    return blocks;
  }

  /// The corners of all blocks that lie on this one's rim, clockwise. Leaving one out would open a crack there.
  std::vector<Int2> Rim(const Block& block) const {
    std::vector<Int2> rim;
    Int2 node = block.min;
    const Int2 size = block.max - block.min;
    for (const Int2& step : {Int2(0, 1), Int2(1, 0), Int2(0, -1), Int2(-1, 0)}) {
      // Each side includes its first node and leaves its last to the next side, so no node comes
      // twice. A block of 2 by 1 cells visits 6 nodes, and its own four corners are always found.
      for (int left = step.x ? size.x : size.y; left > 0; --left, node += step) {
        if (corners.contains({node.x, node.y})) rim.push_back(node);
      }
    }
    return rim;
  }

  SpriteMesh::Part Triangulate(const std::vector<Block>& blocks) const {
    SpriteMesh::Part part;
    // Blocks that meet at a node share its corner. The grid stays near 50 cells a side, so the
    // indices fit 16 bits.
    std::map<std::pair<int, int>, std::uint16_t> known;
    const auto add = [&](Int2 place) {
      const auto [corner, isNew] = known.try_emplace({place.x, place.y}, part.corners.size());
      if (isNew) part.corners.push_back({place, picture.AtClamped(place.x, place.y)});
      part.triangles.push_back(corner->second);
    };

    for (const Block& block : blocks) {
      const Int2 min = Place(block.min), max = Place(block.max);
      part.area += (max.x - min.x) * (max.y - min.y);
      // Cutting off corners one by one, the smallest first, keeps the triangles stout, and stout ones draw quicker.
      std::vector<Int2> rim = Rim(block);
      while (rim.size() >= 3) {
        const size_t ear = BestEar(rim);
        // Before, ear, after: this keeps the clockwise order of the rim. Six nodes give four
        // triangles.
        for (const size_t offset : {rim.size() - 1, size_t{0}, size_t{1}}) add(Place(rim[(ear + offset) % rim.size()]));
        rim.erase(rim.begin() + static_cast<std::ptrdiff_t>(ear));
      }
    }
    return part;
  }

  /// The corner whose cut is the shortest, of those that leave some area on both sides of it.
  static size_t BestEar(const std::vector<Int2>& rim) {
    // Stands when no corner qualifies, as with three nodes left: the node two ahead is then the
    // one before, which lies on the cut. The last triangle is the same from each corner.
    size_t best = 0;
    int shortest = std::numeric_limits<int>::max();
    for (size_t index = 0; index < rim.size(); ++index) {
      const Int2 before = rim[(index + rim.size() - 1) % rim.size()];
      const Int2 cut = rim[(index + 1) % rim.size()] - before;
      // A cross product of zero means that the node lies on the line of the cut, so the triangle
      // would be flat.
      const auto isOffCut = [&](Int2 node) { return (node.x - before.x) * cut.y != (node.y - before.y) * cut.x; };
      const int length = cut.x * cut.x + cut.y * cut.y;
      if (length < shortest && isOffCut(rim[index]) && isOffCut(rim[(index + 2) % rim.size()])) {
        shortest = length;
        best = index;
      }
    }
    return best;
  }

  // Borrowed, so the picture must outlive the tracer.
  const Picture& picture;
  int cellSize;
  Int2 count;
  std::vector<Cell> cells;
  // Grid nodes, not pixels, from the blocks of both kinds.
  std::set<std::pair<int, int>> corners;
};

}  // namespace

SpriteMesh SpriteMesh::Trace(const Picture& picture) { return Tracer(picture).Trace(); }

}  // namespace Engine
