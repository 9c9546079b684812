/*
 * Builds the documents that list the pages and playsets, and plans them as resources. Pages arrive
 * already read, while playsets are read here from their own file. `PlanRecords` writes the
 * manifests and default unlocks first, then two lists per category, and last an index for each of
 * the two list folders. The order of the pages carries through to the documents, so it matters to
 * the result.
 */
#include "records/records.h"

#include "build/fields.h"
#include "content/data/manifests.h"
#include "content/data/order_lists.h"
#include "platform/scene/reader.h"

namespace AssetCompiler {
namespace {

using namespace Vantel::Data;

std::string StickerDocument(const std::vector<Page>& pages) {
  StickerManifest manifest;
  for (const Page& page : pages) manifest.stickers.push_back(std::make_shared<StickerData>(page.record));
  return manifest.ToDocument();
}

// Compares with the last category alone, so pages with the same `ip` must stand together: A, B, A
// would make three categories, two of them for A. Playset drawings are left out here, though the
// sticker manifest has them.
std::vector<StickerOrder> CategoriesOf(const std::vector<Page>& pages) {
  std::vector<StickerOrder> categories;
  for (const Page& page : pages) {
    if (page.record.type == StickerType::PlaysetDrawing) continue;
    if (categories.empty() || categories.back().orderID != page.record.ip) categories.push_back({page.record.ip});
    categories.back().stickers.push_back(page.record.stickerID);
  }
  return categories;
}

std::string DefaultUnlocksDocument(const std::vector<Page>& pages) {
  Json::List entries;
  for (const Page& page : pages) {
    // The two ready paths name pictures that `DrawPage` makes only under this same flag.
    if (!page.isDefaultUnlock) continue;
    entries.emplace_back(Json::Members{{"stickerID", page.record.stickerID},
                                       {"uiTexture", ReadyTilePath(page.record)},
                                       {"colorTexture", ReadyColorsPath(page.record)},
                                       {"compositeImage", page.record.EmbeddedColorPath()}});
  }
  return Json(Json::Members{{"type", "ManualStickerUnlocker"}, {"textureDataList", entries}}).Dump();
}

PlaysetData ReadPlayset(const Json& entry) {
  Fields fields(entry);
  PlaysetData record;
  record.playsetID = fields.Required("id").AsText();
  // The id is read first, so that an error in a later field can name the playset.
  Reader::Within(record.playsetID, [&] {
    record.playsetTemplate = fields.Required("template").AsText();
    record.baseTemplate = fields.Text("baseTemplate");
    record.interactableTemplates = fields.Text("interactableTemplates");
    record.playsetUIImage = fields.Required("image").AsText();
    record.musicChannel = fields.Text("music");
    record.isFree = fields.Flag("free");
    record.isLocked = fields.Flag("locked");
    // The fallback is the value the record was created with, so the default stays in
    // `PlaysetData`.
    record.coloringPagesForUnlock = fields.Optional("pagesForUnlock", record.coloringPagesForUnlock).AsInt();
    record.isNew = fields.Flag("new");
    record.HasAddonScene = fields.Flag("addonScene");
    record.StickerScale = fields.Optional("stickerScale", record.StickerScale).AsFloat();
    // Must follow the last read, or fields not yet asked for would be refused too.
    fields.RefuseOthers();
  });
  return record;
}

std::string PlaysetDocument(const Path& file, Problems& problems) {
  PlaysetManifest manifest;
  problems.Guard(file, [&] {
    // A missing file counts as an empty list and still gives a manifest.
    const Json entries = std::filesystem::exists(file) ? ReadJson(file) : Json::List();
    for (const Json& entry : entries.AsList()) {
      auto record = std::make_shared<PlaysetData>(ReadPlayset(entry));
      // A refusal ends the loop, so the manifest keeps only the entries before it.
      if (manifest.ContainsPlayset(record->playsetID)) Refuse("the id \"{}\" is used twice", record->playsetID);
      manifest.playsets.push_back(std::move(record));
    }
  });
  return manifest.ToDocument();
}

}  // namespace

void PlanRecords(Plan& plan, const std::vector<Page>& pages) {
  const auto write = [&](std::string path, const std::string& document) {
    plan.Write(plan.Sources() / "catalogue.json", {std::move(path)}, ToBytes(document));
  };
  write("Data/StickerManifest.xml", StickerDocument(pages));
  write("Data/PlaysetManifest.xml", PlaysetDocument(plan.Sources() / "playsets.json", plan.GetProblems()));
  write("Data/DefaultUnlocks.asset", DefaultUnlocksDocument(pages));

  FilePathManifest lists;
  for (const StickerOrder& category : CategoriesOf(pages)) {
    // The reference holds until the next `emplace_back`, which may move the strings.
    const std::string& fileName = lists.filePaths.emplace_back(category.orderID + ".xml");
    write(std::string(kStickerOrderFolder) + fileName, category.ToDocument());
    write(std::string(kUnlockOrderFolder) + fileName, UnlockOrder{category.orderID, category.stickers}.ToDocument());
  }
  // Both folders hold files of the same names, so one list serves as the index of each.
  write(fmt::format("{}{}.xml", kStickerOrderFolder, kStickerOrderManifest), lists.ToDocument());
  write(fmt::format("{}{}.xml", kUnlockOrderFolder, kUnlockOrderManifest), lists.ToDocument());
}

}  // namespace AssetCompiler
