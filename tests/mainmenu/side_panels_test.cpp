/*
 * Plays step scripts against the main menu and its side panels, then checks what is on screen,
 * which addresses opened and which errors were logged. Tests that need odd resources or
 * preferences plant them before the app starts, so that loading already meets them. Services and
 * components are called directly where more than a script is needed, as when a save is made or a
 * sprite compared.
 */
#include "content/data/playset_save_manager.h"
#include "journey/app_test.h"
#include "mainmenu/main_menu_canvas_controller.h"
#include "platform/canvas/image.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace {

using namespace Vantel::UI::MainMenu;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;
using Vantel::Data::PlaysetSave;
using Vantel::Data::PlaysetSaveManager;

class SidePanelsTest : public AppTest {
 protected:
  void OpenSettings() { Play("include open_settings.steps"); }
};

TEST_F(SidePanelsTest, AResetDropsTheOpenSaveAndIsNotReportedAsDoneWhenItFails) {
  StartAtHome();
  const auto saves = PlaysetSaveManager::Instance();
  saves->StartPlayset("carnival.Pack1.Playsets.carnival");
  saves->SaveCurrentPlayset();
  OpenSettings();

  // Every delete fails with EIO, so the first reset has to end in the error dialog. The empty
  // source set below lifts the fault for the second try.
  Files::SetFaultSource(
      [](FileOperation operation, const FilePath&) { return operation == FileOperation::Delete ? EIO : 0; });
  Play("tap Reset \n tap Yes \n expect no object InfoDialogView \n tap ErrorDialogView/Ok");
  Files::SetFaultSource({});
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("could not be reset")));

  Play("tap Reset \n tap Yes \n expect object InfoDialogView");
  // Saves once more after the good reset. If the reset still held the open playset, this call
  // would create the folder again.
  saves->SaveCurrentPlayset();
  EXPECT_FALSE(std::filesystem::exists(PlaysetSave::Folder()));
}

TEST_F(SidePanelsTest, LeavingWhileAPanelLoadsTakesTheOverlayAway) {
  StartAtHome();
  const auto menu = FindComponent<MainMenuCanvasController>();
  for (const MenuState panel : {MenuState::CreditsScreen, MenuState::TutorialScreen}) {
    menu->ShowMenu(panel, false);
    // With "within 0" the overlay must already be there, so the menu is left while the panel is
    // still loading.
    Play("wait 0.1 \n expect object LoadingDialogView within 0");
    menu->ShowMenu(MenuState::MainMenu, false);
    Play("expect touchable ColoringButton within 1");
  }
}

TEST_F(SidePanelsTest, APanelWithoutItsContentCanStillBeLeft) {
  // Two kinds of missing content: the first asset is cut off and cannot be parsed, the second
  // parses but has no sprites.
  AddResource("CreditsContent/CreditsDescriptor.asset", "{");
  AddResource("TutorialContent/TutorialImageDescriptor.asset", R"({"type": "TutorialImageDescriptor"})");
  StartAtHome();
  OpenSettings();
  Play(R"(
    allow errors
    tap ShowCredits
    wait 1
    tap Credits/Back
    tap HowToPlay
    wait 1
    tap Next
    tap Help/Back
    expect touchable ColoringButton)");
  EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({HasSubstr("credits are missing"), HasSubstr("sprites.Length")}));
}

TEST_F(SidePanelsTest, ASlideshowOfNoOrOnePictureNeverRunsOut) {
  Start("TEST_Empty");
  // The empty string gives an empty sprites list, the other a list of one. Pass(1) lasts ten
  // display times of 0.1, so the show has to move on with nothing else to move to.
  for (const std::string_view sprites : {"", R"("UI/hand")"}) {
    const auto show =
        Make(fmt::format(R"({{"children": [{{"name": "Shown", "Image": {{}}}}, {{"name": "Old", "Image": {{}}}}],
      "Slideshow": {{"imageComponent": "Shown", "fadeDownImageComponent": "Old", "imageDisplayDuration": 0.1,
                    "fadeSpeed": 10, "sprites": [{}]}}}})",
                         sprites));
    Pass(1);
    const auto picture = show->FindChild("Shown")->GetComponent<Image>();
    EXPECT_EQ(picture->IsEnabled() && picture->sprite, !sprites.empty());
  }
}

