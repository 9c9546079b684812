/*
 * Adds the types of the seasons, the entrance, the red carpet and the sticker size regions to the
 * list the caller passes in, and keeps no state of its own.
 */
#include "worlds/lunavale/park/park_types.h"

#include "platform/scene/schema.h"
#include "worlds/lunavale/park/park_entrance.h"
#include "worlds/lunavale/park/red_carpet.h"
#include "worlds/lunavale/park/season_controller.h"
#include "worlds/lunavale/park/size_regions.h"

void AddParkTypes(TypeList& types) {
  using namespace Vantel::Playset;
  types.Add<Season, SznMeshRenderers, SznTemplateTag, SeasonController>();
  using namespace Vantel::Playset::Lunavale;
  types.Add<CastleGate, TamberloArch, ExteriorFireworks>();
  types.Add<RedCarpet, CarpetWayPoint, CarpetSpot, CheerSpot>();
  types.Add<StickerSizeRegion, StickerSizeManager>();
}
