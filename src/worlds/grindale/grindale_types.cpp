/*
 * Adds the components to the caller's list in three groups: the lights, the noisy props, then the
 * zones and the water truck, with the lamps' shared base class listed too.
 */
#include "worlds/grindale/grindale_types.h"

#include "platform/scene/schema.h"
#include "worlds/grindale/cones.h"
#include "worlds/grindale/lights.h"
#include "worlds/grindale/water_truck.h"
#include "worlds/grindale/zones.h"

void AddGrindaleTypes(TypeList& types) {
  using namespace Vantel::Playset::Grindale;
  types.Add<GrindaleLightBase, GrindaleLighting, GrindaleLightToggle, FloodLightInteractable>();
  types.Add<ConeAudio, ConeInteractable, FireworksAudio, SpeakerTappable>();
  types.Add<ParticleTriggerInteractable, TriggerParticleExplosion, WaterTruck, WaterTruckHatch>();
}
