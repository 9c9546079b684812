/*
 * Runs the building site's props: a train, a digger truck and its bucket, a brick pile and an air
 * conditioner. The train and the digger parts subscribe to events in Start and unsubscribe in
 * OnDestroyed; the handlers only set state and start or stop effects, and Update carries the
 * motion out. Looping sounds are stopped by the id that starting them returned, so that id is kept
 * until the loop must end. The brick pile reads the touches itself, and the air conditioner's fan
 * simply turns.
 */
#include "worlds/bodkin_tower/site_props.h"

#include "platform/base/time.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/schema.h"
#include "playset/stickers/playset_interaction.h"

namespace Vantel::Playset::BodkinTower {
namespace {

// Fade-outs for the end of a move: the train loop's depends on where the train has come to rest,
// the bell's does not.
constexpr float kTrainLoopFadeInTunnel = 1.5f, kTrainLoopFadeInStation = 0.3f, kBellFade = 0.4f;
constexpr float kDustRayLength = 100;
// Applied once per Update, without the frame time: 60 frames a second make 180 degrees a second.
constexpr float kFanDegreesPerFrame = 3;

// Returns the id of the started sound, or an empty one without a source; callers test for that
// before they stop a loop.
std::string PlayOn(const Ref<AudioSourceAsset>& audio, std::string_view id) { return audio ? audio->Play(id) : ""; }

}  // namespace

void TrainController::Describe(Schema<TrainController>& schema) {
  schema.Field("triggers", &TrainController::triggers);
  schema.Field("train", &TrainController::train);
  schema.Field("travelDistance", &TrainController::travelDistance);
  schema.Field("leaveingAnim", &TrainController::leaveingAnim);
  schema.Field("leavingAnimTime", &TrainController::leavingAnimTime);
  schema.Field("arrivingAnim", &TrainController::arrivingAnim);
  schema.Field("arrivingAnimTime", &TrainController::arrivingAnimTime);
  schema.Field("trainAudio", &TrainController::trainAudio);
  schema.Field("signAudio", &TrainController::signAudio);
  schema.Method("TrainTriggerTapped", &TrainController::TrainTriggerTapped);
}

void TrainController::Start() {
  for (const Ref<TappableInteractable>& trigger : triggers) {
    // Every trigger calls the same handler, so any of them can send the train off or bring it
    // back.
    if (trigger) trigger->Tapped().AddListener(Delegate<>{this, &TrainController::TrainTriggerTapped});
  }
}

void TrainController::OnDestroyed() {
  for (const Ref<TappableInteractable>& trigger : triggers) {
    // Names the same object and method as in Start, so that the triggers no longer call this
    // controller once it is gone.
    if (trigger) trigger->Tapped().RemoveListener(Delegate<>{this, &TrainController::TrainTriggerTapped});
  }
}

void TrainController::StopNow(const Ref<AudioSourceAsset>& audio, std::string& loopID) {
  if (audio && !loopID.empty()) audio->Stop(loopID);
  loopID.clear();
}

// The state alone decides what a tap means: a train at rest in the station leaves, one in the
// tunnel arrives. A tap during a move returns before the sounds are touched, so it neither
// restarts the move nor loses the id of a running loop.
void TrainController::TrainTriggerTapped() {
  switch (state) {
    case State::InStation:
      state = State::Leaving;
      animationTimer = 0;
      PlayOn(trainAudio, sfxLeaving);
      break;
    case State::InTunnel:
      state = State::Arriving;
      animationTimer = 0;
      PlayOn(trainAudio, sfxArriving);
      break;
    case State::Leaving:
    case State::Arriving:
      return;
  }
  // The last move's loops may still be fading; a newer fade would leave them playing for good.
  StopNow(trainAudio, trainLoopID);
  StopNow(signAudio, signLoopID);
  trainLoopID = PlayOn(trainAudio, sfxTrainLoop);
  signLoopID = PlayOn(signAudio, sfxCrossingBellLoop);
}

void TrainController::Update() {
  if (state != State::Leaving && state != State::Arriving) return;
  animationTimer += Time::Delta();
  const bool leaving = state == State::Leaving;
  const float length = leaving ? leavingAnimTime : arrivingAnimTime;
  // A length of 0 or less counts as finished, which avoids dividing by zero and puts the train
  // straight at its end.
  const float share = length > 0 ? Clamp01(animationTimer / length) : 1;
  // Leaving follows its curve outward, and arriving runs its own backward from the far end. With a
  // distance of 20 and a curve value of 0.25, a leaving train stands at 5 and an arriving one at
  // 15.
  const float z = travelDistance * (leaving ? leaveingAnim.Evaluate(share) : 1 - arrivingAnim.Evaluate(share));
  if (train) train->SetLocalPosition({0, 0, z});
  // Beyond this line share was 1, so the train has already been placed at the curve's end value.
  if (animationTimer <= length) return;

  state = leaving ? State::InTunnel : State::InStation;
  if (trainAudio && !trainLoopID.empty()) {
    // The id is not cleared, as TrainTriggerTapped needs it to cut off a loop that is still
    // fading.
    trainAudio->Stop(trainLoopID, leaving ? kTrainLoopFadeInTunnel : kTrainLoopFadeInStation);
  }
  if (signAudio && !signLoopID.empty()) signAudio->Stop(signLoopID, kBellFade);
}

void DiggerTruck::Describe(Schema<DiggerTruck>& schema) {
  schema.Field("particles", &DiggerTruck::particles);
  schema.Field("curve", &DiggerTruck::curve);
  schema.Field("viewTransform", &DiggerTruck::viewTransform);
  schema.Field("speed", &DiggerTruck::speed);
}

void DiggerTruck::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  slot = GetComponent<DefaultSlotInteractable>();
  if (viewTransform) baseScale = viewTransform->LocalScale();
}

