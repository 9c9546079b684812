/*
 * Registers the component types of a playset scene in the list it is given. They are grouped by
 * role: playset controllers, camera, canvas and menu, sticker book, add-on rooms.
 */
#include "playset/scene/scene_types.h"

#include "platform/scene/schema.h"
#include "playset/scene/addon_room.h"
#include "playset/scene/camera_bounds.h"
#include "playset/scene/camera_controller.h"
#include "playset/scene/camera_intro_animation.h"
#include "playset/scene/playset_canvas_controller.h"
#include "playset/scene/playset_controller.h"
#include "playset/scene/playset_scene_controller.h"
#include "playset/scene/sticker_select_menu_controller.h"
#include "playset/scene/sticker_tile.h"

void AddPlaysetSceneTypes(TypeList& types) {
  using namespace Vantel::Playset;
  using namespace Vantel::UI::Playset;
  // A new component of these scenes needs its entry in one of these calls as well as its header
  // above.
  types.Add<PlaysetControllerBase, PlaysetSceneController, PlaysetController, InteractablePrefabs>();
  types.Add<CameraBounds, CameraController, CameraIntroAnimation>();
  types.Add<PlaysetCanvasController, PlaysetMenuController>();
  types.Add<StickerSelectMenuController, StickerSelectButton, StickerControl>();
  types.Add<AddonRoom, PlaysetAddonDownloadProgress>();
}
