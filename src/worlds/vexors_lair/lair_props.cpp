/*
 * Drives the lair's props from taps and from stickers set in slots. Tilts, door slides and lava
 * bursts run as tasks that advance once a frame, and an isAnimating flag keeps a second run from
 * starting until the first has finished. The cave's sliding door and the floating rock use no
 * task: their events only set a target, and Update moves the transform towards it. The doors read
 * their closed places, and the rock its height, in Start, so nothing may move them before then.
 */
#include "worlds/vexors_lair/lair_props.h"

#include "platform/base/time.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::VexorsLair {

namespace {

constexpr double kQuietAfterLoad = 1;  // seconds in which restored stickers lean the rock silently
constexpr float kTrailLead = 0.5f;     // seconds by which the trails end before the burst does

// Sounds are optional: without an asset nothing plays and the id is empty. The callers here drop
// the id, since they never stop a sound.
std::string Play(const Ref<AudioSourceAsset>& sounds, std::string_view id) { return sounds ? sounds->Play(id) : ""; }

void PlayIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Play();
}

}  // namespace

void TiltInteractable::Describe(Schema<TiltInteractable>& schema) {
  schema.Field("animationTime", &TiltInteractable::animationTime);
  schema.Field("tiltCurve", &TiltInteractable::tiltCurve);
  schema.Field("tiltingTransform", &TiltInteractable::tiltingTransform);
  schema.Field("tiltMultiplier", &TiltInteractable::tiltMultiplier);
}

void TiltInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  if (!isAnimating) StartTask(DoAnimation());
}

// Reads the curve at time / animationTime: half a second into a run of 2 seconds that is 0.25. The
// side is drawn once per run, so the whole curve is either kept or mirrored.
Task TiltInteractable::DoAnimation() {
  isAnimating = true;
  Play(audioAsset, AudioId());
  const float direction = Random().Value() < 0.5f ? 1 : -1;
  for (float time = 0; time < animationTime; time += Time::Delta()) {
    tiltingTransform->SetLocalRotation(
        TiltRotation(tiltCurve.Evaluate(time / animationTime) * tiltMultiplier * direction));
    co_await NextFrame();
  }
  // The loop ends before the curve is read at 1, so the rest pose is set by hand. It is fixed, not
  // remembered, so the tilting transform must be one that rests unrotated.
  tiltingTransform->SetLocalRotation(Quat());
  isAnimating = false;
}

void DiningRoomLavaDoors::Describe(Schema<DiningRoomLavaDoors>& schema) {
  schema.Field("triggers", &DiningRoomLavaDoors::triggers);
  schema.Field("doorLeft", &DiningRoomLavaDoors::doorLeft);
  schema.Field("doorRight", &DiningRoomLavaDoors::doorRight);
  schema.Field("leftEnd", &DiningRoomLavaDoors::leftEnd);
  schema.Field("rightEnd", &DiningRoomLavaDoors::rightEnd);
  schema.Field("animationTime", &DiningRoomLavaDoors::animationTime);
}

void DiningRoomLavaDoors::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  ListenToTaps(triggers, {this, &DiningRoomLavaDoors::OnTapped});
}

void DiningRoomLavaDoors::Start() {
  leftStart = doorLeft->LocalPosition();
  rightStart = doorRight->LocalPosition();
}

void DiningRoomLavaDoors::OnDestroyed() {
  StopAllTasks();
  for (const auto& trigger : triggers) {
    if (trigger) trigger->Tapped().RemoveListener(Delegate<>{this, &DiningRoomLavaDoors::OnTapped});
  }
}

void DiningRoomLavaDoors::OnTapped() {
  if (!isAnimating) StartTask(SlideDoors());
}

