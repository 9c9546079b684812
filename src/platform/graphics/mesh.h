#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/graphics/gl_object.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"

inline namespace Engine {

class Json;
class Reader;

/// A triangle faces whoever sees its corners run clockwise. Each list of vertex values is empty or as long as
/// `positions`.
struct MeshData {
  /// Each vertex gets the mean direction of the triangles that share it.
  void CalculateNormals();
  Status Check() const;

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // left empty, they are calculated
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<std::vector<std::uint32_t>> subMeshes;  // three indices to a triangle; one list for each material
};

class Mesh final {
 public:
  static constexpr std::array kExtensions{".mesh"};
  static Result<Shared<Mesh>> Decode(const AssetFile& file);
  static Bytes Encode(const MeshData& data);
  static Shared<Mesh> FromJson(const Json& json, Reader& reader);

  static Shared<Mesh> Create(MeshData data);
  /// "Quad" (facing -z), "Floor" (facing up), "Box", "Sphere", "Cylinder", "Cone": each one unit across, around the
  /// origin. "Capsule": two units high. None for any other name.
  static Shared<Mesh> Stock(std::string_view name);
  explicit Mesh(MeshData data);

  const MeshData& Data() const { return data; }
  /// Throws `std::invalid_argument` for data that fails its check.
  void SetData(MeshData data);
  const Bounds& LocalBounds() const { return bounds; }

  /// Where two triangles meet, or one ends. Vertices at the same place count as one.
  struct Edge {
    std::uint32_t from, to;
    std::array<Vec3, 2> normals;  // of the triangles on either side; opposite ones where the surface ends
  };
  const std::vector<Edge>& Edges();
  /// The plane of a sub-mesh whose triangles all lie in it, facing the way of its normal. None for any other.
  const std::optional<Plane>& FlatSide(size_t subMesh) const { return flatSides.at(subMesh); }

  /// A simpler mesh of the same shape, for when this one is drawn less than so many pixels across its width and depth.
  void SetStandIn(Shared<Mesh> mesh, float belowPixels);
  bool HasStandIn() const { return standIn != nullptr; }
  /// This mesh or its stand-in, for the size it is drawn at.
  Mesh& ForPixelsAcross(float pixels);

  /// For the painter.
  void Draw(size_t subMesh);

 private:
  void Upload();

  MeshData data;
  Bounds bounds;
  std::vector<std::optional<Plane>> flatSides;
  std::optional<std::vector<Edge>> edges;
  Shared<Mesh> standIn;
  float standInBelow = 0;
  bool uploaded = false;
  GlObject layout, vertexBuffer, normalBuffer, indexBuffer;
};

}  // namespace Engine
