/*
 * Tests the main menu in the running app: which panel a request opens, what an idle child hears,
 * and how the browser loads, scrolls and covers its tiles. Journey steps act as the finger and
 * wait for results, while direct calls on the menu's components do what input cannot, such as
 * making several requests within one frame. The helpers look components up anew on each call, so
 * they follow a change of scene. The tests let some time pass before they check which tiles hold a
 * picture.
 */
#include "content/data/data_service_interface.h"
#include "content/data/user_images.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "mainmenu/browser/coloring_select_menu_controller.h"
#include "mainmenu/main_menu_canvas_controller.h"
#include "platform/canvas/image.h"
#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "ui/navigation/broadcasts.h"
#include "ui/tiles/ip_button.h"
#include "ui/tiles/load_on_demand_button.h"
#include "ui/tiles/tile_list.h"

namespace {

using namespace Vantel::UI::Common;
using namespace Vantel::UI::MainMenu;
using testing::ElementsAre;
using testing::HasSubstr;

class MainMenuTest : public AppTest {
 protected:
  static Ref<MainMenuCanvasController> Menu() { return FindComponent<MainMenuCanvasController>(); }
  static auto Pages() { return FindComponent<RecyclingLoadOnDemandButtonScrollRect>(); }

  static Shared<Material> MaterialOf(const LoadOnDemandButton& tile) {
    return tile.Object()->FindChild("Picture")->GetComponent<Image>()->material;
  }

