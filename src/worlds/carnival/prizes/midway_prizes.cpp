/*
 * Animates two prizes by feeding an amplitude and a time to their materials. The pin does it all
 * in one task, which also turns the mesh. The sea lion splits the work: its task ramps the
 * amplitude while Update advances the time, and both depend on the wiggling handle. Its taps come
 * from other props, to which OnAwake subscribes.
 */
#include "worlds/carnival/prizes/midway_prizes.h"

#include "core/utils/utils.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

const PropertyId kAmplitudeId = "_Amplitude";
const PropertyId kInputTimeId = "_InputTime";

}  // namespace

void PrizePin::Describe(Schema<PrizePin>& schema) {
  schema.Field("mesh", &PrizePin::mesh);
  schema.Field("maxAmplitude", &PrizePin::maxAmplitude);
  schema.Field("rotationTime", &PrizePin::rotationTime);
  schema.Field("audioAsset", &PrizePin::audioAsset);
  schema.Field("bounceCurve", &PrizePin::bounceCurve);
  schema.Field("rotationCurve", &PrizePin::rotationCurve);
}

void PrizePin::OnTapped() {
  TappableInteractable::OnTapped();
  if (twirling.IsRunning()) return;
  audioAsset->Play("pin_prize_audio");
  twirling = StartTask(Twirl());
}

Task PrizePin::Twirl() {
  // This is the shared material, so whatever else uses it sways along, and the amplitude must go
  // back to 0 at the end.
  const Shared<Material> material = mesh->GetComponent<Renderer>()->SharedMaterial();
  const Quat rest = mesh->LocalRotation();
  // The sign picks the direction for the whole twirl: a curve value of 0.5 means 180 or -180
  // degrees.
  const float turn = Utils::RandomBool() ? 360 : -360;
  co_await Utils::DoActionForDuration(rotationTime, [&](float progress) {
    mesh->SetLocalRotation(rest * AngleAxis(rotationCurve.Evaluate(progress) * turn, kUp));
    material->SetFloat(kAmplitudeId, bounceCurve.Evaluate(progress) * maxAmplitude);
    // The time is in seconds, not a share: halfway through a twirl of 2 seconds it is 1.
    material->SetFloat(kInputTimeId, progress * rotationTime);
  });
  mesh->SetLocalRotation(rest);
  material->SetFloat(kAmplitudeId, 0);
}

void SeaLionPrize::Describe(Schema<SeaLionPrize>& schema) {
  schema.Field("triggers", &SeaLionPrize::triggers);
  schema.Field("sealionMesh", &SeaLionPrize::sealionMesh);
  schema.Field("maxAmplitude", &SeaLionPrize::maxAmplitude);
  schema.Field("particles", &SeaLionPrize::particles);
  schema.Field("audioAsset", &SeaLionPrize::audioAsset);
  schema.Field("rampUpTime", &SeaLionPrize::rampUpTime);
  schema.Field("rampDownTime", &SeaLionPrize::rampDownTime);
}

void SeaLionPrize::OnAwake() {
  const Delegate<> listener{this, &SeaLionPrize::OnTapped};
  for (const auto& trigger : triggers) {
    // Removing first keeps one subscription for each prop, even if it is listed twice or this runs
    // again.
    trigger->Tapped().RemoveListener(listener);
    trigger->Tapped().AddListener(listener);
  }
}

void SeaLionPrize::Update() {
  if (!wiggling.IsRunning()) return;
  sealionMesh->OwnMaterial()->SetFloat(kInputTimeId, shaderTime);
  shaderTime += Time::Delta();
}

void SeaLionPrize::OnTapped() {
  if (wiggling.IsRunning()) return;
  audioAsset->Play("sealion_sound");
  particles->Play();
  // The clock is reset before the task starts, so each wiggle begins at time 0.
  shaderTime = 0;
  wiggling = StartTask(DoWiggle());
}

Task SeaLionPrize::DoWiggle() {
  const auto sway = [this](float share) { sealionMesh->OwnMaterial()->SetFloat(kAmplitudeId, share * maxAmplitude); };
  co_await Utils::DoActionForDuration(rampUpTime, sway);
  // The fall mirrors the rise: a quarter of the way through, the share is 0.75. It ends near 0, so
  // the mesh comes to rest without a jump.
  co_await Utils::DoActionForDuration(rampDownTime, [&](float progress) { sway(1 - progress); });
}

}  // namespace Vantel::Playset::BrambelCarnival
