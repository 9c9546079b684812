#pragma once

#include <vector>

#include "platform/assets/resources.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "platform/math/random.h"

inline namespace Engine {

class Json;
class Mesh;
class Reader;
template <class T>
class Schema;

/// A value that each particle draws for itself. A file writes one number, or [least, most].
struct RandomRange {
  RandomRange(float value = 0) : least(value), most(value) {}
  RandomRange(float least, float most) : least(least), most(most) {}

  float Pick(RandomSource& random) const { return random.Range(least, most); }
  void ReadFrom(const Json& json, Reader& reader);

  float least, most;
};

/// The colour that a particle is born with. A file writes a colour, a list of colours to choose from, or
/// {"gradient": ...} for any colour along a gradient.
class StartColor {
 public:
  StartColor(const Color& color = kWhite) : choices{color} {}
  StartColor(Gradient gradient) : gradient(std::move(gradient)) {}

  Color Pick(RandomSource& random) const;
  /// The colour, or the first of several.
  Color First() const { return choices.empty() ? gradient.Evaluate(0) : choices.front(); }
  void ReadFrom(const Json& json, Reader& reader);

 private:
  std::vector<Color> choices;
  Gradient gradient;
};

/// Where particles are born, and which way they set off, in their system's own space.
struct EmissionShape {
  enum class Kind {
    Cone,    // from a disc of `radius` across `direction`, up to `angle` away from it
    Sphere,  // outwards, from inside a ball of `radius`
    Circle,  // outwards in the x-y plane, from inside a disc of `radius`
    Ring,    // outwards in the x-y plane, from the rim of that disc
    Box,     // from inside a box of `size`, up to `angle` away from `direction`
    Mesh,    // from anywhere on the surface of `SetMesh`'s mesh, as much from each part as it has area, up to `angle`
             // away from the way that part faces. Without a mesh, from the middle, as a cone
  };

  static void Describe(Schema<EmissionShape>& schema);
  Ray Pick(RandomSource& random) const;

  /// Makes the kind `Mesh`. The mesh is in the system's space, as it is in its renderer's when the two share an object;
  /// a later change to its data is not seen until it is set again.
  void SetMesh(Shared<Engine::Mesh> mesh);
  const Shared<Engine::Mesh>& GetMesh() const { return mesh; }

  Kind kind = Kind::Cone;
  float radius = 0;
  float angle = 25;
  Vec3 direction = kUp;
  Vec3 size{1};

 private:
  struct Face {
    Vec3 corner, along, across, normal;
  };
  Ray PickOnSurface(RandomSource& random) const;

  Shared<Engine::Mesh> mesh;
  std::vector<Face> faces;
  std::vector<float> areaUpTo;  // the area of the faces up to and with each
};

}  // namespace Engine
