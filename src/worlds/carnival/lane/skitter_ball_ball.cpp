/*
 * Keeps the ball's body, colliders and looks in step with its state, and reports what happens to
 * it. The lane drives it through states and positions, and hears back through two events: the side
 * of a press, and the name of a hole that was entered. A sticker riding in the slot wobbles when
 * the ball's triggers meet it. Dragging pauses the camera in a task of its own, apart from the
 * ball's state.
 */
#include "worlds/carnival/lane/skitter_ball_ball.h"

#include "core/services/service_container.h"
#include "core/utils/utils.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/scene/camera_controller.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/kit/shadow_follower.h"

namespace Vantel::Playset::BrambelCarnival::SkitterBall {
namespace {

// The twelfth root of 2, so twelve bounces raise the pitch by an octave.
constexpr float Scale = 1.0594631f;        // a semitone
constexpr float kCenterHalfWidth = 0.25f;  // in the ball's own space
constexpr float kWidestRider = 3;
constexpr float kWobbleAngle = 66;
constexpr std::string_view kHolePrefix = "SkitterBallHole_";
const PropertyId kBrightnessId = "_ColorMultiplier";

// A touch that can't be found counts as lifted, so a wait on it ends.
bool IsFingerDown(int touchIndex) {
  using Quorrin::Inputs::TouchPhase;
  const Ref<TouchInfo> touch = Utils::TryGetTouch(touchIndex);
  return touch && touch->phase != TouchPhase::Released && touch->phase != TouchPhase::Ended;
}

}  // namespace

void SkitterBallBall::Describe(Schema<SkitterBallBall>& schema) {
  schema.Field("shadow", &SkitterBallBall::shadow);
  schema.Field("readyPositioon", &SkitterBallBall::readyPositioon);
  schema.Field("audioSource", &SkitterBallBall::audioSource);
  schema.Field("collisionClip", &SkitterBallBall::collisionClip);
  schema.Field("stickerWobbleClip", &SkitterBallBall::stickerWobbleClip);
  schema.Field("physicsCollider", &SkitterBallBall::physicsCollider);
  schema.Field("stickerSlot", &SkitterBallBall::stickerSlot);
  schema.Field("stickerWobbleCurve", &SkitterBallBall::stickerWobbleCurve);
  schema.Field("stickerWobbleTime", &SkitterBallBall::stickerWobbleTime);
  schema.Field("particles", &SkitterBallBall::particles);
  schema.Field("minimumBrightness", &SkitterBallBall::minimumBrightness);
  schema.Field("maximumBrightness", &SkitterBallBall::maximumBrightness);
}

void SkitterBallBall::OnAwake() {
  TappableInteractable::OnAwake();
  // A body that is already set marks an earlier awake; going on would add the slot's listeners
  // again.
  if (body) return;
  body = GetComponent<Rigidbody>();
  touchCollider = GetComponent<Collider>();
  ballRenderer = GetComponent<Renderer>();
  stickerSlot->StickerLoadedInSlot().AddListener({this, &SkitterBallBall::OnStickerPlaced});
  stickerSlot->StickerPlaced().AddListener({this, &SkitterBallBall::OnStickerPlaced});
  stickerSlot->StickerRemoved().AddListener({this, &SkitterBallBall::OnStickerRemoved});
}

void SkitterBallBall::OnPressed(const RaycastHit& hit) {
  TappableInteractable::OnPressed(hit);
  ballTapped.Trigger(MapPointToTapPosition(hit.point));
}

void SkitterBallBall::OnDrag(const Ref<TouchInfo>& touchInfo) {
  TappableInteractable::OnDrag(touchInfo);
  // The new freeze replaces the one before, so that repeated drags don't pile up waiting tasks.
  freezeCameraRoutine.Stop();
  freezeCameraRoutine = StartTask(FreezeCamera(touchInfo->index));
}

void SkitterBallBall::Init() {
  SetBrightness(0);
  SetState(BallState::Ready);
}

void SkitterBallBall::SetState(BallState state) {
  using enum BallState;
  // Relies on Ready being the first state and Hidden the last. A bad value is logged and changes
  // nothing.
  if (state < Ready || state > Hidden) {
    return Log::Error("[SkitterBallBall] Attempting to set invalid state ({})", static_cast<int>(state));
  }
  body->Halt();
  // A kinematic body ignores gravity and forces, which would otherwise fight the positions that
  // the lane sets.
  body->isKinematic = state != Bouncing;
  touchCollider->SetEnabled(state == Ready || state == Rolling);
  physicsCollider->SetEnabled(state == Bouncing);
  // Flying keeps the renderer as it was. The lane enters it from Rolling, which has already turned
  // the ball visible.
  if (state != Flying) ballRenderer->SetEnabled(state != Hidden);
  if (state == Bouncing) pitch = 1;
  if (state == Ready) {
    SetPosition(readyPositioon->Position());
    // Bouncing can leave the ball turned. Presses are judged in its own space, so its left must be
    // put back on the left.
    GetTransform()->SetRotation({});
  }
  shadow->SetActive(state != Hidden);
  particles->SetActive(state != Hidden);
}

void SkitterBallBall::SetBrightness(float brightness) {
  // With the default limits 0 gives 0.5 and 1 gives 1.25. It is not clamped, so a curve that
  // overshoots to 1.2 gives 1.4.
  ballRenderer->OwnMaterial()->SetFloat(kBrightnessId, LerpUnclamped(minimumBrightness, maximumBrightness, brightness));
}

BallTapPosition SkitterBallBall::MapPointToTapPosition(const Vec3& point) const {
  const float x = GetTransform()->InverseTransformPoint(point).x;
  // The limit itself is still the centre: 0.25 is Center, 0.3 is Right and -0.3 is Left.
  if (std::abs(x) <= kCenterHalfWidth) return BallTapPosition::Center;
  return x < 0 ? BallTapPosition::Left : BallTapPosition::Right;
}

Vec3 SkitterBallBall::Position() const { return GetTransform()->Position(); }

void SkitterBallBall::SetPosition(const Vec3& position) { GetTransform()->SetPosition(position); }

void SkitterBallBall::OnCollisionEnter(const Collision& collision) {
  // The first bounce plays at about 1.059 and the second at about 1.122, until the next Bouncing
  // starts over.
  audioSource->pitch = std::pow(Scale, static_cast<float>(pitch++));
  audioSource->PlayOneShot(collisionClip);
}

void SkitterBallBall::OnTriggerEnter(const Ref<Collider>& other) {
  if (const std::string& name = other->Object()->Name(); name.starts_with(kHolePrefix)) {
    const std::string hole = name.substr(kHolePrefix.size());
    // "SkitterBallHole_TopLeft" reports "TopLeft". A name with one more underscore after the
    // prefix is passed over.
    if (hole.find('_') == std::string::npos) rolledInHole.Trigger(hole);
  } else if (sticker && other->Object() == sticker->Object() && !wobbling.IsRunning()) {
    wobbling = StartTask(WobbleSticker());
  }
}

void SkitterBallBall::OnStickerPlaced(Ref<StickerController> placed) {
  sticker = placed;
  const float width = sticker->GetWidth();
  if (width <= kWidestRider) return;
  // A sticker of width 4 gets 3/4 of the slot's scale. Narrower ones keep the scale they have.
  sticker->TransformController().SetInteractableScale(stickerSlot->GetScale() * (kWidestRider / width));
}

// The camera's freeze must run on, since only it lets the camera go again.
void SkitterBallBall::OnStickerRemoved() {
  wobbling.Stop();
  sticker = nullptr;
}

Task SkitterBallBall::WobbleSticker() {
  const auto lean = [this](float degrees) {
    // The sticker can be taken away during a wobble, hence the check.
    if (sticker) sticker->TransformController().SetInteractableRotation({degrees, 0, 0});
  };
  audioSource->PlayOneShot(stickerWobbleClip);
  co_await Utils::DoActionForDuration(
      stickerWobbleTime, [&](float progress) { lean(kWobbleAngle * stickerWobbleCurve.Evaluate(progress)); });
  // Sets it upright even if the curve does not end at 0.
  lean(0);
}

Task SkitterBallBall::FreezeCamera(int touchIndex) {
  const Ref<CameraController> camera = ServiceContainer::GetService<CameraController>();
  camera->PauseTouchMovement();
  while (IsFingerDown(touchIndex)) co_await NextFrame();
  camera->ResumeTouchMoevement();
}

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
