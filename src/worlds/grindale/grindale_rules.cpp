/*
 * Walks the scene's racing props by type and reports each setup that would break their behaviour
 * at run time. It reads the props' own fields and changes none of them; the trail is the one thing
 * it has to build before it can look. Each finding is reported with the object's path and the walk
 * goes on, so one run can list several problems.
 */
#include "worlds/grindale/grindale_rules.h"

#include <map>

#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "worlds/grindale/cones.h"
#include "worlds/grindale/lights.h"
#include "worlds/grindale/zones.h"

namespace Vantel::Playset::Grindale {
namespace {

// Climbs the parents starting with the object itself, so an object counts as within itself; a null
// object gives false.
bool IsWithin(Ref<SceneObject> object, const Ref<SceneObject>& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

void RequireTrigger(SceneCheck& check, const Component& zone) {
  const Ref<Collider> collider = zone.GetComponent<Collider>();
  if (!collider || !collider->isTrigger)
    check.Report("{}: a zone needs a collider that is a trigger", zone.Object()->Path());
}

}  // namespace

void CheckRacingPlace(SceneCheck& check) {
  // Each lamp writes its own pair of colours, so two that tint one area would undo each other.
  std::map<std::string, std::string> lampOfTag;
  for (const Ref<GrindaleLightBase>& lamp : check.Components<GrindaleLightBase>()) {
    if (lamp->materialTag.empty()) continue;
    // emplace keeps the first lamp stored under a tag. If lamps A, B and C share one, B and C are
    // both reported against A.
    const auto [other, isFirst] = lampOfTag.emplace(lamp->materialTag, lamp->Object()->Path());
    if (!isFirst) {
      check.Report("{}: the lamp tints \"{}\", as {} does", lamp->Object()->Path(), lamp->materialTag, other->second);
    }
  }
  for (const Ref<GrindaleLightToggle>& lamp : check.Components<GrindaleLightToggle>()) {
    for (const Ref<TappableInteractable>& trigger : lamp->triggers) {
      // This also catches a lamp on the very same object as its switch.
      if (trigger && IsWithin(lamp->Object(), trigger->Object())) {
        check.Report("{}: the lamp lies within its switch {}, which it hides while it changes", lamp->Object()->Path(),
                     trigger->Object()->Name());
      }
    }
  }
  for (const Ref<GrindaleLighting>& lamp : check.Components<GrindaleLighting>()) {
    // With no colours GrindaleLighting::TriggerLightEffect returns at once, so taps would do
    // nothing.
    if (lamp->cyclingLightColors.empty()) check.Report("{}: the lamp has no colours to flash", lamp->Object()->Path());
  }
  for (const Ref<FloodLightInteractable>& flood : check.Components<FloodLightInteractable>()) {
    if (flood->swapObjects.empty()) check.Report("{}: the flood light has no looks", flood->Object()->Path());
  }
  for (const Ref<ConeInteractable>& cone : check.Components<ConeInteractable>()) {
    // ConeInteractable::OnTapped refuses taps while the particles are playing, and a looping
    // system does not finish by itself.
    if (cone->particles && cone->particles->loop) {
      check.Report("{}: the cone's firework loops, so the cone would never answer again", cone->Object()->Path());
    }
  }
  for (const Ref<ParticleTriggerInteractable>& zone : check.Components<ParticleTriggerInteractable>()) {
    RequireTrigger(check, *zone);
    // The template is built into a temporary scene just to be inspected. `trail` owns that scene,
    // so it has to stay alive for as long as `particles` is read.
    const std::unique_ptr<Scene> trail = zone->particlesTemplate ? zone->particlesTemplate->Build() : nullptr;
    const Ref<ParticleSystem> particles =
        trail && !trail->Roots().empty() ? trail->Roots().front()->GetComponent<ParticleSystem>() : nullptr;
    // A missing template, an empty trail and a first root without a particle system all end up
    // here as null. Particle systems on children or on later roots are not looked at.
    if (!particles || !particles->loop) {
      check.Report("{}: the trail needs a particle system that loops, as the zone turns it on and off",
                   zone->Object()->Path());
    }
  }
  for (const Ref<TriggerParticleExplosion>& zone : check.Components<TriggerParticleExplosion>()) {
    RequireTrigger(check, *zone);
  }
}

}  // namespace Vantel::Playset::Grindale
