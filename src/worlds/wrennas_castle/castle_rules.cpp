/*
 * Goes through a castle scene kind by kind and reports each component whose settings would leave
 * it without effect, naming it by its object's path. CheckWrennasCastle reads the fields, and
 * hands those that the two kinds of room light share to CheckRoomLight. No check returns early, so
 * one pass can report several faults, even of the same component.
 */
#include "worlds/wrennas_castle/castle_rules.h"

#include "platform/scene/transform.h"
#include "worlds/kit/path_following_critter.h"
#include "worlds/wrennas_castle/castle_props.h"
#include "worlds/wrennas_castle/room_lights.h"

namespace Vantel::Playset::WrennasCastle {
namespace {

/// A room light needs its room and a trigger for each of its lamps, or a tap would find nothing to switch.
void CheckRoomLight(SceneCheck& check, const Lighting::ColorLightBase& light, const std::string& roomTag,
                    const std::vector<Lighting::ColorLightBase::LightData>& lamps) {
  if (roomTag.empty()) check.Report("{}: the light needs the tag of the room it tints", light.Object()->Path());
  if (lamps.empty()) check.Report("{}: the light needs a lamp entry to be switched by", light.Object()->Path());
  // Each lamp is reported for itself: three lamps without a trigger give three reports with the
  // same path. An empty list is reported once above and skips this loop.
  for (const auto& lamp : lamps) {
    if (!lamp.trigger) check.Report("{}: every lamp entry needs a trigger", light.Object()->Path());
  }
}

}  // namespace

void CheckWrennasCastle(SceneCheck& check) {
  for (const Ref<Piano>& piano : check.Components<Piano>()) {
    // The container is tested first, so that a piano without one is reported rather than followed
    // into a null reference. Inactive slots count as well.
    if (!piano->stickerSlotContainer ||
        piano->stickerSlotContainer->GetComponentsInChildren<DefaultSlotInteractable>(Inactive::Include).empty()) {
      check.Report("{}: the piano needs dance slots under its stickerSlotContainer", piano->Object()->Path());
    }
  }
  for (const Ref<BallroomChandelierLighting>& light : check.Components<BallroomChandelierLighting>()) {
    CheckRoomLight(check, *light, light->roomTag, light->lights);
    // The room's tint is read from this gradient between 0 and the share of one lamp, so with
    // fewer than two stops there is nothing to blend between and a tap would not show.
    if (light->transitionColor.stops.size() < 2) {
      check.Report("{}: the ballroom's transitionColor needs its lit and its dark colour", light->Object()->Path());
    }
  }
  for (const Ref<DarkenedRoom>& light : check.Components<DarkenedRoom>()) {
    CheckRoomLight(check, *light, light->roomTag, light->lights);
    if (light->defaultRoomColor == light->roomColor) {
      check.Report("{}: the room's dark and lit colours are the same, so its lamp changes nothing",
                   light->Object()->Path());
    }
  }
  for (const Ref<GradientLightFlash>& flash : check.Components<GradientLightFlash>()) {
    // The flash is no ColorLightBase, so CheckRoomLight cannot take it. Without a tag its Start
    // gathers no renderers.
    if (flash->roomTag.empty()) check.Report("{}: the flash needs the tag of its room", flash->Object()->Path());
    if (flash->lightGradient.stops.size() < 2) {
      check.Report("{}: the flash's lightGradient needs two colours at least", flash->Object()->Path());
    }
  }
  for (const Ref<PathFollowingCritter>& critter : check.Components<PathFollowingCritter>()) {
    // Hiding the critter's own object would end its wait, and a run that stays at its end shows it only once.
    const Ref<SceneObject> follower = critter->pathFollower ? critter->pathFollower->Object() : nullptr;
    // The order matters: a missing follower ends the condition before IsInside is called on it.
    if (!critter->path || !follower || follower == critter->Object() || !follower->IsInside(*critter->Object())) {
      check.Report("{}: the critter needs a path and a follower among its children", critter->Object()->Path());
    }
    if (critter->mode == Paths::PathFollowerController::PathFollowMode::Once) {
      check.Report("{}: the critter must run its path in Loop or PingPong to come out again",
                   critter->Object()->Path());
    }
    // Equal bounds pass and give a fixed wait: 5 to 5 is accepted, 8 to 5 is reported.
    if (critter->appearanceTime.minimum > critter->appearanceTime.maximum) {
      check.Report("{}: the critter's shortest wait is longer than its longest", critter->Object()->Path());
    }
  }
  for (const Ref<ToggleSceneObjectInteractable>& toggle : check.Components<ToggleSceneObjectInteractable>()) {
    if (!toggle->trigger || !toggle->togglingObject) {
      check.Report("{}: the toggle needs its trigger and the object it shows", toggle->Object()->Path());
    }
  }
}

}  // namespace Vantel::Playset::WrennasCastle
