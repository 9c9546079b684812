/*
 * Carries the targets round a closed path over two wheels and runs the celebration once all of
 * them are down. Update advances beltT, the phase from which the wheels' turn and the place of
 * each target follow. SetTargetTransform also writes each target's BehaviorState, which the target
 * reads to decide whether a hit counts and when it may stand up. Knocked events raise a count, and
 * when it is full RewardSequence plays the effects, stands the targets up and clears the count for
 * the next round.
 */
#include "worlds/carnival/gallery/conveyor_belt.h"

#include "core/audio/audio_source_asset.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

constexpr float kHalfTurn = -180;  // clockwise
constexpr float kRewardTime = 5;
constexpr float kCelebrationFadeTime = 0.5f;

}  // namespace

void ConveyorBeltController::Describe(Schema<ConveyorBeltController>& schema) {
  schema.Field("beltSpeed", &ConveyorBeltController::beltSpeed);
  schema.Field("beltTextureOffsetSpeed", &ConveyorBeltController::beltTextureOffsetSpeed);
  schema.Field("conveyorBeltRailTop", &ConveyorBeltController::conveyorBeltRailTop);
  schema.Field("conveyorBeltRailBottom", &ConveyorBeltController::conveyorBeltRailBottom);
  schema.Field("wheelRadius", &ConveyorBeltController::wheelRadius);
  schema.Field("leftWheel", &ConveyorBeltController::leftWheel);
  schema.Field("rightWheel", &ConveyorBeltController::rightWheel);
  schema.Field("RewardConfetti", &ConveyorBeltController::RewardConfetti);
}

void ConveyorBeltController::OnAwake() {
  Targets = Object()->GetComponentsInChildren<OrbquestTarget>();
  orbquestLight = FindComponents<OrbquestLightBase>();
  // Only x is compared, so the wheels have to be level, with the right one at the greater x.
  beltStraightSectionLength = rightWheel->Position().x - leftWheel->Position().x;
  // A target follows half the rim of each wheel. With wheels 4 apart and a radius of 0.5, the
  // curve is about 1.57 and the whole belt 2 * (4 + 1.57), about 11.14.
  beltCurveSectionLength = kPi * wheelRadius;
  beltTotalLength = 2 * (beltStraightSectionLength + beltCurveSectionLength);
}

void ConveyorBeltController::OnStart() {
  conveyorBeltLoopID = GetComponent<AudioSourceAsset>()->Play("sfx_orbquest_conveyor_belt");
  for (const auto& target : Targets) target->OnKnocked().AddListener({this, &ConveyorBeltController::TargetKnocked});
}

void ConveyorBeltController::OnDisabled() {
  for (const auto& target : Targets) {
    // A target may have been destroyed before the belt is disabled.
    if (target) target->OnKnocked().RemoveListener({this, &ConveyorBeltController::TargetKnocked});
  }
  GetComponent<AudioSourceAsset>()->Stop(conveyorBeltLoopID);
}

void ConveyorBeltController::Update() {
  const float advance = beltSpeed * Time::Delta();
  beltT = Repeat(beltT + advance, 1);
  for (const auto& wheel : {leftWheel, rightWheel}) {
    // Keeps the rims at the speed of the targets, since a wheel makes a half turn while the belt
    // moves by one curve's length. On the belt of 11.14, an advance of 0.01 is 0.111 of length, or
    // about -12.8 degrees.
    wheel->Rotate({0, 0, kHalfTurn * advance * beltTotalLength / beltCurveSectionLength});
  }
  for (size_t index = 0; index < Targets.size(); ++index) {
    // With four targets and beltT at 0.9, the phases are 0.9, 0.15, 0.4 and 0.65, so the spacing
    // survives the wrap.
    SetTargetTransform(*Targets[index], Repeat(static_cast<float>(index) / Targets.size() + beltT, 1));
  }

  // Only the fraction of a whole texture is kept, so the offset stays small however long the scene
  // runs.
  const float scroll = static_cast<float>(std::fmod(Time::Now() * beltTextureOffsetSpeed, 1));
  for (const auto& rail : {conveyorBeltRailTop, conveyorBeltRailBottom}) {
    rail->OwnMaterial()->SetTextureOffset(kMainTextureId, {-scroll, 0});
  }
}

