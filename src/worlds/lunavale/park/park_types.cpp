#include "worlds/lunavale/park/park_types.h"

#include "platform/scene/schema.h"
#include "worlds/lunavale/park/season_controller.h"

void AddParkTypes(TypeList& types) {
  using namespace Vantel::Playset;
  types.Add<Season, SznMeshRenderers, SznTemplateTag, SeasonController>();
}
