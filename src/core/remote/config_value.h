#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/device/date_time.h"

namespace Quorrin::Configuration::Remote {

using ConfigValue = std::variant<DateTime, bool, int, float, std::string>;

/// The first kind that the text spells: "12:30;21:06:15" (hour:minute;year:month:day), "true", "30", "30.0"; else the
/// text itself. The decimal mark is the point.
ConfigValue ParseConfigValue(std::string_view val);

std::string ToText(const ConfigValue& value);
/// "DateTime", "Boolean", "Int32", "Single" or "String".
std::string_view KindName(const ConfigValue& value);

}  // namespace Quorrin::Configuration::Remote
