/*
 * Adds the types of the main menu to a list that the caller provides, grouped by the part of the
 * menu they belong to. The list is only added to; nothing is created here.
 */
#include "mainmenu/types.h"

#include "mainmenu/browser/coloring_page_select_button.h"
#include "mainmenu/browser/coloring_select_menu_controller.h"
#include "mainmenu/chooser/playset_button.h"
#include "mainmenu/chooser/playset_select_menu_controller.h"
#include "mainmenu/help/tutorial_menu_controller.h"
#include "mainmenu/help/tutorial_menu_show_content.h"
#include "mainmenu/home/main_menu_controller.h"
#include "mainmenu/main_menu_canvas_controller.h"
#include "mainmenu/promotion/carousel_controller.h"
#include "mainmenu/promotion/slideshow.h"
#include "mainmenu/settings/credits_menu_controller.h"
#include "mainmenu/settings/localize_by_term_popup.h"
#include "mainmenu/settings/settings_menu_controller.h"
#include "mainmenu/splash_screen_manager.h"
#include "mainmenu/whats_new/bookshelf_button.h"
#include "mainmenu/whats_new/whats_new_manager.h"
#include "mainmenu/whats_new/whats_new_tabs.h"
#include "platform/scene/schema.h"

// The types are template arguments, so a new entry also needs its header among the includes above.
void AddMainMenuTypes(TypeList& types) {
  using namespace Vantel::UI::MainMenu;
  // SplashScreenManager is declared outside the menu's namespace; the using directive lets the
  // others be named in the same short way.
  types.Add<SplashScreenManager, MainMenuCanvasController, MainMenuController>();
  types.Add<ColoringSelectMenuController, ColoringPageSelectButton, PlaysetSelectMenuController, PlaysetButton>();
  // CreditsDescriptor is listed but Role is not, as Role is only a part of it, described through
  // its field. BannerAdSetting and PlatformAdSetting below are treated alike.
  types.Add<SettingsMenuController, LocalizeByTermPopup, CreditsMenuController, CreditsDescriptor>();
  types.Add<TutorialMenuController, TutorialImageDescriptor, TutorialMenuShowContent>();
  types.Add<WhatsNewManager, WhatsNewContent, WhatsNewTiles, WhatsNewAnnouncement, WhatsNewPlaySet, WhatsNewSticker>();
  types.Add<WelcomeInner, BookshelfButton, CarouselController, BannerAdSetting, Slideshow>();
}
