/*
 * Eases a carried can between its resting place and the finger. The drag callbacks only set the
 * target pose and the state, and Update alone moves the transform, by a share of the remaining way
 * each frame. OnAwake must run first, as it records the resting pose that dragging is measured
 * from and EndDrag returns to.
 */
#include "worlds/lunavale/gardens/watering_can.h"

#include "core/input/touch_info.h"
#include "platform/base/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::Lunavale {

void WateringCanParticles::Play() { GetComponent<ParticleSystem>()->Play(WithChildren::Yes); }

void WateringCanParticles::Stop() { GetComponent<ParticleSystem>()->Stop(WithChildren::Yes); }

void WateringCan::Describe(Schema<WateringCan>& schema) {
  schema.Field("dragPivot", &WateringCan::dragPivot);
  schema.Field("dragAreaCentre", &WateringCan::dragAreaCentre);
  schema.Field("nozzleParticles", &WateringCan::nozzleParticles);
  schema.Field("otherAudios", &WateringCan::otherAudios);
  schema.Field("wateringParticles", &WateringCan::wateringParticles);
  schema.Field("trackSpeed", &WateringCan::trackSpeed);
  schema.Field("distanceModifier", &WateringCan::distanceModifier);
}

// The can wakes itself, as it comes with a season's objects, which no controller wakes; a second call does nothing.
void WateringCan::OnAwake() {
  PlaneTouchDrag::OnAwake();
  if (awake) return;
  awake = true;
  thisTransform = GetTransform();
  idleRotation = targetRotation = thisTransform->Rotation();
  idlePosition = targetPosition = thisTransform->Position();
  touchPlane = {-kForward, std::abs(dragAreaCentre.z)};
  waterAudioLoop = GetComponent<AudioSource>();
  tappableInteractable = Object()->GetComponentInChildren<ITappableInteractableHighlight>();
  wateringParticles->Collided().AddListener({this, &WateringCan::OnWaterParticlesCollision});
}

void WateringCan::StartDrag(const Vec3&) {
  if (tappableInteractable) tappableInteractable->OnTapped();
  if (state == State::Idle) state = State::Starting;
  if (otherAudios) otherAudios->Play("pick-up");
  dragStarted.Trigger();
}

void WateringCan::UpdateDrag(const TouchInfo& touchInfo, const Vec3&, const Vec3&) {
  const Ref<Camera> camera = Camera::Main();
  const Ray ray = camera->ScreenRay(touchInfo.currentPosition);
  const float screenHeight = static_cast<float>(Screen::Height());
  const float restingY = camera->WorldToScreen(idlePosition).y;
  // The ray is followed as far as the resting place lies from its origin, plus a part for the
  // finger's height on the screen: with a modifier of 10, a finger at 0.75 of the height and a
  // resting place at 0.25 give 5 units more.
  const float distance = glm::distance(ray.origin, idlePosition) +
                         distanceModifier * (touchInfo.currentPosition.y / screenHeight - restingY / screenHeight);
  targetPosition = ray.At(distance);
  // A can resting at y 1 is carried between 3 and 7. The clamp goes before the rotation, which
  // leans from the final target.
  targetPosition.y = std::clamp(targetPosition.y, idlePosition.y + kLowest, idlePosition.y + kHighest);
  targetRotation = LookRotation(dragPivot - targetPosition, kUp);

  // Sound and particles start at the first update of a drag, not at each one.
  if (state != State::Active) {
    wateringParticles->Play();
    if (waterAudioLoop) waterAudioLoop->Play();
    if (nozzleParticles) nozzleParticles->Play();
    state = State::Active;
  }
}

void WateringCan::EndDrag() {
  wateringParticles->Stop();
  if (nozzleParticles) nozzleParticles->Stop();
  targetPosition = idlePosition;
  targetRotation = idleRotation;
  // The water loop plays until the next Update, which stops it and sets Idle. The glide goes on in
  // Idle, as the targets stay at rest.
  state = State::Stopping;
  if (otherAudios) otherAudios->Play("finish");
}

void WateringCan::Update() {
  float share = trackSpeed * Time::Delta();
  if (state == State::Idle || state == State::Stopping) {
    // Gives the way home an even speed: 4 units away, a share of 0.2 becomes 0.05, again 0.2 units
    // a frame. Within the last unit the divisor stays 1, so the can slows down and nothing is
    // divided by zero.
    share /= std::max(1.0f, glm::distance(thisTransform->Position(), idlePosition));
  }
  // A long frame, such as 0.15 seconds at speed 10, would give 1.5 and carry the can past its
  // target.
  share = std::min(share, 1.0f);
  thisTransform->SetPosition(Lerp(thisTransform->Position(), targetPosition, share));
  thisTransform->SetRotation(Lerp(thisTransform->Rotation(), targetRotation, share));
  if (state == State::Stopping) {
    if (waterAudioLoop) waterAudioLoop->Stop();
    state = State::Idle;
  }
}

void WateringCan::OnWaterParticlesCollision(const Ref<SceneObject>& object) {
  waterHit.Trigger(object ? object->GetComponent<Collider>() : nullptr);
}

}  // namespace Vantel::Playset::Lunavale
