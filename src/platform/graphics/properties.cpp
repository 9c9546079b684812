/*
 * Keeps shader values in a small list searched by name, along with a running digest of its
 * contents. Names are interned, so comparing two PropertyIds compares pointers. Changes go through
 * Set, or copy a whole block with its stamp, and so the stamp stays in step with the values.
 */
#include "platform/graphics/properties.h"

#include <mutex>
#include <set>

inline namespace Engine {
namespace {

// The name is mixed in so that equal values under two names do not cancel out in the stamp. A
// texture counts by its pointer, not by its pixels.
std::uint64_t Hash(PropertyId id, const PropertyBlock::Value& value) {
  const auto bytesOf = [](const auto& held) {
    return std::string_view(reinterpret_cast<const char*>(&held), sizeof held);
  };
  const std::hash<std::string_view> hash;
  return hash(bytesOf(std::array{hash(id.Name()), hash(std::visit(bytesOf, value))}));
}

}  // namespace

PropertyId::PropertyId(std::string_view text) {
  static std::mutex lock;
  // Elements of a set stay where they are and none is erased, so the pointers remain valid. Being
  // local, it is ready even for constants that are built at startup.
  static std::set<std::string, std::less<>> names;
  const std::scoped_lock guard(lock);
  auto found = names.find(text);
  if (found == names.end()) found = names.emplace(text).first;
  name = &*found;
}

const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
  for (const auto& [candidate, value] : values) {
    if (candidate == id) return &value;
  }
  return nullptr;
}

void PropertyBlock::Set(PropertyId id, Value value) {
  const auto found = std::ranges::find(values, id, &std::pair<PropertyId, Value>::first);
  // XOR adds the new entry, and a second XOR below takes the replaced one out. The order of the
  // calls therefore leaves no trace, and setting the same value again restores the same stamp.
  stamp ^= Hash(id, value);
  if (found == values.end()) {
    values.emplace_back(id, std::move(value));
  } else {
    stamp ^= Hash(id, std::exchange(found->second, std::move(value)));
  }
}

void PropertyBlock::Clear() { *this = {}; }

void PropertyBlock::FillFrom(const PropertyBlock& defaults) {
  if (IsEmpty()) {
    *this = defaults;
    return;
  }
  for (const auto& [id, value] : defaults.values) {
    if (!Has(id)) Set(id, value);
  }
}

template <class Kind>
Kind PropertyBlock::Get(PropertyId id, Kind otherwise) const {
  // Find may give null, which get_if passes on, so a missing value and one of another kind both
  // read as the fallback.
  const Kind* value = std::get_if<Kind>(Find(id));
  return value ? *value : otherwise;
}

Vec4 PropertyBlock::GetVector(PropertyId id) const { return Get(id, Vec4()); }
Mat4 PropertyBlock::GetMatrix(PropertyId id) const { return Get(id, Mat4()); }
Shared<Texture> PropertyBlock::GetTexture(PropertyId id) const { return Get(id, Shared<Texture>()); }

Color PropertyBlock::GetColor(PropertyId id) const {
  const Vec4 value = GetVector(id);
  return {value.r, value.g, value.b, value.a};
}

Vec4 PropertyBlock::PlacementOf(PropertyId texture) const { return Get(texture.Placement(), Vec4(1, 1, 0, 0)); }
Vec2 PropertyBlock::GetTextureScale(PropertyId texture) const { return Vec2(PlacementOf(texture)); }

Vec2 PropertyBlock::GetTextureOffset(PropertyId texture) const {
  const Vec4 placement = PlacementOf(texture);
  return {placement.z, placement.w};
}

void PropertyBlock::SetTextureScale(PropertyId texture, Vec2 tiling) {
  Set(texture.Placement(), Vec4(tiling, GetTextureOffset(texture)));
}

void PropertyBlock::SetTextureOffset(PropertyId texture, Vec2 offset) {
  Set(texture.Placement(), Vec4(GetTextureScale(texture), offset));
}

}  // namespace Engine
