/*
 * Checks mesh data, derives normals, bounds, flat sides and outline edges from it, and draws it
 * with OpenGL. SetData is the one way in: it refuses bad data, works out the cheap values at once
 * and marks the edges and the uploaded buffers as outdated. Edges are found when first asked for,
 * and buffers are filled by the first Draw after a change of data or context. Decode and Encode
 * must list the arrays in the same order.
 */
#include "platform/graphics/mesh.h"

#include <GLES3/gl3.h>

#include <map>

#include "platform/graphics/gl_state.h"
#include "platform/graphics/packing.h"

inline namespace Engine {
namespace {

// Places that round to the same 0.0001 of a unit count as one.
constexpr float kWeldingSteps = 10'000;  // to a unit
// Normals less than about a quarter of a degree apart count as parallel.
constexpr float kLevelCosine = 0.99999f;

template <class Visit>
void ForEachTriangle(const MeshData& data, const std::vector<std::uint32_t>& indices, Visit visit) {
  // Reads three indices at a time without a bounds check, so the data must have passed Check.
  for (size_t first = 0; first < indices.size(); first += 3) {
    const std::array corners{indices[first], indices[first + 1], indices[first + 2]};
    const Vec3& origin = data.positions[corners[0]];
    const Vec3 across = glm::cross(data.positions[corners[1]] - origin, data.positions[corners[2]] - origin);
    // A triangle without area has no normal, and dividing by its length of 0 would spread NaN, so
    // it is not visited.
    if (const float length = glm::length(across); length > 0) visit(corners, across / length);
  }
}

template <class Visit>
void ForEachTriangle(const MeshData& data, Visit visit) {
  for (const std::vector<std::uint32_t>& indices : data.subMeshes) ForEachTriangle(data, indices, visit);
}

std::optional<Plane> PlaneOf(const MeshData& data, const std::vector<std::uint32_t>& indices) {
  std::optional<Plane> side;
  bool flat = true;
  ForEachTriangle(data, indices, [&](const auto& corners, const Vec3& normal) {
    if (!side) side = Plane::Through(data.positions[corners[0]], normal);
    flat = flat && glm::dot(side->normal, normal) >= kLevelCosine &&
           std::ranges::all_of(corners, [&](std::uint32_t corner) {
             return std::abs(side->DistanceTo(data.positions[corner])) <= 1 / kWeldingSteps;
           });
  });
  return flat ? side : std::nullopt;
}

template <class Value>
void Fill(GLenum slot, GlObject& buffer, const std::vector<Value>& values) {
  buffer.Ensure(GlObject::Kind::Buffer);
  // The buffer stays bound afterwards; Upload relies on that when it describes the attributes.
  glBindBuffer(slot, buffer.Name());
  glBufferData(slot, values.size() * sizeof(Value), values.data(), GL_STATIC_DRAW);
}

}  // namespace

void MeshData::CalculateNormals() {
  normals.assign(positions.size(), Vec3());
  ForEachTriangle(*this, [&](const auto& corners, const Vec3& normal) {
    // Every triangle counts alike, whatever its size. A corner shared by faces towards (1, 0, 0)
    // and (0, 1, 0) sums to (1, 1, 0) and ends as (0.71, 0.71, 0).
    for (const std::uint32_t corner : corners) normals[corner] += normal;
  });
  for (Vec3& normal : normals) normal = Normalized(normal);
}

Status MeshData::Check() const {
  for (const size_t count : {normals.size(), uvs.size(), colors.size()}) {
    // Each of these arrays may be left out, but one that is there needs a value for every vertex.
    if (count != 0 && count != positions.size())
      return Fail("A mesh has {} values for {} vertices", count, positions.size());
  }
  for (const std::vector<std::uint32_t>& indices : subMeshes) {
    if (indices.size() % 3 != 0) return Fail("A mesh has a triangle with fewer than three corners");
    for (const std::uint32_t index : indices) {
      if (index >= positions.size()) return Fail("A mesh has no vertex {}", index);
    }
  }
  for (const Vec3& position : positions) {
    // One sum catches NaN and infinity in any coordinate, and also values such as 1e20 whose
    // square overflows a float.
    if (!std::isfinite(glm::dot(position, position))) return Fail("A mesh has a vertex that lies nowhere");
  }
  return {};
}

Result<Shared<Mesh>> Mesh::Decode(const AssetFile& file) {
  MeshData data;
  Unpacker unpack(file.bytes);
  unpack(data.positions, data.normals, data.uvs, data.colors, data.subMeshes);
  if (!unpack.IsComplete()) return Fail("Damaged mesh");
  // SetData checks again but throws; checking here turns a bad file into a failed result instead.
  if (const Status checked = data.Check(); !checked) return Failure{checked.Error()};
  return Create(std::move(data));
}

Bytes Mesh::Encode(const MeshData& data) {
  Packer pack;
  pack(data.positions, data.normals, data.uvs, data.colors, data.subMeshes);
  return pack.bytes;
}

Shared<Mesh> Mesh::Create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

void Mesh::SetData(MeshData newData) {
  // Checked before the move, so the old data survives a refused call.
  if (const Status checked = newData.Check(); !checked) throw std::invalid_argument(checked.Error());
  data = std::move(newData);
  if (data.normals.empty()) data.CalculateNormals();
  // The box starts at the first vertex; starting from an empty one would pull the origin into it.
  bounds = data.positions.empty() ? Bounds() : Bounds{data.positions[0], data.positions[0]};
  for (const Vec3& position : data.positions) bounds.Include(position);
  flatSides.clear();
  // One entry for each submesh, empty where it is not flat, so the indices of both lists match.
  for (const std::vector<std::uint32_t>& indices : data.subMeshes) flatSides.push_back(PlaneOf(data, indices));
  edges.reset();
  uploaded = false;
}

const std::vector<Mesh::Edge>& Mesh::Edges() {
  if (edges) return *edges;

  std::map<std::array<float, 3>, std::uint32_t> firstAtPlace;
  std::vector<std::uint32_t> welded;
  for (const Vec3& position : data.positions) {
    const Vec3 place = glm::round(position * kWeldingSteps);
    // Maps each vertex to the first one at its place. If vertices 0 and 5 coincide, both get 0,
    // and triangles that were split there for their normals or uvs share an edge again.
    welded.push_back(firstAtPlace.try_emplace({place.x, place.y, place.z}, welded.size()).first->second);
  }

  std::map<std::pair<std::uint32_t, std::uint32_t>, Edge> found;
  ForEachTriangle(data, [&](const auto& corners, const Vec3& normal) {
    // Welding can pull two corners of a tiny triangle together, which would leave an edge from a
    // place to itself.
    if (welded[corners[0]] == welded[corners[1]] || welded[corners[1]] == welded[corners[2]] ||
        welded[corners[2]] == welded[corners[0]]) {
      return;
    }
    for (size_t side = 0; side < 3; ++side) {
      const std::uint32_t from = corners[side], to = corners[(side + 1) % 3];
      const auto [edge, isNew] =
          found.try_emplace(std::minmax(welded[from], welded[to]), Edge{from, to, {normal, -normal}});
      if (!isNew) edge->second.normals[1] = normal;
    }
  });

  edges.emplace();
  for (const auto& [ends, edge] : found) {
    // Keeps creases and borders: a cube's edge has a cosine of 0 and an open border -1, while the
    // diagonal between two halves of a flat square has 1 and is dropped.
    if (glm::dot(edge.normals[0], edge.normals[1]) < kLevelCosine) edges->push_back(edge);
  }
  return *edges;
}

void Mesh::Upload() {
  std::vector<Vertex> vertices;
  vertices.reserve(data.positions.size());
  for (size_t index = 0; index < data.positions.size(); ++index) {
    const Vec2 uv = data.uvs.empty() ? Vec2() : data.uvs[index];
    vertices.push_back({data.positions[index], uv, uv, data.colors.empty() ? kWhite : data.colors[index]});
  }
  std::vector<std::uint32_t> indices;
  for (const std::vector<std::uint32_t>& subMesh : data.subMeshes)
    indices.insert(indices.end(), subMesh.begin(), subMesh.end());

  // The vertex array must be bound by now, since it records this index buffer and the attributes
  // described below.
  Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
  Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices);
  // Describes the buffer bound last, so it has to run before the normals are bound to the same
  // slot.
  Gl::DescribeVertices();
  Fill(GL_ARRAY_BUFFER, normalBuffer, data.normals);
  glEnableVertexAttribArray(Gl::kNormalAttribute);
  glVertexAttribPointer(Gl::kNormalAttribute, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
  uploaded = true;
}

void Mesh::SetStandIn(Shared<Mesh> mesh, float belowPixels) {
  standIn = std::move(mesh);
  standInBelow = belowPixels;
}

Mesh& Mesh::ForPixelsAcross(float pixels) {
  return standIn && pixels < standInBelow ? standIn->ForPixelsAcross(pixels) : *this;
}

void Mesh::Draw(size_t subMesh) {
  // A new vertex array means a first draw or a new context, and in both cases the buffers must be
  // filled again.
  if (layout.Ensure(GlObject::Kind::VertexArray)) uploaded = false;
  glBindVertexArray(layout.Name());
  if (!uploaded) Upload();

  size_t offset = 0;
  for (size_t before = 0; before < subMesh; ++before)
    offset += data.subMeshes.at(before).size() * sizeof(std::uint32_t);
  glDrawElements(GL_TRIANGLES, data.subMeshes.at(subMesh).size(), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(offset));
}

}  // namespace Engine
