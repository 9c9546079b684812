/*
 * Takes a room that has to be downloaded before it opens through its life: locked, failed,
 * downloading, open, shut, and met again after a reload. SetUp points the settings at a loopback
 * server before any scene opens. Enter then loads a scene and builds the shed in it, and the
 * scripts tap its two triggers, Lock for the download and Door for going in and out. Tests change
 * the server's reply before or between those taps.
 */
#include "playset/scene/addon_room.h"

#include "platform/runtime/application.h"
#include "platform/scene/schema.h"
#include "platform/storage/settings.h"
#include "playset/playset_test.h"
#include "support/loopback_server.h"
#include "ui/navigation/broadcasts.h"

using namespace Vantel::Playset;
using namespace Vantel::UI::Common;

namespace {

class ShedRoom final : public PlaysetAddonController<Transform> {
 public:
  // Read when a room is created, so a new name counts only for rooms made after it is set.
  static inline std::string room = "Workbench";

 private:
  void OnCreated() override {
    bundleId = "playset_shed";
    prefabPath = room;
    AddonRoom::OnCreated();
  }
};

// Lock, Door, Front and Inside are also the names given to ShedRoom, so a rename must be made in
// both places. Lock and Door are copies of one tappable box.
constexpr char kShed[] = R"({ "name": "Shed", "position": [0, 3, 4],
  "ShedRoom": { "padlockAndKeyAnimator": "Padlock", "unlockTrigger": "Lock", "focusTrigger": "Door",
    "downloadingContentPrefab": "Playset/DownloadBar", "fadeElements": ["Front"], "cameraPosition": "Inside" },
  "children": [
    { "name": "Front", "scale": 4, "Cutout": { "sprite": "UI/buttons#red", "material": { "shader": "Playset/Fade" } } },
    { "template": "Playset/Padlock" },
    { "BoxCollider": { "size": 3 }, "TappableInteractable": {}, "copies": [{ "name": "Lock" }, { "name": "Door" }] },
    { "name": "Inside", "position": [0, 0, -8] } ] })";

class AddonRoomTest : public PlaysetTest, public testing::WithParamInterface<Controller> {
 protected:
  void SetUp() override {
    PlaysetTest::SetUp();
    Types().Add<ShedRoom>();
    Settings::Set("hostURL", server.Address());
    Settings::Set("OzzetIdentifier", "app");
    server.Serve(folder, Application::StreamingFolder());
  }

  void Enter(Controller controller) {
    Open(controller);
    Make(kShed);
    Frames(2);
  }

  // Replaces an earlier reply for the package, such as a 404, with the real file's bytes, sent
  // with the given mishap.
  void ServeShed(Mishap mishap) {
    const auto package = Files::ReadText(Application::StreamingFolder() / kShedFile);
    server.On(folder + kShedFile, {.body = *package, .mishap = mishap});
  }

  static constexpr char kShedFile[] = "AssetBundles/Android/playset_shed.zip";
  const std::string folder = "/app.production/" + Application::Version() + "/";
  LoopbackServer server;
};

INSTANTIATE_TEST_SUITE_P(, AddonRoomTest, testing::Values(Controller::OwnScene, Controller::SharedScene),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(AddonRoomTest, ItFailsRetriesOpensAndCloses) {
  server.On(folder + kShedFile, {.status = 404});
  Enter(GetParam());
  Play(R"(shot addon_locked
          tap Lock
          wait 2
          shot addon_unlocking
          wait 3
          expect object Padlock
          expect no object DownloadBar
          key Escape
          wait 0.5)");
  EXPECT_THAT(TakeErrors(), testing::Contains("PlaysetAddonController::OnDownloadFailed"));

  ServeShed(Mishap::None);
  // The second tap on Door follows right after the drag and must be ignored; the same tap a second
  // later shuts the room.
  Play(R"(tap Lock
          expect object Door
          expect no object Padlock
          tap Door
          wait 1.2
          expect object Workbench
          expect no object Front
          drag 300,300 to 900,300 in 0.1
          tap Door
          wait 0.1)");
  EXPECT_EQ(CameraPosition(), Vec3(0, -2, -10)) << "neither a drag nor an early tap moves it";

  Play("wait 1\n tap Door\n expect object Front\n expect no object Workbench\n wait 1\n pinch 400,540 100 700");
  EXPECT_FLOAT_EQ(CameraPosition().z, -15);
}

TEST_P(AddonRoomTest, ADownloadOutlivesTheSceneThatBeganIt) {
  ServeShed(Mishap::StallHalfway);
  Enter(GetParam());
  Play("tap Lock\n expect object DownloadBar\n wait 0.5");
  // Half the package has come, so the bar's Rest must be about half as wide: 0.4 to 0.6 passes.
  EXPECT_NEAR(FindObject("DownloadBar/Rest")->GetTransform()->LocalScale().x, 0.5f, 0.1f);

  // This shed is a new object, yet it must show the bar without another tap on Lock.
  Enter(GetParam());
  Play("expect object DownloadBar\n expect no object Padlock\n shot addon_downloading");
  server.Resume();
  Play("expect object Door\n expect no object DownloadBar");
}

TEST_P(AddonRoomTest, ARoomWithoutItsTemplateStaysShutAndLeavesTheCameraFree) {
  ShedRoom::room = "Missing";
  Enter(GetParam());
  Play("tap Lock\n tap Door\n wait 1.2\n expect object Front within 0\n drag 300,300 to 900,300 in 0.1");
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Missing")));
  // Dragging right moves the camera left; it would hardly have moved had the failed opening kept
  // hold of it.
  EXPECT_LT(CameraPosition().x, -1);
}

TEST_P(AddonRoomTest, OnlyTheSharedSceneReopensItAfterColouring) {
  Enter(GetParam());
  Play("tap Lock\n tap Door\n expect object Workbench");

  MessagingManagerHelper::Queue(CameraPositionBroadcast());
  Enter(GetParam());
  EXPECT_EQ(static_cast<bool>(FindObject("Workbench")), GetParam() == Controller::SharedScene);

  // The queued message served one load only, so this time the room starts shut for both
  // controllers.
  Enter(GetParam());
  EXPECT_FALSE(FindObject("Workbench"));
}

TEST_P(AddonRoomTest, ItsSeatedStickersWaitInTheSaveWhileItIsClosed) {
  Enter(GetParam());
  Play("tap Lock\n tap Door\n wait 1.2");
  BringSticker("Workbench/Stool");
  const auto seated = [] {
    const auto stickers = Stickers();
    return stickers.size() == 1 && stickers[0]->InteractableController().IsInInteractable();
  };
  ASSERT_TRUE(seated());

  for (int visit = 0; visit < 2; ++visit) {
    Play("wait 1\n tap Door\n wait 2");
    EXPECT_TRUE(Stickers().empty()) << "it left with its room";
    Play("tap Door\n wait 1.2");
    EXPECT_TRUE(seated()) << "on visit " << visit;
    // Pausing writes the save while the room is shut and its sticker is out of the scene.
    Play("pause on\n pause off");
    Enter(GetParam());
    EXPECT_TRUE(Stickers().empty()) << "nowhere outside its closed room";
    ASSERT_EQ(SavedStickers().size(), 1u);
    EXPECT_EQ(SavedStickers()[0]->slotID, "Stool>Workbench");
    // The package has stayed, so Door opens the room without a tap on Lock.
    Play("tap Door\n wait 1.2");
    EXPECT_TRUE(seated()) << "after the scene began again, on visit " << visit;
  }
}

}  // namespace
