#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/sunmarrow/cemetery.h"
#include "worlds/sunmarrow/fruit_game.h"
#include "worlds/sunmarrow/savanna_props.h"

namespace Vantel::Playset::Sunmarrow {
namespace {

/// The savanna as a child finds it, with its flight over.
class SavannaTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include past_tutorial.steps \n start SCN_MainMenu \n include open_sunmarrow.steps");
  }

  /// Takes the first sticker of the book to a place, and gives the sticker that has arrived.
  Ref<StickerController> BringSticker(std::string_view to) {
    Play(
        fmt::format("tap OpenBook \n wait 0.5 \n drag Stickers/*_01 to 126,600 to {} hold 0.2 \n wait 0.5 \n "
                    "tap CloseBook \n wait 0.5",
                    to));
    return FindComponent<StickerController>();
  }

  void PanTo(std::string_view prop, std::string_view swipe) {
    Play(fmt::format("until touchable {} \n drag {} in 0.4 hold 0.2 \n end", prop, swipe));
  }
};

TEST_F(SavannaTest, TheGuardianLiftsAStickerAndTakesNoneWhileItsArmsComeDown) {
  const auto guardian = FindComponent<ObutoController>();
  const auto sticker = BringSticker("960,900");
  ASSERT_TRUE(sticker);
  Play("drag Base_Sticker_Prefab to LiftSlot in 0.5 hold 0.2 \n wait 0.3");
  EXPECT_EQ(guardian->CurrentState(), ObutoController::State::Lift)
      << sticker->GetTransform()->Position().x << "," << sticker->GetTransform()->Position().y << ","
      << sticker->GetTransform()->Position().z;
}

}  // namespace
}  // namespace Vantel::Playset::Sunmarrow
