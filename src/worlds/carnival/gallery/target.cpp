/*
 * Tips a target over when a hit counts, reports it, and stands it up again when the belt asks. The
 * belt writes BehaviorState, and the collider's enabled flag records whether the target can still
 * be knocked down.
 */
#include "worlds/carnival/gallery/target.h"

#include "core/audio/audio_source_asset.h"
#include "core/utils/utils.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

constexpr float kAnimationDuration = 0.15f;
constexpr float kKnockedAngle = 60;

}  // namespace

void OrbquestTarget::Describe(Schema<OrbquestTarget>& schema) {
  schema.Field("BoomEffect", &OrbquestTarget::BoomEffect);
}

void OrbquestTarget::ResetRotation() { recovering = StartTask(Recover()); }

void OrbquestTarget::SetHittable(bool hittable) { GetComponent<Collider>()->SetEnabled(hittable); }

void OrbquestTarget::OnCollisionEnter(const Collision& collision) {
  // Top covers both straight runs, so the up vector is needed to rule out the lower one.
  const bool onTopRun = BehaviorState == OrbquestTargetState::Top && BaseTransform()->Up().y >= 0;
  if (!onTopRun || !GetComponent<Collider>()->IsEnabled()) return;

  // A recovery that ran on would make it hittable again, and it would count twice.
  recovering.Stop();
  // Switched off before the tipping starts, so a second dart within those 0.15 seconds does not
  // count again.
  SetHittable(false);
  StartTask(KnockDown());
}

Task OrbquestTarget::KnockDown() {
  BoomEffect->Play();
  GetComponent<AudioSourceAsset>()->Play("sfx_orbquist_boom");
  co_await TipTo(kKnockedAngle);
  // Comes after the tipping, so the last target is down before the belt starts to celebrate.
  onKnocked.Trigger();
}

Task OrbquestTarget::Recover() {
  while (BehaviorState != OrbquestTargetState::Top) co_await NextFrame();
  co_await TipTo(0);
  SetHittable(true);
}

Task OrbquestTarget::TipTo(float degrees) {
  // Starts from the present angle, so a target hit while it is halfway up, at 30 degrees, goes on
  // to 60 without a jump.
  const Quat from = GetTransform()->LocalRotation(), to = AngleAxis(degrees, kRight);
  co_await Utils::DoActionForDuration(
      kAnimationDuration, [&](float progress) { GetTransform()->SetLocalRotation(Slerp(from, to, progress)); });
  co_await EndOfFrame();
}

}  // namespace Vantel::Playset::BrambelCarnival
