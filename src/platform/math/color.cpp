/*
 * Converts colours between text, hue, floating point and bytes.
 */
#include "platform/math/color.h"

#include <charconv>

#include "platform/math/math.h"

inline namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // A character that is no hex digit stops the reading early, as the g in "#12g456" does.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Makes room for an opaque alpha: "#102030" becomes 0x102030ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto part = [&](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return Pixel{part(24), part(16), part(8), part(0)}.ToColor();
}

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
  const float sixths = (hue - std::floor(hue)) * 6;
  // For a hue of 1/3, `sixths` is 2: red and blue get 1 and 3 for `away` and lose the full
  // saturation, while green gets 5 and keeps the whole value.
  const auto part = [&](float offset) {
    // How far this part is from the hue, on a wheel of six, decides how much of the value it keeps.
    const float away = std::fmod(offset + sixths, 6.0f);
    return value * (1 - Clamp01(saturation) * Clamp01(std::min(away, 4 - away)));
  };
  return {part(5), part(3), part(1), alpha};
}

Pixel Pixel::From(const Color& color) {
  // Adding a half rounds to the nearest: 0.5 gives 128.
  const auto part = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {part(color.r), part(color.g), part(color.b), part(color.a)};
}

}  // namespace Engine