  // A tile holds a picture when its material is set. The indexes are positions in the whole list,
  // not among the tiles that exist at the moment.
  static std::vector<int> TilesWithAPicture() {
    std::vector<int> indexes;
    for (const Ref<LoadOnDemandButton>& tile : Pages()->Tiles()) {
      if (MaterialOf(*tile)) indexes.push_back(tile->index);
    }
    return indexes;
  }
};

TEST_F(MainMenuTest, OfTwoRequestsInOneFrameTheFirstWins) {
  StartAtHome();
  // No frame passes between these three calls. The first alone takes effect: the portals show, and
  // neither the browser nor, through OnBack, the home panel.
  Menu()->ShowMenu(MenuState::MainPlaysetSelectMenu, false);
  Menu()->ShowMenu(MenuState::MainColoringPageSelectMenu, false);
  Menu()->OnBack();
  Play("expect touchable Portal \n expect no object Browser \n expect no object Home");
}

TEST_F(MainMenuTest, TheHomePanelAloneNudgesAnIdleChildAndKnowsOfANewSticker) {
  StartAtHome();
  // Sounds match by a part of the name, so `no sound intro_go` rules out both nudges at once. The
  // first must come after the skip of 24 but within 2 seconds more, and the changed preference
  // then selects the other clip. On the portal panel, even a longer skip stays silent.
  Play(R"(
    pref Vantel.Progression.NewStickerUnlocked 0
    tap 960,40
    skip 24
    expect no sound intro_go within 0
    expect sound intro_go_color within 2
    pref Vantel.Progression.NewStickerUnlocked 1
    skip 35
    expect sound intro_go_play_1 within 1
    tap PlaySetsButton
    skip 40
    expect no sound intro_go within 0)");
}

TEST_F(MainMenuTest, TheLastStepOfTheTutorialEndsWithPraiseAndThenAHomeWithoutAMask) {
  // Starting in an empty scene lets the test queue its broadcast before the menu loads.
  Play("pref Ozzet.Tutorial.State 18 \n start TEST_Empty");
  MenuStateBroadcast chooser;
  chooser.targetMenuState = MenuState::MainPlaysetSelectMenu;
  MessagingManagerHelper::Queue(chooser);
  Scenes::Load("SCN_MainMenu");
  // A tap needs a target that a finger can reach, so the one on PlaySetsButton also shows that no
  // mask is left over the home panel.
  Play(R"(
    expect object Step18
    expect no touchable Portal
    shot tutorial_18
    tap Back
    expect pref Ozzet.Tutorial.State 19
    expect sound TutorialState_19
    shot tutorial_19
    tap Finish
    expect no object WellDone
    tap PlaySetsButton
    expect touchable Portal)");
}

TEST_F(MainMenuTest, OnlyTilesInViewHoldAPicture) {
  StartAtHome();
  Play("tap ColoringButton \n wait 0.5");
  EXPECT_THAT(TilesWithAPicture(), ElementsAre(0, 1, 2, 3));

  // A weak pointer, as a shared one would keep the texture alive and hide whether the list let go
  // of it.
  const std::weak_ptr firstPicture = MaterialOf(*Pages()->Tiles().front())->MainTexture();
  // Far past the last page, so the list must stop at its end, with tiles 1 to 4 in view.
  Pages()->SetPositionIndex(99);
  Play("wait 0.5");
  EXPECT_TRUE(firstPicture.expired());
  EXPECT_FLOAT_EQ(Pages()->NormalizedPosition().x, 1);
  EXPECT_THAT(TilesWithAPicture(), ElementsAre(1, 2, 3, 4));

  // This reference turns empty when its tile is destroyed, as it would be if the list were built
  // again.
  const Ref<LoadOnDemandButton> tile = Pages()->Tiles().front();
  Play("tap Tabs/classic_tamberlo \n wait 0.1");
  EXPECT_TRUE(tile) << "The selected tab built its list again.";
}

TEST_F(MainMenuTest, AWiderWindowLoadsTheTilesThatItUncoversAndAListThatFitsStaysPut) {
  StartAtHome();
  Play("tap ColoringButton \n wait 0.5");
  const Vec2 rest = Pages()->content->AnchoredPosition();
  // Half the height doubles the aspect ratio, which brings the fifth tile into view.
  Screen::SetSize({Screen::Width(), Screen::Height() / 2});
  Pass(0.5);
  EXPECT_THAT(TilesWithAPicture(), ElementsAre(0, 1, 2, 3, 4));

  // All five tiles fit now, so a scroll to index 3 must leave the list where it rested before the
  // resize.
  Pages()->SetPositionIndex(3);
  EXPECT_EQ(Pages()->content->AnchoredPosition(), rest);
}

TEST_F(MainMenuTest, ADamagedPaintingCostsOnlyItsOwnTile) {
  using namespace Vantel::Data;
  StartAtHome();
  // Overwritten before the browser opens, so the tile meets the bad file when it loads its
  // picture.
  ASSERT_TRUE(Files::WriteText(
      DataServiceExtensions::GetFullUserImagePath(kTutorialStickerID, StickerImageType::UserUI_512), "no picture"));
  // The error is allowed ahead of the tap, since the log is judged line by line as it arrives.
  Play("allow error pipkin_03 \n tap ColoringButton \n wait 0.5");
  EXPECT_THAT(TilesWithAPicture(), ElementsAre(1, 2, 3));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pipkin_03")));
}

TEST_F(MainMenuTest, TheBrowserFindsAPageInAFarCategory) {
  StartAtHome();
  Menu()->ShowMenu(MenuState::MainColoringPageSelectMenu, false);
  const auto records = ServiceContainer::GetService<Vantel::Data::IVantelDataService>();
  // The last page lies furthest along its list, so a finger reaches it only if the right tab is
  // selected and the list has scrolled.
  const auto last = Vantel::Data::StickerSorter::ReorderWithNewFirst(records->GetStickerDataForFilter("vexor")).back();
  Menu()->coloringSelectMenu->SetMenuPosition(last->stickerID);
  Play("wait 0.2 \n expect object vexor/Selected \n expect touchable Tabs/vexor \n expect touchable " +
       last->stickerID);
}

TEST_F(MainMenuTest, TheEnglishOnlyNoticeShowsOnceForThreeSeconds) {
  StartAtHome();
  Play("tap ColoringButton \n wait 0.1");
  // The flag is set on the button itself, so the test does not depend on how the content marks
  // this tab.
  FindObject("Content/lunavale")->GetComponent<IPButton>()->IsEng = true;
  // The notice is still up 2.5 seconds after the tap and gone within 1 more, which brackets the
  // three seconds. Leaving the tab and coming back must not show it again.
  Play(R"(
    tap Tabs/lunavale
    wait 2.5
    expect text "English only" within 0
    expect no object EnglishNotice within 1
    tap Tabs/classic_tamberlo
    tap Tabs/lunavale
    expect no object EnglishNotice within 0)");
}

TEST_F(MainMenuTest, WithoutANetworkACoveredPageSaysSoAndStaysCovered) {
  // Set before the app starts, so that it is offline from its first frame.
  Play(R"(
    setting hostURL http://127.0.0.1:1/
    device network None)");
  StartAtHome();
  // `Pages/Cover` counts covers at any depth below Pages. Two must remain and no progress may
  // show, so the failed tap neither uncovered the page nor left a download behind.
  Play(R"(
    tap ColoringButton
    tap Tabs/sunmarrow
    tap Pages/*crocodile_01
    expect error internet
    expect text internet
    key Escape
    expect touchable Pages/*crocodile_01
    expect count Pages/Cover 2
    expect count Pages/Progress 0)");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no internet")));
}

}  // namespace
