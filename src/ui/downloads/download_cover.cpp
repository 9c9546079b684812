/*
 * Shows whether a set of packages is missing, on its way or on the device, and requests what is
 * missing. Refresh() picks the look, and FollowDownload() starts a polling task that redraws every
 * frame until the packages have arrived or nothing is under way. isDownloading marks a request
 * made by this cover, while IsAnyUnderWay() asks the asset manager about downloads from any
 * source. A main package has to be bound before the others are of use.
 */
#include "ui/downloads/download_cover.h"

#include "content/packages/asset_manager_interface.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/services/service_container.h"
#include "platform/base/log.h"
#include "platform/canvas/image.h"
#include "platform/scene/schema.h"

namespace Vantel::UI {
namespace {

using Quorrin::UI::DialogString;
using Quorrin::UI::ShowErrorDialog;

}  // namespace

void DownloadCover::Describe(Schema<DownloadCover>& schema) {
  schema.Field("DownloadOverlay", &DownloadCover::DownloadOverlay);
  schema.Field("OverlayImage", &DownloadCover::OverlayImage);
  schema.Field("ProgressBarContainer", &DownloadCover::ProgressBarContainer);
  schema.Field("ProgressBar", &DownloadCover::ProgressBar);
  schema.Field("ShowProgressBar", &DownloadCover::ShowProgressBar);
}

Ref<AssetBundles::IAssetManager> DownloadCover::Assets() {
  return ServiceContainer::GetService<AssetBundles::IAssetManager>();
}

bool DownloadCover::IsInternetAvailable() { return Assets()->CanDownloadNoPrompt(); }

void DownloadCover::ShowDownloadingError() { ShowErrorDialog(DialogString::ErrorUnspecified); }

bool DownloadCover::RequireNetwork() {
  if (IsInternetAvailable()) return true;
  ShowErrorDialog(DialogString::ErrorNoInternetConnection);
  return false;
}

void DownloadCover::OnEnabled() {
  // A download goes on while its cover is out of sight.
  if (!assetBundleName.empty()) Refresh();
}

std::vector<std::string> DownloadCover::Packages() const {
  std::vector<std::string> packages = AdditionalAssetBundlesRequired;
  packages.insert(packages.begin(), assetBundleName);
  return packages;
}

std::vector<std::string> DownloadCover::MissingPackages() const {
  std::vector<std::string> packages = Packages();
  std::erase_if(packages, [](const std::string& name) { return Assets()->IsAssetBundleAvailable(name); });
  return packages;
}

bool DownloadCover::AreAllOnDevice() const { return MissingPackages().empty(); }

bool DownloadCover::IsAnyUnderWay() const {
  return std::ranges::any_of(
      Packages(), [](const std::string& name) { return Assets()->IsAssetBundleDownloadActiveOrPending(name); });
}

// std::exchange stores the new name and returns the old one. Binding the same name again leaves a
// running poll alone, and the additional packages are not touched in either case.
void DownloadCover::Bind(const std::string& assetName) {
  // What it followed for another package is no longer its business.
  if (std::exchange(assetBundleName, assetName) != assetName) ResetDownloadProgress();
}

void DownloadCover::Refresh() {
  if (AreAllOnDevice()) return HideCover();
  if (IsAnyUnderWay()) return FollowDownload();
  DownloadOverlay->SetActive(true);
  ResetDownloadProgress();
}

void DownloadCover::HideCover() {
  ResetDownloadProgress();
  DownloadOverlay->SetActive(false);
}

// Ends only the display and this cover's own claim. The asset manager is not told to cancel, so a
// later Refresh() can pick up a download that is still running.
void DownloadCover::ResetDownloadProgress() {
  polling.Stop();
  isDownloading = false;
  ShowProgress(0);
  ProgressBarContainer->SetActive(false);
}

bool DownloadCover::OpensItsPackage() {
  if (Assets()->LoadAssetBundle(assetBundleName)) return true;
  Refresh();
  ShowErrorDialog(DialogString::ErrorUnspecified);
  return false;
}

void DownloadCover::RequestDownload() {
  if (AreAllOnDevice()) return;
  if (IsAnyUnderWay()) {
    ShowErrorDialog(DialogString::ErrorDownloading);
  } else if (isDownloading) {
    // This cover has made a request, yet the manager has none of its packages active or pending,
    // so it shows an error instead of asking twice.
    ShowDownloadingError();
  } else {
    DownloadAssetBundles();
  }
}

void DownloadCover::DownloadAssetBundles() {
  if (AreAllOnDevice()) return Log::Warning("IsAssetBundleAvailable 此項目已存在");
  // Set before the polling starts, because PollProgress() would otherwise give up if the manager
  // has not queued the packages yet. The request comes last, so a failure reported during that
  // call finds the polling already there to stop.
  isDownloading = true;
  FollowDownload();
  Assets()->DownloadAssetBundlesAsync(MissingPackages(), {this, &DownloadCover::OnDownloadSuccess},
                                      {this, &DownloadCover::OnDownloadFailed}, /*showPopupErrors=*/true);
}

void DownloadCover::CheckDownLoadProgress(const std::string& assetName) {
  if (assetName == assetBundleName) FollowDownload();
}

void DownloadCover::FollowDownload() {
  if (polling.IsRunning()) return;
  // A fixed list: a package that arrives meanwhile keeps its full weight, where a fresh list would
  // drop it and make the progress jump back.
  bundles = MissingPackages();
  DownloadOverlay->SetActive(true);
  ProgressBarContainer->SetActive(ShowProgressBar);
  // No task is started on an inactive object; OnEnabled() refreshes and takes up the download
  // then.
  if (Object()->IsActiveInHierarchy()) polling = StartTask(PollProgress());
}

float DownloadCover::CheckDownloadStatus() const {
  std::int64_t total = 0;
  double done = 0;
  for (const std::string& name : bundles) {
    const std::int64_t size = Assets()->GetSizeOfAssetBundleBytes(name);
    total += size;
    done += static_cast<double>(size) * Assets()->GetDownloadProgress(name);
  }
  // Sizes of 30 and 10 with progress 0.5 and 1 give (15 + 10) / 40 = 0.625. With no sizes known
  // the main package's own progress is used, which avoids dividing by zero.
  return total > 0 ? static_cast<float>(done / total) : Assets()->GetDownloadProgress(assetBundleName);
}

Task DownloadCover::PollProgress() {
  do {
    ShowProgress(CheckDownloadStatus());
    co_await NextFrame();
  } while (!AreAllOnDevice() && (isDownloading || IsAnyUnderWay()));
  // The loop also ends when a download stops short, so availability is asked again to tell that
  // from success. Then the full cover stays, and OnProgressFinished() is not called.
  if (!AreAllOnDevice()) {
    ResetDownloadProgress();
    co_return;
  }
  HideCover();
  OnProgressFinished();
}

// The two fills mirror each other: at 0.25 the overlay still covers 0.75 and the bar is a quarter
// full.
void DownloadCover::ShowProgress(float progress) {
  OverlayImage->fillAmount = 1 - progress;
  ProgressBar->fillAmount = progress;
}

}  // namespace Vantel::UI
