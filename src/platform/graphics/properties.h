#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/math/color.h"
#include "platform/math/math.h"

inline namespace Engine {

class Texture;

/// The name of a shader property, cheap to compare. Keep one in a constant when it is used every frame.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  const std::string& Name() const { return *name; }
  /// Of a texture: the vector named with "_ST" added, which holds its tiling in x, y and its offset in z, w.
  PropertyId Placement() const { return Name() + "_ST"; }
  bool operator==(const PropertyId&) const = default;

 private:
  const std::string* name;
};

inline const PropertyId kMainTextureId = "_MainTex";
inline const PropertyId kColorId = "_Color";

/// Shader values by name. Any name may be stored and read back, whether or not a shader uses it. A number, a vector
/// and a colour are one kind of value. What was never set reads as zero or none, and a tiling as (1, 1).
class PropertyBlock {
 public:
  using Value = std::variant<Vec4, Mat4, Shared<Texture>>;

  void SetFloat(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
  void SetVector(PropertyId id, const Vec4& value) { Set(id, value); }
  void SetVector(PropertyId id, const Vec3& value) { Set(id, Vec4(value, 0)); }
  void SetColor(PropertyId id, const Color& value) { Set(id, Vec4(value.r, value.g, value.b, value.a)); }
  void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
  void SetTexture(PropertyId id, Shared<Texture> texture) { Set(id, std::move(texture)); }
  // A texture repeats once it is tiled or offset.
  void SetTextureScale(PropertyId texture, Vec2 tiling);
  void SetTextureOffset(PropertyId texture, Vec2 offset);
  void Set(PropertyId id, Value value);
  void Clear();

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  Vec4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  Mat4 GetMatrix(PropertyId id) const;
  Shared<Texture> GetTexture(PropertyId id) const;
  Vec2 GetTextureScale(PropertyId texture) const;
  Vec2 GetTextureOffset(PropertyId texture) const;
  /// Null when it has no value.
  const Value* Find(PropertyId id) const;
  bool Has(PropertyId id) const { return Find(id) != nullptr; }
  bool IsEmpty() const { return values.empty(); }

  /// A digest of the values, by which equal materials come to share a batch.
  std::uint64_t Stamp() const { return stamp; }

 protected:
  /// Takes over the values that this block lacks.
  void FillFrom(const PropertyBlock& defaults);

 private:
  template <class Kind>
  Kind Get(PropertyId id, Kind otherwise) const;
  Vec4 PlacementOf(PropertyId texture) const;

  std::vector<std::pair<PropertyId, Value>> values;
  std::uint64_t stamp = 0;
};

}  // namespace Engine
