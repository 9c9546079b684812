/*
 * Runs two firework shows: a rocket set off by a tap, and volleys that start by themselves while
 * the camera has the right view. The rocket's PlayEffect is one long task that goes through fuse,
 * snap, launch, flight and burst in order, and lends the head to FireworkHeadPathFollower for the
 * launch. The volleys are polled for in FixedUpdate and run in PlayFireworks. In both, isPlaying
 * stays set from the start of the task to its end and blocks another run, and sounds that must
 * come later run as small tasks of their own.
 */
#include "worlds/kairu_castle/fireworks.h"

#include "core/services/service_container.h"
#include "platform/base/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/scene/camera_bounds.h"
#include "playset/scene/camera_controller.h"

namespace Vantel::Playset::KairuCastle {

void FireworkHeadPathFollower::Describe(Schema<FireworkHeadPathFollower>& schema) {
  schema.Field("starParticles", &FireworkHeadPathFollower::starParticles);
}

// Records the rest pose that ResetProperties returns to, so it has to run before the first Play
// moves anything.
void FireworkHeadPathFollower::Start() {
  originalPosition = pathFollower->LocalPosition();
  originalRotation = pathFollower->LocalRotation();
  if (starParticles) starParticles->GetTransform()->SetLocalPosition({0, 0, 1});
  doFollowPath = false;
}

void FireworkHeadPathFollower::Play(float time) {
  doFollowPath = true;
  progress = 0;
  duration = time;
  if (starParticles) starParticles->Play();
}

void FireworkHeadPathFollower::OnPathEnd() { doFollowPath = false; }

// The saved pose is local, so it is right only under the parent the head had at Start. PlayEffect
// therefore gives the head its parent back before calling this.
void FireworkHeadPathFollower::ResetProperties() {
  pathFollower->SetLocalPosition(originalPosition);
  pathFollower->SetLocalRotation(originalRotation);
  if (starParticles) starParticles->Stop();
  progress = 0;
}

void FireworkInteractable::Describe(Schema<FireworkInteractable>& schema) {
  schema.Field("headPathFollower", &FireworkInteractable::headPathFollower);
  schema.Field("pathFollowingParticle", &FireworkInteractable::pathFollowingParticle);
  schema.Field("headExplosionParticle", &FireworkInteractable::headExplosionParticle);
  schema.Field("fireworksParticle", &FireworkInteractable::fireworksParticle);
  schema.Field("smokeParticles", &FireworkInteractable::smokeParticles);
  schema.Field("sparkTime", &FireworkInteractable::sparkTime);
  schema.Field("headTravelTime", &FireworkInteractable::headTravelTime);
  schema.Field("squashAmount", &FireworkInteractable::squashAmount);
  schema.Field("dragonFireworkBase", &FireworkInteractable::dragonFireworkBase);
  schema.Field("dragonFireworkHead", &FireworkInteractable::dragonFireworkHead);
  schema.Field("cameraPivotForParticle", &FireworkInteractable::cameraPivotForParticle);
  schema.Field("cameraPivotOffset", &FireworkInteractable::cameraPivotOffset);
}

void FireworkInteractable::Start() { audioSourceAsset = GetComponent<AudioSourceAsset>(); }

void FireworkInteractable::OnDestroyed() { StopAllTasks(); }

void FireworkInteractable::OnTapped() {
  if (isPlaying) return;
  TappableInteractable::OnTapped();
  StartTask(PlayEffect());
}

void FireworkInteractable::SetHeadVisible(bool visible) {
  for (const Ref<Renderer>& renderer : dragonFireworkHead->Object()->GetComponents<Renderer>())
    renderer->SetEnabled(visible);
}

Task FireworkInteractable::PlayEffect() {
  const Ref<CameraController> camera = ServiceContainer::GetService<CameraController>();
  isPlaying = true;

  // The fuse burns while the body squashes.
  if (pathFollowingParticle) pathFollowingParticle->Play(sparkTime);
  if (audioSourceAsset) audioSourceAsset->Play(SparkAudioID);
  const Vec3 rest = dragonFireworkBase->LocalScale();
  // The y and z of squashAmount change places: a rest scale of (1, 1, 1) and a squashAmount of
  // (0.2, 0.3, 0.1) give (1.2, 1.1, 0.7).
  const Vec3 squashed = rest + Vec3(squashAmount.x, squashAmount.z, -squashAmount.y);
  for (float t = 0; t < sparkTime; t += Time::Delta()) {
    dragonFireworkBase->SetLocalScale(glm::mix(rest, squashed, t / sparkTime));
    co_await NextFrame();
  }

  // It springs back.
  for (float t = 0; t < SnapTime; t += Time::Delta()) {
    // Blends from the current scale, not from the squashed one, and the first pass has a share of
    // 0. At 60 frames a second only one more pass follows, with a share of about 0.67, so the
    // exact rest scale is set after the loop.
    dragonFireworkBase->SetLocalScale(glm::mix(dragonFireworkBase->LocalScale(), rest, t / SnapTime));
    co_await NextFrame();
  }
  dragonFireworkBase->SetLocalScale(rest);
  co_await Seconds(SnapTime);

  // The head leaves the body, in a puff of smoke, and runs up its path.
  for (const Ref<ParticleSystem>& smoke : smokeParticles) smoke->Play();
  // The parent is remembered for the end of the run. Keep::World leaves the head where it is seen
  // while it is detached, so it does not jump.
  headParent = dragonFireworkHead->Object()->Parent();
  dragonFireworkHead->Object()->SetParent(nullptr, Keep::World);
  headPathFollower->Play(headTravelTime);
  // As long as the run along the path, so that the flight takes over the head when the path is
  // done.
  co_await Seconds(headTravelTime);

  // Then it flies at the viewer, and bursts just before the camera.
  const Vec3 eye = camera->GetTransform()->Position();
  // The mark is fixed here, and a camera that moves during the flight does not draw the head after
  // it.
  const Vec3 mark = eye + cameraPivotOffset;
  cameraPivotForParticle->SetRotation(LookRotation(eye - cameraPivotForParticle->Position()));
  cameraPivotForParticle->SetPosition(mark);
  float dist = glm::distance(mark, dragonFireworkHead->Position());
  dragonFireworkHead->SetRotation(LookRotation(eye - dragonFireworkHead->Position() + HeadTilt));
  while (dist > MarkDistance) {
    const Vec3 from = dragonFireworkHead->Position();
    // Covers a share of the remaining way, so the head slows as it nears: at 0.02 s a frame the
    // share is 0.1, and 20 units become 18, then 16.2. A frame longer than 0.2 s would give a
    // share above 1 and carry the head past the mark, which Clamp01 prevents.
    dragonFireworkHead->SetPosition(glm::mix(from, mark, Clamp01(FlightSpeed * Time::Delta())));
    // Measured from the place before the step, so the head takes one more step after coming within
    // MarkDistance.
    dist = glm::distance(mark, from);
    co_await NextFrame();
  }

  headExplosionParticle->Play();
  fireworksParticle->Play();
  // The bang comes as the big firework bursts, after its start delay.
  StartTask(PlayAudioAfterDelay(fireworksParticle->startDelay, std::string(BurstAudioID)));
  SetHeadVisible(false);
  while (fireworksParticle->IsPlaying()) co_await NextFrame();
  // Parent, visibility and pose are all restored without a wait in between, so no frame shows the
  // head out of its place. Only then does isPlaying let taps in again.
  dragonFireworkHead->Object()->SetParent(headParent, Keep::World);
  SetHeadVisible(true);
  headPathFollower->ResetProperties();
  isPlaying = false;
}

// The id is a string by value because the task outlasts the call, and a coroutine keeps its own
// copy of such a parameter across the wait.
Task FireworkInteractable::PlayAudioAfterDelay(float delay, std::string audioId) {
  if (delay > 0) co_await Seconds(delay);
  if (audioSourceAsset) audioSourceAsset->Play(audioId);
}

void ExteriorFireworks::Describe(Schema<ExteriorFireworks>& schema) {
  schema.Field("minWaitFireworks", &ExteriorFireworks::minWaitFireworks);
  schema.Field("maxWaitFireworks", &ExteriorFireworks::maxWaitFireworks);
  schema.Field("minFovThreshold", &ExteriorFireworks::minFovThreshold);
  schema.Field("missiles", &ExteriorFireworks::missiles);
}

void ExteriorFireworks::OnCreated() { audioAsset = GetComponent<AudioSourceAsset>(); }

void ExteriorFireworks::Start() {
  // Read once, so the patch of sky stays where the collider was at Start.
  thisBounds = GetComponent<Collider>()->WorldBounds();
  cameraController = ServiceContainer::GetService<CameraController>();
  cameraRef = cameraController->GetComponent<Camera>();
}

// False until Start has found the camera, and while the controller has no bounds. The zoom is
// judged by the field of view those bounds give for the camera's position, which must be above the
// threshold: exactly 25 does not pass the default.
bool ExteriorFireworks::SkyInView() const {
  if (!cameraController || !cameraRef || !cameraController->bounds) return false;
  if (!cameraRef->ViewFrustum().Intersects(thisBounds)) return false;
  const Vec3 where = cameraController->GetTransform()->LocalPosition();
  return cameraController->bounds->GetFovForPosition(where) > minFovThreshold;
}

void ExteriorFireworks::FixedUpdate() {
  if (!isPlaying && SkyInView()) StartTask(PlayFireworks());
}

// Sets isPlaying before the first wait, so FixedUpdate cannot queue a second volley meanwhile. The
// view is not checked again, and a volley once begun runs to its end even if the sky leaves the
// view.
Task ExteriorFireworks::PlayFireworks() {
  isPlaying = true;
  co_await Seconds(Random().Range(minWaitFireworks, maxWaitFireworks));
  for (const Ref<ParticleSystem>& missile : missiles) {
    const float delay = Random().Range(0.0f, MaxMissileDelay);
    // The whole rocket waits alike: its climb, on a system of its own beneath it, and its burst.
    for (const Ref<ParticleSystem>& part : missile->Object()->GetComponentsInChildren<ParticleSystem>())
      part->startDelay = delay;
    // A missile with a delay of 0.8 s bangs at 2.05 s. The latest bang falls at 2.5 s, well inside
    // the 5 s that VolleyLength keeps the next volley back.
    StartTask(PlayAudioAfterDelay(delay + BangDelay, std::string(missileExplosionKey)));
    missile->Play();
  }
  for (float t = 0; t < VolleyLength; t += Time::Delta()) co_await NextFrame();
  isPlaying = false;
}

Task ExteriorFireworks::PlayAudioAfterDelay(float delay, std::string audioId) {
  co_await Seconds(delay);
  if (audioAsset) audioAsset->Play(audioId);
}

}  // namespace Vantel::Playset::KairuCastle
