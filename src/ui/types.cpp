/*
 * Gathers the UI's types into one list: it adds the navigation, dialog and support types itself,
 * then hands the same list to AddWidgetTypes and AddTileTypes. A new widget or tile belongs in
 * those functions rather than here.
 */
#include "ui/types.h"

#include "platform/scene/schema.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/languages_dialog_view.h"
#include "ui/dialogs/support_dialogs.h"
#include "ui/navigation/menu_controller.h"
#include "ui/navigation/panel_group_controller.h"
#include "ui/navigation/ui_manager_service.h"
#include "ui/tiles/tile_types.h"
#include "ui/widgets/widget_types.h"

void AddUiTypes(TypeList& types) {
  using namespace Vantel::UI::Common;
  using namespace Vantel::UI::Dialogs;
  types.Add<MenuController, CanvasController, PanelGroupController, UIManagerService>();
  types.Add<ModalView, DialogView, ErrorDialogView, UserDialogView, LanguagesDialogView, LanguageItem>();
  types.Add<GoToStoreReviewDialog, EmailSupportDialog, ContactUsDialogView>();
  AddWidgetTypes(types);
  AddTileTypes(types);
}
