/*
 * Keeps the table of known packages, with the state of each, and answers questions about it. The
 * table is first read from disk, then refreshed from the server at intervals;
 * `ValidateDownloadedDB` merges what arrives, and the table is saved again on a merge, a pause and
 * a quit. Until a table has been read, lookups find nothing and lists are empty. Queries by name
 * go through `FindRecord`, and those over the whole table through `Records`.
 */
#include "content/packages/asset_bundle_manager.h"

#include "content/packages/asset_bundle.h"
#include "content/packages/download_steps.h"
#include "content/packages/utility.h"

namespace AssetBundles {
namespace {

FilePath SavedTablePath() {
  return Utility::GetLocalFolderPathSaveAssetBundle() / Utility::AssetBundlesVersionFileName;
}

Status SaveTable(const AssetBundleTargetDataBase& table) {
  // Enciphered under the same settings with which `LoadAssetBundleTargetDatabase` deciphers, since
  // the saved table and the server's are read by the same function.
  return Files::Write(SavedTablePath(), PackageCipher::FromSettings().Encipher(table.Pack()));
}

}  // namespace

void AssetBundleManager::Log(LogType type, const std::string& text) {
  // Errors are logged in whatever mode; warnings and the rest need `LogMode::All`.
  if (type == LogType::Error) {
    Log::Error("[Asset Bundle Manager] {}", text);
  } else if (logMode == LogMode::All && type == LogType::Warning) {
    Log::Warning("[Asset Manager] {}", text);
  } else if (logMode == LogMode::All) {
    Log::Info("[Asset Bundle Manager] {}", text);
  }
}

void AssetBundleManager::OnCreated() { Device::KeepScreenAwake(); }

void AssetBundleManager::OnApplicationPause(bool paused) {
  // On a phone, a paused app can be ended without a call to quit, so this may be the last chance
  // to save.
  if (paused) SaveOrLog();
}

void AssetBundleManager::OnApplicationQuit() {
  // Both are cleared before the save, so that the table is written as they leave it.
  ClearCurrentRequest();
  ClearDownloadQueue();
  SaveOrLog();
}

Task AssetBundleManager::AcquireAssetBundleVersionDB() {
  // With a table in place, a further call ends here and starts no second refresh loop.
  if (_assetBundleVersionDB) co_return;
  ReadLocalTable();
  // Never ends by itself, so whoever starts this task must not wait for its completion.
  for (;;) {
    if (IsContentReachable()) co_await RefreshFromServer();
    // Also waited when the content was out of reach, so a lost connection is tried again on the
    // next turn.
    co_await Seconds(kRefreshPeriod);
  }
}

void AssetBundleManager::ReadLocalTable() {
  const auto read = [this](const FilePath& file) {
    Result<Bytes> data = Files::Read(file);
    auto table = data ? LoadAssetBundleTargetDatabase(std::move(*data)) : Failure{data.Error()};
    if (table) {
      // Set only on success. An unusable saved table thus leaves it empty, and the embedded one is
      // read instead.
      _assetBundleVersionDB = std::move(*table);
    } else {
      Log(LogType::Error, fmt::format("The version table {} cannot be used. {}", file.string(), table.Error()));
    }
  };
  // The saved table goes first because it knows what was already downloaded.
  if (Files::Exists(SavedTablePath())) read(SavedTablePath());
  if (!_assetBundleVersionDB) read(Utility::GetEmbeddedAssetBundleTargetDBPath());
}

Task AssetBundleManager::RefreshFromServer() {
  // A server that never answers must not hold up the next turn.
  const RequestOptions options{.timeout = kRefreshPeriod, .largestBody = kLargestVersionTableBytes};
  const WebRequest request =
      WebRequest::Get(Utility::GetAssetBundleServerURL(false) + Utility::AssetBundlesVersionFileName, options);
  co_await request;

  if (request.IsNetworkError()) {
    // Being offline is ordinary, so this is no error, unlike an answer from the server that
    // reports one.
    Log::Info(": Error: {}", request.Error());
  } else if (request.IsHttpError()) {
    Log(LogType::Error, "Failed to download asset bundle version DB! + :" + request.Address());
  } else {
    const Result<AssetBundleTargetDataBase> table = LoadAssetBundleTargetDatabase(request.Body());
    // Brings a table that cannot be unpacked and a merge that fails into one status, and so to one
    // log line.
    const Status merged = table ? ValidateDownloadedDB(*table) : Failure{table.Error()};
    if (!merged) Log(LogType::Error, "The server's version table was not taken. " + merged.Error());
  }
}

Result<AssetBundleTargetDataBase> AssetBundleManager::LoadAssetBundleTargetDatabase(Bytes data) {
  const Result<Bytes> plain = PackageCipher::FromSettings().Decipher(std::move(data));
  if (!plain) return Failure{plain.Error()};
  Result<AssetBundleTargetDataBase> table = AssetBundleTargetDataBase::Unpack(*plain);
  if (!table) return table;
  for (const Record& info : table->lstAssetBundleInfo) {
    // No download is running for a table that has just been read, so a record left in these states
    // would wait for an end that never comes.
    if (info->state == AssetBundleState::DownloadPending || info->state == AssetBundleState::Downloading) info->Reset();
  }
  return table;
}

Status AssetBundleManager::ValidateDownloadedDB(const AssetBundleTargetDataBase& newDataBase) {
  // The merge is tried on a copy, so that no file is deleted before the disk knows of it.
  AssetBundleTargetDataBase merged = _assetBundleVersionDB.value_or(newDataBase).Clone();
  merged.Merge(newDataBase);
  // On failure the live table is still untouched, and the next refresh can try again.
  if (Status saved = SaveTable(merged); !saved) return saved;

  if (!_assetBundleVersionDB) _assetBundleVersionDB = std::move(merged);
  // The live table is merged in place and not swapped for the copy: a running download holds one
  // of its records, and notices by the raised version that its bytes may be old.
  for (const Record& obsolete : _assetBundleVersionDB->Merge(newDataBase)) {
    if (const Status deleted = Files::Delete(LocalPathOf(*obsolete)); !deleted) {
      Log(LogType::Error, deleted.Error());
      obsolete->Reset();
    }
  }
  return {};
}

Status AssetBundleManager::SaveVersionDataBase() const {
  // Without a table there is nothing to save, which counts as success.
  return _assetBundleVersionDB ? SaveTable(*_assetBundleVersionDB) : Status();
}

void AssetBundleManager::SaveOrLog() const {
  if (const Status saved = SaveVersionDataBase(); !saved) Log(LogType::Error, saved.Error());
}

AssetBundleState AssetBundleManager::GetAssetBundleState(std::string_view assetBundleName) {
  const Record info = FindRecord(assetBundleName);
  if (!info) return AssetBundleState::Invalid;
  // The check comes first because it may reset the record; `info->state` is then read after that.
  return IsAssetBundleAvailable(*info) ? AssetBundleState::Available : info->state;
}

bool AssetBundleManager::IsAssetBundleAvailable(std::string_view assetBundleName) {
  return GetAssetBundleState(assetBundleName) == AssetBundleState::Available;
}

bool AssetBundleManager::IsAssetBundleAvailable(AssetBundleInfo& info) {
  // A file can vanish from the disk while the table still lists it. Asking is what corrects the
  // record, so this query can change the table. Records in other states cost no disk access.
  if (info.state == AssetBundleState::Available && !Files::Exists(LocalPathOf(info))) info.Reset();
  return info.state == AssetBundleState::Available;
}

std::int64_t AssetBundleManager::GetSizeOfAssetBundleBytes(std::string_view assetBundleName) const {
  const Record info = FindRecord(assetBundleName);
  // An unknown name gives 0, the same as a record whose size is 0.
  return info ? info->size : 0;
}

std::int64_t AssetBundleManager::GetTotalAssetBundleSizeBytes() const {
  std::int64_t total = 0;
  for (const Record& info : Records()) total += info->size;
  return total;
}

int AssetBundleManager::GetNumAssetBundles() const { return static_cast<int>(Records().size()); }

std::string AssetBundleManager::GetAssetBundleName(int index) const {
  // An index out of range, or a missing table, gives an empty name.
  return index >= 0 && index < GetNumAssetBundles() ? Records()[index]->assetBundleName : std::string();
}

void AssetBundleManager::PrintAssetBundleDB() const {
  for (const Record& info : Records()) {
    Log(LogType::Info, fmt::format("[{}] - [{}]", info->assetBundleName, EnumName(info->state)));
  }
}

FilePath AssetBundleManager::LocalPathOf(const AssetBundleInfo& info) {
  return Utility::GetLocalFolderPathSaveAssetBundle() / info.FileName();
}

std::string AssetBundleManager::UnknownPackageMessage(std::string_view assetBundleName) {
  return fmt::format("AssetBundle [{}] not found in asset bundle database", assetBundleName);
}

AssetBundleManager::Record AssetBundleManager::FindRecord(std::string_view assetBundleName) const {
  return _assetBundleVersionDB ? _assetBundleVersionDB->GetAssetBundleInfo(assetBundleName) : nullptr;
}

std::span<const AssetBundleManager::Record> AssetBundleManager::Records() const {
  // A view of the table's own list, not a copy: it must not be kept across a merge, which may
  // change that list.
  return _assetBundleVersionDB ? _assetBundleVersionDB->lstAssetBundleInfo : std::span<const Record>();
}

}  // namespace AssetBundles
