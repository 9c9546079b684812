/*
 * Draws a text, given directly or by a translation key, wrapped and shrunk to fit its rectangle.
 * The work runs through caches: GetText refreshes the translation, Shaped the glyphs, and
 * CurrentSetting the font size and line breaks. Each step calls the one before it and redoes its
 * own part only if its inputs changed, so asking in every frame is cheap. Shaped measures are in
 * multiples of the font size, which lets one shaping serve every size.
 */
#include "platform/canvas/text.h"

#include "platform/canvas/canvas.h"
#include "platform/graphics/painter.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"
#include "platform/text/glyph_atlas.h"

inline namespace Engine {
namespace {

constexpr Color kInk{0x2b / 255.0f, 0x21 / 255.0f, 0x40 / 255.0f, 1};
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Larger glyphs are magnified.
constexpr int kMaxGlyphPixels = 256;
// A rectangle sized to the text fits it exactly, and a rounding error could otherwise shrink the
// font.
constexpr float kRoundingSlack = 0.1f;

float Widest(const std::vector<ShapedText::Line>& lines) {
  return lines.empty() ? 0 : std::ranges::max(lines, {}, &ShapedText::Line::width).width;
}

}  // namespace

void Text::Key::ReadFrom(const Json& json, Reader& reader) {
  name = json.IsNull() ? "" : json.AsText();
  if (!name.empty() && !Localisation::HasTerm(name)) Reader::Refuse("there is no text with the key \"{}\"", name);
}

void Text::Describe(Schema<Text>& schema) {
  schema.Field("text", &Text::text);
  schema.Field("key", &Text::key);
  schema.Field("fontSize", &Text::fontSize);
  schema.Field("alignment", &Text::alignment);
  schema.Field("lineSpacing", &Text::lineSpacing);
  schema.Field("wrap", &Text::wrap);
  schema.Field("shrink", &Text::shrink);
  schema.Field("minFontSize", &Text::minFontSize);
  schema.Field("markup", &Text::markup);
  schema.Field("outline", &Text::outline);
  schema.Field("outlineColor", &Text::outlineColor);
  schema.Field("fitWidth", &Text::fitWidth);
  schema.Field("fitHeight", &Text::fitHeight);
}

Text::Text() : outlineColor(kInk) {
  color = kInk;
  blocksPointer = false;
}

const std::string& Text::GetText() const {
  // The exchange returns the old code, while the right side reads the member after it was
  // replaced. A change of language is thus picked up at the next read.
  if (!key.name.empty() && std::exchange(language, Localisation::CurrentCode()) != language) {
    text = Localisation::Translate(key.name);
    shaped.reset();
  }
  return text;
}

void Text::SetText(std::string value) {
  // Without a key, a later change of language leaves this text alone.
  key = {};
  if (std::exchange(text, std::move(value)) != text) shaped.reset();
}

void Text::SetKey(std::string value) {
  // SetText also clears the key, so the new one must be stored after it.
  SetText("");
  key.name = std::move(value);
  language.clear();
}

// Measured at the full font size and without wrapping, whatever the rectangle now is.
float Text::PreferredWidth() const { return Widest(Shaped().Wrap(kUnlimited)) * fontSize; }

float Text::PreferredHeight() const {
  const Setting& now = CurrentSetting();
  // Lines of a shrunk setting break elsewhere, so they are counted again at the full size.
  return HeightOf(now.fontSize == fontSize ? now.lines.size() : LinesAt(fontSize).size(), fontSize);
}

float Text::ShownFontSize() const { return CurrentSetting().fontSize; }
float Text::OffsetOf(size_t character) const { return Shaped().OffsetOf(character) * ShownFontSize(); }

void Text::FitSelf(int axis) {
  if (axis == 0 && fitWidth) SetLength(axis, PreferredWidth());
  if (axis == 1 && fitHeight) SetLength(axis, PreferredHeight());
}

void Text::Draw(Painter& painter, const CanvasStyle& style) const {
  if (outline > 0) DrawGlyphs(painter, style, /*asOutline=*/true);
  DrawGlyphs(painter, style, /*asOutline=*/false);
}

const ShapedText& Text::Shaped() const {
  const std::string& source = GetText();
  if (!shaped || shapedAsMarkup != markup) {
    shaped.emplace(markup ? StyledText::FromMarkup(source) : StyledText::Plain(source));
    shapedAsMarkup = markup;
    // The cached lines index into the old glyphs and can't outlive them.
    setting = {};
  }
  return *shaped;
}

const Text::Setting& Text::CurrentSetting() const {
  // Called for its effect: it drops an outdated setting and makes sure that LinesAt has a shaped
  // text to read.
  Shaped();
  const float smallest = shrink ? std::min(minFontSize, fontSize) : fontSize;
  // A height that follows the text can't limit it.
  const Vec2 room{Frame().Size().x, fitHeight ? kUnlimited : Frame().Size().y};
  const Setting::Inputs inputs{room, fontSize, smallest, lineSpacing, wrap};
  // The inputs are stored before the search, because FitsAt reads the room from them.
  if (std::exchange(setting.inputs, inputs) == inputs) return setting;

  setting.fontSize = fontSize;
  // Goes down in steps of 1 and ends at the smallest size even if that doesn't fit: from 30 with a
  // minimum of 27.5 it tries 30, 29 and 28, then takes 27.5.
  while (setting.fontSize > smallest && !FitsAt(setting.fontSize)) {
    setting.fontSize = std::max(setting.fontSize - 1, smallest);
  }
  setting.lines = LinesAt(setting.fontSize);
  return setting;
}

std::vector<ShapedText::Line> Text::LinesAt(float size) const {
  // A width of 300 at size 20 is 15 in the shaped text's units.
  return shaped->Wrap(wrap ? Frame().Size().x / size : kUnlimited);
}

float Text::HeightOf(size_t lineCount, float size) const {
  // The spacing applies between lines only. Three lines at 1.5 take 1 + 2 * 1.5 = 4 line heights.
  return lineCount == 0 ? 0 : (1 + static_cast<float>(lineCount - 1) * lineSpacing) * ShapedText::kLineHeight * size;
}

bool Text::FitsAt(float size) const {
  const std::vector<ShapedText::Line> lines = LinesAt(size);
  const Vec2 room = setting.inputs.room + kRoundingSlack;
  return HeightOf(lines.size(), size) <= room.y && Widest(lines) * size <= room.x &&
         std::ranges::none_of(lines, &ShapedText::Line::splitsWord);
}

void Text::DrawGlyphs(Painter& painter, const CanvasStyle& style, bool asOutline) const {
  const Setting& now = CurrentSetting();
  const float size = now.fontSize;
  // Glyphs are made at whole pixel sizes and scaled back: size 20 at scale 1.5 gives 30 pixels of
  // 2/3 unit each.
  const int pixels = std::clamp(static_cast<int>(std::lround(size * Canvas::Scale())), 1, kMaxGlyphPixels);
  const float unitsPerPixel = size / static_cast<float>(pixels);
  const Rect frame = Frame().LocalRect();
  const Vec2 before = RoomBefore(alignment);
  float top = frame.Max().y - (frame.height - HeightOf(now.lines.size(), size)) * before.y;

  for (const ShapedText::Line& line : now.lines) {
    const Vec3 start{frame.x + (frame.width - line.width * size) * before.x, top - ShapedText::kAscent * size, 0};
    // Moved on before the clip test, so a skipped line still takes its place.
    top -= ShapedText::kLineHeight * size * lineSpacing;
    Mat4 placement = Placement(style) * Compose(start, Quat(), Vec3(unitsPerPixel));
    placement[3] = glm::round(placement[3]);  // A baseline between two rows of pixels would blur.
    // A generous box in glyph pixels, one font size wider at each side and below the baseline, so
    // strokes that reach out of the line aren't cut off.
    const Bounds inked{Vec3(-pixels), Vec3(line.width + 1, 2, 0) * static_cast<float>(pixels)};
    if (const Bounds box = inked.Transformed(placement); !style.clip.Overlaps(Rect::Between(box.min, box.max)))
      continue;

    float pen = 0;
    for (const ShapedText::Glyph& glyph : std::span(shaped->Glyphs()).subspan(line.begin, line.end - line.begin)) {
      // The pen moves on before the test for blanks, so spaces keep their width.
      const Vec2 origin = (Vec2(std::exchange(pen, pen + glyph.shape.advance), 0) + glyph.shape.offset) * Vec2(pixels);
      // A colour from the markup replaces the text's own, but still fades with its alpha: 0.5 of
      // 0.5 leaves 0.25.
      Color shown = glyph.style.color ? glyph.style.color->WithAlpha(glyph.style.color->a * color.a) : color;
      if (asOutline) shown = outlineColor.WithAlpha(outlineColor.a * shown.a);
      if (glyph.blank || shown.a <= 0) continue;

      const float spread = (glyph.style.bold ? ShapedText::kBoldSpread * size : 0) + (asOutline ? outline : 0);
      // The spread is converted from canvas units to glyph pixels: an outline of 2 at 2/3 unit per
      // pixel is 3.
      const GlyphAtlas::Entry& entry = GlyphAtlas::Find(*glyph.face, glyph.shape.id, pixels, spread / unitsPerPixel);
      painter.Use(StockMaterial(/*solid=*/false), entry.texture);
      DrawQuad(painter, placement, Rect::Between(origin + entry.area.Min(), origin + entry.area.Max()), entry.uvs,
               shown * style.tint);
    }
  }
}

}  // namespace Engine
