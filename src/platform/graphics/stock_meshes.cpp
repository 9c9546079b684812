#include <map>

#include "platform/graphics/mesh.h"

inline namespace Engine {
namespace {

constexpr int kSegments = 24;
constexpr int kRingsInQuarter = 6;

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
MeshData Lathe(const std::vector<Ring>& rings) {
  MeshData data;
  data.subMeshes.resize(1);
  for (const Ring& ring : rings) {
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float u = static_cast<float>(segment) / kSegments;
      const float angle = 2 * kPi * (segment % kSegments) / kSegments;
      const Vec3 outward(-std::sin(angle), 0, std::cos(angle));
      const auto here = static_cast<std::uint32_t>(data.positions.size());
      data.positions.push_back(outward * ring.place.x + kUp * ring.place.y);
      data.normals.push_back(glm::normalize(outward * ring.normal.x + kUp * ring.normal.y));
      data.uvs.emplace_back(u, InverseLerp(rings.front().place.y, rings.back().place.y, ring.place.y));
      if (segment == 0 || &ring == &rings.front()) continue;
      const std::uint32_t below = here - kSegments - 1;
      data.subMeshes[0].insert(data.subMeshes[0].end(), {here - 1, here, below, here - 1, below, below - 1});
    }
  }
  return data;
}

/// Two half spheres, a distance apart.
MeshData Pill(float distance) {
  std::vector<Ring> rings;
  for (const int half : {-1, 1}) {
    // Two halves that touch share their middle ring.
    for (int step = half > 0 && distance == 0 ? 1 : 0; step <= kRingsInQuarter; ++step) {
      const float angle = kPi / 2 * (static_cast<float>(step) / kRingsInQuarter + std::min(half, 0));
      const Vec2 normal(std::max(std::cos(angle), 0.0f), std::sin(angle));
      rings.push_back({normal / 2.0f + Vec2(0, half * distance / 2), normal});
    }
  }
  return Lathe(rings);
}

MeshData Tapered(float topRadius) {
  const Vec2 down(0, -1), up(0, 1), side(1, 0.5f - topRadius);
  return Lathe({{{0, -0.5f}, down},
                {{0.5f, -0.5f}, down},
                {{0.5f, -0.5f}, side},
                {{topRadius, 0.5f}, side},
                {{topRadius, 0.5f}, up},
                {{0, 0.5f}, up}});
}

}  // namespace

Shared<Mesh> Mesh::Stock(std::string_view name) {
  static const std::map<std::string_view, Shared<Mesh>> stock{
      {"Quad", Create(Faces({{0, 0, 0}}, 0))},
      {"Floor", Create(Faces({{90, 0, 0}}, 0))},
      {"Box", Create(Faces({{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}, 0.5f))},
      {"Sphere", Create(Pill(0))},
      {"Capsule", Create(Pill(1))},
      {"Cylinder", Create(Tapered(0.5f))},
      {"Cone", Create(Tapered(0))},
  };
  const auto found = stock.find(name);
  return found == stock.end() ? nullptr : found->second;
}

}  // namespace Engine
