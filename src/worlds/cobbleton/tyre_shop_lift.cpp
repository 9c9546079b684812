/*
 * Moves the tyre shop's platform between its two places when a button is tapped. Start subscribes
 * to both buttons; a tap sets the sound and the lamps, then hands over to the MoveLift coroutine,
 * which makes the travel. `isMoving` locks out both buttons for the length of a travel, and
 * `state` holds the place last headed for.
 */
#include "worlds/cobbleton/tyre_shop_lift.h"

#include "platform/base/time.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::Cobbleton {
namespace {

constexpr std::string_view kSFXButtonUpId = "button_up";
constexpr std::string_view kSFXButtonDownId = "button_down";
constexpr std::string_view kSFXLiftUpId = "lift_up";
constexpr std::string_view kSFXLiftDownId = "lift_down";

}  // namespace

void TyreShopLift::Describe(Schema<TyreShopLift>& schema) {
  schema.Field("upButton", &TyreShopLift::upButton);
  schema.Field("downButton", &TyreShopLift::downButton);
  schema.Field("upLight", &TyreShopLift::upLight);
  schema.Field("downLight", &TyreShopLift::downLight);
  schema.Field("timeToMove", &TyreShopLift::timeToMove);
  schema.Field("lift", &TyreShopLift::lift);
  schema.Field("downPosition", &TyreShopLift::downPosition);
  schema.Field("upPosition", &TyreShopLift::upPosition);
}

void TyreShopLift::OnCreated() {
  // Only the record is set here; the platform itself is not moved to `downPosition`.
  state = LiftState::DOWN;
  audioAsset = GetComponent<AudioSourceAsset>();
}

void TyreShopLift::Start() {
  upButton->Tapped().AddListener(Delegate<>{this, &TyreShopLift::OnUpTap});
  downButton->Tapped().AddListener(Delegate<>{this, &TyreShopLift::OnDownTap});
  // The lit lamp marks the button that would move the lift, and the lift starts down.
  ShowLamp(upLight, true);
}

void TyreShopLift::OnDestroyed() {
  // The delegates must match those added in Start, or the buttons would keep calling a lift that
  // is gone.
  if (upButton) upButton->Tapped().RemoveListener(Delegate<>{this, &TyreShopLift::OnUpTap});
  if (downButton) downButton->Tapped().RemoveListener(Delegate<>{this, &TyreShopLift::OnDownTap});
  StopAllTasks();
}

void TyreShopLift::OnUpTap() {
  if (isMoving) return;
  if (audioAsset) audioAsset->Play(kSFXButtonUpId);
  ShowLamp(upLight, false);
  ShowLamp(downLight, true);
  StartTask(MoveLift(LiftState::UP));
}

void TyreShopLift::OnDownTap() {
  if (isMoving) return;
  if (audioAsset) audioAsset->Play(kSFXButtonDownId);
  ShowLamp(upLight, true);
  ShowLamp(downLight, false);
  StartTask(MoveLift(LiftState::DOWN));
}

void TyreShopLift::ShowLamp(const Ref<ParticleSystem>& lamp, bool shown) {
  if (lamp) lamp->Object()->SetActive(shown);
}

Task TyreShopLift::MoveLift(LiftState direction) {
  // Leaves before `isMoving` is set, so a press towards the place already reached locks nothing.
  if (direction == state) co_return;
  isMoving = true;
  // Changed at departure, so State() names the destination while the lift still travels.
  state = direction;
  const bool down = direction == LiftState::DOWN;
  if (audioAsset) audioAsset->Play(down ? kSFXLiftDownId : kSFXLiftUpId);
  const Vec3 start = lift->LocalPosition(), end = down ? downPosition : upPosition;
  for (float time = 0; time < timeToMove; time += Time::Delta()) {
    // Going from y 0 to y 3 in 2 s, the platform stands at y 0.75 after 0.5 s.
    lift->SetLocalPosition(glm::mix(start, end, time / timeToMove));
    co_await NextFrame();
  }
  lift->SetLocalPosition(end);
  // The buttons stay dead until this runs, so any new early exit from the travel must clear the
  // flag as well.
  isMoving = false;
}

}  // namespace Vantel::Playset::Cobbleton
