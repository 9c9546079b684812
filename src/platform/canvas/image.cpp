/*
 * Draws an image, tinted and cut to its fill amount, and answers whether a point hits it. Draw
 * picks one of five ways: tiles, nine slices, the whole sprite at once, a clockwise sector, or a
 * single quad. SpriteArea tells where the whole sprite lies and FilledArea what of the rectangle
 * is left, and Mapped carries a cut over to texture coordinates. IsSolid decides for both Draw and
 * IsOpaque whether the colour covers what is behind it.
 */
#include "platform/canvas/image.h"

#include "platform/graphics/material.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

/// A sprite with this many pixels to its unit has one pixel to a canvas unit.
constexpr float kCanvasPixelsPerUnit = 100;
/// In square units. A smaller middle slice is not worth a batch of its own.
constexpr float kLargeArea = 200 * 200;

/// The part of `to` that corresponds to a part of `from`.
Rect Mapped(const Rect& part, const Rect& from, const Rect& to) {
  // A point a quarter of the way along `from` lands a quarter of the way along `to`.
  const auto map = [&](Vec2 point) { return to.Min() + (point - from.Min()) / from.Size() * to.Size(); };
  return Rect::Between(map(part.Min()), map(part.Max()));
}

Rect UvsOf(const Sprite* sprite) {
  return sprite ? Rect::Between(sprite->Uv({}), sprite->Uv(sprite->PixelSize())) : Rect{0, 0, 1, 1};
}

/// The cell of a three-by-three grid whose outer cells have the widths of a border.
Rect Slice(const Rect& whole, const Vec4& border, int column, int row) {
  // The border holds the widths at the smallest x, smallest y, largest x and largest y, in that
  // order. A width of 100 with 20 and 30 at its sides has lines at 0, 20, 70 and 100, and column 1
  // runs from 20 to 70.
  const Vec2 lines[] = {whole.Min(), whole.Min() + Vec2(border[0], border[1]), whole.Max() - Vec2(border[2], border[3]),
                        whole.Max()};
  return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

/// The colour of a sprite's middle slice, if it has only one.
std::optional<Color> PlainMiddle(const Sprite& sprite) {
  const Picture& picture = sprite.GetTexture()->Pixels();
  const Rect middle = Slice(sprite.Layout().rect, sprite.Layout().border, 1, 1);
  // Rounding the start up and the end down leaves out pixels that lie partly in the border.
  const Int2 min = glm::ceil(middle.Min()), max = middle.Max();
  // In a middle without a whole pixel the loops do not run, and this pixel's colour is the answer.
  const Pixel first = picture.AtClamped(min.x, min.y);
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) {
      if (picture.AtClamped(x, y) != first) return std::nullopt;
    }
  }
  return first.ToColor();
}

/// Scales and moves one rectangle onto another.
Mat4 Onto(const Rect& from, const Rect& to) {
  const Vec2 scale = to.Size() / from.Size();
  // The scale works from the origin, so the move makes up for it: from 10..20 onto 100..150 the
  // scale is 5 and the move 100 - 50 = 50, which takes 20 to 150.
  return Compose({to.Min() - from.Min() * scale, 0}, Quat(), {scale, 1});
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  schema.Field("sprite", &Image::sprite);
  schema.Field("material", &Image::material);
  schema.Field("mode", &Image::mode);
  schema.Field("detailScale", &Image::detailScale);
  schema.Field("fillAmount", &Image::fillAmount);
  schema.Field("fillDirection", &Image::fillDirection);
  schema.Field("alphaHitThreshold", &Image::alphaHitThreshold);
  schema.Field("opaque", &Image::opaque);
}

void Image::SetTexture(Shared<Texture> texture) { sprite = texture ? Sprite::Create(std::move(texture)) : nullptr; }

// A local rectangle 2 units wide gives 200 canvas units.
Vec2 Image::NativeSize() const { return sprite ? sprite->LocalRect().Size() * kCanvasPixelsPerUnit : Vec2(); }

