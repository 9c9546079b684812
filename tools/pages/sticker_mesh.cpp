#include "pages/sticker_mesh.h"

#include <map>
#include <optional>

#include "pages/shape.h"

namespace AssetCompiler {
namespace {

constexpr int kSolidAlpha = 128;
constexpr float kThickness = 0.02f;  // units

// In pixels of the page.
constexpr float kStairHeight = 1;
constexpr float kRimWidth = 20;
constexpr float kNotchRadius = 14;  // The rim bridges narrower notches, as scissors would.
constexpr float kRimTolerance = 5;

enum SubMesh { kRim, kBack, kFace, kSubMeshCount };

class SlabBuilder final {
 public:
  SlabBuilder(const Rect& box, float size, Vec2 pageSize)
      : pivot(box.Center().x, box.y), pixelsPerUnit(std::max(box.width, box.height) / size), pageSize(pageSize) {
    mesh.subMeshes.resize(kSubMeshCount);
  }

  void AddFront(SubMesh subMesh, const Shape& shape) { AddFlat(subMesh, shape.Triangles(), -1); }

  void AddBack(const Shape& shape) {
    std::vector<Vec2> corners = shape.Triangles();
    std::ranges::reverse(corners);
    AddFlat(kBack, corners, 1);
  }

  /// The edge wears the page's corner, which is paper, so that it can be drawn with the face's material: the renderer
  /// draws two parts in a row far sooner when they share a picture.
  void AddEdge(const std::vector<Vec2>& outline) {
    const std::uint32_t first = mesh.positions.size();
    const std::uint32_t count = outline.size() - 1;
    for (std::uint32_t index = 0; index < count; ++index) {
      const std::uint32_t front = AddVertex(outline[index], -1, Vec2()), back = AddVertex(outline[index], 1, Vec2());
      const std::uint32_t nextFront = first + 2 * ((index + 1) % count), nextBack = nextFront + 1;
      mesh.subMeshes[kRim].insert(mesh.subMeshes[kRim].end(), {front, back, nextBack, front, nextBack, nextFront});
    }
  }

  MeshData mesh;

 private:
  /// `side` is -1 for the front and 1 for the back.
  std::uint32_t AddVertex(Vec2 place, float side, std::optional<Vec2> uv = std::nullopt) {
    mesh.positions.emplace_back((place - pivot) / pixelsPerUnit, side * kThickness / 2);
    mesh.uvs.push_back(uv.value_or(place / pageSize));
    return mesh.positions.size() - 1;
  }

  void AddFlat(SubMesh subMesh, const std::vector<Vec2>& corners, float side) {
    std::map<std::pair<float, float>, std::uint32_t> vertices;
    for (const Vec2& corner : corners) {
      const auto [vertex, isNew] = vertices.try_emplace({corner.x, corner.y});
      if (isNew) vertex->second = AddVertex(corner, side);
      mesh.subMeshes[subMesh].push_back(vertex->second);
    }
  }

  Vec2 pivot;
  float pixelsPerUnit;
  Vec2 pageSize;
};

}  // namespace

MeshData StickerMesh(const Picture& silhouette, float size) {
  const Shape figure = Shape::Covering(silhouette, kSolidAlpha).Simplified(kStairHeight);
  const float rimWidth = kRimWidth / size;  // A small figure's rim looks as wide as a large one's.
  const Shape slab =
      figure.Grown(rimWidth + kNotchRadius).WithoutHoles().Grown(-kNotchRadius).Simplified(kRimTolerance);

  SlabBuilder builder(slab.Box(), size, silhouette.Size());
  builder.AddFront(kFace, slab);
  builder.AddBack(slab);
  for (const std::vector<Vec2>& outline : slab.Outlines()) builder.AddEdge(outline);
  return std::move(builder.mesh);
}

}  // namespace AssetCompiler
