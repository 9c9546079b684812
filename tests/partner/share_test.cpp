/*
 * Sharing is followed from a saved picture to the call that reaches the native SDK. The test opens
 * a playset, saves, picks a target in the menu and compares the newest call with the path of the
 * capture. It then deletes the capture, to show that a share which is still waiting dies with its
 * menu.
 */
#include "colouring/share/ozzet_share_menu_controller.h"
#include "partner/core/ozzet_sdk_handler.h"
#include "partner/partner_test.h"

namespace Ozzet {
namespace {

using namespace testing;
using Sharing = PartnerTest;

TEST_F(Sharing, EachTargetReachesTheNativeSdkOnlyWithACapture) {
  FakeNativeClass sdk(NativeBridge::kActivity), agent("OzzetAndroidUtilAgent");
  sdk.answers = {{"getChannelName", "Ozzet"}, {"getSubChannelName", "shop"}};
  Play("include past_tutorial.steps\ndevice network LocalNetwork\nstart SCN_MainMenu");
  OzzetSDKHandler::Get()->OzzetUInitialize();
  Play(R"(include open_pipkin.steps
          drag 900,780 to 1020,780
          tap Save
          tap StickerOverlay/Share
          tap OpenShareMenu
          tap General
          expect no object ShareMenu
          tap OpenShareMenu)");
  const std::string capture = OzzetShareMenuController::CaptureFile().string();
  EXPECT_EQ(sdk.calls.back(), "shareScreen(" + capture + ", , )");
  // Before this byte come 8 of signature, 4 of length, 4 of chunk name, 4 each of width and
  // height, and 1 of bit depth: 25 in all.
  constexpr size_t kColourType = 25;  // in the header of a PNG file
  constexpr std::uint8_t kRgb = 2;
  EXPECT_EQ(Files::Read(capture)->at(kColourType), kRgb) << "The capture has an alpha channel.";

  constexpr int kFacebook = 3;
  FindComponent<OzzetShareMenuController>()->OnShare(kFacebook);
  Play("expect no object ShareMenu");
  EXPECT_THAT(sdk.calls.back(), EndsWith("FBShareImage, " + capture + ")"));

  // The wait for a capture that never comes ends with the menu.
  sdk.calls.clear();
  ASSERT_TRUE(Files::Delete(capture));
  // Saving again creates the file that the first share was waiting for. The extra second would let
  // a leftover wait find it and call the SDK.
  Play(R"(tap OpenShareMenu
          tap General
          expect log "not exists"
          tap CloseShareMenu
          tap CloseShare
          expect no object ShareScreen
          tap Save
          tap StickerOverlay/Share
          expect file ScreenShot.png
          wait 1)");
  EXPECT_THAT(sdk.calls, IsEmpty());
}

}  // namespace
}  // namespace Ozzet
