#include "platform/particles/emission.h"

#include "platform/scene/schema.h"

inline namespace Engine {

void RandomRange::ReadFrom(const Json& json, Reader& reader) {
  const Vec2 ends = ReadAs<Vec2>(json, reader);
  *this = {ends.x, ends.y};
}

Color StartColor::Pick(RandomSource& random) const {
  if (choices.empty()) return gradient.Evaluate(random.Value());
  return choices[random.Range(0, static_cast<int>(choices.size()))];
}

void StartColor::ReadFrom(const Json& json, Reader& reader) {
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
      return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, inCone};
    case Kind::Sphere:
      break;
  }
  const Vec3 anyWay = random.OnUnitSphere();
  return {anyWay * (radius * std::cbrt(random.Value())), anyWay};
}

}  // namespace Engine
