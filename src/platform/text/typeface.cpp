/*
 * Loads the two fonts and uses HarfBuzz to choose and place glyphs and FreeType to draw them. For
 * picks the font for a character and loads it on first need; Shape then gives glyph numbers with
 * places in ems, and Draw turns such a number into a picture at a pixel size. Both libraries read
 * the same font bytes in place, so a Font keeps the file for as long as it lives.
 */
#include "platform/text/typeface.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "platform/assets/resources.h"
#include "platform/base/log.h"

inline namespace Engine {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct FontFile {
  static constexpr std::array kExtensions{".otf", ".ttc"};
  static Result<Shared<FontFile>> Decode(const AssetFile& file) { return std::make_shared<FontFile>(file.bytes); }

  Bytes bytes;
};

Picture ToPicture(const FT_Bitmap& coverage) {
  Picture picture(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < picture.Height(); ++y) {
    // FreeType's first row is the top one while row 0 of the picture is the bottom one, so with 10
    // rows y 0 reads row 9. Rows are pitch bytes apart, which can be more than the width.
    const std::uint8_t* row = coverage.buffer + (picture.Height() - 1 - y) * coverage.pitch;
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = {255, 255, 255, row[x]};
  }
  return picture;
}

}  // namespace

struct Typeface::Font {
  // The body runs before the members go, so both libraries let go of the font bytes before the
  // file is released. Load may give up with either pointer still null, which both calls accept.
  ~Font() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }

  Shared<FontFile> file;
  FT_Library library = nullptr;
  FT_Face face = nullptr;  // owned by the library
  hb_font_t* shaper = nullptr;
};

Typeface* Typeface::For(char32_t character) {
  static const std::unique_ptr<Typeface> latin = Load("Fonts/Latin.otf");
  // Index 0 means that the font lacks the character. The Chinese font is returned without this
  // test, so a character that neither font has is shaped with it.
  if (latin && FT_Get_Char_Index(latin->font->face, character) != 0) return latin.get();
  // A failed load is remembered as null and not tried again.
  static const std::unique_ptr<Typeface> chinese = Load("Fonts/Chinese.ttc");
  return chinese.get();
}

std::unique_ptr<Typeface> Typeface::Load(std::string_view resource) {
  auto font = std::make_unique<Font>();
  font->file = Resources().Load<FontFile>(resource);
  const ByteView bytes = font->file ? ByteView(font->file->bytes) : ByteView();
  if (bytes.empty() || FT_Init_FreeType(&font->library) != 0 ||
      FT_New_Memory_Face(font->library, bytes.data(), std::ssize(bytes), 0, &font->face) != 0) {
    Log::Error("The font \"{}\" is missing or damaged", resource);
    return nullptr;
  }
  // The blob points at the bytes without a copy. The face holds on to the blob and the shaper to
  // the face, so the two destroy calls below only give up the references taken here. Both
  // libraries open font 0 of the file, so the glyph numbers from Shape are valid in Draw.
  hb_blob_t* blob = hb_blob_create(AsText(bytes).data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  font->shaper = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return std::unique_ptr<Typeface>(new Typeface(std::move(font)));
}

Typeface::Typeface(std::unique_ptr<Font> font) : font(std::move(font)) {}
// This must stand here, where Font is complete, so that the unique_ptr can delete it.
Typeface::~Typeface() = default;

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text, size_t begin, size_t end) const {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  // Each character is tagged with its index in the whole text, not in the run; HarfBuzz hands it
  // back as the cluster.
  for (size_t index = begin; index < end; ++index) hb_buffer_add(buffer, text[index], index);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // This fills in script and language, and leaves the direction set above as it is.
  hb_buffer_guess_segment_properties(buffer);
  // Letters stay apart, for the caret and for those who are learning to read.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(font->shaper, buffer, &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The shaper keeps HarfBuzz's default scale of font units, so an advance of 500 in a font with
  // 1000 units to the em becomes 0.5.
  const float em = font->face->units_per_EM;
  std::vector<Glyph> glyphs;
  for (unsigned index = 0; index < count; ++index) {
    const hb_glyph_position_t& place = places[index];
    glyphs.push_back({infos[index].codepoint, infos[index].cluster, static_cast<float>(place.x_advance) / em,
                      Vec2(place.x_offset, place.y_offset) / em});
  }
  hb_buffer_destroy(buffer);
  return glyphs;
}

Typeface::Drawing Typeface::Draw(unsigned glyph, int size, float spread) const {
  FT_Glyph shape = nullptr;
  // The face is shared by all sizes, so the size is set for each drawing. Embedded bitmaps are
  // refused because only an outline can be stroked.
  if (FT_Set_Pixel_Sizes(font->face, 0, size) != 0 ||
      FT_Load_Glyph(font->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(font->face->glyph, &shape) != 0) {
    return {};
  }
  if (FT_Stroker stroker = nullptr; spread > 0 && FT_Stroker_New(font->library, &stroker) == 0) {
    // The radius is in 64ths, so a spread of 0.5 gives 32. The outer border replaces the glyph,
    // which is then filled as a larger shape. If no stroker can be made, the glyph is drawn
    // without growth.
    FT_Stroker_Set(stroker, std::lround(spread * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
  }
  Drawing drawing;
  // On success the bitmap replaces the outline in shape, so the cast holds only inside this
  // branch; on failure shape is still the old glyph. Either way one FT_Done_Glyph frees it.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    drawing.picture = ToPicture(drawn.bitmap);
    // FreeType gives the top edge, and the corner is the bottom one: top 12 with height 15 gives
    // -3, below the baseline.
    drawing.corner = {drawn.left, drawn.top - drawing.picture.Height()};
  }
  FT_Done_Glyph(shape);
  return drawing;
}

}  // namespace Engine
