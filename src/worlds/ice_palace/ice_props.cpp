/*
 * Drives three props of the ice palace. The chandelier keeps a single speed, raised by taps and
 * worn down in `Update`, from which its turning, loop volume and emission all follow. The door
 * particles just forward a door's event to a particle system. The icicle runs its whole cycle in
 * one task, with `isAnimating` keeping a second one from starting.
 */
#include "worlds/ice_palace/ice_props.h"

#include "platform/base/time.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::NivraIcePalace {

namespace {

const PropertyId kRangeId = "_Range";

// Emission grows in proportion to the share, but a rate under the cutoff becomes 0. With a full
// rate of 50 and a cutoff of 10, a share of 0.4 gives 20, and a share of 0.1 would give 5 and so
// gives none.
void SetEmission(const std::vector<Ref<ParticleSystem>>& systems, float fullRate, float cutoff, float share) {
  const float rate = fullRate * share;
  for (const auto& system : systems) system->rate = rate < cutoff ? 0 : rate;
}

}  // namespace

void Chandelier::Describe(Schema<Chandelier>& schema) {
  schema.Field("chandalierTransform", &Chandelier::chandalierTransform);
  schema.Field("maxAngularSpeed", &Chandelier::maxAngularSpeed);
  schema.Field("tapSpeed", &Chandelier::tapSpeed);
  schema.Field("trailParticles", &Chandelier::trailParticles);
  schema.Field("trailEmissionRate", &Chandelier::trailEmissionRate);
  schema.Field("trailEmisionRateCutoff", &Chandelier::trailEmisionRateCutoff);
  schema.Field("snowParticles", &Chandelier::snowParticles);
  schema.Field("snowEmissionRate", &Chandelier::snowEmissionRate);
  schema.Field("snowEmissionRateCutoff", &Chandelier::snowEmissionRateCutoff);
  schema.Field("loopSfx", &Chandelier::loopSfx);
  schema.Field("spinLoopVolume", &Chandelier::spinLoopVolume);
  schema.Field("tapSfx", &Chandelier::tapSfx);
  schema.Field("tapPitchShift", &Chandelier::tapPitchShift);
}

void Chandelier::OnTapped() {
  // Uses the speed from before this tap, so a tap at rest sounds at pitch 1. At 200 of 400 with a
  // shift of 0.1 it is 1.05.
  tapSfx->pitch = 1 + tapPitchShift * angularSpeed / maxAngularSpeed;
  tapSfx->PlayOneShot();
  TappableInteractable::OnTapped();
  // May pass the top speed here; `Update` caps it before it turns anything.
  angularSpeed += tapSpeed;
}

void Chandelier::Update() {
  const float delta = Time::Delta();
  // Each frame takes off a share of the speed equal to the frame time: 400 becomes 392 after 0.02
  // s. The slowing is therefore strong at first and weak near rest, where the cutoffs end the
  // emission.
  angularSpeed = std::min(Lerp(angularSpeed, 0.0f, delta), maxAngularSpeed);
  chandalierTransform->SetLocalRotation(chandalierTransform->LocalRotation() * AngleAxis(angularSpeed * delta, kUp));
  const float share = angularSpeed / maxAngularSpeed;
  loopSfx->volume = spinLoopVolume.Evaluate(share);
  SetEmission(trailParticles, trailEmissionRate, trailEmisionRateCutoff, share);
  SetEmission(snowParticles, snowEmissionRate, snowEmissionRateCutoff, share);
}

void DoorParticles::Describe(Schema<DoorParticles>& schema) { schema.Field("door", &DoorParticles::door); }

void DoorParticles::OnCreated() { particles = GetComponent<ParticleSystem>(); }

void DoorParticles::OnEnabled() {
  // Enabling can happen more than once, and a second listener would play the particles twice. The
  // listener stays on while the component is disabled.
  if (listening) return;
  listening = true;
  door->Opening().AddListener({this, &DoorParticles::OnOpening});
}

void DoorParticles::OnDestroyed() {
  // The door may be destroyed first, so it is checked before use.
  if (listening && door) door->Opening().RemoveListener({this, &DoorParticles::OnOpening});
}

void DoorParticles::OnOpening() { particles->Play(); }

void IcicleMelt::Describe(Schema<IcicleMelt>& schema) {
  schema.Field("timeToMelt", &IcicleMelt::timeToMelt);
  schema.Field("timeToWait", &IcicleMelt::timeToWait);
  schema.Field("timeToReappear", &IcicleMelt::timeToReappear);
  schema.Field("particles", &IcicleMelt::particles);
  schema.Field("effectRenderer", &IcicleMelt::effectRenderer);
}

void IcicleMelt::OnCreated() {
  TappableInteractable::OnCreated();
  meltMaterial = effectRenderer->OwnMaterial();
  audioAsset = GetComponent<AudioSourceAsset>();
}

void IcicleMelt::OnTapped() {
  TappableInteractable::OnTapped();
  if (isAnimating) return;
  particles->Play();
  audioAsset->Play(SoundId);
  StartTask(Melt());
}

// Melts by lowering the range alone, waits, then grows back by raising range and depth together. A
// phase of 0 seconds skips its loop, so nothing is divided by zero.
Task IcicleMelt::Melt() {
  isAnimating = true;
  // The renderer's object must have a parent, since that is what gets scaled.
  const Ref<Transform> holder = effectRenderer->Object()->Parent()->GetTransform();
  for (float time = 0; time < timeToMelt; time += Time::Delta()) {
    // Halfway through the melt the range is 0.65.
    meltMaterial->SetFloat(kRangeId, MaxRange - time / timeToMelt * MaxRange);
    co_await NextFrame();
  }
  for (float time = 0; time < timeToWait; time += Time::Delta()) co_await NextFrame();
  holder->SetLocalScale({1, 1, MinScale});
  for (float time = 0; time < timeToReappear; time += Time::Delta()) {
    // Halfway through the growth the depth is 0.75 + 0.5 * 0.25 = 0.875.
    holder->SetLocalScale({1, 1, MinScale + time / timeToReappear * (1 - MinScale)});
    meltMaterial->SetFloat(kRangeId, time / timeToReappear * MaxRange);
    co_await NextFrame();
  }
  // The last frame of the loop falls short of the end, so the whole values are set exactly before
  // taps count again.
  meltMaterial->SetFloat(kRangeId, MaxRange);
  holder->SetLocalScale({1, 1, 1});
  isAnimating = false;
}

}  // namespace Vantel::Playset::NivraIcePalace
