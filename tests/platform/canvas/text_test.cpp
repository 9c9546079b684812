/*
 * Checks how text is broken into lines, styled by markup, shrunk to its box and tied to a
 * translation key. Line breaking and markup are tested on plain values, while the tests of shown
 * text build a component from JSON, change it and ask it for its size or content.
 */
#include "platform/canvas/text.h"

#include "canvas_test.h"
#include "platform/storage/localisation.h"

namespace {

using TextTest = CanvasTest;

std::vector<std::string> Wrapped(std::string_view source, float ems) {
  const StyledText styled = StyledText::Plain(source);
  const ShapedText shaped(styled);
  std::vector<std::string> lines;
  for (const ShapedText::Line& line : shaped.Wrap(ems)) {
    lines.push_back(EncodeUtf8(styled.characters.substr(line.begin, line.end - line.begin)));
  }
  return lines;
}

TEST_F(TextTest, BreaksLinesWhereTheScriptAllows) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(Wrapped("one one one", 4), (Lines{"one one ", "one"}));
  // The no-break space holds its two words together, so the line ends at the ordinary space
  // although "one one" would fit.
  EXPECT_EQ(Wrapped("one one\u00a0one", 4), (Lines{"one ", "one\u00a0one"}));
  EXPECT_EQ(Wrapped("a\n\nb", 4), (Lines{"a\n", "\n", "b"}));
  // A fourth character would fit, but then the full stop would begin the next line, so the
  // character before it moves down too.
  EXPECT_EQ(Wrapped("我们画画。好", 4), (Lines{"我们画", "画。好"}));
  // Even with no width a line takes one character, so wrapping moves on and ends.
  EXPECT_EQ(Wrapped("ab", 0), (Lines{"a", "b"}));
}

TEST(MarkupTest, StylesWhatTagsEncloseAndKeepsWhatIsNoTag) {
  // Styles are indexed by character, not byte: é is two bytes but only index 1. A closing tag with
  // nothing open stays as text, and an invalid byte becomes U+FFFD.
  const StyledText text = StyledText::FromMarkup("<color=#F00>a<b>é<color=#0000>c</color></b></color>< <i></b>\xff");
  EXPECT_EQ(text.characters, U"aéc< <i></b>\ufffd");
  EXPECT_EQ(text.styles[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(text.styles[2].color, kClear);
  EXPECT_FALSE(text.styles[3].color);
  EXPECT_TRUE(text.styles[2].bold && !text.styles[0].bold && !text.styles[3].bold);
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordOrOverflow) {
  const auto text = Put<Text>(R"({"size": [200, 130], "Text": {"text": "Yes", "fontSize": 50}})");
  EXPECT_EQ(text->ShownFontSize(), 50);
  text->SetText("Congratulations");
  EXPECT_NEAR(text->PreferredWidth() * text->ShownFontSize() / 50, 196, 4);
  text->SetText("a\nb\nc");
  // Three lines share a height of 130, which leaves about 43 for each, so here the height sets the
  // size and not the width.
  EXPECT_EQ(text->ShownFontSize(), 36);
  text->SetText(std::string(500, 'a'));
  EXPECT_EQ(text->ShownFontSize(), text->minFontSize);
}

TEST_F(TextTest, AKeyFollowsTheLanguageAndMustExist) {
  AddResource("Localisation/Texts.json", R"({"Hello": {"en-US": "Hello!", "zh-CN": "你好"}})");
  const auto text = Put<Text>(R"({"Text": {"key": "Hello", "fitWidth": true}})");
  EXPECT_EQ(text->GetText(), "Hello!");
  Localisation::SetLanguage("zh-CN");
  Frames();
  EXPECT_FLOAT_EQ(text->GetRectTransform()->Size().x, 2 * text->fontSize);

  // Setting a text by hand lets go of the key, so the later change of language leaves it alone.
  text->SetText("Mine");
  Localisation::SetLanguage("en-US");
  EXPECT_EQ(text->GetText(), "Mine");
  EXPECT_THROW(Put(R"({"Text": {"key": "Helo"}})"), std::runtime_error);
}

}  // namespace
