/*
 * Looks through a scene for the tower's props and reports, with the object's path, settings that
 * would keep them from playing. A report does not end the check, so one pass can list several
 * problems.
 */
#include "worlds/bodkin_tower/bodkin_tower_rules.h"

#include "playset/interactables/wobbles.h"
#include "playset/stickers/playset_interaction.h"
#include "worlds/bodkin_tower/party_props.h"
#include "worlds/bodkin_tower/site_props.h"

namespace Vantel::Playset::BodkinTower {
namespace {

// Takes a pointer to member, so one template serves props of different types. Access is checked
// where that pointer is formed, in CheckBodkinTower, which Balloon names as a friend; the template
// needs no friendship of its own.
template <class Prop, class Part>
void RequirePart(SceneCheck& check, Part Prop::*part, std::string_view what) {
  for (const Ref<Prop>& prop : check.Components<Prop>()) {
    if (!(*prop.*part)) check.Report("{}: it needs the {} that it moves", prop->Object()->Path(), what);
  }
}

}  // namespace

void CheckBodkinTower(SceneCheck& check) {
  for (const Ref<BrickPile>& pile : check.Components<BrickPile>()) {
    if (pile->Object()->Layer() != LayerMaskIds::LayerMaskID::COLLIDES_WITH_STICKER) {
      check.Report("{}: the brick pile must lie on layer {}, where its dust looks for it", pile->Object()->Path(),
                   LayerMaskIds::LayerMaskID::COLLIDES_WITH_STICKER);
    }
  }
  for (const Ref<DiggerTruckBucket>& bucket : check.Components<DiggerTruckBucket>()) {
    // The negated comparison also reports NaN, which `<= 0` would let through.
    if (!(bucket->maxLiftAngle > 0)) {
      check.Report("{}: the bucket's lift angle must be above 0", bucket->Object()->Path());
    }
  }
  for (const Ref<DiscoLighting>& lights : check.Components<DiscoLighting>()) {
    // Without colours DiscoLighting::Update returns at once and never tints the room.
    if (lights->discoColors.empty()) check.Report("{}: the disco light needs a colour", lights->Object()->Path());
  }
  for (const Ref<Balloon>& balloon : check.Components<Balloon>()) {
    const Ref<WobbleOnTapInteractable> wobble = balloon->GetComponent<WobbleOnTapInteractable>();
    if (!wobble || !wobble->thisTransform) {
      check.Report("{}: the balloon needs a wobble with the picture that it squashes", balloon->Object()->Path());
    }
  }
  RequirePart(check, &Balloon::thisTransform, "balloon");
  RequirePart(check, &TrainController::train, "train");
  RequirePart(check, &DiggerTruck::viewTransform, "body");
  RequirePart(check, &DiggerTruckBucket::bucket, "bucket");
}

}  // namespace Vantel::Playset::BodkinTower
