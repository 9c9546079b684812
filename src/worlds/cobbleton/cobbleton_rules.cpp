/*
 * Reports, by object path, the town's props whose scene data leaves a needed reference unset or a
 * value unusable. RequirePose covers the props that need one transform; the lift, the motel sign
 * and the café sign's duration have tests of their own.
 */
#include "worlds/cobbleton/cobbleton_rules.h"

#include "worlds/cobbleton/town_props.h"
#include "worlds/cobbleton/tyre_shop_lift.h"

namespace Vantel::Playset::Cobbleton {
namespace {

template <class Prop, class Pose>
void RequirePose(SceneCheck& check, Pose Prop::*pose, std::string_view what) {
  for (const Ref<Prop>& prop : check.Components<Prop>()) {
    if (!(*prop.*pose)) check.Report("{}: it needs the {} that it moves", prop->Object()->Path(), what);
  }
}

}  // namespace

void CheckSmallTown(SceneCheck& check) {
  for (const Ref<TyreShopLift>& lift : check.Components<TyreShopLift>()) {
    if (!lift->upButton || !lift->downButton || !lift->lift) {
      check.Report("{}: the lift needs its up and down buttons and its platform", lift->Object()->Path());
    }
    if (lift->upPosition == lift->downPosition) {
      check.Report("{}: the lift's up and down places are the same, so it never moves", lift->Object()->Path());
    }
  }
  // The private members can be named here because each class makes this function a friend;
  // RequirePose needs only the pointer it is handed, not friendship.
  RequirePose(check, &TyreFlip::tire, "tyre");
  RequirePose(check, &TiltableInteractable::tiltingItem, "item");
  RequirePose(check, &RuskoSign::sign, "sign");
  RequirePose(check, &PellasCafeSign::sign, "sign");
  for (const Ref<MotelTuftlySign>& sign : check.Components<MotelTuftlySign>()) {
    if (!sign->TuftlySign)
      check.Report("{}: the motel's sign needs the piece that it puts out", sign->Object()->Path());
  }
  for (const Ref<PellasCafeSign>& sign : check.Components<PellasCafeSign>()) {
    // The negated test reports a NaN duration too, which `duration <= 0` would let through.
    if (!(sign->duration > 0))
      check.Report("{}: the café sign's spin needs a duration above 0", sign->Object()->Path());
  }
}

}  // namespace Vantel::Playset::Cobbleton