void Image::Draw(Painter& painter, const CanvasStyle& style) const {
  const Color shown = color * style.tint;
  if (shown.a <= 0 || FilledArea().IsEmpty() || fillAmount <= 0) return;
  const Mat4 placement = Placement(style);
  const Material& look = MaterialFor(IsSolid(shown));
  const Rect whole = SpriteArea(), area = whole.Intersection(FilledArea());
  // Tiles are given the style, not the placement, because they also narrow its clip.
  if (sprite && mode == ImageMode::Tile) return DrawTiles(painter, style);
  if (IsSliced()) return DrawSlices(painter, placement, shown);
  // The short way for a sprite that needs no cutting. Cover is left out because its sprite can
  // reach beyond the rectangle, and a material or partial fill goes on to the code below.
  if (sprite && !material && fillAmount >= 1 && mode != ImageMode::Cover) {
    return painter.DrawSprite(*sprite, placement * Onto(sprite->LocalRect(), whole), shown, look);
  }

  painter.Use(look, sprite ? sprite->GetTexture() : nullptr);
  // A full turn is the same as the whole quad, so it needs no triangles.
  if (fillDirection == FillDirection::Clockwise && fillAmount < 1) return DrawSector(painter, placement, shown);
  // Half filled to the right, the area is the left half, and it is given the left half of the
  // texture coordinates, so the picture is cut and not squeezed.
  if (!area.IsEmpty()) DrawQuad(painter, placement, area, Mapped(area, whole, UvsOf(sprite.get())), shown);
}

bool Image::IsOpaque(const CanvasStyle& style) const {
  // Fit may leave bare strips beside the sprite, so it never counts as covering its rectangle.
  return IsSolid(color * style.tint) && fillAmount >= 1 && mode != ImageMode::Fit;
}

bool Image::IsHitAt(Vec2 point) const {
  // Without a sprite or a threshold there is no alpha to compare, and the flag alone decides.
  if (!blocksPointer || alphaHitThreshold <= 0 || !sprite) return blocksPointer;
  const Rect area = SpriteArea();
  // The alpha is looked up by the fraction of the way across the sprite. The bare strips that Fit
  // leaves are outside the area and are not hit.
  return area.Contains(point) && sprite->AlphaAt((point - area.Min()) / area.Size()) >= alphaHitThreshold;
}

Rect Image::SpriteArea() const {
  const Rect frame = Frame().LocalRect();
  const Shared<Texture> texture = !sprite && material ? material->MainTexture() : nullptr;
  const Vec2 shape = texture ? Vec2(texture->Size()) : NativeSize();
  // Without a shape there are no proportions to keep, and the division below would be by zero.
  if (shape == Vec2() || (mode != ImageMode::Fit && mode != ImageMode::Cover)) return frame;
  const Vec2 ratio = frame.Size() / shape;
  // A square of 100 in a frame of 200 by 100 has ratios 2 and 1. Fit takes 1 and gives 100 by 100
  // in the centre; Cover takes 2 and gives 200 by 200, of which 50 sticks out above and below.
  const Vec2 half = shape * (mode == ImageMode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)) / 2.0f;
  return Rect::Between(frame.Center() - half, frame.Center() + half);
}

// A clockwise fill leaves the area whole here, as DrawSector does the cutting.
Rect Image::FilledArea() const {
  Rect area = Frame().LocalRect();
  if (fillDirection == FillDirection::Right) area.width *= Clamp01(fillAmount);
  if (fillDirection == FillDirection::Up) area.height *= Clamp01(fillAmount);
  return area;
}

bool Image::IsSliced() const { return sprite && mode == ImageMode::Stretch && sprite->Layout().border != Vec4(); }
// A sprite counts as solid only through the `opaque` promise, as its pixels are not looked at
// here. An own material rules it out, since its blending is not known to this code.
bool Image::IsSolid(const Color& shown) const { return shown.a >= 1 && !material && (opaque || !sprite); }
const Material& Image::MaterialFor(bool solid) const { return material ? *material : StockMaterial(solid); }

