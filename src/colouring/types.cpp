/*
 * Adds the types of the colouring screen, its sticker unlocking, its layout and its sharing to the
 * list that the caller passes in, one call for each group. The using directives cover the Vantel
 * names alone, so the two Ozzet types are written with their namespace.
 */
#include "colouring/types.h"

#include "colouring/engine/painting_manager.h"
#include "colouring/screen/coloring_menu_controller.h"
#include "colouring/screen/painting_ui_controller.h"
#include "colouring/screen/panel_layout.h"
#include "colouring/screen/sticker_unlocked_menu_controller.h"
#include "colouring/screen/tool_picker.h"
#include "colouring/share/ozzet_share_controller.h"
#include "colouring/share/ozzet_share_menu_controller.h"
#include "platform/scene/schema.h"

void AddColouringTypes(TypeList& types) {
  using namespace Vantel::Painting;
  using namespace Vantel::Painting::UI;
  types.Add<PaintingManager, LayerFactory, LayerDescriptorCollection, PatternTextureData>();
  types.Add<PaintingUIController, ColoringMenuController, ToolPicker>();
  types.Add<ColorTemplates, BrushView, ColorButtonView, ColorSwitchView>();
  types.Add<StickerUnlockedMenuController, StickerUnlockedMeshController>();
  types.Add<PaintingCustomGridLayoutGroup, SideSafeAreaPadding>();
  types.Add<Ozzet::OzzetShareController, Ozzet::OzzetShareMenuController>();
}
