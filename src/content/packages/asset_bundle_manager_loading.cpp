/*
 * Opens package files and loads assets and scenes from them. Opened packages are kept in
 * `loadedBundles` under their lower-case names; both the direct and the background route look
 * there first and pass a newly opened package to Adopt, which keeps it or turns to Discard to
 * delete the file and reset the record. Scenes take a route of their own: they open the file
 * without the cache, and when that fails, the package is downloaded and tried once more.
 */
#include "content/packages/asset_bundle.h"
#include "content/packages/asset_bundle_download_operation.h"
#include "content/packages/asset_bundle_manager.h"
#include "content/packages/utility.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"

namespace AssetBundles {
namespace {

// The map compares keys exactly, so lookups need this form: "Town" and "town" then share one
// entry.
std::string KeyOf(const AssetBundleInfo& info) { return ToLower(info.assetBundleName); }

std::string MissingFileMessage(const AssetBundleInfo& info, const FilePath& file) {
  return fmt::format("Asset {} Not found in local path {}", info.assetBundleName, file.string());
}

using Opened = Result<Shared<AssetBundle>>;

/// The record is copied, because a merge may change it meanwhile.
Future<Opened> OpenOnWorker(FilePath file, AssetBundleInfo info) {
  // The cipher is built in the capture list, so the settings are read on the calling thread and
  // the worker gets copies only.
  return RunInBackground(
      [file, info, cipher = PackageCipher::FromSettings()] { return AssetBundle::Open(file, cipher, info); });
}

}  // namespace

struct AssetBundleManager::SceneRequest {
  /// A scene that arrived after its caller had gone would land in whatever is shown by then.
  bool IsAbandoned() const { return hadListener && !onComplete; }

