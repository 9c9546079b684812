#pragma once

#include <vector>

#include "platform/text/markup.h"
#include "platform/text/typeface.h"

inline namespace Engine {

/// A text turned into glyphs, with the places where a line may break. Lengths are in ems, so one shaping serves every
/// font size.
class ShapedText {
 public:
  static constexpr float kLineHeight = 1.2f;
  /// From the top of a line to its baseline.
  static constexpr float kAscent = 0.93f;
  /// How far bold strokes grow on every side.
  static constexpr float kBoldSpread = 0.018f;

  enum class Break { Never, Allowed, Forced };

  struct Glyph {
    Typeface* face;
    Typeface::Glyph shape;  // its `character` counts from the start of the text
    CharacterStyle style;
    bool blank;
    Break breakAfter;
  };

  struct Line {
    size_t begin, end;  // glyphs
    float width;        // without blanks at the end
    bool splitsWord;
  };

  ShapedText() = default;
  explicit ShapedText(const StyledText& text);

  const std::vector<Glyph>& Glyphs() const { return glyphs; }
  /// A word that is wider than the limit is split. An empty text has no lines.
  std::vector<Line> Wrap(float maxWidth) const;
  /// How far from the start of a text of one line the character begins.
  float OffsetOf(size_t character) const;

 private:
  Line LineFrom(size_t begin, float maxWidth) const;

  std::vector<Glyph> glyphs;
};

}  // namespace Engine
