/*
 * Turns a mesh written as JSON into a `Mesh`. The faces become one list of triangles, which is
 * checked and then, unless the mesh is smooth, split so that no two triangles share a vertex. The
 * check has to come before the split, which looks up positions by index without testing them.
 */
#include "platform/graphics/mesh.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

/// A mesh as a file writes it.
struct WrittenMesh {
  static void Describe(Schema<WrittenMesh>& schema) {
    schema.Field("vertices", &WrittenMesh::vertices);
    schema.Field("faces", &WrittenMesh::faces);
    schema.Field("uvs", &WrittenMesh::uvs);
    schema.Field("colors", &WrittenMesh::colors);
    schema.Field("smooth", &WrittenMesh::smooth);
  }

  std::vector<Vec3> vertices;
  std::vector<std::vector<int>> faces;  // convex, clockwise; left out, all the vertices make one
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  bool smooth = false;
};

/// Gives every triangle vertices of its own, and with them its own normal.
MeshData Faceted(const MeshData& shared) {
  // The normals stay empty, so they are calculated from the split vertices, each of which belongs
  // to one triangle alone.
  MeshData faceted{.subMeshes = {{}}};
  for (const std::uint32_t index : shared.subMeshes[0]) {
    faceted.subMeshes[0].push_back(faceted.positions.size());
    faceted.positions.push_back(shared.positions[index]);
    if (!shared.uvs.empty()) faceted.uvs.push_back(shared.uvs[index]);
    if (!shared.colors.empty()) faceted.colors.push_back(shared.colors[index]);
  }
  return faceted;
}

}  // namespace

Shared<Mesh> Mesh::FromJson(const Json& json, Reader& reader) {
  WrittenMesh written = ReadAs<WrittenMesh>(json, reader);
  // With fewer than three vertices the face made here is refused below, like a written one.
  if (written.faces.empty()) {
    std::vector<int>& face = written.faces.emplace_back();
    while (face.size() < written.vertices.size()) face.push_back(face.size());
  }

  MeshData data{.positions = written.vertices, .uvs = written.uvs, .colors = written.colors, .subMeshes = {{}}};
  for (const std::vector<int>& face : written.faces) {
    if (face.size() < 3) Reader::Refuse("a face needs three vertices or more");
    // Cuts the face into a fan around its first corner, keeping its direction: corners 0 1 2 3
    // give the triangles 0 1 2 and 0 2 3.
    for (size_t last = 2; last < face.size(); ++last) {
      for (const int index : {face[0], face[last - 1], face[last]}) data.subMeshes[0].push_back(index);
    }
  }
  data.Check().ThrowIfFailed();
  return Create(written.smooth ? data : Faceted(data));
}

}  // namespace Engine
