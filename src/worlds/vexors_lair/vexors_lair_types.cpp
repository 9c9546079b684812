/*
 * Hands the lair's component types to the caller's type list in three calls. The types are passed
 * as template arguments, without objects, so each name must be declared by an included header.
 */
#include "worlds/vexors_lair/vexors_lair_types.h"

#include "platform/scene/schema.h"
#include "worlds/vexors_lair/electronics.h"
#include "worlds/vexors_lair/lair_props.h"
#include "worlds/vexors_lair/liquids.h"
#include "worlds/vexors_lair/monorail.h"

void AddVexorsLairTypes(TypeList& types) {
  using namespace Vantel::Playset::VexorsLair;
  types.Add<MonorailTrain, PathFollowingRobot, CavePool, TouchableLava, InputTimeShaderHelper>();
  types.Add<ScreenSwitch, HalcyxProjection, LightningLineRenderer, HoldingDevice>();
  types.Add<TiltInteractable, ChairTilt, StatueTilt, DiningRoomLavaDoors, LavaCaveSlidingDoor, LavaBurstTrigger,
            LavaCaveFloatingRock>();
}
