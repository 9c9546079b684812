/*
 * Animates four prizes that respond to taps: one spins, one nods, one wiggles and one swells. Each
 * runs its sequence as a task and keeps the handle, which also serves as a lock: a tap during the
 * sequence does not start another, so two never fight over the same mesh or material. The timed
 * steps pass a function of progress, from 0 to 1, to Utils::DoActionForDuration, and that function
 * writes a rotation or a material property.
 */
#include "worlds/carnival/lane/animated_prizes.h"

#include "core/audio/audio_source_asset.h"
#include "core/utils/core_extensions.h"
#include "core/utils/utils.h"
#include "platform/graphics/material.h"
#include "platform/graphics/texture.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival::Skitterball {
namespace {

constexpr float kSpinPauseTime = 1, kPuffHoldTime = 1;  // seconds
constexpr float kHalfTurn = 180;
constexpr size_t kWindsAtOnce = 3;

const PropertyId kAmplitudeId = "_Amplitude";
const PropertyId kTimeId = "_InputTime";
const PropertyId kExpansionId = "_Expansion";

}  // namespace

void IceCreamPrize::Describe(Schema<IceCreamPrize>& schema) {
  schema.Field("happyFace", &IceCreamPrize::happyFace);
  schema.Field("angryFace", &IceCreamPrize::angryFace);
  schema.Field("mesh", &IceCreamPrize::mesh);
  schema.Field("inCurve", &IceCreamPrize::inCurve);
  schema.Field("outCurve", &IceCreamPrize::outCurve);
  schema.Field("audioAsset", &IceCreamPrize::audioAsset);
  schema.Field("firstSpinTime", &IceCreamPrize::firstSpinTime);
  schema.Field("secondSpinTime", &IceCreamPrize::secondSpinTime);
}

void IceCreamPrize::OnTapped() {
  // Called ahead of the lock, so the base class hears of every tap, even one in the middle of a
  // spin.
  TappableInteractable::OnTapped();
  if (!rotating.IsRunning()) rotating = StartTask(SpinTwice());
}

// The angry face shows from the middle of the first spin, through the pause, to the middle of the
// second. The sequence thus ends on the happy face, ready for the next tap.
Task IceCreamPrize::SpinTwice() {
  audioAsset->Play("ice_cream_spin");
  co_await Spin(firstSpinTime, angryFace);
  co_await Seconds(kSpinPauseTime);
  co_await Spin(secondSpinTime, happyFace);
}

Task IceCreamPrize::Spin(float duration, Shared<Texture> face) {
  StirWind();
  const Quat rest = mesh->LocalRotation();
  // Turns about the mesh's own up axis, on top of its pose at rest, so a tilted mesh keeps its
  // tilt.
  const auto turn = [&](float halves) { mesh->SetLocalRotation(rest * AngleAxis(halves * kHalfTurn, kUp)); };
  // Each curve covers half of the time and half of the turn. If both run from 0 to 1, the angle
  // goes from 0 to 180 here and from 180 to 360 below, where the added 1 stands for the half
  // already made.
  co_await Utils::DoActionForDuration(duration / 2, [&](float progress) { turn(inCurve.Evaluate(progress)); });
  // Swapped at the half turn, when the side that faced forward at rest points away.
  mesh->GetComponent<Renderer>()->OwnMaterial()->SetMainTexture(face);
  co_await Utils::DoActionForDuration(duration / 2, [&](float progress) { turn(1 + outCurve.Evaluate(progress)); });
  // Removes whatever error the end of outCurve leaves. The next spin reads its rest pose from the
  // mesh, so errors would otherwise add up.
  mesh->SetLocalRotation(rest);
}

// Starts up to three of the mesh's particle systems, picked at random by the shuffle. All are
// stopped first, so those left from the last spin don't add to the new ones: of five, three play
// and two only stop, while of two, both play.
void IceCreamPrize::StirWind() {
  std::vector<Ref<ParticleSystem>> winds = mesh->Object()->GetComponentsInChildren<ParticleSystem>();
  CoreExtensions::Shuffle(winds);
  for (size_t index = 0; index < winds.size(); ++index) {
    // The list also holds systems nested under others, so including children would let one
    // system's stop or play undo the choice made for another.
    winds[index]->Stop(WithChildren::No);
    if (index < kWindsAtOnce) winds[index]->Play(WithChildren::No);
  }
}

void PlanetPrize::Describe(Schema<PlanetPrize>& schema) {
  schema.Field("triggers", &PlanetPrize::triggers);
  schema.Field("mesh", &PlanetPrize::mesh);
  schema.Field("wobbleCurve", &PlanetPrize::wobbleCurve);
  schema.Field("wobbleTime", &PlanetPrize::wobbleTime);
  schema.Field("wobbleAmount", &PlanetPrize::wobbleAmount);
  schema.Field("audioAsset", &PlanetPrize::audioAsset);
}