TEST_F(SidePanelsTest, TheCreditsColumnsStayLevelAndASlideshowTapWaitsForTheFade) {
  StartAtHome();
  OpenSettings();
  Play("tap ShowCredits \n expect text Fonts");
  // Two font names stand against the single role Fonts, so that role is followed by one more blank
  // line. Instruments and Fluid then both fall on the sixth line.
  EXPECT_THAT(TextOf("Roles"), StartsWith("Made by\n\nFonts\n\n\nInstruments"));
  EXPECT_THAT(TextOf("Names"), StartsWith("The Vantel project\n\nComic Neue\nWenQuanYi Micro Hei\n\nFluid"));

  const auto picture = FindObject("Slideshow")->FindChild("Picture")->GetComponent<Image>();
  const auto first = picture->sprite;
  Play("tap Slideshow \n wait 0.1");
  const auto second = picture->sprite;
  EXPECT_NE(second, first);
  // This tap comes 0.1 seconds after the first, during the fade, and must be dropped: two seconds
  // later the second picture is still there.
  Play("tap Slideshow \n wait 2");
  EXPECT_EQ(picture->sprite, second);
  Play("wait 15");
  EXPECT_EQ(picture->sprite, first);
}

TEST_F(SidePanelsTest, ANewAnnouncementOpensOnceByItselfAndAMissingTextIsEmpty) {
  // The space in "a b" is shown as a no-break space, and the null for zh_cn has to read as empty
  // text, not as the English one.
  Preferences::SetString("Ozzet.Announcement.Content", R"({"en": "a b", "zh_cn": null})");
  StartAtHome();
  EXPECT_EQ(TextOf("Announcement"), "a\u00a0b");
  Play(R"(
    expect object PlaysetsTab/Dot
    key Escape
    include open_settings.steps
    tap Settings/Language
    tap zh-CN
    tap Settings/Back
    tap WhatsNewButton
  )");
  EXPECT_EQ(TextOf("Announcement"), "");
}

TEST_F(SidePanelsTest, ADamagedAnnouncementHasNoTab) {
  Preferences::SetString("Ozzet.Announcement.Content", "{");
  StartAtHome();
  Play("link vantel://open \n expect object PagesTab \n expect no object NewsTab");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("announcement cannot be read")));
}

TEST_F(SidePanelsTest, ALinkDoesNotHideTheButtonThatTheTutorialPointsAt) {
  Play("start SCN_MainMenu \n wait 0.1 \n link vantel://open \n wait 0.1 \n expect touchable ColoringButton");
}

TEST_F(SidePanelsTest, ALinkThatComesWhileTheGateIsUpLeavesTheBackKeyInOrder) {
  StartAtHome();
  Play(R"(
    tap SettingsButton
    link vantel://open
    tap Answer1
    tap Answer2
    tap Answer3
    expect touchable Settings/Language
    key Escape
    expect touchable ColoringButton)");
}

TEST_F(SidePanelsTest, TheCarouselSlidesInAndOutAndIgnoresATapOnTheWay) {
  Preferences::SetInt("Ozzet.Promotion.open", 1);
  StartAtHome();
  // The second tap lands while the carousel slides in. Were it obeyed, the carousel would slide
  // out again and not be touchable after the one second.
  Play(R"(
    expect no touchable Carousel
    tap MoreAppsButton
    tap MoreAppsButton
    wait 1
    expect touchable Carousel within 0
    expect text "no other apps"
    tap MoreAppsButton
    wait 1
    expect no touchable Carousel within 0
  )");
}

TEST_F(SidePanelsTest, ABannerOpensItsAddressOnlyBehindTheGate) {
  Play(R"(
    setting Ozzet.China.RelayHost localhost:1
    device network None
    pref Ozzet.Promotion.open 1
  )");
  StartAtHome();
  Play(R"(
    tap MoreAppsButton
    wait 1
    tap PartnerApps
    expect no address promotion within 0
    tap Answer1
    tap Answer2
    tap Answer3
    expect address promotion
  )");
}

}  // namespace
