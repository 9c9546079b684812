#include "mainmenu/types.h"

#include "mainmenu/browser/coloring_page_select_button.h"
#include "mainmenu/browser/coloring_select_menu_controller.h"
#include "mainmenu/chooser/playset_button.h"
#include "mainmenu/chooser/playset_select_menu_controller.h"
#include "mainmenu/home/main_menu_controller.h"
#include "mainmenu/main_menu_canvas_controller.h"
#include "mainmenu/splash_screen_manager.h"
#include "platform/scene/schema.h"

void AddMainMenuTypes(TypeList& types) {
  using namespace Vantel::UI::MainMenu;
  types.Add<SplashScreenManager, MainMenuCanvasController, MainMenuController>();
  types.Add<ColoringSelectMenuController, ColoringPageSelectButton, PlaysetSelectMenuController, PlaysetButton>();
}
