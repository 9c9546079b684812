/*
 * Swings doors between closed and open as a small state machine. OpenDoor and CloseDoor start a
 * swing through BeginSwing, Update moves animationT towards 1 or 0 and gives every pivot the
 * result of CalculateDoorT, and at the end the state comes to rest. CalculateDoorT depends on
 * state, customAnimation and animationT together, so these must change in step.
 */
#include "playset/interactables/door_container.h"

#include "core/utils/core_extensions.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset {

void DoorPivot::Describe(Schema<DoorPivot>& schema) { schema.Field("openAngle", &DoorPivot::openAngle); }

// The rotation at creation is the closed pose, to which a T of 0 returns.
void DoorPivot::OnCreated() { initialRotation = GetTransform()->Euler(); }

// Unclamped, so a curve may overshoot: a T of 1.1 swings a tenth past the open angle.
void DoorPivot::SetRotationT(float T) { GetTransform()->SetEuler(LerpUnclamped(initialRotation, openAngle, T)); }

void DoorAnimation::Describe(Schema<DoorAnimation>& schema) {
  schema.Field("curve", &DoorAnimation::curve);
  schema.Field("speed", &DoorAnimation::speed);
}

// Rescales the curve to run from 0 to 1. If it goes from 0.2 to 0.7, a value of 0.45 gives 0.5.
// When both ends are equal there is nothing to divide by, and t is used as it is.
float DoorAnimation::NormalisedAt(float t) const {
  const float rise = curve.Evaluate(1) - curve.Evaluate(0);
  return rise == 0 ? t : (curve.Evaluate(t) - curve.Evaluate(0)) / rise;
}

void DoorContainer::Describe(Schema<DoorContainer>& schema) {
  schema.Field("triggers", &DoorContainer::triggers);
  schema.Field("doorPivots", &DoorContainer::doorPivots);
  schema.Field("openDoorAnimations", &DoorContainer::openDoorAnimations);
  schema.Field("closeDoorAnimations", &DoorContainer::closeDoorAnimations);
  schema.Field("defaultSpeed", &DoorContainer::defaultSpeed);
  schema.Method("OpenDoor", &DoorContainer::OpenDoor);
  schema.Method("CloseDoor", &DoorContainer::CloseDoor);
}

void DoorContainer::OpenDoor() {
  // Calls while the door is open or opening do nothing, so the sound and the event come once a
  // swing.
  if (IsOpenOrOpening()) return;
  PlayOwnSound(*this, "open");
  BeginSwing(State::Opening, openDoorAnimations);
  OnOpening.Trigger();
}

void DoorContainer::CloseDoor() {
  if (!IsOpenOrOpening()) return;
  PlayOwnSound(*this, "close");
  BeginSwing(State::Closing, closeDoorAnimations);
  OnClosing.Trigger();
}

void DoorContainer::BeginSwing(State swing, const std::vector<DoorAnimation>& choices) {
  const bool fromRest = state == State::Open || state == State::Closed;
  // Must run before the next lines replace the animation and the state it reads.
  animationT = CalculateDoorT();
  customAnimation.reset();
  // Only a door at rest gets one of the choices. One turned round in mid-swing, or with no
  // choices, uses the smooth step and defaultSpeed.
  if (fromRest && !choices.empty()) customAnimation = CoreExtensions::Pick(choices);
  state = swing;
}

float DoorContainer::CalculateDoorT() const {
  if (state == State::Open) return 1;
  if (state == State::Closed) return 0;
  if (!customAnimation) return SmoothStep(0, 1, animationT);
  // While closing, animationT falls from 1 to 0, but the animation is still read forwards: at 0.75
  // it is a quarter through, and its progress is taken from 1.
  return state == State::Opening ? customAnimation->NormalisedAt(animationT)
                                 : 1 - customAnimation->NormalisedAt(1 - animationT);
}

void DoorContainer::Destroy() {
  for (const auto& trigger : triggers) trigger->Tapped().RemoveListener({this, &DoorContainer::OnTapped});
}

void DoorContainer::Update() {
  if (state == State::Open || state == State::Closed) return;
  const bool opening = state == State::Opening;
  const float speed = customAnimation ? customAnimation->speed : defaultSpeed;
  animationT = Clamp01(animationT + Time::Delta() * (opening ? speed : -speed));
  // Clamping yields exactly 1 or 0 at the end, so comparing floats for equality works here.
  if (animationT == (opening ? 1 : 0)) {
    // The state changes before the event, so listeners find the door at rest; the pivots get their
    // last pose only after that.
    state = opening ? State::Open : State::Closed;
    (opening ? OnOpened : OnClosed).Trigger();
  }
  for (const Ref<DoorPivot>& pivot : doorPivots) pivot->SetRotationT(CalculateDoorT());
}

}  // namespace Vantel::Playset
