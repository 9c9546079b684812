/*
 * Reads the catalogues of the worlds and joins each entry to its drawing. CataloguesInOrder
 * settles the order of the worlds, and PageReader then goes through their entries, turns each into
 * a record and loads the SVG. Guards around files, entries and drawings keep the problems apart,
 * so that one bad entry does not stop the others. The drawings met on the way are remembered, and
 * those left over are reported at the end.
 */
#include "pages/catalogue.h"

#include "build/fields.h"
#include "plain/text_steps.h"
#include "platform/base/names.h"
#include "platform/scene/reader.h"

namespace AssetCompiler {
namespace {

using namespace Vantel::Data;

constexpr const char* kCatalogueName = "catalogue.json";

template <class Enum>
Enum Named(const Json& name) {
  const std::optional<Enum> value = ParseEnum<Enum>(name.AsText());
  if (!value) Refuse("\"{}\" is no {}", name.AsText(), ShortTypeName(typeid(Enum)));
  return *value;
}

StickerData ReadRecord(Fields& entry, const std::string& world) {
  const std::string& name = entry.Required("name").AsText();
  // The name becomes the last part of a dotted id and also a file name. With the world Farm, Cow
  // gives Farm.Pack1.Stickers.Cow, while a playset Barn gives Barn.PlaysetDrawings.Cow.
  if (name.find_first_of("./") != std::string::npos) Refuse("a name is one part of an id, so it has no dot or slash");
  const std::string playset = entry.Text("playset");
  StickerData record;
  if (playset.empty()) {
    record.stickerID = fmt::format("{}.Pack1.Stickers.{}", world, name);
    record.type = Named<StickerType>(entry.Optional("type", "Sticker"));
    record.ip = world;
  } else {
    record.stickerID = fmt::format("{}.PlaysetDrawings.{}", playset, name);
    record.type = StickerType::PlaysetDrawing;
    record.ip = playset;
  }
  record.facing = Named<StickerFacing>(entry.Required("facing"));
  record.isFree = entry.Flag("free");
  record.isColoringPageNewlyUnlocked = entry.Flag("new");
  if (record.facing == StickerFacing::Invalid) Refuse("a page faces \"Left\" or \"Right\"");
  if (record.type == StickerType::Prop && !record.isFree) Refuse("a prop must be free");
  return record;
}

/// Those that the top catalogue lists, then the others by name.
std::vector<Path> CataloguesInOrder(const Path& sources, Problems& problems) {
  std::vector<Path> catalogues = FilesUnder(sources / "pages", kCatalogueName);
  const Path top = sources / kCatalogueName;
  problems.Guard(top, [&] {
    const Json listed = std::filesystem::exists(top) ? ReadJson(top)["categories"] : Json();
    auto next = catalogues.begin();
    for (const Json& world : listed.IsNull() ? Json::List() : listed.AsList()) {
      // The catalogues before next are already placed, so a category that stands twice is not
      // found again. The rotation moves the found one forward and keeps the rest in order: picking
      // C from A, B, C gives C, A, B. A refusal halfway loses no catalogue.
      const auto found = std::find(next, catalogues.end(), sources / "pages" / world.AsText() / kCatalogueName);
      if (found == catalogues.end()) Refuse("the category \"{}\" has no pages, or stands twice", world.AsText());
      std::rotate(next++, found, found + 1);
    }
  });
  return catalogues;
}

class PageReader final {
 public:
  explicit PageReader(Problems& problems) : problems(problems) {}

  void ReadCatalogue(const Path& file) {
    const Json catalogue = ReadJson(file);
    Fields fields(catalogue);
    const std::string& world = fields.Required("world").AsText();
    if (world != file.parent_path().filename()) Refuse("the world \"{}\" should be named like its folder", world);
    const Json::List& entries = fields.Required("pages").AsList();
    fields.RefuseOthers();

    for (const Json& entry : entries) {
      problems.Guard(file, [&] {
        // The name is read ahead of the rest, because both the context for messages and the
        // drawing's path need it.
        const std::string name = Fields(entry).Required("name").AsText();
        Reader::Within(name, [&] { ReadPage(entry, world, file, file.parent_path() / (name + ".svg")); });
      });
    }
  }

  void ReportUnlisted(const Path& folder) const {
    for (const Path& drawing : FilesUnder(folder, ".svg")) {
      if (!listed.contains(drawing)) problems.Add(drawing, "no catalogue lists it");
    }
  }

  std::vector<Page> pages;

 private:
  void ReadPage(const Json& entry, const std::string& world, const Path& catalogueFile, const Path& drawingFile) {
    // Comes before anything that can refuse the entry, so that a drawing with a faulty entry is
    // not also reported as unlisted. The duplicate is refused only later, when the id for the
    // message is known.
    const bool isNew = listed.insert(drawingFile).second;
    Fields fields(entry);
    StickerData record = ReadRecord(fields, world);
    if (!isNew) Refuse("the id \"{}\" is used twice", record.stickerID);
    const bool isDefaultUnlock = fields.Flag("unlocked");
    const bool hasPortrait = fields.Flag("portrait");
    // A drawing for a playset is opened from there, without a word.
    const Json voice = record.type == StickerType::PlaysetDrawing ? Json() : fields.Required("voice");
    if (!voice.IsNull()) RequireAllLanguages(voice, "the voice line");
    fields.RefuseOthers();

    // From here on problems are blamed on the drawing instead of the catalogue. The page is added
    // as the last act, so a refusal leaves it out.
    problems.Guard(drawingFile, [&] {
      PageDrawing drawing(ReadFile(drawingFile));
      record.hasMirrorMask = drawing.HasMirrorMask();
      if (isDefaultUnlock && (!record.isFree || record.hasMirrorMask)) {
        Refuse("a page that starts unlocked must be free, and have no unmirrored part");
      }
      pages.push_back({catalogueFile, drawingFile, std::move(drawing), record, isDefaultUnlock, hasPortrait, voice});
    });
  }

  Problems& problems;
  std::set<Path> listed;
};

}  // namespace

std::vector<Page> ReadPages(const Path& sources, Problems& problems) {
  PageReader reader(problems);
  for (const Path& file : CataloguesInOrder(sources, problems)) {
    problems.Guard(file, [&] { reader.ReadCatalogue(file); });
  }
  // Must wait until all catalogues are read, since each of them adds to the set of listed
  // drawings.
  reader.ReportUnlisted(sources / "pages");
  return std::move(reader.pages);
}

}  // namespace AssetCompiler