void Image::DrawSlices(Painter& painter, const Mat4& placement, const Color& shown) const {
  const Rect frame = Frame().LocalRect();
  const Vec4 pixels = sprite->Layout().border;
  // Corners keep their shape where the rectangle is too small for them.
  const Vec2 fitting = frame.Size() / glm::max(Vec2(pixels[0] + pixels[2], pixels[1] + pixels[3]), 1.0f);
  // The first value is the number of canvas units to a sprite pixel. Borders of 30 and 30 pixels
  // in a frame 40 wide limit it to 40 / 60, so each becomes 20 and they just meet. One factor for
  // all four sides keeps the corners in proportion.
  const Vec4 border = pixels * std::min({NativeSize().x / sprite->PixelSize().x * detailScale, fitting.x, fitting.y});
  const Rect source = Rect::Between({}, sprite->PixelSize());

  for (const int cell : {0, 1, 2, 3, 5, 6, 7, 8, 4}) {  // The middle comes last, as it may need another batch.
    const int column = cell % 3, row = cell / 3;
    const Rect slice = Slice(frame, border, column, row), area = slice.Intersection(FilledArea());
    if (area.IsEmpty()) continue;

    // Looking through the pixels takes time, so it is left for a middle that has passed these
    // tests: 250 by 200 is large enough, 200 by 200 is not.
    const bool largeMiddle = column == 1 && row == 1 && !material && area.width * area.height > kLargeArea;
    if (const std::optional<Color> plain = largeMiddle ? PlainMiddle(*sprite) : std::nullopt) {
      // A middle of one colour needs no texture, and skips blending too if its alpha and the
      // tint's multiply to 1.
      painter.Use(StockMaterial(plain->a * shown.a >= 1));
      // A fully clear middle, as in a sprite that is just a frame, draws nothing.
      if (plain->a > 0) DrawQuad(painter, placement, area, {}, *plain * shown);
    } else {
      // The same cell is cut from the sprite in pixels, with the unscaled border, and turned into
      // texture coordinates. The fill then cuts it further below.
      const Rect uvs = Mapped(Slice(source, pixels, column, row), source, UvsOf(sprite.get()));
      painter.Use(MaterialFor(/*solid=*/false), sprite->GetTexture());
      DrawQuad(painter, placement, area, Mapped(area, slice, uvs), shown);
    }
  }
}

void Image::DrawTiles(Painter& painter, const CanvasStyle& style) const {
  const Color shown = color * style.tint;
  const Mat4 placement = Placement(style);
  const Rect frame = FilledArea();
  const Bounds box = Bounds{Vec3(frame.Min(), 0), Vec3(frame.Max(), 0)}.Transformed(placement);
  // Tiles are drawn whole, so the clip is what cuts off those that reach past the filled area.
  painter.SetClip(style.clip.Intersection(Rect::Between(box.min, box.max)));
  // At least 1 unit, since a tile of no size would keep the loops below from ending.
  const Vec2 tile = glm::max(NativeSize() * detailScale, 1.0f);
  // Rows go down from the top edge: in a frame from 0 to 250 with tiles of 100 they start at 250,
  // 150 and 50, and the last hangs 50 below the frame.
  for (float top = frame.Max().y; top > frame.y; top -= tile.y) {
    for (float left = frame.x; left < frame.Max().x; left += tile.x) {
      const Mat4 onto = Onto(sprite->LocalRect(), {left, top - tile.y, tile.x, tile.y});
      painter.DrawSprite(*sprite, placement * onto, shown, MaterialFor(IsSolid(shown)));
    }
  }
}

void Image::DrawSector(Painter& painter, const Mat4& placement, const Color& shown) const {
  // Steps of an eighth turn end at the corners and at the middles of the sides, so a triangle's
  // outer edge runs along one side and cuts off no corner.
  constexpr float kEighth = kPi / 4;
  const Rect area = SpriteArea(), uvs = UvsOf(sprite.get());
  const auto vertex = [&](Vec2 fraction) {
    const Vec2 place = placement * Vec4(area.Min() + area.Size() * fraction, 0, 1);
    return Vertex{{place, 0}, uvs.Min() + uvs.Size() * fraction, fraction, shown};
  };
  const auto onEdge = [&](float angle) {
    // Sine for x and cosine for y make angle 0 point up and growing angles turn clockwise.
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger part pushes the point from the circle out to the square: at an eighth
    // turn {0.71, 0.71} becomes {1, 1}, which is the corner at fraction {1, 1}.
    return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  const float end = fillAmount * 2 * kPi;
  // A fill of 0.3 ends at 108 degrees and takes three triangles: to 45, to 90, and a narrower one
  // to 108.
  for (float angle = 0; angle < end; angle += kEighth) {
    const std::array corners{vertex(Vec2(0.5f)), onEdge(angle), onEdge(std::min(angle + kEighth, end))};
    painter.Triangles(corners, std::array<std::uint16_t, 3>{0, 1, 2});
  }
}

}  // namespace Engine
