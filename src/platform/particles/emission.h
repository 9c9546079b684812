#pragma once

#include <vector>

#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "platform/math/random.h"

inline namespace Engine {

class Json;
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
  };

  static void Describe(Schema<EmissionShape>& schema);
  Ray Pick(RandomSource& random) const;

  Kind kind = Kind::Cone;
  float radius = 0;
  float angle = 25;
  Vec3 direction = kUp;
  Vec3 size{1};
};

}  // namespace Engine
