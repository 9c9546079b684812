/*
 * Reads and writes the sticker and playset manifests as XML, both through one template that is
 * filled in with the names, the id field and the rule on repeated ids. The shipped manifest comes
 * from the resources, and the user's from a file in the profile's Data folder. Reading forgives,
 * as a damaged document is logged and yields no records, while a failed write or delete throws to
 * the caller.
 */
#include "content/data/manifests.h"

#include "content/data/xml_fields.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/storage/profile.h"

namespace Vantel::Data {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// What the two manifests have in common. `name` is that of the class, the root element and the files.
template <class Record>
struct ManifestForm {
  using Records = std::vector<std::shared_ptr<Record>>;

  FilePath UserPath() const { return Profile::Folder() / "Data" / fmt::format("{}.xml", name); }

  // Nothing is returned for a document that cannot be read, and an empty list for one that reads
  // well but has no records. LoadUser needs that difference to set aside only damaged files.
  std::optional<Records> Parse(const Result<std::string>& document) const {
    try {
      const XmlElement root = XmlFields::ParseDocument(*document, name);
      Records records;
      for (const XmlElement* element : XmlFields::Items(root, list, item)) {
        const auto record = std::make_shared<Record>(Record::FromXml(*element));
        // For stickers one repeated id rejects the whole document, not just the second record.
        // Playsets may repeat an id, and then both records are kept.
        if (idsAreUnique && Find(records, *record.*id)) throw std::invalid_argument(*record.*id + " is listed twice.");
        records.push_back(record);
      }
      return records;
    } catch (const std::exception& error) {
      // A damaged file is an error of the input, not of the app, and the caller goes on without it.
      Log::Error("{}::LoadFromStream - The manifest cannot be read: {}", name, error.what());
      return std::nullopt;
    }
  }

  Records Load(std::string_view document) const { return Parse(std::string(document)).value_or(Records()); }

  Records LoadEmbedded() const {
    const auto resource = Resources().Load<TextAsset>(fmt::format("Data/{}", name));
    return Load(resource ? resource->text : "");
  }

  Records LoadUser() const {
    if (!Files::Exists(UserPath())) {
      Log::Info("{}::LoadUser - User {} not found. Returning empty manifest.", name, spokenName);
      return {};
    }
    if (std::optional<Records> records = Parse(Files::ReadText(UserPath()))) return *records;
    // The damaged file is moved out of the way because the next save writes to the same path. If
    // the move fails, that is only logged, and the app still goes on with no stored records.
    if (const Status moved = Files::SetAside(UserPath()); !moved) Log::Error("{}", moved.Error());
    return {};
  }

  std::string ToDocument(const Records& records) const {
    XmlElement root{name};
    XmlElement& entries = root.Add(list);
    for (const auto& record : records) record->WriteXml(entries.Add(item));
    return root.ToDocument();
  }

  void Save(const Records& records, const FilePath& path) const {
    // The data service relies on this throw to put a record back when its change could not be
    // stored.
    Files::WriteText(path, std::string(kByteOrderMark) + ToDocument(records)).ThrowIfFailed();
  }

  // Gives the first match in list order, so of two playsets with the same id the later one is not
  // found. The result shares ownership with the list.
  std::shared_ptr<Record> Find(const Records& records, std::string_view wanted) const {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return *record.*id == wanted; });
    return found == records.end() ? nullptr : *found;
  }

  // The two constants below fill these members by position, so their order here must match.
  const char *name, *spokenName, *list, *item;
  std::string Record::*id;
  bool idsAreUnique;
};

constexpr ManifestForm<StickerData> kStickers{"StickerManifest", "Sticker Manifest",      "Stickers",
                                              "StickerData",     &StickerData::stickerID, true};
constexpr ManifestForm<PlaysetData> kPlaysets{"PlaysetManifest", "PlaysetManifest",       "Playsets",
                                              "PlaysetData",     &PlaysetData::playsetID, false};

}  // namespace

StickerManifest StickerManifest::LoadEmbedded() { return {kStickers.LoadEmbedded()}; }
StickerManifest StickerManifest::LoadUser() { return {kStickers.LoadUser()}; }
StickerManifest StickerManifest::LoadFromStream(std::string_view document) { return {kStickers.Load(document)}; }
// Removes the file alone. Records already in memory stay, and the next SaveUser writes the file
// anew.
void StickerManifest::DeleteUserData() { Files::Delete(kStickers.UserPath()).ThrowIfFailed(); }
std::string StickerManifest::ToDocument() const { return kStickers.ToDocument(stickers); }
void StickerManifest::Save(const FilePath& path) const { kStickers.Save(stickers, path); }
void StickerManifest::SaveUser() const { Save(kStickers.UserPath()); }

std::shared_ptr<StickerData> StickerManifest::Find(std::string_view stickerID) const {
  return kStickers.Find(stickers, stickerID);
}

PlaysetManifest PlaysetManifest::LoadEmbedded() { return {kPlaysets.LoadEmbedded()}; }
PlaysetManifest PlaysetManifest::LoadUser() { return {kPlaysets.LoadUser()}; }
PlaysetManifest PlaysetManifest::LoadFromStream(std::string_view document) { return {kPlaysets.Load(document)}; }
void PlaysetManifest::DeleteUserData() { Files::Delete(kPlaysets.UserPath()).ThrowIfFailed(); }
std::string PlaysetManifest::ToDocument() const { return kPlaysets.ToDocument(playsets); }
void PlaysetManifest::Save(const FilePath& path) const { kPlaysets.Save(playsets, path); }
void PlaysetManifest::SaveUser() const { Save(kPlaysets.UserPath()); }
std::shared_ptr<PlaysetData> PlaysetManifest::Find(std::string_view ID) const { return kPlaysets.Find(playsets, ID); }

// Takes the record out of memory only; the file keeps it until the next save. The local pointer
// also keeps the record alive to the end, so an ID that is a view of its own playsetID can still
// be logged after the erase.
void PlaysetManifest::RemovePlayset(std::string_view ID) {
  const std::shared_ptr<PlaysetData> record = Find(ID);
  if (!record) return Log::Error("No playset found for ID: {}", ID);
  // Compares pointers and not ids, so another record with the same id stays in the list.
  std::erase(playsets, record);
  Log::Info("Removed playset: {}", ID);
}

}  // namespace Vantel::Data
