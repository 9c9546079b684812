/*
 * Finds members by name and converts single JSON values by way of their text, so that 5 and "5"
 * give the same number. `Fill` has dealt with null before a value gets here.
 */
#include "core/utils/json_convert.h"

#include "platform/base/strings.h"

namespace JsonConvertWrapper {
namespace {

std::string TextOf(const Json& json) {
  if (json.IsList() || json.IsObject()) throw std::runtime_error("Expected a single JSON value.");
  return json.IsText() ? json.AsText() : json.Dump();
}

template <class Number>
Number NumberIn(const Json& json) {
  const std::optional<Number> number = ParseNumber<Number>(TextOf(json));
  if (!number) throw std::runtime_error("A JSON value is not a number of the kind expected.");
  return *number;
}

}  // namespace

const Json* Members::Find(std::string_view name) const {
  const Json* similar = nullptr;
  for (const auto& [key, member] : members) {
    // An exact match wins at once, even after a similar name was seen. Without one, the last
    // similar name in the order of iteration is taken.
    if (key == name) return &member;
    if (EqualsIgnoringCase(key, name)) similar = &member;
  }
  return similar;
}

void Members::Convert(bool& value, const Json& json) {
  const std::string text = ToLower(TextOf(json));
  // Only text that is neither flag word is parsed as a number: "TRUE" gives true, 0 gives false, 2
  // gives true, and "yes" throws.
  value = text == "true" || (text != "false" && NumberIn<double>(json) != 0);
}

void Members::Convert(int& value, const Json& json) { value = NumberIn<int>(json); }

void Members::Convert(std::int64_t& value, const Json& json) { value = NumberIn<std::int64_t>(json); }

void Members::Convert(float& value, const Json& json) { value = NumberIn<float>(json); }

void Members::Convert(double& value, const Json& json) { value = NumberIn<double>(json); }

void Members::Convert(std::string& value, const Json& json) { value = TextOf(json); }

}  // namespace JsonConvertWrapper
