/*
 * Registers the town's prop classes with the type list it is given; a new prop class has to be
 * added here too.
 */
#include "worlds/cobbleton/cobbleton_types.h"

#include "platform/scene/schema.h"
#include "worlds/cobbleton/town_props.h"
#include "worlds/cobbleton/tyre_shop_lift.h"

void AddCobbletonTypes(TypeList& types) {
  using namespace Vantel::Playset::Cobbleton;
  types.Add<TyreShopLift, TyreFlip, TiltableInteractable, RuskoSign, PellasCafeSign, FanRotator>();
  types.Add<MotelOffice, MotelTuftlySign>();
}