void DiggerTruck::Start() {
  if (!slot) return;
  slot->StickerPlaced().AddListener({this, &DiggerTruck::OnStickerPlaced});
  slot->StickerRemoved().AddListener({this, &DiggerTruck::OnStickerRemoved});
}

void DiggerTruck::OnDestroyed() {
  if (!slot) return;
  slot->StickerPlaced().RemoveListener({this, &DiggerTruck::OnStickerPlaced});
  slot->StickerRemoved().RemoveListener({this, &DiggerTruck::OnStickerRemoved});
}

void DiggerTruck::OnStickerPlaced(Ref<SceneObject> sticker) {
  // A second placement must not get through: it would overwrite loopSoundId, and the first loop
  // could then no longer be stopped. It would also read baseScale in mid-squash.
  if (isRunning) return;
  isRunning = true;
  time = 0;
  // Read afresh at each start, so that stopping restores the scale the truck had just before it
  // ran.
  if (viewTransform) baseScale = viewTransform->LocalScale();
  if (particles) particles->Play();
  PlayOn(audioAsset, TruckStartId);
  loopSoundId = PlayOn(audioAsset, TruckLoopId);
}

void DiggerTruck::OnStickerRemoved() {
  if (!isRunning) return;
  isRunning = false;
  if (viewTransform) viewTransform->SetLocalScale(baseScale);
  if (particles) particles->Stop();
  if (audioAsset && !loopSoundId.empty()) audioAsset->Stop(loopSoundId);
  loopSoundId.clear();
  PlayOn(audioAsset, TruckEndId);
}

void DiggerTruck::Update() {
  if (!isRunning) return;
  // The curve is read before time advances, so a run begins exactly at the curve's start.
  UpdateViewScale(curve.Evaluate(time));
  time += Time::Delta() * speed;
  if (time >= 1) time = 0;
}

void DiggerTruck::UpdateViewScale(float amount) {
  // The width loses half of what the height gains: from a base of 1, an amount of 0.2 gives 0.9
  // wide and 1.2 high. Working from baseScale keeps the changes from adding up.
  if (viewTransform) viewTransform->SetLocalScale({baseScale.x - 0.5f * amount, baseScale.y + amount, baseScale.z});
}

void DiggerTruckBucket::Describe(Schema<DiggerTruckBucket>& schema) {
  schema.Field("bucket", &DiggerTruckBucket::bucket);
  schema.Field("maxLiftAngle", &DiggerTruckBucket::maxLiftAngle);
  schema.Field("speed", &DiggerTruckBucket::speed);
}

