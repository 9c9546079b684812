#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

inline constexpr int kLayerCount = 32;

/// A set of layers, one bit each.
struct LayerMask {
  template <class... Layers>
  static constexpr LayerMask Of(Layers... layers) {
    return {(0u | ... | (1u << layers))};
  }
  static constexpr LayerMask All() { return {~0u}; }

  constexpr bool Contains(int layer) const { return bits >> layer & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

/// The layer of a name in the resource "Layers.json".
std::optional<int> FindLayer(std::string_view name);

}  // namespace Engine
