/*
 * Runs the river scene as a chain of events. A sticker placed in a seat starts the boat's trip as
 * a task; each leg writes the boat's position and its resting height, and LateUpdate lays the bob
 * over that height. When the object named by TriggerName enters the trigger volume, an event goes
 * out on the forest's channel, and the giant answers it with a shuffle. The giant's own clips call
 * back into his methods to pick up the rock, throw it, play sounds and free him for the next
 * animation. The trees stand apart and react to taps alone.
 */
#include "worlds/thornwick/river_props.h"

#include <cmath>

#include "core/messaging/messaging_manager.h"
#include "core/utils/utils.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/graphics/camera.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/thornwick/monoliths.h"

namespace Vantel::Playset::Thornwick {

using Quorrin::Messaging::MessagingManager;
using Utils::DoActionForDuration;

// Gives the heading and time for a straight leg. Six units at a time scale of 0.5 take 3 seconds.
// Points that all but coincide have no direction to look along, so they give the identity rotation
// and a time close to zero.
IceBoat::TargetRotationAndDuration IceBoat::TargetRotationAndDuration::FromStartAndEnpoint(const Vec3& startPoint,
                                                                                           const Vec3& endPoint,
                                                                                           float timeScale) {
  const Vec3 way = endPoint - startPoint;
  return {glm::length(way) > 1e-5f ? LookRotation(way, kUp) : Quat(1, 0, 0, 0), glm::length(way) * timeScale};
}

void IceBoat::Describe(Schema<IceBoat>& schema) {
  schema.Field("WayPoints", &IceBoat::WayPoints);
  schema.Field("ReturnWayPoints", &IceBoat::ReturnWayPoints);
  schema.Field("boat", &IceBoat::boat);
  schema.Field("boatTimeScale", &IceBoat::boatTimeScale);
  schema.Field("bobDistance", &IceBoat::bobDistance);
  schema.Field("bobSpeed", &IceBoat::bobSpeed);
  schema.Field("slots", &IceBoat::slots);
  schema.Field("splashParticles", &IceBoat::splashParticles);
}

void IceBoat::OnAwake() {
  audioAsset = GetComponent<AudioSourceAsset>();
  // Home is recorded once. A second call during a trip would otherwise take a point on the river
  // as the place to return to.
  if (awake) return;
  awake = true;
  initialPosition = boat->LocalPosition();
  initialRotation = boat->LocalRotation();
  boatYPosition = initialPosition.y;
}

void IceBoat::OnStart() {
  if (listening) return;
  listening = true;
  for (const Ref<SlotInteractable>& slot : slots) slot->StickerPlaced().AddListener({this, &IceBoat::OnStickerPlaced});
}

void IceBoat::OnDestroyed() {
  StopAllTasks();
  if (!listening) return;
  // A slot may be gone before the boat is, so each one is checked here, though not in OnStart.
  for (const Ref<SlotInteractable>& slot : slots)
    if (slot) slot->StickerPlaced().RemoveListener({this, &IceBoat::OnStickerPlaced});
}

void IceBoat::OnStickerPlaced(Ref<StickerController>) {
  if (!isFollowingPath) StartTask(FollowPath());
}

// The points and rotations are taken by value because the task goes on over many frames, after the
// caller's own values may have changed. The turn runs at twice the pace of the move: at a quarter
// of the way the boat is half turned, and from halfway on it holds its final heading.
Task IceBoat::MoveBoat(float duration, Vec3 startPoint, Vec3 endPoint, Quat startRotation, Quat endRotation) {
  const auto move = [this, startPoint, endPoint, startRotation, endRotation](float p) {
    const Vec3 position = Lerp(startPoint, endPoint, p);
    boat->SetLocalPosition(position);
    // LateUpdate sets the height from this field, so a move that changed the transform alone would
    // lose its climb or fall in the same frame.
    boatYPosition = position.y;
    boat->SetLocalRotation(Slerp(startRotation, endRotation, std::min(1.0f, 2 * p)));
  };
  co_await DoActionForDuration(duration, move);
}

Task IceBoat::Leg(Vec3 end, bool mayDrop) {
  const Vec3 start = boat->LocalPosition();
  const Quat startRotation = boat->LocalRotation();
  auto [endRotation, duration] = TargetRotationAndDuration::FromStartAndEnpoint(start, end, boatTimeScale);
  const bool drop = mayDrop && std::abs(start.y - end.y) > kDropHeight;
  // A drop keeps the heading, since looking along a steep way would tip the boat on its nose. It
  // also takes a twentieth of the time: 10 units at a time scale of 1 last 0.5 seconds instead of
  // 10.
  if (drop) {
    endRotation = startRotation;
    duration *= 0.05f;
  }
  co_await MoveBoat(duration, start, end, startRotation, endRotation);
  // The splash waits for the move to finish, so it comes at the foot of the fall.
  if (drop) {
    if (splashParticles) splashParticles->Play();
    if (audioAsset) audioAsset->Play(SFXSplash);
  }
}

// The flag is up from the first leg until the boat is home, and stickers placed meanwhile start no
// second trip that would fight over the same transform.
Task IceBoat::FollowPath() {
  isFollowingPath = true;
  for (const Ref<Transform>& point : WayPoints) co_await Leg(point->LocalPosition(), true);
  if (!ReturnWayPoints.empty()) {
    // The boat jumps to the first return point instead of sailing there, so the loop below starts
    // at 1. The resting height has to jump with it. With no return points the boat goes home
    // straight from its last waypoint.
    boat->SetLocalPosition(ReturnWayPoints[0]->LocalPosition());
    boatYPosition = ReturnWayPoints[0]->LocalPosition().y;
    for (size_t i = 1; i < ReturnWayPoints.size(); ++i) co_await Leg(ReturnWayPoints[i]->LocalPosition(), false);
  }
  const Vec3 start = boat->LocalPosition();
  // The last move calls MoveBoat directly, because Leg would leave the boat facing along its way
  // instead of in its initial rotation.
  co_await MoveBoat(glm::length(initialPosition - start) * boatTimeScale, start, initialPosition, boat->LocalRotation(),
                    initialRotation);
  isFollowingPath = false;
}

void IceBoat::LateUpdate() {
  const Vec3 position = boat->LocalPosition();
  // The height is worked out afresh from the resting height; adding the bob to the current height
  // would pile up from frame to frame.
  boat->SetLocalPosition({position.x, boatYPosition + std::sin(bobAngle) * bobDistance, position.z});
  // The speed is turned from degrees into radians, and the angle is kept within one full turn. At
  // 3 degrees a frame one bob takes 120 frames.
  bobAngle = std::fmod(bobAngle + bobSpeed * 0.017453292f, 6.2831855f);
}

void BoatTrigger::OnTriggerEnter(const Ref<Collider>& other) {
  if (other && other->Object()->Name() == TriggerName)
    MessagingManager::Instance()->DispatchEvent(ThornwickChannel(), ThornwickEvent::BoatEvent());
}

void Giant::Describe(Schema<Giant>& schema) {
  schema.Field("rock", &Giant::rock);
  schema.Field("throwingHand", &Giant::throwingHand);
  schema.Field("rockHeight", &Giant::rockHeight);
  schema.Method("AnimationComplete", &Giant::AnimationComplete);
  schema.Method("PickUpRock", &Giant::PickUpRock);
  schema.Method("ThrowRock", &Giant::ThrowRock);
  schema.Method("PlayAudio", &Giant::PlayAudio);
}

void Giant::OnAwake() {
  anim = GetComponent<Animator>();
  audioAsset = GetComponent<AudioSourceAsset>();
  rock->Object()->SetActive(false);
}

void Giant::OnStart() {
  if (listening) return;
  listening = true;
  MessagingManager::Instance()->RegisterEvent(ThornwickChannel(), ThornwickEvent::BoatEvent(),
                                              {this, &Giant::OnBoatTrigger});
}

void Giant::OnDestroyed() {
  StopAllTasks();
  if (listening)
    MessagingManager::Instance()->UnregisterEvent(ThornwickChannel(), ThornwickEvent::BoatEvent(),
                                                  {this, &Giant::OnBoatTrigger});
}

void Giant::OnTapped() {
  TappableInteractable::OnTapped();
  PlayAnimation(animations[Random().Range(0, static_cast<int>(animations.size()))]);
}

void Giant::OnBoatTrigger(ForestEvent*) { PlayAnimation(shuffle); }

// Taps and the boat's event both come through here, so whichever is first wins. Only
// AnimationComplete lowers the flag again: a clip that never calls it leaves the giant deaf to
// both.
void Giant::PlayAnimation(std::string_view id) {
  if (isAnimating) return;
  isAnimating = true;
  anim->SetTrigger(std::string(id));
  StartTask(ResetTrigger(std::string(id)));
}

// Withdraws the trigger after a second, so that one the animator has not used by then can't set
// off an animation later. It doesn't end the animation or lower the flag.
Task Giant::ResetTrigger(std::string id) {
  co_await Seconds(resetTriggerTime);
  anim->ResetTrigger(id);
}

void Giant::PickUpRock() {
  // In the hand's origin, also the first time, while the rock still lies among the giant's own parts.
  rock->Object()->SetParent(throwingHand->Object(), Keep::Local);
  rock->SetLocalPosition({});
  rock->SetLocalRotation(Quat(1, 0, 0, 0));
  rock->Object()->SetActive(true);
}

void Giant::ThrowRock() {
  // The rock leaves the hand before the flight starts, keeping its place in the world; the routine
  // reads that place as its start, and the moving hand no longer carries the rock along.
  rock->Object()->SetParent(nullptr, Keep::World);
  StartTask(ThrowRockRoutine());
  PlayAudio("THROW");
}

Task Giant::ThrowRockRoutine() {
  const Vec3 start = rock->Position();
  // The target is taken once, 5 units above the camera, so a camera that moves during the flight
  // is not followed.
  const Vec3 end = Camera::Main()->GetTransform()->Position() + Vec3(0, 5, 0);
  const Quat startRotation = rock->Rotation();
  const float x = Random().Range(-720.0f, 720.0f), y = Random().Range(-720.0f, 720.0f),
              z = Random().Range(-720.0f, 720.0f);
  const Quat endRotation = FromEuler({x, y, z});
  const auto fly = [this, start, end, startRotation, endRotation](float p) {
    // The curve's height is added to the straight line. Midway between heights 2 and 8, a curve
    // value of 3 puts the rock at 8. The curve must be zero at both ends for the rock to leave
    // from the hand and arrive at the target.
    rock->SetPosition(Lerp(start, end, p) + Vec3(0, rockHeight.Evaluate(p), 0));
    rock->SetRotation(Lerp(startRotation, endRotation, p));
  };
  co_await DoActionForDuration(1.25f, fly);
  PlayAudio("CRASH");
  rock->Object()->SetActive(false);
}

void Giant::PlayAudio(std::string id) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kCues{{{"YAWN", SFX_Yawn},
                                                                                       {"FART", SFX_Fart},
                                                                                       {"GROAN", SFX_Groan},
                                                                                       {"RUMBLE", SFX_Rumble},
                                                                                       {"VANISH", SFX_Vanish},
                                                                                       {"THROW", SFX_ThrowRock},
                                                                                       {"CRASH", SFX_Crash}}};
  // Cues are matched exactly, including case. A known cue without an audio asset ends quietly;
  // only an unknown one is logged.
  for (const auto& [cue, sound] : kCues) {
    if (cue == id) {
      if (audioAsset) audioAsset->Play(sound);
      return;
    }
  }
  Log::Warning("[Giant] Attempting to play unknow audio ({})", id);
}

void TappableTree::Describe(Schema<TappableTree>& schema) { schema.Field("leaves", &TappableTree::leaves); }

void TappableTree::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<AudioSourceAsset>();
}

void TappableTree::OnTapped() {
  TappableInteractable::OnTapped();
  if (leaves) leaves->Play();
  if (audioAsset) audioAsset->Play(TreeTap);
}

}  // namespace Vantel::Playset::Thornwick
