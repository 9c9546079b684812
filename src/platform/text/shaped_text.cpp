/*
 * Turns styled text into a flat list of glyphs and cuts that list into lines. The constructor
 * finds the possible breaks, splits the text into runs of one typeface, shapes each run and then
 * ties the breaks to glyphs. Wrap calls LineFrom again and again, each time from the end of the
 * line before. Glyphs refer to characters by their index in the whole text, which links them to
 * styles and breaks.
 */
#include "platform/text/shaped_text.h"

#include <linebreak.h>

inline namespace Engine {
namespace {

/// Keeps a text that was given exactly its own width on one line.
constexpr float kRoundingSlack = 1e-3f;

bool IsControl(char32_t character) { return character < U' '; }
bool IsBlank(char32_t character) { return character <= U' ' || character == U'\u3000'; }

std::vector<ShapedText::Break> BreaksAfter(const std::u32string& characters) {
  const std::vector<utf32_t> text(characters.begin(), characters.end());
  std::vector<char> found(text.size());
  set_linebreaks_utf32(text.data(), text.size(), nullptr, found.data());

  std::vector<ShapedText::Break> breaks(text.size(), ShapedText::Break::Never);
  for (size_t index = 0; index < text.size(); ++index) {
    // Of the library's answers only an allowed break is used; a forced one comes from a line feed
    // alone.
    if (found[index] == LINEBREAK_ALLOWBREAK) breaks[index] = ShapedText::Break::Allowed;
    if (text[index] == '\n') breaks[index] = ShapedText::Break::Forced;
  }
  return breaks;
}

}  // namespace

ShapedText::ShapedText(const StyledText& text) {
  const std::vector<Break> breaks = BreaksAfter(text.characters);
  std::u32string shown = text.characters;
  // The fonts are asked for a space in place of control characters and no-break spaces. The breaks
  // were found in the original text, so a line feed still forces one and a no-break space still
  // prevents one.
  std::ranges::replace_if(
      shown, [](char32_t c) { return IsControl(c) || c == U'\u00a0'; }, U' ');

  for (size_t begin = 0, end = 0; begin < shown.size(); begin = end) {
    Typeface* face = Typeface::For(shown[begin]);
    while (end < shown.size() && Typeface::For(shown[end]) == face) ++end;
    // Without a font the run gets no glyphs, and the loop goes on after it.
    if (!face) continue;
    for (Typeface::Glyph shape : face->Shape(shown, begin, end)) {
      const char32_t character = text.characters[shape.character];
      const CharacterStyle& style = text.styles[shape.character];
      // The strokes grow on both sides, so a bold glyph takes 0.036 em more.
      if (style.bold) shape.advance += 2 * kBoldSpread;
      // A line feed stays in the list as a glyph without width, so that it can carry its forced
      // break.
      if (IsControl(character) && character != U'\t') shape.advance = 0;
      glyphs.push_back({face, shape, style, IsBlank(character), Break::Never});
    }
  }

  // A break belongs to the last glyph before it, whatever the number of characters that this glyph stands for.
  for (size_t index = 0; index < glyphs.size(); ++index) {
    const size_t next = index + 1 < glyphs.size() ? glyphs[index + 1].shape.character : shown.size();
    // When several glyphs stand for one character, only the last gets the break. A glyph for
    // characters 3 and 4, followed by one for 5, takes the break after 4.
    if (next > glyphs[index].shape.character) glyphs[index].breakAfter = breaks[next - 1];
  }
}

std::vector<ShapedText::Line> ShapedText::Wrap(float maxWidth) const {
  std::vector<Line> lines;
  for (size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) lines.push_back(LineFrom(begin, maxWidth));
  return lines;
}

// Blanks may hang over the edge and do not start a new line. Take "ab cd" with 0.5 em a glyph and
// a limit of 2: the break after the blank is noted with width 1, d would reach 2.5, and the line
// ends after the blank. Without a noted break the word is split before the glyph that does not
// fit. The first glyph is taken even if it is too wide, so Wrap always moves on.
ShapedText::Line ShapedText::LineFrom(size_t begin, float maxWidth) const {
  Line line{begin, begin, 0, false};
  std::optional<Line> upToBreak;
  float pen = 0;
  while (line.end < glyphs.size()) {
    const Glyph& glyph = glyphs[line.end];
    pen += glyph.shape.advance;
    if (!glyph.blank && pen > maxWidth + kRoundingSlack && line.end > begin) {
      line.splitsWord = true;
      return upToBreak.value_or(line);
    }
    ++line.end;
    if (!glyph.blank) line.width = pen;
    if (glyph.breakAfter == Break::Forced) break;
    if (glyph.breakAfter == Break::Allowed) upToBreak = line;
  }
  return line;
}

// A glyph that stands for several characters counts in full once its first one lies before the
// given character. An index past the end gives the whole width.
float ShapedText::OffsetOf(size_t character) const {
  float offset = 0;
  for (const Glyph& glyph : glyphs) {
    if (glyph.shape.character < character) offset += glyph.shape.advance;
  }
  return offset;
}

}  // namespace Engine
