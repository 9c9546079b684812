/*
 * Collects the type lists of the folders, the platform's first, and adds `GameLoader` itself. A
 * new component belongs in its own folder's list, and needs no change here.
 */
#include "app/types.h"

#include "app/game_loader.h"
#include "colouring/types.h"
#include "content/types.h"
#include "core/types.h"
#include "mainmenu/types.h"
#include "partner/types.h"
#include "platform/scene/schema.h"
#include "platform/types.h"
#include "playset/types.h"
#include "ui/types.h"
#include "worlds/types.h"

void AddAllTypes(TypeList& types) {
  AddPlatformTypes(types);
  AddCoreTypes(types);
  AddContentTypes(types);
  AddUiTypes(types);
  AddPartnerTypes(types);
  AddColouringTypes(types);
  AddMainMenuTypes(types);
  AddPlaysetTypes(types);
  AddWorldTypes(types);
  types.Add<GameLoader>();
}