Quat ConveyorBeltController::QuaternionTripleSlerp(const Quat& a, const Quat& b, const Quat& c, float t) {
  // A t of 0.25 is halfway from a to b, and 0.75 is halfway from b to c. Both branches meet at b,
  // so there is no jump at 0.5.
  return t < 0.5f ? Slerp(a, b, 2 * t) : Slerp(b, c, 2 * t - 1);
}

// The second half of the belt is the first, upside down and starting from the other wheel.
void ConveyorBeltController::SetTargetTransform(OrbquestTarget& target, float phase) const {
  const bool returning = phase >= 0.5f;
  // Each half is measured from its own starting wheel. On the belt of 11.14, phase 0.6 is 1.11
  // along the lower run, counted from the right wheel.
  const float distance = beltTotalLength * (returning ? phase - 0.5f : phase);
  Vec3 position;
  // The flag counts as one half turn, so the second half starts upside down and turned(1) brings
  // it to a full turn, upright again.
  const auto turned = [&](float halfTurns) { return AngleAxis(kHalfTurn * (returning + halfTurns), kForward); };
  Quat rotation = turned(0);
  if (distance < beltStraightSectionLength) {
    position = returning ? rightWheel->Position() - kRight * distance : leftWheel->Position() + kRight * distance;
    target.BehaviorState = OrbquestTargetState::Top;
  } else {
    // On a curve the carrier stays at the wheel's centre and only rotates. The target's own offset
    // from the carrier takes it round the rim.
    position = (returning ? leftWheel : rightWheel)->Position();
    const float share = (distance - beltStraightSectionLength) / beltCurveSectionLength;
    rotation = QuaternionTripleSlerp(rotation, turned(0.5f), turned(1), share);
    target.BehaviorState = returning ? OrbquestTargetState::RotatingLeft : OrbquestTargetState::RotatingRight;
  }
  target.BaseTransform()->SetPosition(position);
  target.BaseTransform()->SetRotation(rotation);
}

void ConveyorBeltController::TargetKnocked() {
  // A knocked target's collider stays off until the celebration ends, so each target counts once a
  // round and the count reaches the total exactly once.
  if (++knockedTarget != Targets.size()) return;
  for (const auto& confetti : RewardConfetti) confetti->Play();
  StartTask(RewardSequence());
}

void ConveyorBeltController::StopConfetti() {
  for (const auto& confetti : RewardConfetti) confetti->Stop();
}

Task ConveyorBeltController::RewardSequence() {
  const auto sounds = GetComponent<AudioSourceAsset>();
  const std::string celebration = sounds->Play("sfx_orbquest_celebration");
  for (const auto& lights : orbquestLight) {
    if (lights) lights->PlayRewardAnimationSequence();
  }
  co_await Seconds(kRewardTime);

  for (const auto& lights : orbquestLight) {
    if (lights) lights->StopRewardAnimationSequence();
  }
  co_await NextFrame();

  StopConfetti();
  sounds->Stop(celebration, kCelebrationFadeTime);
  // This only starts the recoveries. A target that is on a wheel at this moment stands up later,
  // when it reaches a straight run.
  for (const auto& target : Targets) target->ResetRotation();
  sounds->Play("sfx_orbquest_recover");
  co_await EndOfFrame();

  // Targets can be hit from here on, even while still standing up, which is why a hit has to stop
  // the target's recovery. The count is cleared without a wait in between, so no new hit is lost.
  for (const auto& target : Targets) target->SetHittable(true);
  knockedTarget = 0;
}

}  // namespace Vantel::Playset::BrambelCarnival
