/*
 * Keeps nlohmann's parser behind a plain variant. ParseText has the library build its tree, checks
 * nesting and repeated keys on the way, and Import copies the tree into Json; Dump walks back to
 * text and borrows the library only for strings and doubles. The typed getters go through As,
 * which throws on the wrong kind, while a lookup with [] gives null instead.
 */
#include "platform/base/json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

inline namespace Engine {
namespace {

using Foreign = nlohmann::ordered_json;

// Import and Dump call themselves for each level, so this bounds how deep they go on parsed text.
constexpr int kDeepestNesting = 200;

Json Import(const Foreign& source) {
  if (source.is_boolean()) return source.get<bool>();
  // Must come before is_number, which is also true for whole numbers: 3 stays an integer, 3.0
  // becomes a double.
  if (source.is_number_integer()) return source.get<std::int64_t>();
  if (source.is_number()) return source.get<double>();
  if (source.is_string()) return source.get<std::string>();
  if (source.is_array()) {
    Json::List items;
    for (const Foreign& item : source) items.push_back(Import(item));
    return items;
  }
  if (source.is_object()) {
    Json::Members members;
    for (const auto& member : source.items()) members.emplace_back(member.key(), Import(member.value()));
    return members;
  }
  return {};
}

Result<Json> ParseText(std::string_view text, bool refuseRepeatedKeys) {
  // One set for each object that is still open, the innermost last, so {"a":{"b":1},"b":2} passes
  // and {"b":1,"b":2} does not.
  std::vector<std::set<std::string>> keys;
  const auto check = [&](int depth, Foreign::parse_event_t event, Foreign& parsed) {
    using enum Foreign::parse_event_t;
    if (depth > kDeepestNesting) throw std::runtime_error("nested too deeply");
    if (!refuseRepeatedKeys) return true;
    if (event == object_start) keys.emplace_back();
    if (event == object_end) keys.pop_back();
    if (event == key && !keys.back().insert(parsed.get<std::string>()).second) {
      throw std::runtime_error(parsed.dump() + " stands twice in one object");
    }
    return true;
  };
  try {
    return Import(Foreign::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const std::exception& error) {
    // The library goes on to quote the input, which may hold a secret.
    const std::string_view message = error.what();
    // Without that marker, as in "nested too deeply", find gives npos and the whole message stays.
    return Fail("{}", message.substr(0, message.find("; last read")));
  }
}

std::string DumpScalar(const Foreign& scalar) { return scalar.dump(-1, ' ', false, Foreign::error_handler_t::replace); }

}  // namespace

Result<Json> Json::Parse(std::string_view text) { return ParseText(text, false); }
Result<Json> Json::ParseStrictly(std::string_view text) { return ParseText(text, true); }

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(std::int64_t value) : value(value) {}
// Without this overload a string literal would become a bool, because that built-in conversion
// wins over the one to std::string.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(List items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const { return holds_alternative<std::monostate>(value); }
bool Json::IsBool() const { return holds_alternative<bool>(value); }
bool Json::IsNumber() const { return holds_alternative<std::int64_t>(value) || holds_alternative<double>(value); }
bool Json::IsText() const { return holds_alternative<std::string>(value); }
bool Json::IsList() const { return holds_alternative<List>(value); }
bool Json::IsObject() const { return holds_alternative<Members>(value); }

template <class Kind>
const Kind& Json::As(const char* wanted) const {
  if (const Kind* held = get_if<Kind>(&value)) return *held;
  throw std::runtime_error(fmt::format("expected {}", wanted));
}

bool Json::AsBool() const { return As<bool>("true or false"); }
const std::string& Json::AsText() const { return As<std::string>("a text"); }
const Json::List& Json::AsList() const { return As<List>("a list"); }
const Json::Members& Json::AsObject() const { return As<Members>("an object"); }
// as_const picks the const overload; a plain call would call itself forever. Casting const away is
// allowed, since this object is not const.
Json::List& Json::AsList() { return const_cast<List&>(std::as_const(*this).AsList()); }
Json::Members& Json::AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }

double Json::AsDouble() const {
  if (const auto* whole = get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  return As<double>("a number");
}

std::int64_t Json::AsInt64() const {
  // Just under 2^53, past which a double skips whole numbers. 3.0 gives 3, while 3.5, NaN and
  // larger doubles fall through to the throw.
  constexpr double kLargestExact = 9e15;
  const double* real = get_if<double>(&value);
  if (real && std::abs(*real) < kLargestExact && std::trunc(*real) == *real) return static_cast<std::int64_t>(*real);
  return As<std::int64_t>("a whole number");
}

int Json::AsInt() const {
  const std::int64_t whole = AsInt64();
  if (!std::in_range<int>(whole)) throw std::runtime_error("expected a smaller number");
  return static_cast<int>(whole);
}

const Json& Json::operator[](std::string_view key) const {
  // Static, so that the returned reference stays valid; a chain such as json["a"]["b"] ends in
  // null when "a" is missing.
  static const Json null;
  if (!IsObject()) return null;
  for (const auto& [name, member] : AsObject()) {
    if (name == key) return member;
  }
  return null;
}

bool Json::Has(std::string_view key) const {
  return IsObject() && std::ranges::any_of(AsObject(), [&](const auto& member) { return member.first == key; });
}

// The reference points into a vector, so adding or removing another member of this object can
// leave it dangling.
Json& Json::Member(std::string_view key) {
  if (IsNull()) value = Members();
  for (auto& [name, member] : AsObject()) {
    if (name == key) return member;
  }
  return AsObject().emplace_back(key, Json()).second;
}

void Json::Remove(std::string_view key) {
  std::erase_if(AsObject(), [&](const auto& member) { return member.first == key; });
}

void Json::Append(Json item) {
  if (IsNull()) value = List();
  AsList().push_back(std::move(item));
}

std::string Json::Dump() const {
  if (IsNull()) return "null";
  if (IsBool()) return AsBool() ? "true" : "false";
  if (IsText()) return DumpScalar(AsText());
  if (const auto* whole = get_if<std::int64_t>(&value)) return std::to_string(*whole);
  // A double keeps its point, so 2.0 is written as 2.0 and parses as a double again; infinity and
  // NaN come out as null.
  if (IsNumber()) return DumpScalar(AsDouble());

  std::vector<std::string> pieces;
  if (IsList()) {
    for (const Json& item : AsList()) pieces.push_back(item.Dump());
    return fmt::format("[{}]", fmt::join(pieces, ","));
  }
  for (const auto& [name, member] : AsObject()) pieces.push_back(DumpScalar(name) + ":" + member.Dump());
  return fmt::format("{{{}}}", fmt::join(pieces, ","));
}

// Kinds must match and order counts: 1 differs from 1.0, and {"a":1,"b":2} from {"b":2,"a":1}.
bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace Engine
