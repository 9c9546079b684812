/*
 * Adds the castle's own props and room lights to the given list; PathFollowingCritter, which the
 * castle's rules also check, is not among them.
 */
#include "worlds/wrennas_castle/wrennas_castle_types.h"

#include "platform/scene/schema.h"
#include "worlds/wrennas_castle/castle_props.h"
#include "worlds/wrennas_castle/room_lights.h"

void AddWrennasCastleTypes(TypeList& types) {
  using namespace Vantel::Playset::WrennasCastle;
  types.Add<Piano, LibrarySecretDoor, SlidingDoor, SwingingChandelier, Fire, KitchenSink>();
  types.Add<AnimatedPose, ToggleSceneObjectInteractable>();
  types.Add<BallroomChandelierLighting, DarkenedRoom, GradientLightFlash>();
}
