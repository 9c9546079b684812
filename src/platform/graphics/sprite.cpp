/*
 * Loads, saves and measures sprites. Decode either wraps a whole picture through Create or unpacks
 * a layout and asks the library for its atlas. Encode writes that layout through the same
 * Transfer, so the two directions cannot drift apart.
 */
#include "platform/graphics/sprite.h"

#include "platform/graphics/packing.h"
#include "platform/graphics/texture.h"

inline namespace Engine {
namespace {

/// The file's layout, for packing and unpacking alike.
void Transfer(auto& archive, auto& atlas, auto& layout) {
  // The order of these fields is the file format; changing it makes existing files unreadable.
  archive(atlas, layout.rect, layout.pivot, layout.border, layout.pixelsPerUnit);
  for (auto* part : {&layout.mesh.detailed, &layout.mesh.plain}) archive(part->corners, part->triangles, part->area);
}

bool IsSound(const SpriteMesh::Part& part) {
  // The indices must form whole triangles and point at existing corners. An empty part passes.
  return part.triangles.size() % 3 == 0 &&
         std::ranges::all_of(part.triangles, [&](size_t index) { return index < part.corners.size(); });
}

}  // namespace

Result<Shared<Sprite>> Sprite::Decode(const AssetFile& file) {
  if (!file.path.ends_with(kExtensions[0])) {
    Result<Shared<Texture>> texture = Texture::Decode(file);
    if (!texture) return Failure{texture.Error()};
    return Create(*texture);
  }

  std::string atlas;
  SpriteLayout layout;
  Unpacker unpacker(file.bytes);
  Transfer(unpacker, atlas, layout);
  // The comparison is negated so that NaN fails too; LocalRect divides by this number.
  if (!unpacker.IsComplete() || !IsSound(layout.mesh.detailed) || !IsSound(layout.mesh.plain) ||
      layout.rect.IsEmpty() || !(layout.pixelsPerUnit > 0)) {
    return Fail("Damaged sprite");
  }
  return std::make_shared<Sprite>(file.library->Require<Texture>(atlas), std::move(layout));
}

Bytes Sprite::Encode(const std::string& atlas, const SpriteLayout& layout) {
  Packer packer;
  Transfer(packer, atlas, layout);
  return packer.bytes;
}

Shared<Sprite> Sprite::Create(Shared<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) return nullptr;
  // The size is read here, before the texture is moved away.
  SpriteLayout layout{.rect = Rect::Between({}, texture->Size()), .pivot = pivot, .pixelsPerUnit = pixelsPerUnit};
  return std::make_shared<Sprite>(std::move(texture), std::move(layout));
}

Sprite::Sprite(Shared<Texture> texture, SpriteLayout layout) : texture(std::move(texture)), layout(std::move(layout)) {
  for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
    // In this body, texture and layout name the parameters, already moved from; PixelSize reads
    // the member.
    whole.corners.push_back({corner * PixelSize()});
  }
  whole.triangles = {0, 1, 2, 0, 2, 3};
}

Rect Sprite::LocalRect() const {
  // A sprite of 200 by 100 pixels at 100 per unit, with its pivot in the middle, reaches from (-1,
  // -0.5) to (1, 0.5).
  const Vec2 size = PixelSize() / layout.pixelsPerUnit;
  return Rect::Between(-layout.pivot * size, (1.0f - layout.pivot) * size);
}

Vec2 Sprite::Uv(Vec2 place) const { return (layout.rect.Min() + place) / Vec2(texture->Size()); }

float Sprite::AlphaAt(Vec2 fraction) const { return texture->Pixels().Sample(Uv(fraction * PixelSize())).a; }

}  // namespace Engine
