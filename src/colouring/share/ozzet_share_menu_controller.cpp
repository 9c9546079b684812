/*
 * Takes a tapped share target to the native side in two stages. The tap is first checked for an
 * installed WeChat where the target needs it and for the network, and then a task polls for the
 * capture's file and hands its path over once it exists. Each accepted tap and each way back stops
 * the running tasks first, so one share at most is waiting.
 */
#include "colouring/share/ozzet_share_menu_controller.h"

#include "core/audio/audio_service_interface.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "partner/core/ozzet_u.h"
#include "partner/net/ozzet_network.h"
#include "partner/ui/centre/hints.h"
#include "platform/scene/schema.h"
#include "platform/storage/profile.h"

namespace Ozzet {
namespace {

constexpr char SCREENSHOT_FILENAME[] = "ScreenShot.png";
constexpr std::array kKinds{"session", "timeline", "favorite", "fbshare"};
constexpr int kWeChatKinds = 3;  // the first ones
constexpr float kPollSeconds = 0.5f;

}  // namespace

void OzzetShareMenuController::Describe(Schema<OzzetShareMenuController>& schema) {
  schema.Field("ShareGroups", &OzzetShareMenuController::ShareGroups);
  schema.Method("OnShare", &OzzetShareMenuController::OnShare);
  schema.Method("OnBack", &OzzetShareMenuController::OnBack);
}

FilePath OzzetShareMenuController::CaptureFile() { return Profile::Folder() / SCREENSHOT_FILENAME; }

void OzzetShareMenuController::OnShare(int index) {
  if (index >= 0 && index < kWeChatKinds && !OzzetU::IsWechatInstalled()) {
    Quorrin::UI::ShowErrorDialog(Quorrin::UI::DialogString::NoInstallWechat);
    return;
  }
  if (!HintUnlessSent(OzzetNetwork::CheckNetwork())) return;
  StopAllTasks();
  // Index 3 gives "fbshare", while 4 or -1 lies outside the table and gives "share".
  StartTask(ShareWhenCaptured(index >= 0 && index < std::ssize(kKinds) ? kKinds[index] : "share"));
}

void OzzetShareMenuController::OnBack() {
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  StopAllTasks();
  HideMenu(0);
}

void OzzetShareMenuController::OnCreated() {
  for (const Ref<SceneObject>& group : ShareGroups) group->SetActive(group == ShareGroups.back());
}

Task OzzetShareMenuController::ShareWhenCaptured(std::string kind) {
  const std::string path = CaptureFile().string();
  while (true) {
    // The wait comes before the first test, so even a capture that is already there is shared half
    // a second later.
    co_await Seconds(kPollSeconds);
    Log::Info("OnShare: image path:{}", path);
    if (Files::Exists(path)) break;
    Log::Info("OnShare: file {} not exists, wait 0.5 seconds....", path);
  }
  if (kind == "fbshare") {
    OzzetU::RunExtMethod("FBShareImage", path);
  } else {
    OzzetU::ShareScreen(path, "", "", kind);
  }
  // This runs OnBack, which calls StopAllTasks from inside this very task, so it has to stay the
  // last step.
  BackButton();
}

}  // namespace Ozzet
