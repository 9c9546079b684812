#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/graphics/picture.h"

inline namespace Engine {

/// One of the app's two fonts. Each is loaded when a character first needs it. Main thread only.
class Typeface {
 public:
  /// Lengths are in ems.
  struct Glyph {
    unsigned id;
    size_t character;  // the first one that it stands for
    float advance;
    Vec2 offset;
  };

  /// White, with the glyph in its alpha.
  struct Drawing {
    Picture picture;
    Int2 corner;  // of the picture, from the pen's place on the baseline
  };

  /// The Latin font where it has the character, else the Chinese one. Null when the resource is missing or damaged.
  static Typeface* For(char32_t character);

  ~Typeface();

  std::vector<Glyph> Shape(std::u32string_view text, size_t begin, size_t end) const;
  /// The size of an em, and how far the strokes grow on every side, are in pixels.
  Drawing Draw(unsigned glyph, int size, float spread) const;

 private:
  struct Font;

  static std::unique_ptr<Typeface> Load(std::string_view resource);
  explicit Typeface(std::unique_ptr<Font> font);

  std::unique_ptr<Font> font;
};

}  // namespace Engine
