/*
 * Animates the small town's props. For the tapped ones, OnTapped runs the base class's handling,
 * drops the tap if the last animation's task handle still runs, and otherwise starts a coroutine
 * that poses a transform once a frame. Those coroutines turn elapsed time into a fraction of the
 * duration, feed it to a curve and write the rest pose after the loop. The fan turns by itself
 * every frame, and the motel components offer methods that the scene can call by name.
 */
#include "worlds/cobbleton/town_props.h"

#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::Cobbleton {
namespace {

constexpr std::string_view kSFXTireTapId = "tire_tap";
constexpr std::string_view kSFXItemTapId = "item_tap";
constexpr std::string_view kSFXSignTapId = "sign_tap";
constexpr std::string_view kMotelSignAudioId = "motel_sign_sfx";

// A prop without a sound asset stays silent and still animates.
void PlayOn(const Ref<AudioSourceAsset>& sounds, std::string_view id) {
  if (sounds) sounds->Play(id);
}

}  // namespace

void TyreFlip::Describe(Schema<TyreFlip>& schema) {
  schema.Field("tire", &TyreFlip::tire);
  schema.Field("heightCurve", &TyreFlip::heightCurve);
  schema.Field("duration", &TyreFlip::duration);
  schema.Field("heightMultiplier", &TyreFlip::heightMultiplier);
  schema.Field("numFlips", &TyreFlip::numFlips);
}

void TyreFlip::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<AudioSourceAsset>();
  // The rest pose is taken once, before a hop can move the tyre; every hop is measured from it, so
  // repeated taps add no drift. `tire` must be set by now.
  basePosition = tire->LocalPosition();
  baseRotation = tire->LocalEuler();
}

void TyreFlip::OnTapped() {
  TappableInteractable::OnTapped();
  if (flipping.IsRunning()) return;
  PlayOn(audioAsset, kSFXTireTapId);
  flipping = StartTask(Hop());
}

Task TyreFlip::Hop() {
  for (float time = 0; time < duration; time += Time::Delta()) {
    // Runs from 0 to just under 1. With 2 flips, u = 0.25 turns the tyre by 0.25 * 2 * 360 = 180
    // degrees.
    const float u = time / duration;
    tire->SetLocalPosition(basePosition + Vec3(0, heightCurve.Evaluate(u) * heightMultiplier, 0));
    tire->SetLocalEuler({baseRotation.x + u * float(numFlips) * 360, baseRotation.y, baseRotation.z});
    co_await NextFrame();
  }
  // The last frame of the loop falls short of u = 1 and the height curve need not end at 0, so the
  // rest pose is written outright. With a duration of 0 the loop is skipped and just this runs.
  tire->SetLocalPosition(basePosition);
  tire->SetLocalEuler(baseRotation);
}

void TiltableInteractable::Describe(Schema<TiltableInteractable>& schema) {
  schema.Field("tiltingItem", &TiltableInteractable::tiltingItem);
  schema.Field("tiltCurveX", &TiltableInteractable::tiltCurveX);
  schema.Field("tiltCurveZ", &TiltableInteractable::tiltCurveZ);
  schema.Field("tiltTime", &TiltableInteractable::tiltTime);
  schema.Field("tiltMultiplier", &TiltableInteractable::tiltMultiplier);
}

void TiltableInteractable::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<AudioSourceAsset>();
}

void TiltableInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  if (tilting.IsRunning()) return;
  PlayOn(audioAsset, kSFXItemTapId);
  // Must come after the running test: read in the middle of a tilt, a leaning angle would become
  // the new rest pose.
  baseRotation = tiltingItem->LocalEuler();
  tilting = StartTask(Tilt());
}

Task TiltableInteractable::Tilt() {
  const auto degrees = float(tiltMultiplier);
  for (float time = 0; time < tiltTime; time += Time::Delta()) {
    const float u = time / tiltTime;
    // The curves give a share of `degrees`: a value of 0.2 with the default multiplier of 75 leans
    // the item by 15 degrees from its rest angle.
    tiltingItem->SetLocalEuler({baseRotation.x + tiltCurveX.Evaluate(u) * degrees, baseRotation.y,
                                baseRotation.z + tiltCurveZ.Evaluate(u) * degrees});
    co_await NextFrame();
  }
  tiltingItem->SetLocalEuler(baseRotation);
}

