/*
 * Turns the pages that `ReadPages` finds into steps of the plan. `PlanPages` adds one step per
 * page, keyed by its inputs, and when that step runs, `DrawPage` draws the pictures and cuts the
 * mesh from the silhouette. Voice lines are planned separately, one for each language. The record
 * documents are planned last, from the same pages, and name pictures that `DrawPage` makes.
 */
#include "pages/page_steps.h"

#include "pages/catalogue.h"
#include "pages/fill_regions.h"
#include "pages/sticker_mesh.h"
#include "platform/base/strings.h"
#include "records/records.h"
#include "sound/sound_steps.h"

namespace AssetCompiler {
namespace {

/// In units. A prop is small enough for a character to hold or wear.
float FigureSize(const Page& page) { return page.record.type == Vantel::Data::StickerType::Prop ? 0.5f : 1; }

Outputs DrawPage(const Page& page) {
  const PageDrawing& drawing = page.drawing;
  const Vantel::Data::StickerData& record = page.record;
  Outputs outputs;
  const auto add = [&](const std::string& path, const Picture& picture) {
    outputs.push_back({{path + ".png", page.Package()}, picture.EncodePng()});
  };
  // Menus show a page before its package is on the device.
  const auto addTile = [&](const std::string& path, const Picture& picture) {
    add(path, picture);
    // `add` has just put the tile last in `outputs`, so the second copy, without a package, reuses
    // its bytes instead of encoding again.
    if (!record.isFree) outputs.push_back({{path + ".png"}, outputs.back().bytes});
  };

  const Picture lineArt = drawing.LineArt();
  add(record.EmbeddedFillMaskPath(), FillRegions(drawing.Shapes(), lineArt));
  add(record.LineArtPath(), lineArt);
  add(record.EmbeddedColorPath(), drawing.Colored(kPageSize));
  addTile(record.EmbeddedUIPath(), drawing.Blank(kTileSize));
  addTile(record.EmbeddedUIMaskPath(), drawing.Silhouette(kTileSize));
  if (record.hasMirrorMask) add(record.EmbeddedMirrorMaskPath(), drawing.MirrorMask());
  if (page.hasPortrait) {
    outputs.push_back(
        {{"Portraits/" + page.drawingFile.stem().string() + ".png"}, drawing.Portrait(kTileSize).EncodePng()});
  }
  if (page.isDefaultUnlock) {
    add(ReadyTilePath(record), drawing.Colored(kTileSize));
    add(ReadyColorsPath(record), drawing.Colors());
  }
  // The silhouette has the full page size because the mesh's rim and notch widths are in pixels of
  // the page.
  const MeshData mesh = StickerMesh(drawing.Silhouette(kPageSize), FigureSize(page));
  outputs.push_back({{record.meshPath() + ".mesh", page.Package()}, Mesh::Encode(mesh)});
  return outputs;
}

void PlanVoice(Plan& plan, const Page& page) {
  static const std::map<std::string_view, std::string_view> folders = {
      {"en-US", "/Vo/"}, {"zh-CN", "/Vo_cn/"}, {"zh-TW", "/Vo_tw/"}};
  if (page.voice.IsNull()) return;
  for (const auto& [language, folder] : folders) {
    // English keeps its path, while zh-CN turns "a/Vo/b" into "a/Vo_cn/b".
    const Place place{ReplaceAll(page.record.ColoringVOPath(), "/Vo/", folder), page.Package()};
    PlanVoiceLine(plan, page.catalogueFile, language, page.voice[language].AsText(), place);
  }
}

}  // namespace

void PlanPages(Plan& plan) {
  const std::vector<Page> pages = ReadPages(plan.Sources(), plan.GetProblems());
  for (const Page& page : pages) {
    Fingerprint key;
    // The key takes the flags and the size because they change the outputs while the drawing's
    // file stays the same.
    key.AddCode("pages").Add(page.Package()).Add(page.record.meshPath()).Add(page.isDefaultUnlock ? "ready" : "");
    key.Add(page.hasPortrait ? "portrait" : "").Add(std::to_string(FigureSize(page)));
    // The step keeps its own copy of the page, since `pages` ends with this function.
    plan.Add({page.drawingFile, key.AddFile(page.drawingFile), [page] { return DrawPage(page); }});
    PlanVoice(plan, page);
  }
  if (std::filesystem::exists(plan.Sources() / "catalogue.json")) PlanRecords(plan, pages);
}

}  // namespace AssetCompiler
