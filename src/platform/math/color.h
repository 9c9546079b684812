#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

inline namespace Engine {

/// An sRGB colour with straight alpha, each part 0..1. The default is white.
struct Color {
  /// "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);
  /// From a hue that goes once round the colour wheel from red to red as it goes from 0 to 1, and a saturation and a
  /// value of 0..1 each, as a painter's colour picker gives them. Hues outside 0..1 go on round the wheel.
  static Color FromHsv(float hue, float saturation, float value, float alpha = 1);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;

  float r = 1, g = 1, b = 1, a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour as it lies in a picture.
struct Pixel {
  static Pixel From(const Color& color);
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

}  // namespace Engine