void DiggerTruckBucket::OnCreated() { slot = GetComponent<DefaultSlotInteractable>(); }

void DiggerTruckBucket::Start() {
  if (!slot) return;
  slot->StickerPlaced().AddListener({this, &DiggerTruckBucket::OnStickerPlaced});
  slot->StickerRemoved().AddListener({this, &DiggerTruckBucket::OnStickerRemoved});
}

void DiggerTruckBucket::OnDestroyed() {
  if (!slot) return;
  slot->StickerPlaced().RemoveListener({this, &DiggerTruckBucket::OnStickerPlaced});
  slot->StickerRemoved().RemoveListener({this, &DiggerTruckBucket::OnStickerRemoved});
}

// Starts from the bucket's present angle, so a sticker removed during the lift lowers the bucket
// from where it is. Only x changes; y and z keep their values. Setting time to 0 is what wakes
// Update.
void DiggerTruckBucket::TiltTo(float angle) {
  startAngle = bucket ? bucket->LocalEuler() : Vec3();
  targetAngle = {angle, startAngle.y, startAngle.z};
  time = 0;
}

void DiggerTruckBucket::OnStickerPlaced(Ref<SceneObject> sticker) {
  // The stored sticker doubles as the flag for a raised bucket, so a second placement does not
  // restart the lift.
  if (placedSticker) return;
  placedSticker = sticker;
  TiltTo(maxLiftAngle);
}

void DiggerTruckBucket::OnStickerRemoved() {
  if (!placedSticker) return;
  placedSticker = nullptr;
  TiltTo(0);
}

void DiggerTruckBucket::Update() {
  // A time of 1 or more means at rest. It grows by `speed` each second, so a speed of 2 makes a
  // tilt last half a second.
  if (time >= 1) return;
  if (bucket) bucket->SetLocalEuler(Lerp(startAngle, targetAngle, time));
  time += Time::Delta() * speed;
}

void BrickPile::Describe(Schema<BrickPile>& schema) {
  schema.Field("particles", &BrickPile::particles);
  schema.Method("SpawnParticlesAtTouchPos", &BrickPile::SpawnParticlesAtTouchPos);
}

void BrickPile::Start() { audioSource = GetComponent<AudioSourceAsset>(); }

void BrickPile::Update() {
  for (const Finger& finger : Engine::Input::Touches()) {
    // Acts on the lift of a finger, not on its touch, and handles each finger lifted in this
    // frame.
    if (finger.phase == FingerPhase::Ended) SpawnParticlesAtTouchPos(finger.position);
  }
}

void BrickPile::SpawnParticlesAtTouchPos(Vec2 touchPos) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const auto hit =
      Physics::Raycast(camera->ScreenRay(touchPos), kDustRayLength, LayerMaskIds::LayerMask::COLLIDES_WITH_STICKER);
  // The ray may meet something else on the same layer, such as another pile, so only a hit on this
  // very object counts.
  if (!hit || hit->object != Object()) return;
  PlayOn(audioSource, "on_tap");
  // Comes after the sound, so a pile without particles is still heard.
  if (!particles) return;
  // A play bursts when its frame ends, so an earlier finger of this frame gets its puff now, before the dust moves on.
  if (puffFrame == Time::Frame()) particles->Emit(particles->burst);
  // Noted for each puff, so that the next finger in this frame can tell that a play is already
  // waiting.
  puffFrame = Time::Frame();
  particles->GetTransform()->SetPosition(hit->point);
  particles->Play();
}

void AirConditioner::Describe(Schema<AirConditioner>& schema) { schema.Field("fan", &AirConditioner::fan); }

void AirConditioner::Start() {
  // The override replaces the slot's own Start, so that has to be called here.
  DefaultSlotInteractable::Start();
  // A random first angle keeps several fans from turning in line.
  if (fan) fan->GetTransform()->Rotate({0, Random().Range(0.0f, 180.0f), 0});
}

void AirConditioner::Update() {
  if (fan) fan->GetTransform()->Rotate({0, kFanDegreesPerFrame, 0});
}

}  // namespace Vantel::Playset::BodkinTower
