#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

inline namespace Engine {

/// Bytes that are no UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

struct CharacterStyle {
  bool bold = false;
  std::optional<Color> color;
};

/// Characters, each with its style.
struct StyledText {
  static StyledText Plain(std::string_view text);
  /// Reads `<b>` and `<color=#rgb>` (also with 4, 6 or 8 digits). Any other tag is text, and so is a closing tag that
  /// closes nothing.
  static StyledText FromMarkup(std::string_view markup);

  std::u32string characters;
  std::vector<CharacterStyle> styles;
};

}  // namespace Engine
