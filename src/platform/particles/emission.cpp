/*
 * Draws the random starting values of particles: a colour, and a ray that holds the place of birth
 * and the way to set off. Descriptions are read from JSON or through the schema, and each `Pick`
 * then takes its numbers from the caller's random source. For a mesh, `SetMesh` prepares a list of
 * triangles and their running areas, which `PickOnSurface` searches for every particle.
 */
#include "platform/particles/emission.h"

#include <algorithm>

#include "platform/graphics/mesh.h"
#include "platform/scene/schema.h"

inline namespace Engine {

void RandomRange::ReadFrom(const Json& json, Reader& reader) {
  const Vec2 ends = ReadAs<Vec2>(json, reader);
  *this = {ends.x, ends.y};
}

Color StartColor::Pick(RandomSource& random) const {
  // An empty list of choices is what marks a gradient.
  if (choices.empty()) return gradient.Evaluate(random.Value());
  return choices[random.Range(0, static_cast<int>(choices.size()))];
}

void StartColor::ReadFrom(const Json& json, Reader& reader) {
  // A list that starts with a number, such as [1, 0, 0], is one colour; a list that starts with
  // anything else holds several. Assigning a gradient to the whole object also empties `choices`,
  // without which `Pick` would never reach the gradient.
  if (json.IsObject()) {
    *this = ReadAs<Gradient>(json["gradient"], reader);
  } else if (json.IsList() && !json.AsList().empty() && !json.AsList()[0].IsNumber()) {
    ReadValue(choices, json, reader);
  } else {
    *this = ReadAs<Color>(json, reader);
  }
}

void EmissionShape::Describe(Schema<EmissionShape>& schema) {
  schema.Field("kind", &EmissionShape::kind);
  schema.Field("radius", &EmissionShape::radius);
  schema.Field("angle", &EmissionShape::angle);
  schema.Field("direction", &EmissionShape::direction);
  schema.Field("size", &EmissionShape::size);
}

Ray EmissionShape::Pick(RandomSource& random) const {
  const float around = random.Range(0.0f, 2 * kPi);
  const Vec3 outwards(std::cos(around), std::sin(around), 0);
  // The root spreads births evenly over the disc: a draw of 0.25 gives half the radius, and the
  // disc within that has a quarter of the area. Without it they would crowd the middle.
  const Vec3 onDisc = outwards * (radius * std::sqrt(random.Value()));
  const float tilt = glm::radians(angle) * std::sqrt(random.Value());
  const Quat aim = FromToRotation(kForward, direction);
  const Vec3 inCone = aim * (outwards * std::sin(tilt) + kForward * std::cos(tilt));

  switch (kind) {
    case Kind::Cone:
      return {aim * onDisc, inCone};
    case Kind::Circle:
      return {onDisc, outwards};
    case Kind::Ring:
      return {outwards * radius, outwards};
    case Kind::Box:
      // The braces fix the order of the three draws from left to right, so a seed gives the same
      // place with every compiler.
      return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, inCone};
    case Kind::Mesh:
      if (!faces.empty()) return PickOnSurface(random);
      return {{}, inCone};
    case Kind::Sphere:
      break;
  }
  const Vec3 anyWay = random.OnUnitSphere();
  // The cube root does for the ball's volume what the square root does for the disc: a draw of
  // 0.125 gives half the radius. Place and heading share one direction, so particles move straight
  // out.
  return {anyWay * (radius * std::cbrt(random.Value())), anyWay};
}

void EmissionShape::SetMesh(Shared<Engine::Mesh> newMesh) {
  kind = Kind::Mesh;
  mesh = std::move(newMesh);
  faces.clear();
  areaUpTo.clear();
  if (!mesh) return;

  const MeshData& data = mesh->Data();
  float area = 0;
  for (const std::vector<std::uint32_t>& indices : data.subMeshes) {
    // Adding to `first` rather than subtracting from the size avoids unsigned wrap-around on short
    // lists, and leaves out an incomplete last triangle.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
      const Vec3 corner = data.positions[indices[first]];
      const Vec3 along = data.positions[indices[first + 1]] - corner;
      const Vec3 across = data.positions[indices[first + 2]] - corner;
      const Vec3 facing = glm::cross(along, across);  // the way the mesh's own normals are found
      const float doubled = glm::length(facing);
      // A triangle without area can never be drawn, and its normal would be a division by zero.
      // Skipping it before both pushes keeps `faces` and `areaUpTo` in step.
      if (doubled <= 0) continue;
      faces.push_back({corner, along, across, facing / doubled});
      areaUpTo.push_back(area += doubled / 2);
    }
  }
}

Ray EmissionShape::PickOnSurface(RandomSource& random) const {
  const float at = random.Value() * areaUpTo.back();
  // Expects at least one face. With areas 1 and 3 the sums are 1 and 4, so a draw of 0.5 looks for
  // 2 and finds the second face. The clamp covers a draw that lands on the full sum, where the
  // search returns the end.
  const size_t index = std::min<size_t>(std::ranges::upper_bound(areaUpTo, at) - areaUpTo.begin(), faces.size() - 1);
  const Face& face = faces[index];
  float a = random.Value(), b = random.Value();
  if (a + b > 1) a = 1 - a, b = 1 - b;  // folds the far half of the parallelogram back onto the triangle

  const float around = random.Range(0.0f, 2 * kPi);
  const float tilt = glm::radians(angle) * std::sqrt(random.Value());
  const Vec3 sideways(std::cos(around) * std::sin(tilt), std::sin(around) * std::sin(tilt), std::cos(tilt));
  return {face.corner + face.along * a + face.across * b, FromToRotation(kForward, face.normal) * sideways};
}

}  // namespace Engine
