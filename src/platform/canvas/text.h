#pragma once

#include <string>

#include "platform/canvas/graphic.h"
#include "platform/text/shaped_text.h"

inline namespace Engine {

class Json;
class Reader;

/// A label in Latin or Chinese script. It wraps at its rectangle, and shrinks when it would not fit.
class Text final : public Graphic {
 public:
  static void Describe(Schema<Text>& schema);
  Text();

  /// With its markup, and translated if it has a key.
  const std::string& GetText() const;
  /// Replaces the key too.
  void SetText(std::string value);
  /// Shows a text of the localisation store, in whichever language is current.
  void SetKey(std::string value);

  /// Of the longest line at the full font size, without wrapping.
  float PreferredWidth() const;
  /// At the full font size and the present width.
  float PreferredHeight() const;
  /// The font size after shrinking.
  float ShownFontSize() const;
  /// How far from the start of a text of one line a character begins.
  float OffsetOf(size_t character) const;

  void FitSelf(int axis) override;
  void Draw(Painter& painter, const CanvasStyle& style) const override;

  float fontSize = 44;
  Alignment alignment = Alignment::Center;
  float lineSpacing = 1;
  bool wrap = true;
  bool shrink = true;
  float minFontSize = 20;
  bool markup = true;  // reads `<b>` and `<color=#rrggbb>`
  float outline = 0;   // in canvas units
  Color outlineColor;
  // The rectangle takes the preferred size.
  bool fitWidth = false;
  bool fitHeight = false;

 private:
  /// A key that a file may only name when the store has it.
  struct Key {
    void ReadFrom(const Json& json, Reader& reader);
    std::string name;
  };

  /// The lines, with all that they depend on.
  struct Setting {
    struct Inputs {
      bool operator==(const Inputs&) const = default;
      Vec2 room;
      float fontSize = 0, minFontSize = 0, lineSpacing = 0;
      bool wrap = false;
    } inputs;
    float fontSize = 0;
    std::vector<ShapedText::Line> lines;
  };

  const ShapedText& Shaped() const;
  const Setting& CurrentSetting() const;
  std::vector<ShapedText::Line> LinesAt(float size) const;
  float HeightOf(size_t lineCount, float size) const;
  bool FitsAt(float size) const;
  void DrawGlyphs(Painter& painter, const CanvasStyle& style, bool asOutline) const;

  Key key;
  mutable std::string text;
  mutable std::string language;  // into which the key was translated
  mutable std::optional<ShapedText> shaped;
  mutable bool shapedAsMarkup = false;
  mutable Setting setting;
};

}  // namespace Engine
