#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/result.h"

inline namespace Engine {

/// A JSON value whose objects keep their members in order. Asking for the wrong kind throws `std::runtime_error`.
class Json {
 public:
  using List = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  /// Comments are allowed. A key that stands twice takes its last value.
  static Result<Json> Parse(std::string_view text);
  /// For files written by hand, where a key that stands twice is a mistake.
  static Result<Json> ParseStrictly(std::string_view text);

  Json();
  Json(bool value);
  Json(double value);
  Json(std::int64_t value);
  template <std::integral Whole>
  Json(Whole value) : Json(static_cast<std::int64_t>(value)) {}
  Json(const char* text);
  Json(std::string text);
  Json(List items);
  Json(Members members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool AsBool() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  std::int64_t AsInt64() const;
  int AsInt() const;
  const std::string& AsText() const;
  const List& AsList() const;
  const Members& AsObject() const;
  List& AsList();
  Members& AsObject();

  /// The member, or null when this is no object or has none of that name.
  const Json& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  /// The member, added as null when it is missing. A null value becomes an object first.
  Json& Member(std::string_view key);
  void Set(std::string_view key, Json member) { Member(key) = std::move(member); }
  void Remove(std::string_view key);
  /// A null value becomes a list first.
  void Append(Json item);

  /// Compact text, without blanks.
  std::string Dump() const;

  bool operator==(const Json& other) const;

 private:
  template <class Kind>
  const Kind& As(const char* wanted) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members> value;
};

}  // namespace Engine