void RuskoSign::Describe(Schema<RuskoSign>& schema) {
  schema.Field("sign", &RuskoSign::sign);
  schema.Field("tiltMultiplier", &RuskoSign::tiltMultiplier);
  schema.Field("tiltCurve", &RuskoSign::tiltCurve);
  schema.Field("duration", &RuskoSign::duration);
}

void RuskoSign::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<AudioSourceAsset>();
  rotation = sign->Euler();
}

void RuskoSign::OnTapped() {
  TappableInteractable::OnTapped();
  if (swinging.IsRunning()) return;
  PlayOn(audioAsset, kSFXSignTapId);
  swinging = StartTask(Swing());
}

Task RuskoSign::Swing() {
  for (float time = 0; time < duration; time += Time::Delta()) {
    // Only x swings; y and z keep the world angles read at creation. A curve value of 12 with a
    // multiplier of 1 gives 12 degrees.
    sign->SetEuler({tiltCurve.Evaluate(time / duration) * tiltMultiplier, rotation.y, rotation.z});
    co_await NextFrame();
  }
  sign->SetEuler({0, rotation.y, rotation.z});
}

void PellasCafeSign::Describe(Schema<PellasCafeSign>& schema) {
  schema.Field("sign", &PellasCafeSign::sign);
  schema.Field("rotationEase", &PellasCafeSign::rotationEase);
  schema.Field("duration", &PellasCafeSign::duration);
  schema.Field("rotation", &PellasCafeSign::rotation);
  schema.Field("directionalDegrees", &PellasCafeSign::directionalDegrees);
}

void PellasCafeSign::OnTapped() {
  TappableInteractable::OnTapped();
  if (spinning.IsRunning()) return;
  // Chosen once a spin, after the running test, so the direction cannot change midway. Each
  // accepted tap overwrites the value that the scene gave the field.
  directionalDegrees = Random().Value() < 0.5f ? 360 : -360;
  spinning = StartTask(Spin());
}

Task PellasCafeSign::Spin() {
  for (float time = 0; time < duration; time += Time::Delta()) {
    // An ease value of 0.25 stands for a quarter turn, so z is 90 or -90 degrees depending on the
    // direction drawn.
    sign->SetEuler({rotation.x, rotation.y, rotationEase.Evaluate(time / duration) * directionalDegrees});
    co_await NextFrame();
  }
  sign->SetEuler({0, 0, 0});
}

void FanRotator::Describe(Schema<FanRotator>& schema) { schema.Field("rotationSpeed", &FanRotator::rotationSpeed); }

// Scaling by the frame time keeps the speed independent of the frame rate: 10 degrees a second
// over a 0.02 s frame is a step of 0.2 degrees.
void FanRotator::Update() { GetTransform()->Rotate({0, 0, rotationSpeed * Time::Delta()}); }

void MotelOffice::Describe(Schema<MotelOffice>& schema) {
  schema.Method("PlayMotelSignSFX", &MotelOffice::PlayMotelSignSFX);
}

void MotelOffice::OnCreated() { audioSourceAsset = GetComponent<AudioSourceAsset>(); }

void MotelOffice::PlayMotelSignSFX() { PlayOn(audioSourceAsset, kMotelSignAudioId); }

void MotelTuftlySign::Describe(Schema<MotelTuftlySign>& schema) {
  schema.Field("TuftlySign", &MotelTuftlySign::TuftlySign);
  schema.Method("HideTuftlySign", &MotelTuftlySign::HideTuftlySign);
}

// Has no null test, so the piece must be set; CheckSmallTown reports a sign without one.
void MotelTuftlySign::HideTuftlySign() { TuftlySign->SetActive(false); }

void MotelTuftlySign::OnDisabled() {
  if (TuftlySign) TuftlySign->SetActive(true);
}

}  // namespace Vantel::Playset::Cobbleton
