#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

inline namespace Engine {

/// A type's name with its namespaces, joined by dots: "Vantel.Data.StickerData". The engine's types have no prefix.
std::string FullTypeName(const std::type_info& type);
/// A type's name without its namespaces: "StickerData".
std::string ShortTypeName(const std::type_info& type);

namespace Detail {

constexpr int kLowestEnumerator = -1;
constexpr int kEnumeratorCount = 97;

template <auto Value>
const char* Signature() {
  return __PRETTY_FUNCTION__;
}

/// The enumerator in the compiler's signature of the function above; empty for a value without a name.
std::string_view EnumeratorIn(std::string_view signature);

template <class Enum, int... Index>
std::vector<std::pair<Enum, std::string_view>> Enumerators(std::integer_sequence<int, Index...>) {
  const char* const signatures[] = {Signature<static_cast<Enum>(Index + kLowestEnumerator)>()...};
  std::vector<std::pair<Enum, std::string_view>> found;
  for (int index = 0; index < kEnumeratorCount; ++index) {
    const std::string_view name = EnumeratorIn(signatures[index]);
    if (!name.empty()) found.emplace_back(static_cast<Enum>(index + kLowestEnumerator), name);
  }
  return found;
}

}  // namespace Detail

/// The values from -1 to 95 of an `enum class`, in rising order, with their names.
template <class Enum>
const std::vector<std::pair<Enum, std::string_view>>& Enumerators() {
  static const auto all = Detail::Enumerators<Enum>(std::make_integer_sequence<int, Detail::kEnumeratorCount>{});
  return all;
}

/// An enumerator's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
  for (const auto& [candidate, name] : Enumerators<Enum>()) {
    if (candidate == value) return std::string(name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  for (const auto& [value, name] : Enumerators<Enum>()) {
    if (name == text) return value;
  }
  return std::nullopt;
}

}  // namespace Engine
