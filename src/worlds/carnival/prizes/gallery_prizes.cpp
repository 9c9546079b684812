/*
 * Plays the reactions of four prizes to touch, and of one of them to collisions as well. Each tap
 * or press handler first calls its base class and then starts its own sound. The swing and the
 * spin also run as tasks, whose handles keep further taps from starting a second one. Both tasks
 * note the resting pose at their start and put it back at the end, so repeated play adds up to no
 * drift.
 */
#include "worlds/carnival/prizes/gallery_prizes.h"

#include "core/utils/miscellaneous_extensions.h"
#include "core/utils/utils.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

constexpr float kLeastWobble = 0.25f, kMostWobble = 0.75f;
constexpr float kSlowestWobble = 1.5f, kFastestWobble = 3;
constexpr float kBananaSwingAngle = 50;

}  // namespace

void BaseOrbquestPrize::Describe(Schema<BaseOrbquestPrize>& schema) {
  schema.Field("audioId", &BaseOrbquestPrize::audioId);
  schema.Field("audioAsset", &BaseOrbquestPrize::audioAsset);
}

void BaseOrbquestPrize::OnAwake() {
  scaleOffset = Random().Range(kLeastWobble, kMostWobble);
  wobbleSpeed = Random().Range(kSlowestWobble, kFastestWobble);
}

void BaseOrbquestPrize::OnTapped() {
  WobbleOnTapInteractable::OnTapped();
  audioAsset->Play(audioId, GetTransform()->Position());
}

void BaseOrbquestPrize::OnCollisionEnter(const Collision& collision) {
  // A dart is known by a part of its object's name, so a suffix does no harm, but a dart without
  // this text in its name sets nothing off.
  if (collision.object->Name().find("BlasterDart") != std::string::npos) OnTapped();
}

namespace Orbquest {

void BananaPrize::Describe(Schema<BananaPrize>& schema) {
  schema.Field("leftBanana", &BananaPrize::leftBanana);
  schema.Field("rightBanana", &BananaPrize::rightBanana);
  schema.Field("swingCurve", &BananaPrize::swingCurve);
  schema.Field("collisionParticles", &BananaPrize::collisionParticles);
  schema.Field("audioAsset", &BananaPrize::audioAsset);
  schema.Field("swingTime", &BananaPrize::swingTime);
}

void BananaPrize::OnTapped() {
  TappableInteractable::OnTapped();
  // A second swing would take a pose in mid-swing for the resting one and leave the bananas there.
  if (swinging.IsRunning()) return;
  audioAsset->Play("banana_collision");
  collisionParticles->Play();
  swinging = StartTask(SwingBananas());
}

Task BananaPrize::SwingBananas() {
  const Quat leftRest = leftBanana->LocalRotation(), rightRest = rightBanana->LocalRotation();
  const Vec3 left = ToEuler(leftRest), right = ToEuler(rightRest);
  // The lambda may hold the locals by reference because the coroutine waits here, which keeps them
  // alive until the last call.
  co_await Utils::DoActionForDuration(swingTime, [&](float progress) {
    leftBanana->SetLocalEuler({RemapValue(swingCurve, progress, left.x, kBananaSwingAngle), left.y, left.z});
    rightBanana->SetLocalEuler({right.x, right.y, RemapValue(swingCurve, progress, right.z, kBananaSwingAngle)});
  });
  // The saved quaternions bring back the exact pose, whatever value the curve ends on and whatever
  // the Euler angles lost in conversion.
  leftBanana->SetLocalRotation(leftRest);
  rightBanana->SetLocalRotation(rightRest);
}

void PlanetPrize::Describe(Schema<PlanetPrize>& schema) {
  schema.Field("planet", &PlanetPrize::planet);
  schema.Field("spinTime", &PlanetPrize::spinTime);
  schema.Field("spinCurve", &PlanetPrize::spinCurve);
  schema.Field("audioAsset", &PlanetPrize::audioAsset);
}

void PlanetPrize::OnTapped() {
  TappableInteractable::OnTapped();
  if (spinning.IsRunning()) return;
  audioAsset->Play("planet_spin");
  spinning = StartTask(SpinPlanet());
}

Task PlanetPrize::SpinPlanet() {
  const Quat rest = planet->LocalRotation();
  co_await Utils::DoActionForDuration(spinTime, [&](float progress) {
    // The spin is multiplied on the right of the resting pose, so it turns about the planet's own
    // forward axis. A curve value of 0.25 gives 90 degrees.
    planet->SetLocalRotation(rest * AngleAxis(spinCurve.Evaluate(progress) * 360, kForward));
  });
  planet->SetLocalRotation(rest);
}

void SimplifiedCakePrize::Describe(Schema<SimplifiedCakePrize>& schema) {
  schema.Field("audioAsset", &SimplifiedCakePrize::audioAsset);
  schema.Field("particles", &SimplifiedCakePrize::particles);
}

void SimplifiedCakePrize::OnPressed(const RaycastHit& hit) {
  WobbleOnTapInteractable::OnPressed(hit);
  audioAsset->Play("cake_hit");
  // The particles are moved to the hit point, with their up axis along the surface normal, before
  // they play, so the burst starts at the right place.
  particles->GetTransform()->SetPosition(hit.point);
  particles->GetTransform()->SetRotation(FromToRotation(kUp, hit.normal));
  particles->Play();
  OnTapped();
}

}  // namespace Orbquest

}  // namespace Vantel::Playset::BrambelCarnival
