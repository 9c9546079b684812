/*
 * Adds the forest's types to the caller's list, grouped by the part of the forest they serve.
 */
#include "worlds/thornwick/thornwick_types.h"

#include "platform/scene/schema.h"
#include "worlds/thornwick/leaves.h"
#include "worlds/thornwick/monoliths.h"
#include "worlds/thornwick/rewards.h"
#include "worlds/thornwick/river_props.h"

void AddThornwickTypes(TypeList& types) {
  using namespace Vantel::Playset::Thornwick;
  types.Add<MonolithDescriptor, Monolith, MonolithsController>();
  // MaterialBlockDescriptor is a data asset among components; its settings struct is only a member
  // of it and isn't listed.
  types.Add<TornadoPathFollower, HorsePathFollower, FireStarter, MaterialBlockDescriptor, TornadoController,
            DissolvingMonolith, HorseController, FireController, BurningTree>();
  types.Add<IceBoat, BoatTrigger, Giant, TappableTree>();
  types.Add<LeafMounds, LeafPiles>();
}
