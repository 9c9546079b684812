#include <functional>
#include <map>

#include "platform/graphics/mesh.h"

inline namespace Engine {
namespace {

/// The segments around the axis of a round solid, finest first, each with the fewest pixels across that it is drawn
/// at. Below that a coarser one stands in, which strays less than half a pixel from the true curve.
struct Detail {
  int segments;
  float leastPixels;
};
constexpr std::array<Detail, 4> kDetails{{{32, 117}, {24, 52}, {16, 29}, {12, 0}}};

/// Adds a unit square that faces -z before it is turned, and lies `offset` out from the origin.
void AddFace(MeshData& data, const Vec3& euler, float offset) {
  const Quat turn = FromEuler(euler);
  const auto first = static_cast<std::uint32_t>(data.positions.size());
  for (const Vec2& uv : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
    data.positions.push_back(glm::round(turn * Vec3(uv - 0.5f, -offset) * 2.0f) / 2.0f);
    data.uvs.push_back(uv);
  }
  data.subMeshes.resize(1);
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) data.subMeshes[0].push_back(first + corner);
}

MeshData Faces(std::initializer_list<Vec3> turns, float offset) {
  MeshData data;
  for (const Vec3& turn : turns) AddFace(data, turn, offset);
  return data;
}

/// A circle around the y axis. Both vectors are (away from the axis, up).
struct Ring {
  Vec2 place, normal;
};

/// Joins rings, given from the bottom up, into a surface whose texture has its middle towards -z.
MeshData Lathe(const std::vector<Ring>& rings, int segments) {
  MeshData data;
  data.subMeshes.resize(1);
  for (const Ring& ring : rings) {
    for (int segment = 0; segment <= segments; ++segment) {
      const float u = static_cast<float>(segment) / segments;
      const float angle = 2 * kPi * (segment % segments) / segments;
      const Vec3 outward(-std::sin(angle), 0, std::cos(angle));
      const auto here = static_cast<std::uint32_t>(data.positions.size());
      data.positions.push_back(outward * ring.place.x + kUp * ring.place.y);
      data.normals.push_back(glm::normalize(outward * ring.normal.x + kUp * ring.normal.y));
      data.uvs.emplace_back(u, InverseLerp(rings.front().place.y, rings.back().place.y, ring.place.y));
      if (segment == 0 || &ring == &rings.front()) continue;
      const std::uint32_t below = here - segments - 1;
      data.subMeshes[0].insert(data.subMeshes[0].end(), {here - 1, here, below, here - 1, below, below - 1});
    }
  }
  return data;
}

/// Two half spheres, a distance apart.
MeshData Pill(float distance, int segments) {
  const int ringsInQuarter = segments / 4;
  std::vector<Ring> rings;
  for (const int half : {-1, 1}) {
    // Two halves that touch share their middle ring.
    for (int step = half > 0 && distance == 0 ? 1 : 0; step <= ringsInQuarter; ++step) {
      const float angle = kPi / 2 * (static_cast<float>(step) / ringsInQuarter + std::min(half, 0));
      const Vec2 normal(std::max(std::cos(angle), 0.0f), std::sin(angle));
      rings.push_back({normal / 2.0f + Vec2(0, half * distance / 2), normal});
    }
  }
  return Lathe(rings, segments);
}

MeshData Tapered(float topRadius, int segments) {
  const Vec2 down(0, -1), up(0, 1), side(1, 0.5f - topRadius);
  return Lathe({{{0, -0.5f}, down},
                {{0.5f, -0.5f}, down},
                {{0.5f, -0.5f}, side},
                {{topRadius, 0.5f}, side},
                {{topRadius, 0.5f}, up},
                {{0, 0.5f}, up}},
               segments);
}

/// The finest, which stands in for itself above its size and hands over to coarser ones below.
Shared<Mesh> Round(const std::function<MeshData(int segments)>& make) {
  Shared<Mesh> coarser;
  for (auto detail = kDetails.rbegin(); detail != kDetails.rend(); ++detail) {
    const Shared<Mesh> mesh = Mesh::Create(make(detail->segments));
    if (coarser) mesh->SetStandIn(std::move(coarser), detail->leastPixels);
    coarser = mesh;
  }
  return coarser;
}

}  // namespace

Shared<Mesh> Mesh::Stock(std::string_view name) {
  static const std::map<std::string_view, Shared<Mesh>> stock{
      {"Quad", Create(Faces({{0, 0, 0}}, 0))},
      {"Floor", Create(Faces({{90, 0, 0}}, 0))},
      {"Box", Create(Faces({{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}, 0.5f))},
      {"Sphere", Round([](int segments) { return Pill(0, segments); })},
      {"Capsule", Round([](int segments) { return Pill(1, segments); })},
      {"Cylinder", Round([](int segments) { return Tapered(0.5f, segments); })},
      {"Cone", Round([](int segments) { return Tapered(0, segments); })},
  };
  const auto found = stock.find(name);
  return found == stock.end() ? nullptr : found->second;
}

}  // namespace Engine
