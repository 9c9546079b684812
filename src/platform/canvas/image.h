#pragma once

#include "platform/canvas/graphic.h"

inline namespace Engine {

class Sprite;
class Texture;

enum class ImageMode {
  Stretch,  // in nine slices, when the sprite has a border
  Fit,      // as large as fits, in the sprite's proportions
  Cover,    // fills the rectangle in the sprite's proportions, and loses what sticks out
  Tile,     // repeats from the top left
};

/// The way in which an image grows with its fill amount. Clockwise starts at the top.
enum class FillDirection { Right, Up, Clockwise };

/// A sprite, tinted by the colour. Without a sprite it shows its material's main texture, or else the plain colour.
class Image final : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  /// Shows the whole of a texture; none removes the sprite.
  void SetTexture(Shared<Texture> texture);
  /// The size for which the sprite was drawn, in canvas units. Zero without one.
  Vec2 NativeSize() const;

  void Draw(Painter& painter, const CanvasStyle& style) const override;
  bool IsOpaque(const CanvasStyle& style) const override;
  bool IsHitAt(Vec2 point) const override;

  Shared<Sprite> sprite;
  Shared<Material> material;  // none for plain blending
  ImageMode mode = ImageMode::Stretch;
  float detailScale = 1;  // of borders and tiles
  float fillAmount = 1;   // 0..1
  FillDirection fillDirection = FillDirection::Right;
  /// Presses go through where the sprite's alpha is lower.
  float alphaHitThreshold = 0;
  /// A promise that the sprite has no see-through pixel. It is then drawn quicker, and what it hides is not drawn.
  bool opaque = false;

 private:
  /// Where the whole sprite lies, in the object's own space.
  Rect SpriteArea() const;
  /// What of the rectangle the fill amount leaves.
  Rect FilledArea() const;
  bool IsSliced() const;
  bool IsSolid(const Color& shown) const;
  const Material& MaterialFor(bool solid) const;
  void DrawSlices(Painter& painter, const Mat4& placement, const Color& shown) const;
  void DrawTiles(Painter& painter, const CanvasStyle& style) const;
  void DrawSector(Painter& painter, const Mat4& placement, const Color& shown) const;
};

}  // namespace Engine