// isOpen flips before the doors move, so IsOpen tells where a slide is heading. The sound is
// picked before the flip, the ends after it: from closed, the open sound plays, then the left door
// runs from leftStart to leftEnd.
Task DiningRoomLavaDoors::SlideDoors() {
  isAnimating = true;
  Play(audioAsset, isOpen ? AudioIdClose : AudioIdOpen);
  isOpen = !isOpen;
  const Vec3 leftFrom = isOpen ? leftStart : leftEnd, leftTo = isOpen ? leftEnd : leftStart;
  const Vec3 rightFrom = isOpen ? rightStart : rightEnd, rightTo = isOpen ? rightEnd : rightStart;
  for (float time = 0; time < animationTime; time += Time::Delta()) {
    const float p = time / animationTime;
    doorLeft->SetLocalPosition(LerpUnclamped(leftFrom, leftTo, p));
    doorRight->SetLocalPosition(LerpUnclamped(rightFrom, rightTo, p));
    co_await NextFrame();
  }
  doorLeft->SetLocalPosition(leftTo);
  doorRight->SetLocalPosition(rightTo);
  isAnimating = false;
}

void LavaCaveSlidingDoor::Describe(Schema<LavaCaveSlidingDoor>& schema) {
  schema.Field("door", &LavaCaveSlidingDoor::door);
  schema.Field("openedPosition", &LavaCaveSlidingDoor::openedPosition);
  schema.Field("speed", &LavaCaveSlidingDoor::speed);
}

void LavaCaveSlidingDoor::Start() { closedPosition = targetPosition = door->LocalPosition(); }

void LavaCaveSlidingDoor::OnTapped() {
  TappableInteractable::OnTapped();
  // Compares the target, not the door's position, so a tap halfway through turns the door round at
  // once.
  targetPosition = Approximately(targetPosition, openedPosition) ? closedPosition : openedPosition;
}

// Covers a share of what is left: at speed 0.5 and a frame of 0.02 seconds, 1% of the remaining
// distance. The steps shrink as the door nears its target.
void LavaCaveSlidingDoor::Update() {
  door->SetLocalPosition(Lerp(door->LocalPosition(), targetPosition, Time::Delta() * speed));
}

void LavaBurstTrigger::Describe(Schema<LavaBurstTrigger>& schema) {
  schema.Field("burstRenderer", &LavaBurstTrigger::burstRenderer);
  schema.Field("burstTransform", &LavaBurstTrigger::burstTransform);
  schema.Field("scaleCurve", &LavaBurstTrigger::scaleCurve);
  schema.Field("waveLengthCurve", &LavaBurstTrigger::waveLengthCurve);
  schema.Field("waveSizeCurve", &LavaBurstTrigger::waveSizeCurve);
  schema.Field("baseSmoke", &LavaBurstTrigger::baseSmoke);
  schema.Field("trailingParticles", &LavaBurstTrigger::trailingParticles);
  schema.Field("blastParticles", &LavaBurstTrigger::blastParticles);
  schema.Field("splashParticles", &LavaBurstTrigger::splashParticles);
  schema.Field("animationTime", &LavaBurstTrigger::animationTime);
}

void LavaBurstTrigger::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  positionId = "_Position";
  wavelengthId = "_WaveLength";
  sizeId = "_Size";
}

void LavaBurstTrigger::Start() {
  burstMaterial = burstRenderer->OwnMaterial();
  burstTransform->Object()->SetActive(false);
  // With animationTime 1 the trails wait half a second after the tap, since PlayBurst starts them
  // together with the others.
  if (trailingParticles) trailingParticles->startDelay = animationTime - kTrailLead;
}

void LavaBurstTrigger::OnTapped() {
  TappableInteractable::OnTapped();
  if (!isAnimating) StartTask(PlayBurst());
}

// All three are floats and size comes before waveLength, so swapped arguments would compile
// unnoticed.
void LavaBurstTrigger::SetMaterialProps(float position, float size, float waveLength) {
  burstMaterial->SetFloat(positionId, position);
  burstMaterial->SetFloat(wavelengthId, waveLength);
  burstMaterial->SetFloat(sizeId, size);
}

