/*
 * Builds the live sticker and playset records at start-up, answers look-ups from them and writes
 * each unlock back to the profile. Start-up merges the shipped records with the stored ones,
 * compares new and unlocked stickers with the painting files on disk, loads the order lists and
 * then saves the result. After that the look-ups hand out shared pointers to the live records, so
 * a change made through one is seen by all holders and goes into the next save. Unlocks pass
 * through ChangeAndStore, which keeps memory and file in step when a write fails.
 */
#include "content/data/data_service.h"

#include "content/data/user_images.h"
#include "core/services/player_pref_keys.h"
#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "platform/storage/preferences.h"

namespace Vantel::Data {
namespace {

// A standard exception thrown in here is caught in LoadLists, so one bad document costs only
// itself.
template <class List>
List LoadDocument(const std::string& path) {
  return List::Parse(Resources().Require<TextAsset>(path)->text);
}

// The pointer leads into the vector itself, so it holds only until that vector changes. It is null
// when no list has the wanted key.
template <class List>
const List* FindList(const std::vector<List>& lists, std::string List::*key, std::string_view wanted) {
  const auto found = std::ranges::find(lists, wanted, key);
  return found == lists.end() ? nullptr : &*found;
}

/// The two messages are given the failure's type as {0} and the path as {1}.
template <class List>
std::vector<List> LoadLists(std::string_view folder, std::string_view manifest, std::string List::*key,
                            std::string_view manifestFailed, std::string_view listFailed) {
  // Runs one load and turns its failure into two log entries, so that the lists after it are still
  // tried. When the manifest itself fails, `files` stays empty and the result is an empty vector.
  const auto attempt = [&](std::string_view name, std::string_view message, auto load) {
    const std::string path = fmt::format("{}{}", folder, name);
    try {
      load(path);
    } catch (const std::exception& error) {
      // The message is a parameter and not a constant, hence the runtime format. It may leave out
      // an argument: "Error loading '{1}'" uses the path alone.
      Log::Error(fmt::runtime(message), ShortTypeName(typeid(error)), path);
      Log::Exception(error);
    }
  };

  FilePathManifest files;
  attempt(manifest, manifestFailed, [&](const std::string& path) { files = LoadDocument<FilePathManifest>(path); });
  std::vector<List> lists;
  for (const std::string& file : files.filePaths) {
    // An entry counts only by its bare name: "lists/animals.json" is reduced to "animals" and put
    // behind `folder`.
    attempt(FilePath(file).stem().string(), listFailed, [&](const std::string& path) {
      List list = LoadDocument<List>(path);
      // The first list with a key wins. A later one is thrown out here, logged by `attempt` and
      // skipped.
      if (FindList(lists, key, list.*key)) throw std::invalid_argument(list.*key + " is listed twice.");
      lists.push_back(std::move(list));
    });
  }
  return lists;
}

/// Changes a record and writes its manifest, or puts the record back as it was and throws when that cannot be written.
/// A manifest is written whole from memory, so a change that outlived a failed write would be shown to the child at
/// once and stored by the next write that succeeds.
template <class Record, class Manifest, class Change>
void ChangeAndStore(Record& record, const Manifest& manifest, Change change) {
  // This is a copy of the values, not of a pointer. The record is shared, so the old values are
  // assigned back into the same object and every holder sees them return.
  const Record old = record;
  change(record);
  try {
    manifest.SaveUser();
  } catch (...) {
    record = old;
    throw;
  }
}

/// A record that the profile's manifest lacks, as when that file was damaged, is unlocked when its page has a painting:
/// the painting was saved before the unlock was stored, and the painting is what the child sees as the sticker.
void KeepPaintingUnlocked(StickerData& record) {
  using namespace DataServiceExtensions;
  const FilePath painting = GetFullUserImagePath(record.stickerID, StickerImageType::UserComposite);
  const std::optional<std::filesystem::file_time_type> painted = Files::LastWriteTime(painting);
  if (!painted) return;
  record.isStickerLocked = false;
  record.isColoringLocked = false;
  // The file clock may count from another epoch than the system clock, so the time is converted
  // first and then measured from time_t zero. A painting written one day after that moment gives
  // 24 hours, which is added to the Unix epoch and turned into local time.
  const auto sincePainted = std::chrono::file_clock::to_sys(*painted) - std::chrono::system_clock::from_time_t(0);
  record.stickerUnlockDate = (DateTime::UnixEpoch() + std::chrono::duration_cast<TimeSpan>(sincePainted)).ToLocal();
  Log::Info("The sticker {} is painted, and so stays unlocked", record.stickerID);
}

/// A sticker is unlocked by its painting, which is written first. One that is unlocked with no picture of its painting
/// at all is left of a first save that did not live to keep its pictures: it would stand white in the book and the
/// playsets, and it is locked again until its page is saved.
void LockUnpainted(StickerData& record) {
  using namespace DataServiceExtensions;
  using enum StickerImageType;
  if (record.isStickerLocked) return;
  // One picture of any of these kinds is enough to keep the unlock. Only a record with none of the
  // four goes on to be locked, and its colouring lock and unlock date stay as they are.
  for (const StickerImageType kind : {UserColor, UserComposite, UserCompositeCustomMirrored, UserUI_512}) {
    if (Files::Exists(GetFullUserImagePath(record.stickerID, kind))) return;
  }
  record.isStickerLocked = true;
  Log::Warning("The sticker {} has no painting, and is locked again", record.stickerID);
}

}  // namespace

// The merges must come before the save, which writes both manifests whole from the merged records.
void VantelDataService::OnInitialize() {
  InitializeStickerManifest();
  InitializePlaysetManifest();
  InitializeStickerOrdertManifest();
  Guarded([this] { SaveUserManifests(); });  // A full disk must not keep the app from starting.
}

void VantelDataService::InitializeStickerManifest() {
  stickerManifest = StickerManifest::LoadUser();
  const StickerManifest builtIn = StickerManifest::LoadEmbedded();
  // A broken installation ships no records. Merging with that would erase the child's progress.
  if (builtIn.stickers.empty()) return;
  for (const auto& shipped : builtIn.stickers) {
    // A record that the child already has takes over what UpdateFrom brings from the shipped one,
    // and only then is its unlock held against the pictures on disk.
    if (const auto live = stickerManifest.Find(shipped->stickerID)) {
      live->UpdateFrom(*shipped);
      LockUnpainted(*live);
    } else {
      stickerManifest.stickers.push_back(shipped);
      // The list has just received this same shared pointer, so the change made here reaches the
      // live record.
      KeepPaintingUnlocked(*shipped);
    }
  }
  // Records that are no longer shipped go last. With A and B stored and B and C shipped, the list
  // ends as B, C: stored records keep their order and new ones follow.
  std::erase_if(stickerManifest.stickers, [&](const auto& live) { return !builtIn.Find(live->stickerID); });
}

// Works the other way round from the stickers: the shipped manifest is the base, and the user's
// data is laid over it. With no shipped playsets the user's own manifest becomes the base, so that
// the save after it does not write an empty list over the stored one.
void VantelDataService::InitializePlaysetManifest() {
  playsetManifest = PlaysetManifest::LoadEmbedded();
  const PlaysetManifest user = PlaysetManifest::LoadUser();
  if (playsetManifest.playsets.empty()) playsetManifest = user;
  for (const auto& live : playsetManifest.playsets) {
    if (const auto stored = user.Find(live->playsetID)) live->UpdateWithUserData(*stored);
  }
}

void VantelDataService::InitializeStickerOrdertManifest() {
  LoadStickerOrderLists();
  unlockOrderLists = LoadUnlockOrderLists();
}

const std::vector<StickerOrder>& VantelDataService::LoadStickerOrderLists() {
  // Emptiness is the mark of "not loaded yet", so a load that yielded nothing is tried again at
  // the next call.
  if (stickerOrderLists.empty()) stickerOrderLists = StaticLoadStickerOrderLists();
  return stickerOrderLists;
}

std::vector<StickerOrder> VantelDataService::StaticLoadStickerOrderLists() {
  return LoadLists(kStickerOrderFolder, kStickerOrderManifest, &StickerOrder::orderID,
                   "VantelDataService::StaticLoadStickerOrderList - An exception of type '{0}' occured loading "
                   "StickerOrderManifest from Resources",
                   "VantelDataService::StaticLoadStickerOrderList - An exception of type '{0}' occured loading "
                   "sticker order list '{1}'.");
}

std::vector<UnlockOrder> VantelDataService::LoadUnlockOrderLists() {
  return LoadLists(kUnlockOrderFolder, kUnlockOrderManifest, &UnlockOrder::ip,
                   "An exception of type '{0}' occured loading UnlockOrderManifest from Resources",
                   "Error loading '{1}'");
}

// The stickers are written first. If that throws, the playsets' file is not touched.
void VantelDataService::SaveUserManifests() const {
  stickerManifest.SaveUser();
  playsetManifest.SaveUser();
}

bool VantelDataService::UnlockSticker(std::string_view stickerID) {
  const auto record = GetStickerData(stickerID);
  if (!record) return false;
  // Both fields change before the single write, so a failure takes back the flag and the date
  // together. Unlocking an unlocked sticker again renews its date.
  ChangeAndStore(*record, stickerManifest, [](StickerData& unlocked) {
    unlocked.isStickerLocked = false;
    unlocked.stickerUnlockDate = DateTime::Now();
  });
  return true;
}

void VantelDataService::LockSticker(std::string_view stickerID) {
  const auto record = GetStickerData(stickerID);
  if (!record || record->isStickerLocked) return;
  record->isStickerLocked = true;
  stickerManifest.SaveUser();
}

void VantelDataService::UnlockColoringPage(std::string_view stickerID) {
  const auto record = GetStickerData(stickerID);
  if (!record) return;
  ChangeAndStore(*record, stickerManifest, [](StickerData& unlocked) { unlocked.isColoringLocked = false; });
}

std::shared_ptr<StickerData> VantelDataService::UnlockNextColoringPageForSticker(std::string_view stickerID) {
  const auto record = GetStickerData(stickerID);
  // The list is looked up here first, so a sticker whose ip has no unlock list passes without the
  // error that UnlockNextColoringPageForIp would log.
  if (record && FindList(unlockOrderLists, &UnlockOrder::ip, record->ip)) UnlockNextColoringPageForIp(record->ip);
  return nullptr;
}

std::shared_ptr<StickerData> VantelDataService::UnlockNextColoringPageForIp(std::string_view ip) {
  const UnlockOrder* order = FindList(unlockOrderLists, &UnlockOrder::ip, ip);
  if (!order) {
    Log::Error("Invalid ip '{}'", ip);
    return nullptr;
  }
  // This loop only reports ids that have no record. It unlocks nothing, and the result is null on
  // every path.
  for (const std::string& id : order->unlockOrderList) {
    if (!GetStickerData(id)) Log::Error("Invalid sticker ID '{}' in unlock list for ip '{}'", id, ip);
  }
  Log::Info("No more stickers to unlock for IP: {}", ip);
  return nullptr;
}

// Looks only at the first locked playset with a count of zero or more; a negative count keeps a
// playset out of this way of unlocking. If the pages do not suffice for that one, later and
// cheaper playsets are not tried. With 7 pages and a price of 5, the playset opens and 2 pages
// carry over to the next call.
void VantelDataService::TryUnlockPlayset() {
  const int count = Preferences::GetInt(PlayerPrefKeys::ColoringPagesSinceUnlockKey);
  const auto next = std::ranges::find_if(playsetManifest.playsets, [](const auto& playset) {
    return playset->isLocked && playset->coloringPagesForUnlock >= 0;
  });
  if (next == playsetManifest.playsets.end() || count < (*next)->coloringPagesForUnlock) return;

  PlaysetData& playset = **next;
  ChangeAndStore(playset, playsetManifest, [](PlaysetData& unlocked) { unlocked.isLocked = false; });
  // The pages are spent only after the unlock is stored. A failed write throws above, and the
  // count stays whole for another try.
  Preferences::SetInt(PlayerPrefKeys::ColoringPagesSinceUnlockKey, count - playset.coloringPagesForUnlock);
  Preferences::SetInt(PlayerPrefKeys::NewPlaysetUnlocked, 1);
  Preferences::Save();
  Log::Info("Unlocked playset: {}", playset.playsetID);
}

std::shared_ptr<PlaysetData> VantelDataService::GetPlaysetData(std::string_view playsetID) const {
  return playsetManifest.Find(playsetID);
}

std::shared_ptr<StickerData> VantelDataService::GetStickerData(std::string_view stickerID) const {
  return stickerManifest.Find(stickerID);
}

StickerList VantelDataService::GetStickerDataForUncoloredPages() const {
  StickerList records = GetOrderedStickerData(StickerDataOrder::ColoringPageUnlockDate);
  std::erase_if(records, [](const auto& record) { return !record->IsStickerLocked(); });
  return records;
}

StickerList VantelDataService::GetStickerDataForFilter(std::string_view filter) const {
  const StickerOrder* order = FindList(stickerOrderLists, &StickerOrder::orderID, filter);
  if (!order) {
    Log::Error("Invalid filter: {}", filter);
    return {};
  }
  StickerList records;
  for (const std::string& id : order->stickers) {
    // The list's order is kept, and an id without a record is passed over silently.
    if (const auto record = GetStickerData(id)) records.push_back(record);
  }
  return records;
}

StickerList VantelDataService::GetOrderedStickerData(StickerDataOrder order) const {
  return Extensions::StickerDataListExtensions::SortStickerData(stickerManifest.stickers, order, /*reverse=*/false);
}

// Splits the id after its last underscore: "cat_03" gives the stem "cat_" and pose 3, and "cat_04"
// is looked up. If that is missing, "cat_01" is taken. Pose 1 does not wrap, since it would find
// itself. An id without an underscore has an empty stem and is parsed whole.
bool VantelDataService::GetNextPoseForSticker(std::string_view stickerID,
                                              std::shared_ptr<StickerData>& stickerData) const {
  const std::string stem(stickerID.substr(0, stickerID.rfind('_') + 1));
  const std::optional<int> pose = ParseNumber<int>(stickerID.substr(stem.size()));

  // Adding 1LL widens the sum to 64 bits, so the largest int does not overflow.
  std::shared_ptr<StickerData> next = pose ? GetStickerData(stem + StringifyNumber(*pose + 1LL)) : nullptr;
  if (!pose) {
    Log::Error("Failed to parse pose number for sticker: [{}]", stickerID);
  } else if (!next && pose != 1) {
    next = GetStickerData(stem + StringifyNumber(1));
    if (!next) Log::Error("VantelDataService - GetNextPoseForSticker - Got somewhere I shouldnt");
  }
  stickerData = next ? next : std::make_shared<StickerData>();
  return next != nullptr;
}

std::vector<std::string> VantelDataService::GetAvailablePlaysets() const {
  std::vector<std::string> ids;
  for (const auto& playset : playsetManifest.playsets) ids.push_back(playset->playsetID);
  return ids;
}

std::vector<std::string> VantelDataService::GetAvailableStickers() const {
  std::vector<std::string> ids;
  for (const auto& sticker : stickerManifest.stickers) ids.push_back(sticker->stickerID);
  return ids;
}

std::vector<std::string> VantelDataService::GetAvailableFilters() const {
  std::vector<std::string> names;
  for (const StickerOrder& order : stickerOrderLists) names.push_back(order.orderID);
  return names;
}

// 9 becomes "09", 10 stays "10" and 100 stays "100", which is the form the pose look-up appends to
// a stem.
std::string VantelDataService::StringifyNumber(std::int64_t number) {
  return fmt::format("{}{}", number > 9 ? "" : "0", number);
}

}  // namespace Vantel::Data
