/*
 * Converts between UTF-8 and single characters, and turns tagged text into characters with a style
 * for each. FromMarkup cuts the input into tags and runs of text: OpenTags follows which tags are
 * open, and each run is decoded and given the style in force. Both ways to build a StyledText keep
 * its two lists equally long, and code that changes one must change the other.
 */
#include "platform/text/markup.h"

#include <hb.h>

inline namespace Engine {
namespace {

constexpr std::string_view kColorTag = "color=";

std::optional<Color> ParseColorTag(std::string_view tag) {
  if (!tag.starts_with(kColorTag)) return std::nullopt;
  tag.remove_prefix(kColorTag.size());
  // Short forms get each digit doubled, so "#f80" becomes "#ff8800". Longer values, and those
  // without '#', go to Color::Parse as they are.
  if (tag.size() > std::string_view("#rgba").size() || !tag.starts_with('#')) return Color::Parse(tag);
  std::string doubled = "#";
  for (const char digit : tag.substr(1)) doubled.append(2, digit);
  return Color::Parse(doubled);
}

/// The tags that are open at some place in a text.
class OpenTags {
 public:
  /// False when it is no tag after all.
  bool Apply(std::string_view tag) {
    // Bold is counted, so in "<b><b>x</b>y</b>" the y is still bold. A closing tag with nothing to
    // close falls through to the colour test, fails there and is reported as text.
    if (tag == "b") {
      ++boldDepth;
    } else if (tag == "/b" && boldDepth > 0) {
      --boldDepth;
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else if (const std::optional<Color> color = ParseColorTag(tag)) {
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }

  CharacterStyle Style() const { return {boldDepth > 0, colors.empty() ? std::nullopt : std::optional(colors.back())}; }

 private:
  int boldDepth = 0;
  std::vector<Color> colors;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  hb_buffer_t* buffer = hb_buffer_create();
  // An unshaped HarfBuzz buffer holds plain characters, so it can serve as a decoder. The infos
  // belong to the buffer, which is why it is destroyed only after the copy.
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
  unsigned count = 0;
  const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer, &count);
  std::u32string characters(count, U'\0');
  for (unsigned index = 0; index < count; ++index) characters[index] = decoded[index].codepoint;
  hb_buffer_destroy(buffer);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned kLeadBits[] = {0x00, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (const char32_t character : characters) {
    // Counts the bytes after the lead byte. U+20AC passes two of the three limits, so it gets the
    // lead 0xe2 and then 0x82 and 0xac.
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadBits[trailing] | character >> (6 * trailing));
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3f));
  }
  return text;
}

StyledText StyledText::Plain(std::string_view text) {
  StyledText styled{DecodeUtf8(text), {}};
  styled.styles.resize(styled.characters.size());
  return styled;
}

StyledText StyledText::FromMarkup(std::string_view markup) {
  StyledText styled;
  OpenTags tags;
  while (!markup.empty()) {
    const size_t close = markup.starts_with('<') ? markup.find('>') : markup.npos;
    if (close != markup.npos && tags.Apply(markup.substr(1, close - 1))) {
      markup.remove_prefix(close + 1);
      continue;
    }
    // The search starts at 1, so a '<' that opens no tag becomes text and each pass takes at least
    // one byte. In "1 < 2<b>" the runs are "1 " and "< 2", and then the tag is read. A cut at '<'
    // cannot split a UTF-8 character.
    const std::string_view run = markup.substr(0, markup.find('<', 1));
    styled.characters += DecodeUtf8(run);
    // resize fills only the new places, so earlier characters keep their styles.
    styled.styles.resize(styled.characters.size(), tags.Style());
    markup.remove_prefix(run.size());
  }
  return styled;
}

}  // namespace Engine