  Record info;
  LoadMode mode;
  LoadFinished onComplete;
  // Members are initialised in the order declared, so this sees the callback as it was given. It
  // tells a request that never had a listener from one whose listener has gone.
  bool hadListener = static_cast<bool>(onComplete);
  std::optional<std::string> failure;  // of the last extraction
};

Shared<AssetBundle> AssetBundleManager::LoadAssetBundle(std::string_view assetBundleName) {
  if (!_assetBundleVersionDB) return nullptr;
  const std::string name = ToLower(assetBundleName);
  if (Shared<AssetBundle> loaded = GetBundleFromCache(name)) return loaded;
  const Result<Record> info = RecordToLoad(name);
  if (info) return LoadAssetBundle(**info);
  Log(LogType::Error, info.Error());
  return nullptr;
}

Shared<AssetBundle> AssetBundleManager::LoadAssetBundle(AssetBundleInfo& bundleInfo) {
  if (Shared<AssetBundle> loaded = GetBundleFromCache(KeyOf(bundleInfo))) return loaded;
  const FilePath file = LocalPathOf(bundleInfo);
  if (!Files::Exists(file)) {
    Log(LogType::Error, MissingFileMessage(bundleInfo, file));
    return nullptr;
  }
  Shared<AssetBundle> bundle = Adopt(bundleInfo, AssetBundle::Open(file, PackageCipher::FromSettings(), bundleInfo));
  if (!bundle) {
    Log(LogType::Error,
        fmt::format("Failed to load bundle {} in local path {}", bundleInfo.assetBundleName, file.string()));
  }
  return bundle;
}

Shared<AssetBundle> AssetBundleManager::GetBundleFromCache(std::string_view assetBundleName) const {
  const auto found = loadedBundles.find(assetBundleName);
  return found == loadedBundles.end() ? nullptr : found->second;
}

// Every failure ends in an empty asset; an empty package name or a request without a matching path
// logs nothing here.
AnyAsset AssetBundleManager::LoadAsset(const AssetRequest& request) {
  if (request.assetBundleName.empty()) return {};
  const Result<Record> info = RecordToLoad(request.assetBundleName);
  const Shared<AssetBundle> bundle = info ? LoadAssetBundle(**info) : nullptr;
  if (!bundle) {
    Log(LogType::Error,
        info ? fmt::format("Bundle {} not found in local path", request.assetBundleName) : info.Error());
    return {};
  }

  const std::optional<std::string> path = bundle->ChoosePath(request);
  if (!path) return {};
  Log(LogType::Info, fmt::format("Asset [{}] loaded from bundle [{}]", *path, (*info)->assetBundleName));
  return request.load(*bundle->Library(), *path);
}

Task AssetBundleManager::LoadAssetAsync(AssetRequest request, Delegate<const AnyAsset&> onComplete, LoadFailed onFail) {
  const std::string& name = request.assetBundleName;
  if (name.empty()) co_return onFail("AssetBundlePath was empty!");
  const Result<Record> found = RecordToLoad(name);
  if (!found) co_return onFail(found.Error());
  const Record& info = *found;

  // The task returns no value, so the cache lookup below tells whether the package opened.
  co_await OpenInBackground(info, nullptr);
  const Shared<AssetBundle> bundle = GetBundleFromCache(KeyOf(*info));
  if (!bundle) co_return onFail("Failed to load asset bundle: " + name);
  const std::optional<std::string> path = bundle->ChoosePath(request);
  if (!path) co_return onFail(fmt::format("Could not find asset [{}] in bundle [{}]", request.assetPath, name));

  const Future<AnyAsset> loading = request.LoadInBackground(bundle->Library(), *path);
  if (const AnyAsset& asset = co_await loading; asset.has_value()) co_return onComplete(asset);
  onFail(fmt::format("Failed to load asset: {} from bundle: {}", request.assetPath, info->assetBundleName));
}

void AssetBundleManager::LoadAssetBundleAsync(const std::string& assetBundleName, LoadFinished onComplete) {
  const Record info = FindRecord(assetBundleName);
  if (!info) return onComplete(false, UnknownPackageMessage(assetBundleName));
  StartTask(OpenInBackground(info, std::move(onComplete)));
}

// The record is held by a shared pointer, so it outlives the wait even if the table drops it. A
// missing file is only reported; the record keeps its state here.
Task AssetBundleManager::OpenInBackground(Record info, LoadFinished onComplete) {
  if (!GetBundleFromCache(KeyOf(*info))) {
    const FilePath file = LocalPathOf(*info);
    if (!Files::Exists(file)) co_return onComplete(false, MissingFileMessage(*info, file));
    const Future<Opened> opening = OpenOnWorker(file, *info);
    const Opened& opened = co_await opening;
    if (!Adopt(*info, opened)) co_return onComplete(false, "Failed to load the asset bundle: " + info->assetBundleName);
  }
  onComplete(true, "success");
}

void AssetBundleManager::LoadSceneAsync(const std::string& assetBundleName, LoadMode loadSceneMode,
                                        LoadFinished onComplete) {
  const Record info = FindRecord(assetBundleName);
  if (!info) return onComplete(false, UnknownPackageMessage(assetBundleName));
  StartTask(LoadScene({info, loadSceneMode, std::move(onComplete)}));
}

// Tries the file on disk, then at most one download and a second try. A missing file is reported
// at once, but a failed first extraction is only logged, and the caller hears how the second round
// ends. With a damaged file, Discard deletes it, the download replaces it, and the caller gets a
// single report.
Task AssetBundleManager::LoadScene(SceneRequest request) {
  const auto fail = [&](const std::string& message) {
    Log(LogType::Error, message);
    request.onComplete(false, message);
  };
  if (Files::Exists(LocalPathOf(*request.info))) {
    co_await ExtractSceneNameAndLoadSceneFromAssetBundle(request);
    // Also empty when the caller has gone, so an abandoned request is not downloaded.
    if (!request.failure) co_return;
  } else {
    fail(fmt::format("Scene {} Not found", request.info->assetBundleName));
  }

  bool isDownloaded = false;
  Task download = DownloadFile(
      /*saveDownloadedFileToLocal=*/true, Utility::GetLocalFolderPathSaveAssetBundle(),
      std::make_shared<AssetBundleDownloadOperation>(Utility::GetAssetBundleServerURL(false), request.info, false),
      {this, [&] { isDownloaded = true; }}, {this, fail});
  co_await download;
  if (!isDownloaded) co_return;
  // It is whole, as a download through the queue would be.
  request.info->state = AssetBundleState::Available;
  request.info->downloadProgress = 1;
  // A table that cannot be saved does not hold up the scene, unlike in the queue, where it fails
  // the download.
  SaveOrLog();
  co_await ExtractSceneNameAndLoadSceneFromAssetBundle(request);
  if (request.failure) request.onComplete(false, *request.failure);
}

Task AssetBundleManager::ExtractSceneNameAndLoadSceneFromAssetBundle(SceneRequest& request) {
  // Cleared so that a failure of the first try is not reported after a second that works.
  request.failure.reset();
  const FilePath file = LocalPathOf(*request.info);
  const Future<Opened> opening = OpenOnWorker(file, *request.info);
  const Opened& opened = co_await opening;
  if (!opened) Discard(*request.info, opened.Error());
  const Shared<AssetBundle> bundle = opened ? *opened : nullptr;

  // A package without scenes, an unreadable scene and a failed load fall through to the failure
  // below, but the file is kept: only one that cannot be opened is discarded.
  if (bundle && !bundle->ScenePaths().empty()) {
    const std::string path = bundle->ScenePaths().front();
    const Future<Shared<SceneFile>> reading = bundle->Library()->LoadAsync<SceneFile>(path);
    const Shared<SceneFile>& scene = co_await reading;
    // Checked after the waits for the file and the scene, just before the load begins. Returning
    // with `failure` empty ends LoadScene too.
    if (request.IsAbandoned()) co_return;
    if (scene) {
      const Future<bool> loading = Scenes::Load(scene, scene->Name(), request.mode);
      if (const bool isLoaded = co_await loading; isLoaded) co_return request.onComplete(true, scene->Name());
    }
  }
  request.failure = fmt::format("Cannot extract {} from local path {}", request.info->assetBundleName, file.string());
  Log(LogType::Error, *request.failure);
}

void AssetBundleManager::ReleaseBundle(std::string_view assetBundleName) {
  // The name must be in lower case already; "Town" would match no key. Nothing is unloaded when no
  // entry was erased.
  if (loadedBundles.erase(std::string(assetBundleName))) AssetLibrary::UnloadUnused();
}

void AssetBundleManager::ReleaseAllBundles() {
  loadedBundles.clear();
  AssetLibrary::UnloadUnused();
}

void AssetBundleManager::UnloadAssets(bool unloadAllLoadedObjects) const {
  for (const Record& info : Records()) Log(LogType::Info, "Unloading " + info->assetBundleName + " from assetbundle");
}

void AssetBundleManager::PrintAssetBundleContents(std::string_view assetBundleName) const {
  const Record info = FindRecord(assetBundleName);
  const Shared<AssetBundle> bundle = info ? GetBundleFromCache(KeyOf(*info)) : nullptr;
  if (!bundle) return;
  for (const std::string& path : bundle->AssetPaths()) Log::Info("Asset [{}]: [{}]", assetBundleName, path);
  for (const std::string& path : bundle->ScenePaths()) Log::Info("Scene [{}]: [{}]", assetBundleName, path);
}

Result<AssetBundleManager::Record> AssetBundleManager::RecordToLoad(std::string_view assetBundleName) const {
  // Tested apart from the record, because FindRecord gives none in both cases and the two errors
  // differ.
  if (!_assetBundleVersionDB) return Fail("Asset Bundle DB is not loaded");
  if (Record info = FindRecord(assetBundleName)) return info;
  return Fail("Bundle {} not found in AssetBundle Version Database", assetBundleName);
}

// Two tasks can open the same file at once. The first to finish puts its package in; for the
// second, `emplace` changes nothing and the lookup returns the first one, so both callers share
// one package. Likewise, a failed open still succeeds when another task has put the package in
// meanwhile. Without an entry `opened` must be a failure, so Error() can be read.
Shared<AssetBundle> AssetBundleManager::Adopt(AssetBundleInfo& info, const Result<Shared<AssetBundle>>& opened) {
  if (opened) loadedBundles.emplace(KeyOf(info), *opened);
  Shared<AssetBundle> loaded = GetBundleFromCache(KeyOf(info));
  if (!loaded) Discard(info, opened.Error());
  return loaded;
}

void AssetBundleManager::Discard(AssetBundleInfo& info, const std::string& reason) {
  // A download that is under way replaces the file.
  if (IsAssetBundleDownloadActiveOrPending(info.assetBundleName)) return;
  // Kept, it would fail on every use, run after run, and nothing would offer to download it again.
  Log(LogType::Error, fmt::format("The package {} is damaged, and is removed to be downloaded again. {}",
                                  info.assetBundleName, reason));
  // A failed deletion is logged, and the record is still reset and saved, so the package is
  // offered for download either way.
  if (const Status deleted = Files::Delete(LocalPathOf(info)); !deleted) Log(LogType::Error, deleted.Error());
  info.Reset();
  SaveOrLog();
}

}  // namespace AssetBundles
