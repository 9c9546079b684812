#pragma once

#include <string>

#include "platform/scene/component.h"

class DownloadProgressBar;
inline namespace Engine {
class Image;
}

namespace Vantel::UI {

/// Shows the progress of one package, by draining the image of its own object or as a bar inside a holder.
class ProgressOverlay : public Component {
 public:
  static void Describe(Schema<ProgressOverlay>& schema);

  /// Follows the package until its progress is 1.
  void StartDownload(const std::string& assetBundle);
  void StopDownload();
  void ResetDownload();
  float GetCurrentDownloadProgressForElement() const { return currentProgress; }
  void ShowProgressBar() { Object()->Parent()->SetActive(true); }
  void HideProgressBar() { Object()->Parent()->SetActive(false); }
  void SetProgressBar(float value);

 protected:
  /// Follows it with an extra bar as well, which starts empty.
  void Follow(const std::string& assetBundle, Delegate<float> extraBar);

 private:
  void Start() override;
  Task PollProgress(std::string assetBundle);

  bool IsDownloadProgressBar = false;
  TaskHandle downloadBarRoutine;
  Delegate<float> downloadProgressBar;
  float currentProgress = 0;
};

}  // namespace Vantel::UI

namespace Vantel::Core::UI {

class DownloadProgress final : public Component {
 public:
  static void Describe(Schema<DownloadProgress>& schema);
  /// 0..1.
  void SetProgressBarAmount(float value);

 private:
  Ref<Image> progressBarImage;
};

class DownloadProgressOverlay final : public Vantel::UI::ProgressOverlay {
 public:
  using ProgressOverlay::StartDownload;
  void StartDownload(const std::string& assetBundle, const Ref<DownloadProgress>& bar);
};

}  // namespace Vantel::Core::UI

namespace Trisk::Core::UI {

class DownloadProgressOverlay final : public Vantel::UI::ProgressOverlay {
 public:
  using ProgressOverlay::StartDownload;
  void StartDownload(const std::string& assetBundle, const Ref<DownloadProgressBar>& bar);
};

}  // namespace Trisk::Core::UI
