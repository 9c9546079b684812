#pragma once

namespace Vantel::UI::MainMenu {

/// Covers the menu for as long as it exists. Kept inside a task, it goes however the task ends.
class LoadingOverlay final {
 public:
  LoadingOverlay();
  ~LoadingOverlay();
  LoadingOverlay(const LoadingOverlay&) = delete;
  LoadingOverlay& operator=(const LoadingOverlay&) = delete;

  /// The seconds for which to keep it once the work is done, so that it never just flashes.
  float LingerTime() const;

 private:
  double shownAt;
};

}  // namespace Vantel::UI::MainMenu