// The planet is not tappable itself and relies on its list of triggers, which share the one lock
// in OnTapped.
void PlanetPrize::OnAwake() { ListenToTaps(triggers, {this, &PlanetPrize::OnTapped}); }

void PlanetPrize::OnTapped() {
  if (!wobbling.IsRunning()) wobbling = StartTask(Nod());
}

Task PlanetPrize::Nod() {
  audioAsset->Play("planet_tap");
  const Vec3 rest = mesh->LocalEuler();
  co_await Utils::DoActionForDuration(wobbleTime, [&](float progress) {
    // The curve sets the pitch outright and is not added to the pitch at rest: a value of 0.5 with
    // a wobbleAmount of 20 gives -10 degrees.
    mesh->SetLocalEuler({-wobbleCurve.Evaluate(progress) * wobbleAmount, rest.y, rest.z});
  });
  mesh->SetLocalRotation({});
}

void SharkPrize::Describe(Schema<SharkPrize>& schema) {
  schema.Field("sharkMesh", &SharkPrize::sharkMesh);
  schema.Field("maxAmplitude", &SharkPrize::maxAmplitude);
  schema.Field("bubbles", &SharkPrize::bubbles);
  schema.Field("smilingFace", &SharkPrize::smilingFace);
  schema.Field("blowingFace", &SharkPrize::blowingFace);
  schema.Field("audioAsset", &SharkPrize::audioAsset);
  schema.Field("rampUpTime", &SharkPrize::rampUpTime);
  schema.Field("rampDownTime", &SharkPrize::rampDownTime);
}

void SharkPrize::OnTapped() {
  TappableInteractable::OnTapped();
  if (!wiggling.IsRunning()) wiggling = StartTask(Wiggle());
}

Task SharkPrize::Wiggle() {
  audioAsset->Play("shark_sound");
  bubbles->Play();
  const Shared<Material> material = sharkMesh->OwnMaterial();
  const double began = Time::Now();
  const auto wiggle = [&](float strength) {
    material->SetFloat(kAmplitudeId, strength * maxAmplitude);
    // Counts from the start of this wiggle, and is subtracted as a double before it narrows, so
    // the motion stays smooth late in a long session.
    material->SetFloat(kTimeId, static_cast<float>(Time::Now() - began));
  };
  material->SetMainTexture(blowingFace);
  co_await Utils::DoActionForDuration(rampUpTime, [&](float progress) { wiggle(progress); });
  // Brings the strength from 1 back to 0, so the mesh is still when the face changes. Both ramps
  // measure time from the same start, so the wave runs on without a break between them.
  co_await Utils::DoActionForDuration(rampDownTime, [&](float progress) { wiggle(1 - progress); });
  material->SetMainTexture(smilingFace);
}

void StarPrize::Describe(Schema<StarPrize>& schema) {
  schema.Field("normalFace", &StarPrize::normalFace);
  schema.Field("surprisedFace", &StarPrize::surprisedFace);
  schema.Field("starRenderer", &StarPrize::starRenderer);
  schema.Field("expandCurve", &StarPrize::expandCurve);
  schema.Field("contractCurve", &StarPrize::contractCurve);
  schema.Field("maxExpansion", &StarPrize::maxExpansion);
  schema.Field("timeToExpand", &StarPrize::timeToExpand);
  schema.Field("timeToContract", &StarPrize::timeToContract);
  schema.Field("audioAsset", &StarPrize::audioAsset);
  schema.Field("exhaleParticles", &StarPrize::exhaleParticles);
  schema.Field("spitParticles", &StarPrize::spitParticles);
}

void StarPrize::OnTapped() {
  TappableInteractable::OnTapped();
  if (!animating.IsRunning()) animating = StartTask(Puff());
}

Task StarPrize::Puff() {
  starRenderer->OwnMaterial()->SetMainTexture(surprisedFace);
  audioAsset->Play("expand");
  co_await Swell(timeToExpand, expandCurve);
  // Nothing writes the expansion during this wait, so the star stays as swollen as the end of
  // expandCurve left it.
  co_await Seconds(kPuffHoldTime);

  exhaleParticles->Play();
  spitParticles->Play();
  audioAsset->Play("contract");
  starRenderer->OwnMaterial()->SetMainTexture(normalFace);
  // contractCurve gives the size itself, not a change from the swollen state, so it should begin
  // where expandCurve ends and fall to 0. Otherwise the star jumps at the start or stays swollen.
  co_await Swell(timeToContract, contractCurve);
}

Task StarPrize::Swell(float duration, Curve curve) {
  co_await Utils::DoActionForDuration(duration, [&](float progress) {
    // The curve is a share of maxExpansion: 0.5 with a maximum of 0.2 sets 0.1.
    starRenderer->OwnMaterial()->SetFloat(kExpansionId, curve.Evaluate(progress) * maxExpansion);
  });
}

}  // namespace Vantel::Playset::BrambelCarnival::Skitterball
