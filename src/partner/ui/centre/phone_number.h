#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Ozzet {

/// A dialling area that an account's phone may be in.
struct PhoneArea {
  std::string_view code;     // "+886"
  std::string_view country;  // as the native SDK reports it
  int label;                 // in the text table
  size_t fewestDigits, mostDigits;
};

/// In the order of the area list. The China edition offers one.
std::span<const PhoneArea> PhoneAreas();

/// The row of the text table that says what is wrong with the number; nothing for a good one.
std::optional<int> PhoneProblem(const PhoneArea& area, std::string_view number);

}  // namespace Ozzet