Task LavaBurstTrigger::PlayBurst() {
  isAnimating = true;
  Play(audioAsset, AudioId);
  for (const auto& particles : {baseSmoke, trailingParticles, blastParticles, splashParticles}) PlayIfSet(particles);
  burstTransform->SetLocalScale({1, burstTransform->LocalScale().y, 1});
  burstTransform->Object()->SetActive(true);
  for (float time = 0; time < animationTime; time += Time::Delta()) {
    const float p = time / animationTime;
    const float width = scaleCurve.Evaluate(p);
    burstTransform->SetLocalScale({width, burstTransform->LocalScale().y, width});
    // The position falls from 20 towards 0: a quarter of the way through it is 15.
    SetMaterialProps((1 - p) * WaveTravel, waveSizeCurve.Evaluate(p), waveLengthCurve.Evaluate(p));
    co_await NextFrame();
  }
  burstTransform->Object()->SetActive(false);
  if (splashParticles) splashParticles->Stop(WithChildren::No);
  isAnimating = false;
}

void LavaCaveFloatingRock::SlotData::Describe(Schema<SlotData>& schema) {
  schema.Field("slot", &SlotData::slot);
  schema.Field("maxAngle", &SlotData::maxAngle);
}

void LavaCaveFloatingRock::Describe(Schema<LavaCaveFloatingRock>& schema) {
  schema.Field("rock", &LavaCaveFloatingRock::rock);
  schema.Field("bobAmount", &LavaCaveFloatingRock::bobAmount);
  schema.Field("bobSpeed", &LavaCaveFloatingRock::bobSpeed);
  schema.Field("rotationSpeed", &LavaCaveFloatingRock::rotationSpeed);
  schema.Field("yOffset", &LavaCaveFloatingRock::yOffset);
  schema.Field("slots", &LavaCaveFloatingRock::slots);
}

void LavaCaveFloatingRock::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  for (const SlotData& entry : slots) {
    entry.slot->StickerPlaced().AddListener({this, &LavaCaveFloatingRock::OnStickerPlaced});
    entry.slot->StickerRemoved().AddListener({this, &LavaCaveFloatingRock::OnStickerRemoved});
  }
}

void LavaCaveFloatingRock::OnDestroyed() {
  for (const SlotData& entry : slots) {
    if (!entry.slot) continue;
    entry.slot->StickerPlaced().RemoveListener({this, &LavaCaveFloatingRock::OnStickerPlaced});
    entry.slot->StickerRemoved().RemoveListener({this, &LavaCaveFloatingRock::OnStickerRemoved});
  }
}

void LavaCaveFloatingRock::Start() {
  time = Random().Range(0.0f, 10.0f);
  // yOffset lowers the middle of the bob: a rock placed at y = 1 with an offset of 0.25 swings
  // about 0.75.
  originalY = rock->LocalPosition().y - yOffset;
}

// Adds the angles axis by axis: occupied slots of (10, 0, 0) and (0, 0, -5) give (10, 0, -5).
// Recounting at each event, rather than adding and subtracting, keeps the lean in step with the
// slots.
Vec3 LavaCaveFloatingRock::GetUpdateTargetRotation() const {
  Vec3 sum;
  for (const SlotData& entry : slots) {
    if (entry.slot && entry.slot->IsOccupied()) sum += entry.maxAngle;
  }
  return sum;
}

void LavaCaveFloatingRock::OnStickerPlaced(Ref<SceneObject> sticker) {
  if (Scenes::SinceLoaded() > kQuietAfterLoad) Play(audioAsset, AudioId);
  targetRotation = GetUpdateTargetRotation();
}

void LavaCaveFloatingRock::OnStickerRemoved() {
  Play(audioAsset, AudioId);
  // Needs the slot to report itself empty by the time it raises the event, or the removed sticker
  // would still count.
  targetRotation = GetUpdateTargetRotation();
}

// Only y is replaced, so the rock keeps its x and z. The phase grows by bobSpeed radians a second:
// at 0.5 one full bob lasts about 12.6 seconds.
void LavaCaveFloatingRock::Update() {
  Vec3 position = rock->LocalPosition();
  position.y = originalY + std::sin(time) * bobAmount;
  rock->SetLocalPosition(position);
  rock->SetLocalRotation(Slerp(rock->LocalRotation(), FromEuler(targetRotation), Time::Delta() * rotationSpeed));
  time += Time::Delta() * bobSpeed;
}

}  // namespace Vantel::Playset::VexorsLair
