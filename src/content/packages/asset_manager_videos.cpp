/*
 * Keeps the list of known videos and downloads them one at a time. `DownloadVideoAsync` queues a
 * request after the prompt, and `UpdateDownloadQueue` moves the front one into `_currentRequest`
 * once that is free. `DownloadVideo` then checks network and size, and `FetchCurrentVideo` fetches
 * and saves the file. A request leaves `_currentRequest` through `CompleteCurrentRequest` or
 * `ClearCurrentRequest`, which empty it before they call back. A second task refreshes
 * `_videoManifest`, so pointers into it must not be kept across frames.
 */
#include "content/packages/asset_manager.h"
#include "content/packages/download_steps.h"
#include "platform/base/strings.h"
#include "platform/runtime/application.h"
#include "platform/storage/localisation.h"

namespace AssetBundles {
namespace {

using Quorrin::UI::DialogString;

constexpr char videoManifestFileName[] = "VideoManifest.xml";

FilePath SavedManifestPath() { return Utility::GetLocalFolderPathSaveVideo() / videoManifestFileName; }

// A read error is passed on as if parsing had failed, so one log line serves both. The empty
// result lets `LoadVideoManifest` turn to its next source.
std::optional<VideoManifest> ReadManifest(const FilePath& file) {
  const Result<std::string> document = Files::ReadText(file);
  const Result<VideoManifest> manifest = document ? VideoManifest::Parse(*document) : Failure{document.Error()};
  if (manifest) return *manifest;
  Log::Error("The video manifest {} cannot be used. {}", file.string(), manifest.Error());
  return std::nullopt;
}

// An embedded video counts without a look at the disk. For others the path depends on the current
// language, so the answer can change with it.
bool IsOnDevice(const VideoManifestEntry& entry) { return entry.IsEmbedded() || Files::Exists(entry.GetPath()); }

}  // namespace

bool AssetManager::IsVideoAvailable(const std::string& videoTitle) const {
  const VideoManifestEntry* entry = FindVideoOrWarn(videoTitle);
  return entry && IsOnDevice(*entry);
}

float AssetManager::GetVideoDownloadProgress(const std::string& videoTitle) const {
  if (const VideoDownloadRequest* request = FindVideoRequest(videoTitle)) return request->Progress;
  Log::Warning("[AssetManager] no download request found for video [{}]", videoTitle);
  return 0;
}

// Does not check that the file is there: for a video not yet downloaded, this is the path where it
// will be saved.
std::string AssetManager::GetVideoPath(const std::string& videoTitle) const {
  const VideoManifestEntry* entry = FindVideoOrWarn(videoTitle);
  if (!entry) return {};
  return entry->IsEmbedded() ? Application::StreamingFolder() / entry->RelativePath() : entry->GetPath();
}

std::string AssetManager::GetSRTPath(const std::string& videoTitle) const {
  // For the language code "EN" and the title "Intro" this gives "SRT/en/Intro": only the code is
  // put in lower case.
  if (_videoManifest.FindSubtitles(videoTitle))
    return fmt::format("SRT/{}/{}", ToLower(Localisation::CurrentCode()), videoTitle);
  Log::Warning("[AssetManager] no manifest entry found for srt [{}]", videoTitle);
  return {};
}

VideoDownloadState AssetManager::GetVideoState(const std::string& videoTitle) const {
  const VideoManifestEntry* entry = _videoManifest.FindVideo(videoTitle);
  if (!entry) return VideoDownloadState::Invalid;
  // Must come before `FindVideoRequest`, which also finds the running video and would report it as
  // pending. Both come before the disk, so a queued video is pending even if its file exists.
  if (IsCurrentVideo(videoTitle)) return VideoDownloadState::Downloading;
  if (FindVideoRequest(videoTitle)) return VideoDownloadState::DownloadPending;
  return IsOnDevice(*entry) ? VideoDownloadState::Available : VideoDownloadState::NotDownloaded;
}

const VideoManifestEntry* AssetManager::FindVideoOrWarn(const std::string& videoTitle) const {
  const VideoManifestEntry* entry = _videoManifest.FindVideo(videoTitle);
  if (!entry) Log::Warning("[AssetManager] no manifest entry found for video [{}]", videoTitle);
  return entry;
}

// The pointer leads into `_currentRequest` or the queue, and holds only until that changes.
const AssetManager::VideoDownloadRequest* AssetManager::FindVideoRequest(const std::string& videoTitle) const {
  if (IsCurrentVideo(videoTitle)) return &*_currentRequest;
  for (const VideoDownloadRequest& request : _downloadRequests) {
    if (EqualsIgnoringCase(request.Entry.Key, videoTitle)) return &request;
  }
  return nullptr;
}

bool AssetManager::IsCurrentVideo(const std::string& videoTitle) const {
  return _currentRequest && EqualsIgnoringCase(_currentRequest->Entry.Key, videoTitle);
}

void AssetManager::DownloadVideoAsync(const std::string& videoTitle, DownloadCompleted onComplete,
                                      DownloadFailed onFail, bool showPopupErrors) {
  const VideoManifestEntry* entry = FindVideoOrWarn(videoTitle);
  if (!entry) return onFail(videoTitle, "No such video in manifest");
  if (IsOnDevice(*entry)) return onComplete(videoTitle);
  // The running download keeps its own callbacks, and these are not called. A title that is only
  // waiting is queued again.
  if (IsCurrentVideo(videoTitle)) return;

  // Copies the entry, because a manifest refresh can replace `_videoManifest` while the prompt is
  // open or the request waits.
  const VideoDownloadRequest request{*entry, onComplete, onFail, showPopupErrors};
  CanDownloadWithPrompt(/*largeFile=*/true, {this, [this, request] { _downloadRequests.push_back(request); }},
                        {this, [onFail, videoTitle] { onFail(videoTitle, kNoWifi); }});
}

void AssetManager::UpdateDownloadQueue() {
  if (_currentRequest || _downloadRequests.empty()) return;
  _currentRequest = std::move(_downloadRequests.front());
  _downloadRequests.pop_front();
  // The file may have arrived while the request waited, for instance through an earlier request
  // for the same title. It then completes without a download.
  if (IsOnDevice(_currentRequest->Entry)) return CompleteCurrentRequest();
  downloading = StartTask(DownloadVideo());
}

Task AssetManager::DownloadVideo() {
  using enum SizeCheck::Verdict;
  // Copied, because `_currentRequest` is empty by the time the dialogs are shown.
  const bool showsDialogs = _currentRequest->ShowPopupErrors;
  if (!IsContentReachable()) {
    // Without a network the waiting videos and the packages are cancelled too, and the running
    // video fails with its own message.
    ClearDownloadQueue();
    ClearPackageDownloads();
    ClearCurrentRequest("Wifi Unavailable");
    if (showsDialogs) ShowErrorDialog(DialogString::ErrorNoInternetConnection);
    co_return;
  }

  SizeCheck size;
  co_await size.Run(_currentRequest->Entry.ServerAddress(), kLargestVideoBytes);
  if (size.verdict == Fits) {
    co_await FetchCurrentVideo(size.length);
    co_return;
  }

  // These verdicts concern this file alone, so the queue goes on with the next video. The two
  // branches below concern the device or the connection and end every download.
  if (size.verdict == NoLength || size.verdict == InvalidLength || size.verdict == BeyondBound) {
    Log::Error("{}", size.LogLine());
    ClearCurrentRequest(size.verdict == InvalidLength ? kInvalidLengthMessage : size.Reason());
  } else if (size.verdict == TooLarge) {
    Log::Info("DownloadVideo, DiskSapce Error, download size:{}, DiskSapce:{} Bytes", size.length, size.freeSpace);
    // Must come before `ClearAllDownloads`, which would otherwise end this video with "Cancelled"
    // in place of the reason.
    ClearCurrentRequest(kInsufficientSpace);
    ClearAllDownloads();
  } else {
    Log::Error("Failed to get head request: {}", size.error);
    ClearCurrentRequest(size.error);
    ClearAllDownloads();
  }
  if (showsDialogs) ShowErrorDialog(size.Dialog());
}

Task AssetManager::FetchCurrentVideo(std::uint64_t length) {
  const bool showsDialogs = _currentRequest->ShowPopupErrors;
  // The path is fixed with the address, because the language can change during the download.
  const FilePath file = _currentRequest->Entry.GetPath();
  FileDownload download(_currentRequest->Entry.ServerAddress(), {length, /*isExact=*/true});
  // Writes progress straight into the request, so the task must be stopped before the request is
  // taken away, as `ClearCurrentRequest` does.
  co_await download.Follow(_currentRequest->Progress);

  std::optional<std::string> failure;
  if (download.HasTimedOut()) {
    failure = showsDialogs ? kConnectionTimedOut : "Unknown Error";
    // After a timeout with dialogs the waiting videos are cancelled as well; without dialogs they
    // stay queued.
    if (showsDialogs) ClearDownloadQueue();
  } else if (!download.Succeeded()) {
    failure = download.Error();
  } else {
    co_await download.Save(file, failure);
  }
  if (!failure) co_return CompleteCurrentRequest();

  ClearCurrentRequest(*failure);
  if (showsDialogs) {
    ShowErrorDialog(download.HasTimedOut() ? DialogString::ErrorConnectionTimeout : DialogString::ErrorGenericDownload);
  }
}

void AssetManager::CompleteCurrentRequest() {
  // Emptied before the callback, which therefore finds this video finished and may ask for
  // another.
  const VideoDownloadRequest request = *std::exchange(_currentRequest, std::nullopt);
  request.OnComplete(request.Entry.Key);
}

void AssetManager::ClearCurrentRequest(const std::string& failMessage) {
  if (!_currentRequest) return;
  // The stop comes first, since the task refers to the request that is taken out next.
  downloading.Stop();
  const VideoDownloadRequest request = *std::exchange(_currentRequest, std::nullopt);
  Guarded([&] { request.OnFail(request.Entry.Key, failMessage.empty() ? kCancelled : failMessage); });
}

void AssetManager::ClearDownloadQueue() {
  // Takes the whole queue out first. A request that a callback adds lands in the new queue, so it
  // neither disturbs this loop nor gets cancelled by it.
  for (const VideoDownloadRequest& request : std::exchange(_downloadRequests, {})) {
    Guarded([&] { request.OnFail(request.Entry.Key, kCancelled); });
  }
}

void AssetManager::PrintDownloadQueue() const {
  Log::Warning("---- Video Download Queue ----");
  for (const VideoDownloadRequest& request : _downloadRequests) Log::Warning("-> [{}]", request.Entry.Key);
  Log::Warning("------------------------------");
}

void AssetManager::LoadVideoManifest() {
  std::optional<VideoManifest> manifest;
  // Testing for the file first keeps a first start, with nothing saved yet, from logging an error.
  // A saved file that cannot be used falls back to the built-in one, and if that fails too the
  // manifest is empty.
  if (Files::Exists(SavedManifestPath())) manifest = ReadManifest(SavedManifestPath());
  if (!manifest) manifest = ReadManifest(Application::StreamingFolder() / videoManifestFileName);
  _videoManifest = manifest.value_or(VideoManifest());
  // Ends the refresh of an earlier call, so that two loops never run side by side.
  refreshing.Stop();
  refreshing = StartTask(DownloadVideoManifest());
}

// Runs until it is stopped. A failed round leaves the present manifest in use, and a round without
// a network is skipped silently.
Task AssetManager::DownloadVideoManifest() {
  const RequestOptions options{.timeout = kRefreshPeriod, .largestBody = kLargestVideoManifestBytes};
  for (;;) {
    if (IsContentReachable()) {
      const WebRequest request =
          WebRequest::Get(Utility::GetAssetBundleServerURL(true) + videoManifestFileName, options);
      co_await request;
      const Status taken =
          request.Succeeded() ? ValidateVideoManifest(request.Text()) : Failure{DescribeError(request)};
      if (!taken) Log::Error("Failed to download video manifest: {}", taken.Error());
    }
    co_await Seconds(kRefreshPeriod);
  }
}

// Nothing changes until the document has parsed and been saved; a failure before that leaves the
// old manifest in force.
Status AssetManager::ValidateVideoManifest(std::string_view document) {
  Result<VideoManifest> newManifest = VideoManifest::Parse(document);
  if (!newManifest) return Failure{newManifest.Error()};
  if (Status made = VideoManifest::CreateFolders(); !made) return made;
  if (Status saved = Files::WriteText(SavedManifestPath(), document); !saved) return saved;

  for (const VideoManifestEntry& entry : newManifest->entries) {
    const VideoManifestEntry* known = _videoManifest.FindVideo(entry.Key);
    // Only a higher version makes old files stale: from 3 to 4 they are deleted in every language,
    // so that the video counts as not downloaded, while 4 to 4 keeps them. Titles missing from the
    // new manifest are not visited, and their files stay.
    if (!known || known->Version >= entry.Version) continue;
    for (const FilePath& file : entry.GetAllLanguagePath()) {
      if (!Files::Exists(file)) continue;
      Log::Info("ValidateVideoManifest Delete file:{}", file.string());
      if (const Status deleted = Files::Delete(file); !deleted) Log::Error("{}", deleted.Error());
    }
  }
  // Comes last, because the loop compares against the old versions.
  _videoManifest = std::move(*newManifest);
  return {};
}

}  // namespace AssetBundles
