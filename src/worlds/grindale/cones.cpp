/*
 * Answers taps on three props with sound, and on the cone with movement and particles as well. A
 * cone's tap draws one random delay and hands it to both the particle system and ConeAudio, so
 * launch and whistle share their timing, while Update swings the cone frame by frame until its
 * time is up. Delayed sounds run as tasks that wait and then play, and a missing audio asset
 * leaves a prop silent.
 */
#include "worlds/grindale/cones.h"

#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::Grindale {
namespace {

constexpr float kLatestLaunch = 0.75f;  // of the wobble's length
constexpr float kBangAfterWhistle = 1;  // seconds

}  // namespace

void ConeAudio::PlayAudio(float whistleDelay, float explosionDelay) {
  if (audioAsset) audioAsset->Play(ConeTapAudioid);
  StartTask(PlayAfter(WhistleAudioID, whistleDelay));
  StartTask(PlayAfter(ExplosionAudioID, explosionDelay));
}

// The id is taken by value because the task outlives the call that starts it and still needs the
// text after the wait.
Task ConeAudio::PlayAfter(std::string id, float delay) {
  co_await Seconds(delay);
  if (audioAsset) audioAsset->Play(id);
}

void ConeInteractable::Describe(Schema<ConeInteractable>& schema) {
  schema.Field("cone", &ConeInteractable::cone);
  schema.Field("particles", &ConeInteractable::particles);
  schema.Field("tiltCurveX", &ConeInteractable::tiltCurveX);
  schema.Field("tiltCurveZ", &ConeInteractable::tiltCurveZ);
  schema.Field("tiltTime", &ConeInteractable::tiltTime);
  schema.Field("tiltMultiplier", &ConeInteractable::tiltMultiplier);
}

void ConeInteractable::OnCreated() {
  TappableInteractable::OnCreated();
  coneAudio = GetComponent<ConeAudio>();
}

void ConeInteractable::OnTapped() {
  // A refused tap returns before the base class hears of it. Refusing taps during a wobble also
  // keeps baseRotation from being read off a tilted cone.
  if (isWobbling || (particles && particles->IsPlaying())) return;
  TappableInteractable::OnTapped();
  // With the default tiltTime of 1.5 seconds the delay is at most 1.125, so the launch falls
  // within the wobble and the bang comes no later than 2.125 seconds after the tap.
  const float delay = Random().Range(0.f, kLatestLaunch * tiltTime);
  if (particles) {
    particles->startDelay = delay;
    particles->Play();
  }
  if (coneAudio) coneAudio->PlayAudio(delay, delay + kBangAfterWhistle);
  currentTime = 0;
  if (cone) baseRotation = cone->LocalEuler();
  isWobbling = true;
}

void ConeInteractable::Update() {
  if (!isWobbling || !cone) return;
  const float u = currentTime / tiltTime;
  const float degrees = static_cast<float>(tiltMultiplier);
  // The tilt is added to the resting angles, not to the last frame's: a curve value of 0.2 at the
  // default 75 gives 15 degrees.
  cone->SetLocalEuler({baseRotation.x + tiltCurveX.Evaluate(u) * degrees, baseRotation.y,
                       baseRotation.z + tiltCurveZ.Evaluate(u) * degrees});
  currentTime += Time::Delta();
  if (currentTime >= tiltTime) {
    // Writing the resting pose back means no tilt is left over, whatever value the curves end on.
    cone->SetLocalEuler(baseRotation);
    isWobbling = false;
  }
}

void FireworksAudio::Describe(Schema<FireworksAudio>& schema) {
  schema.Field("whistleDelay", &FireworksAudio::whistleDelay);
  schema.Field("explosionDelay", &FireworksAudio::explosionDelay);
}

void FireworksAudio::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<Vantel::Audio::AudioSourceAsset>();
}

void FireworksAudio::OnTapped() {
  TappableInteractable::OnTapped();
  StartTask(PlayAfter(ConeAudio::WhistleAudioID, whistleDelay));
  StartTask(PlayAfter(ConeAudio::ExplosionAudioID, explosionDelay));
}

Task FireworksAudio::PlayAfter(std::string id, float delay) {
  co_await Seconds(delay);
  if (audioAsset) audioAsset->Play(id);
}

void SpeakerTappable::Describe(Schema<SpeakerTappable>& schema) {}

void SpeakerTappable::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<Vantel::Audio::AudioSourceAsset>();
}

void SpeakerTappable::OnTapped() {
  TappableInteractable::OnTapped();
  if (audioAsset) audioAsset->Play(AudioID);
}

}  // namespace Vantel::Playset::Grindale
