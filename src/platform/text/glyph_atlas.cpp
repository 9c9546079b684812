/*
 * Packs drawn glyphs into rows on large texture pages and remembers where each one went. Find
 * looks a glyph up by face, glyph, size and spread; on a miss, the face draws it, Reserve picks
 * its place and Store copies the pixels there. All of this shares one atlas, whose pen marks the
 * next free place in the current row.
 */
#include "platform/text/glyph_atlas.h"

#include <map>
#include <tuple>

#include "platform/graphics/texture.h"
#include "platform/text/typeface.h"

inline namespace Engine {
namespace GlyphAtlas {
namespace {

constexpr int kPageSide = 1024;
/// Beyond this many pages the atlas starts afresh, and fills again with what is still shown.
constexpr int kMaxPages = 4;
constexpr int kMargin = 1;
constexpr float kSpreadStepsPerPixel = 4;
// Clear pixels are white too, so linear filtering at a glyph's edge blends only the alpha and does
// not darken the colour.
constexpr Pixel kClearWhite{255, 255, 255, 0};

struct Atlas {
  std::map<std::tuple<const Typeface*, unsigned, int, int>, Entry> entries;
  Shared<Texture> page;
  int pageCount = 0;
  Int2 pen;
  int rowHeight = 0;
};

Atlas atlas;

/// Where on the current page the picture goes, after turning to a new row or page if need be.
Int2 Reserve(Int2 size) {
  size += 2 * kMargin;
  // With the pen at x 1000, a glyph 30 wide needs 32 and would end at 1032, so it starts a new row
  // below the tallest glyph of this one.
  if (atlas.pen.x + size.x > kPageSide) atlas.pen = {0, atlas.pen.y + std::exchange(atlas.rowHeight, 0)};
  if (!atlas.page || atlas.pen.y + size.y > kPageSide) {
    // This forgets the entries along with the pages. A texture lives on while a copied entry still
    // shares it.
    if (atlas.pageCount == kMaxPages) atlas = {};
    const Int2 pageSize = glm::max(size, Int2(kPageSide));
    atlas.page = Texture::Create(Picture(pageSize.x, pageSize.y, kClearWhite), TextureFilter::Linear);
    ++atlas.pageCount;
    atlas.pen = {};
    atlas.rowHeight = 0;
  }
  const Int2 corner = atlas.pen + kMargin;
  atlas.pen.x += size.x;
  atlas.rowHeight = std::max(atlas.rowHeight, size.y);
  return corner;
}

Entry Store(const Typeface::Drawing& drawing) {
  const Int2 size = drawing.picture.Size();
  // Reserve may replace the page, so the page is read only after this call.
  const Int2 corner = Reserve(size);
  if (!drawing.picture.IsEmpty()) atlas.page->Write(drawing.picture, corner);
  const Vec2 pageSize = atlas.page->Size();
  return {atlas.page, Rect::Between(drawing.corner - kMargin, drawing.corner + size + kMargin),
          Rect::Between(Vec2(corner - kMargin) / pageSize, Vec2(corner + size + kMargin) / pageSize)};
}

}  // namespace

const Entry& Find(const Typeface& face, unsigned glyph, int size, float spread) {
  // Spread is rounded to quarter pixels, so near values share a drawing: 0.6 gives 2 steps and is
  // drawn as 0.5.
  const int steps = static_cast<int>(std::lround(spread * kSpreadStepsPerPixel));
  const std::tuple key(&face, glyph, size, steps);
  if (const auto found = atlas.entries.find(key); found != atlas.entries.end()) return found->second;
  // The entry is stored before it is listed, because Store may empty the map on the way.
  Entry entry = Store(face.Draw(glyph, size, static_cast<float>(steps) / kSpreadStepsPerPixel));
  return atlas.entries.emplace(key, std::move(entry)).first->second;
}

}  // namespace GlyphAtlas
}  // namespace Engine
