#pragma once

#include "content/packages/asset_bundle_manager.h"
#include "content/packages/asset_manager.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "platform/storage/package.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

/// A test of the asset service against a content server on this machine. The server and the app's built-in table both
/// offer the packages "alpha", "beta" and "gamma" at version 1. The test stands in for the dialog service.
class ContentServerTest : public EngineTest, public Quorrin::UI::IDialogService {
 protected:
  using Info = AssetBundles::AssetBundleInfo;
  using State = AssetBundles::AssetBundleState;
  using DialogString = Quorrin::UI::DialogString;

  void SetUp() override;
  /// Starts the asset service as start-up does, and lets the first refresh end.
  void StartContent();

  static Info Record(std::string name, int version = 1);
  static std::string TableOf(const std::vector<Info>& records);
  /// Entries are given by their resource paths.
  static std::string PackageOf(const std::vector<std::pair<std::string, std::string>>& entries);
  /// The path of a file of the server's package folder.
  static std::string OnServer(std::string_view file);
  static FilePath OnDevice(std::string_view file);
  /// Puts a package on the device, behind the back of the queue.
  void Install(const std::string& name, std::string_view content);

  /// Requests a package, and notes in `outcomes` how that ends.
  void Download(const std::string& name, bool showDialogs = true);
  /// Runs frames of a second each, which is quick for time-outs, until so many outcomes have been noted.
  void AwaitOutcomes(size_t count);
  void PassAnHour();
  AssetBundles::DownloadCompleted NoteDone();
  AssetBundles::DownloadFailed NoteFailure();
  static std::vector<std::string> TextsOf(const std::vector<DialogString>& texts);

  LoopbackServer server;
  Ref<AssetBundles::AssetManager> assets;
  Ref<AssetBundles::AssetBundleManager> manager;
  std::vector<std::string> outcomes;  // "alpha: done", or the name and the reason
  std::vector<std::string> dialogs;
  Delegate<> closeError;
  Delegate<Quorrin::UI::DialogResult> answerQuestion;

 private:
  bool ShowError(const std::string& content, const std::string&, Delegate<> onClosed) override;
  void ShowUserDialog(const std::string& content, Quorrin::UI::DialogButtonOptions,
                      Delegate<Quorrin::UI::DialogResult> onClosed) override;
  void ShowSuccessDialog(Delegate<Quorrin::UI::DialogResult>) override {}
  void ShowInfo(const std::string&, Delegate<>) override {}
  void ShowGoToStoreReviewDialog(Delegate<>) override {}
  void ShowEmailSupportDialog(Delegate<>) override {}
  void ShowAdvertisementOverlay(Delegate<>) override {}
  void ShowLoadingOverlay(const std::string&) override {}
  void HideLoadingOverlay() override {}
  void ShowInfoBrush(const std::string&, Delegate<>) override {}
};
