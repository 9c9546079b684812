/*
 * Turns one SVG file into sprites, the atlas sheets that they share, separate textures and, if the
 * sheet wants it, a template that arranges the pieces. All of it comes from a single step, so a
 * change to the file makes all of it again. The sprites refer to their sheets by path, which is
 * why both sides take it from AtlasPath.
 */
#include "cutouts/cutout_steps.h"

#include "cutouts/atlas.h"
#include "cutouts/sheet.h"
#include "platform/graphics/sprite.h"

namespace AssetCompiler {
namespace {

std::string PathOf(const Place& file, const Piece& piece) {
  // The piece without an id goes by the file's own path, "a.svg"; one with the id "ear" becomes
  // "a.svg#ear".
  return piece.id.empty() ? file.path : fmt::format("{}#{}", file.path, piece.id);
}

std::string AtlasPath(const Place& file, int sheet) { return fmt::format("{}#_atlas{}", file.path, sheet); }

/// The objects of the pieces that lie directly in the one with that id.
Json::List ObjectsIn(const std::string& parentId, const Vec3& parentPosition, const Sheet& sheet, const Place& file) {
  Json::List objects;
  for (const Piece& piece : sheet.pieces) {
    // Without the first test, a piece with neither id nor parent would be found as its own child,
    // and the recursion would not end.
    if (piece.id.empty() || piece.parentId != parentId || piece.isTexture) continue;
    // Positions in the sheet are absolute, those of objects relative to the parent: a piece at x =
    // 5 in a parent at x = 2 gets 3.
    const Vec3 offset = piece.position - parentPosition;
    Json& object = objects.emplace_back(Json::Members{{"name", piece.id},
                                                      {"position", Json::List{offset.x, offset.y, offset.z}},
                                                      {"children", ObjectsIn(piece.id, piece.position, sheet, file)}});
    // A piece without a picture still becomes an object, as it may hold others.
    if (!piece.picture.IsEmpty()) object.Member("Cutout").Set("sprite", PathOf(file, piece));
  }
  return objects;
}

Json TemplateOf(const Sheet& sheet, const Place& file) {
  return Json::Members{{"name", Path(file.path).filename().string()}, {"children", ObjectsIn("", {}, sheet, file)}};
}

Outputs Compile(ByteView svgText, const Place& file) {
  const Sheet sheet = Sheet::Draw(svgText);
  Outputs outputs;
  const auto add = [&](std::string path, Bytes bytes) {
    outputs.push_back({{std::move(path), file.package}, std::move(bytes)});
  };

  // The two lists run in step, so one index finds a sprite, its picture and its slot in the atlas.
  // They point into the sheet's pieces, which must stay in place until the end.
  std::vector<const Piece*> sprites;
  std::vector<const Picture*> pictures;
  for (const Piece& piece : sheet.pieces) {
    if (piece.picture.IsEmpty()) continue;
    if (piece.isTexture) {
      add(PathOf(file, piece) + ".png", piece.picture.EncodePng());
    } else {
      sprites.push_back(&piece);
      pictures.push_back(&piece.picture);
    }
  }

  const Atlas atlas = Atlas::Pack(pictures);
  for (int index = 0; index < std::ssize(atlas.sheets); ++index) {
    add(AtlasPath(file, index) + ".png", atlas.sheets[index].EncodePng());
  }
  for (std::size_t index = 0; index < sprites.size(); ++index) {
    const Piece& piece = *sprites[index];
    const Atlas::Slot& slot = atlas.slots[index];
    // The slot's corner lies inside the margin, so the rectangle covers the picture's own pixels.
    const SpriteLayout layout{.rect = Rect::Between(slot.corner, slot.corner + piece.picture.Size()),
                              .pivot = piece.pivot,
                              .border = piece.border,
                              .pixelsPerUnit = piece.pixelsPerUnit,
                              .mesh = SpriteMesh::Trace(piece.picture)};
    add(PathOf(file, piece) + ".sprite", Sprite::Encode(AtlasPath(file, slot.sheet), layout));
  }
  if (sheet.wantsTemplate) add(file.path + ".prefab", ToBytes(TemplateOf(sheet, file).Dump()));
  return outputs;
}

}  // namespace

void PlanCutouts(Plan& plan, const Path& svgFile, const Place& place) {
  const Bytes text = ReadFile(svgFile);
  // The step runs after this function has returned, so it holds copies. Its text is the one that
  // was hashed, even if the file changes in the meantime.
  plan.Add({svgFile, Fingerprint().AddCode("cutouts").Add(place.package).Add(place.path).Add(AsText(text)),
            [=] { return Compile(text, place); }});
}

}  // namespace AssetCompiler
