/*
 * Polls the asset manager each frame for the progress of one package and passes it to an image, an
 * extra bar or both. IsDownloadProgressBar selects the mode: when set, the object's parent is
 * shown and hidden as the bar's holder, and otherwise the object's own image drains. The
 * subclasses differ only in the type of bar they hand to Follow().
 */
#include "ui/downloads/download_progress_overlay.h"

#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/canvas/image.h"
#include "platform/scene/schema.h"
#include "ui/widgets/indicators.h"

namespace Vantel::UI {

void ProgressOverlay::Describe(Schema<ProgressOverlay>& schema) {
  schema.Field("IsDownloadProgressBar", &ProgressOverlay::IsDownloadProgressBar);
}

void ProgressOverlay::Start() {
  if (IsDownloadProgressBar) SetProgressBar(0);
}

void ProgressOverlay::SetProgressBar(float value) { GetComponent<Image>()->fillAmount = value; }

void ProgressOverlay::StartDownload(const std::string& assetBundle) {
  if (IsDownloadProgressBar) ShowProgressBar();
  // Hands back the stored bar, so one given in an earlier call stays in use.
  Follow(assetBundle, downloadProgressBar);
}

void ProgressOverlay::Follow(const std::string& assetBundle, Delegate<float> extraBar) {
  downloadProgressBar = std::move(extraBar);
  downloadProgressBar(0);
  // Without this, the poll of an earlier package would go on writing to the same bar.
  downloadBarRoutine.Stop();
  downloadBarRoutine = StartTask(PollProgress(assetBundle));
}

// The name is taken by value, since a reference might not outlive the first co_await.
Task ProgressOverlay::PollProgress(std::string assetBundle) {
  while (true) {
    currentProgress = ServiceContainer::GetService<AssetBundles::IAssetManager>()->GetDownloadProgress(assetBundle);
    // At a progress of 0.3 the own image is filled to 0.7 and the extra bar to 0.3.
    if (!IsDownloadProgressBar) SetProgressBar(1 - currentProgress);
    downloadProgressBar(currentProgress);
    // Tested after drawing, so the final value still reaches the bar. A package that never gets to
    // 1 is polled until something stops the routine.
    if (currentProgress >= 1) break;
    co_await NextFrame();
  }
  StopDownload();
}

void ProgressOverlay::StopDownload() {
  downloadBarRoutine.Stop();
  if (IsDownloadProgressBar) HideProgressBar();
}

void ProgressOverlay::ResetDownload() {
  // For the draining image, 1 means that nothing has arrived yet.
  SetProgressBar(1);
  StopDownload();
}

}  // namespace Vantel::UI

namespace Vantel::Core::UI {

void DownloadProgress::Describe(Schema<DownloadProgress>& schema) {
  schema.Field("progressBarImage", &DownloadProgress::progressBarImage);
}

void DownloadProgress::SetProgressBarAmount(float value) { progressBarImage->fillAmount = value; }

void DownloadProgressOverlay::StartDownload(const std::string& assetBundle, const Ref<DownloadProgress>& bar) {
  Follow(assetBundle, {bar, &DownloadProgress::SetProgressBarAmount});
}

}  // namespace Vantel::Core::UI

void Trisk::Core::UI::DownloadProgressOverlay::StartDownload(const std::string& assetBundle,
                                                             const Ref<DownloadProgressBar>& bar) {
  Follow(assetBundle, {bar, &DownloadProgressBar::SetProgressBarAmount});
}
