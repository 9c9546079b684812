#include "core/remote/config_value.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "platform/base/strings.h"

namespace Quorrin::Configuration::Remote {
namespace {

constexpr std::string_view kDateFormat = "HH:mm;yy:MM:dd";
constexpr int kFirstYearOfLastCentury = 50;

std::optional<DateTime> ParseDateTime(std::string_view text) {
  const auto fits = [](char character, char pattern) {
    return pattern == ':' || pattern == ';' ? character == pattern : character >= '0' && character <= '9';
  };
  if (!std::ranges::equal(text, kDateFormat, fits)) return std::nullopt;

  const auto field = [text](std::string_view name) {
    return *ParseNumber<int>(text.substr(kDateFormat.find(name), 2));
  };
  const int century = field("yy") < kFirstYearOfLastCentury ? 2000 : 1900;
  try {
    return DateTime(century + field("yy"), field("MM"), field("dd"), field("HH"), field("mm"));
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

struct Printer {
  std::string operator()(DateTime value) const { return value.ToText(); }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

ConfigValue ParseConfigValue(std::string_view val) {
  if (const auto moment = ParseDateTime(val)) return *moment;
  if (EqualsIgnoringCase(Trim(val), "true")) return true;
  if (EqualsIgnoringCase(Trim(val), "false")) return false;
  if (const auto whole = ParseNumber<int>(val)) return *whole;
  if (const auto number = ParseNumber<float>(val); number && std::isfinite(*number)) return *number;
  return std::string(val);
}

std::string ToText(const ConfigValue& value) { return std::visit(Printer{}, value); }

std::string_view KindName(const ConfigValue& value) {
  constexpr std::string_view kNames[] = {"DateTime", "Boolean", "Int32", "Single", "String"};
  return kNames[value.index()];
}

}  // namespace Quorrin::Configuration::Remote
