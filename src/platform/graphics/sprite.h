#pragma once

#include <array>
#include <string>

#include "platform/assets/resources.h"
#include "platform/graphics/sprite_mesh.h"
#include "platform/math/geometry.h"

inline namespace Engine {

class Texture;

struct SpriteLayout {
  Rect rect;                  // in the texture's pixels
  Vec2 pivot{0.5f, 0.5f};     // in fractions of the rectangle
  Vec4 border;                // left, bottom, right, top: the pixels that a nine-slice image does not stretch
  float pixelsPerUnit = 100;  // of the world or of the canvas
  SpriteMesh mesh;            // when empty, the whole rectangle is drawn
};

/// A rectangle of a texture, with a pivot: a cut-out in an atlas, or a whole PNG or JPEG.
class Sprite final {
 public:
  static constexpr std::array kExtensions{".sprite", ".png", ".jpg"};
  static Result<Shared<Sprite>> Decode(const AssetFile& file);
  /// The bytes of a ".sprite" file. The atlas is the resource path of a PNG that lies in the same package.
  static Bytes Encode(const std::string& atlas, const SpriteLayout& layout);

  /// The whole of a texture.
  static Shared<Sprite> Create(Shared<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  Sprite(Shared<Texture> texture, SpriteLayout layout);

  const Shared<Texture>& GetTexture() const { return texture; }
  const SpriteLayout& Layout() const { return layout; }
  Vec2 PixelSize() const { return layout.rect.Size(); }
  /// In units, with the pivot at the origin.
  Rect LocalRect() const;
  /// The texture coordinates of a place given in pixels from the sprite's bottom left.
  Vec2 Uv(Vec2 place) const;
  const SpriteMesh::Part& WholeRectangle() const { return whole; }
  /// Of a place given in fractions of the rectangle. The first call for a texture may read it back.
  float AlphaAt(Vec2 fraction) const;

 private:
  Shared<Texture> texture;
  SpriteLayout layout;
  SpriteMesh::Part whole;
};

}  // namespace Engine
