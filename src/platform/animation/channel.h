#pragma once

#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/base/ref.h"
#include "platform/math/math.h"

inline namespace Engine {

class SceneObject;
class Sprite;

/// One property of one object that clips can drive, as up to four numbers.
class ClipChannel {
 public:
  enum class Kind { Position, Rotation, Scale, At, Size, Color, GroupAlpha, Fill, Material, Active, Sprite };

  /// Throws when the object has no such property.
  void Check() const;
  bool IsSameAs(const ClipChannel& other) const;
  /// It jumps from value to value, and is never blended.
  bool IsStepped() const { return kind == Kind::Active || kind == Kind::Sprite; }
  /// The value that stands for this sprite.
  float Number(const Shared<Sprite>& sprite);

  /// Takes the present value as the rest.
  void NoteRest();
  const Vec4& Rest() const { return rest; }
  /// Leaves the numbers that are not `driven` to others.
  void Write(const Vec4& value, const glm::bvec4& driven);

  Ref<SceneObject> object;
  Kind kind = Kind::Position;
  std::string materialValue;

 private:
  Vec4 Read();

  std::vector<Shared<Sprite>> sprites;
  Vec4 rest;
};

}  // namespace Engine
