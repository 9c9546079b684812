/*
 * Runs the cemetery's props: those that sound and move under a finger, and a set of music pillars.
 * Input handlers make a one-off sound or burst, start a coroutine or record a state, and the
 * longer movements are worked out frame by frame. For the music, the controller wakes the slots,
 * turns the camera's x into a crossfade and writes it to each slot, which multiplies it by how far
 * its own pillar has risen. Handlers are added once and removed on destruction with the same
 * object and method.
 */
#include "worlds/sunmarrow/cemetery.h"

#include <algorithm>

#include "core/utils/utils.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::Sunmarrow {
namespace {

const PropertyId kSquashScale = "_SquashScale";
const PropertyId kSquashOriginY = "_SquashOriginY";

}  // namespace

void BonePileSettings::Describe(Schema<BonePileSettings>& schema) {
  schema.Field("minPitch", &BonePileSettings::minPitch);
  schema.Field("maxPitch", &BonePileSettings::maxPitch);
  schema.Field("minPitchBound", &BonePileSettings::minPitchBound);
  schema.Field("maxPitchBound", &BonePileSettings::maxPitchBound);
}

void SampleSettings::Describe(Schema<SampleSettings>& schema) {
  schema.Field("attack", &SampleSettings::attack);
  schema.Field("decay", &SampleSettings::decay);
  schema.Field("sustain", &SampleSettings::sustain);
  schema.Field("release", &SampleSettings::release);
}

void LatchSettings::Describe(Schema<LatchSettings>& schema) {
  schema.Field("xPosition", &LatchSettings::xPosition);
  schema.Field("width", &LatchSettings::width);
}

// Averages how far the offset lies across the bounds on each axis and picks the pitch at that
// share. With bounds from (-1, -1) to (1, 1) and pitches from 0.8 to 1.2, an offset of (1, 0)
// gives (1 + 0.5) / 2 = 0.75, so 1.1. The clamp holds taps outside the bounds to the end pitches.
// The bounds must differ on both axes, since their size is a divisor.
float BonePitch(const BonePileSettings& settings, const Vec2& offset) {
  const Vec2 size = settings.maxPitchBound - settings.minPitchBound;
  const float nx = (offset.x - settings.minPitchBound.x) / size.x;
  const float ny = (offset.y - settings.minPitchBound.y) / size.y;
  const float t = Clamp01((nx + ny) * 0.5f);
  return settings.minPitch + (settings.maxPitch - settings.minPitch) * t;
}

void CemetaryBonePile::Describe(Schema<CemetaryBonePile>& schema) {
  schema.Field("trigger", &CemetaryBonePile::trigger);
  schema.Field("tapParticles", &CemetaryBonePile::tapParticles);
  schema.Field("settings", &CemetaryBonePile::settings);
}

void CemetaryBonePile::OnAwake() { audioSource = GetComponent<Engine::AudioSource>(); }

void CemetaryBonePile::OnStart() {
  if (tapParticles) tapParticlesTransform = tapParticles->GetTransform();
  // Added after the particle transform is fetched, so OnTap can rely on that transform whenever
  // there are particles.
  if (trigger) trigger->Pressed().AddListener({this, &CemetaryBonePile::OnTap});
}

void CemetaryBonePile::OnDestroyed() {
  if (trigger) trigger->Pressed().RemoveListener({this, &CemetaryBonePile::OnTap});
}

void CemetaryBonePile::OnTap(Ref<SceneObject> object, RaycastHit hit) {
  // Taken along the world's axes: turning or scaling the pile does not turn or scale the pitch
  // bounds.
  const Vec3 offset = hit.point - GetTransform()->Position();
  if (audioSource) {
    // Without settings the source keeps the pitch it has.
    if (settings) audioSource->pitch = BonePitch(*settings, {offset.x, offset.y});
    audioSource->PlayOneShot();
  }
  if (!tapParticles) return;
  tapParticlesTransform->SetPosition(hit.point);
  // A zero normal gives no direction to face, so the particles then keep their last rotation.
  if (glm::length(hit.normal) > 0) tapParticlesTransform->LookAt(hit.point + hit.normal);
  tapParticles->Emit(Random().Range(1, 3));
}

void CemetarySkull::Describe(Schema<CemetarySkull>& schema) {
  schema.Field("trigger", &CemetarySkull::trigger);
  schema.Field("tapParticles", &CemetarySkull::tapParticles);
  schema.Field("wobbleScale", &CemetarySkull::wobbleScale);
  schema.Field("wobbleDuration", &CemetarySkull::wobbleDuration);
  schema.Field("wobbleAnimation", &CemetarySkull::wobbleAnimation);
}

void CemetarySkull::OnAwake() {
  audioSource = GetComponent<Engine::AudioSource>();
  thisTransform = GetTransform();
}

void CemetarySkull::OnStart() {
  if (trigger) trigger->Pressed().AddListener({this, &CemetarySkull::OnTap});
}

void CemetarySkull::OnDestroyed() {
  if (trigger) trigger->Pressed().RemoveListener({this, &CemetarySkull::OnTap});
  StopAllTasks();
}

void CemetarySkull::OnTap(Ref<SceneObject> object, RaycastHit hit) {
  if (audioSource) audioSource->PlayOneShot();
  if (tapParticles) tapParticles->Play();
  // A new tap starts the wobble over; two running at once would both write the scale.
  wobbleTask.Stop();
  wobbleTask = StartTask(Wobble());
}

Task CemetarySkull::Wobble() {
  for (float time = 0; time < wobbleDuration; time += Time::Delta()) {
    // The curve chooses between rest and wobbleScale: with a scale of 0.8, a curve value of 0.5
    // gives a height of 0.9. Width and depth are written as 1, so this transform is expected to
    // rest at a scale of 1.
    const float h = Lerp(1.0f, wobbleScale, Clamp01(wobbleAnimation.Evaluate(time / wobbleDuration)));
    thisTransform->SetLocalScale({1, h, 1});
    co_await NextFrame();
  }
  // The loop leaves before the end of the curve is read, so its final height is set here; a
  // duration of 0 goes straight to it.
  thisTransform->SetLocalScale({1, Lerp(1.0f, wobbleScale, Clamp01(wobbleAnimation.Evaluate(1))), 1});
}

void CemetaryGeyser::Describe(Schema<CemetaryGeyser>& schema) {
  schema.Field("trigger", &CemetaryGeyser::trigger);
  schema.Field("tapParticles", &CemetaryGeyser::tapParticles);
  schema.Field("gyserRenderer", &CemetaryGeyser::gyserRenderer);
  schema.Field("squashOriginY", &CemetaryGeyser::squashOriginY);
  schema.Field("squashAmount", &CemetaryGeyser::squashAmount);
  schema.Field("sampleSettings", &CemetaryGeyser::sampleSettings);
}

void CemetaryGeyser::OnCreated() { audioSource = GetComponent<Engine::AudioSource>(); }

void CemetaryGeyser::OnAwake() {
  if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
}

void CemetaryGeyser::OnStart() {
  if (gyserRenderer) {
    // Update does nothing until this is set, so a geyser without a renderer stays silent as well
    // as still.
    material = gyserRenderer->OwnMaterial();
    material->SetFloat(kSquashOriginY, squashOriginY);
  }
  if (trigger) trigger->Drag().AddListener({this, &CemetaryGeyser::OnDrag});
}

void CemetaryGeyser::OnDestroyed() {
  if (trigger) trigger->Drag().RemoveListener({this, &CemetaryGeyser::OnDrag});
  StopAllTasks();
}

void CemetaryGeyser::OnDrag(Ref<Quorrin::Inputs::TouchInfo> touch) {
  // Only the finger's index is kept, and FollowTouch looks the touch up anew each frame; -1 stands
  // for no finger.
  touchID = touch ? touch->index : -1;
  if (tapParticles) {
    tapParticles->Stop();
    tapParticles->Play();
  }
  audioState = AudioState::BeginAttack;
}

// Lifting the finger takes two frames: the first clears the index, the next moves the envelope to
// Release. Idle is left alone, or a silent geyser would be sent back to Release each frame.
void CemetaryGeyser::FollowTouch() {
  using Quorrin::Inputs::TouchPhase;
  if (touchID == -1) {
    if (audioState != AudioState::Idle) audioState = AudioState::Release;
    return;
  }
  const Ref<Quorrin::Inputs::TouchInfo> touch = Utils::TryGetTouch(touchID);
  if (!touch || touch->phase == TouchPhase::Released || touch->phase == TouchPhase::Ended) touchID = -1;
}

// Moves the volume between 0 and 1 by one frame and changes state at each limit. It follows
// FollowTouch in Update, so a release found there acts in the same frame.
void CemetaryGeyser::StepEnvelope(float delta) {
  static const SampleSettings kDefaults;
  const SampleSettings& envelope = sampleSettings ? *sampleSettings : kDefaults;
  switch (audioState) {
    case AudioState::Idle:
      if (audioSource && audioSource->IsPlaying()) audioSource->Stop();
      if (tapParticles) tapParticles->Stop();
      break;
    // Fades out what is left of the last sound before stopping it, so the restart does not cut it
    // off. From silence this passes in a single frame.
    case AudioState::BeginAttack:
      volume -= reAttackFadeSpeed * delta;
      if (volume <= 0) {
        volume = 0;
        if (audioSource) audioSource->Stop();
        audioState = AudioState::Attack;
      }
      break;
    case AudioState::Attack:
      if (audioSource && !audioSource->IsPlaying()) audioSource->Play();
      // The attack is the time from 0 to 1: 0.5 raises the volume by 2 a second, over half a
      // second.
      volume += delta / envelope.attack;
      if (volume >= 1) {
        volume = 1;
        audioState = AudioState::Decay;
      }
      break;
    case AudioState::Decay:
      volume -= delta / (envelope.decay * (1 - envelope.decay));
      if (volume <= envelope.sustain) {
        volume = envelope.sustain;
        audioState = AudioState::Sustain;
      }
      break;
    // Holds the volume until FollowTouch finds the finger gone or a new drag begins.
    case AudioState::Sustain:
      break;
    case AudioState::Release:
      // The release counts squared: a value of 0.5 falls by 4 a second, so full volume is gone in
      // 0.25 seconds, while 2 takes 4 seconds. It must not be 0.
      volume -= delta / (envelope.release * envelope.release);
      if (volume <= 0) {
        volume = 0;
        audioState = AudioState::Idle;
      }
      break;
  }
}

void CemetaryGeyser::Update() {
  if (!material) return;
  const float delta = Time::Delta();
  FollowTouch();
  StepEnvelope(delta);
  if (audioSource) audioSource->volume = volume;
  // Eases towards the target by a share of the distance left; the cap at 1 stops a long frame from
  // overshooting. With a squashAmount of 0.3, full volume aims at 0.7 and silence at 1.
  currentSquash = Lerp(currentSquash, 1 - squashAmount * volume, std::min(squashSpeed * delta, 1.0f));
  material->SetFloat(kSquashScale, currentSquash);
}

void CemetaryMusicSlot::Describe(Schema<CemetaryMusicSlot>& schema) {
  schema.Field("speed", &CemetaryMusicSlot::speed);
  schema.Field("shakeMagnitude", &CemetaryMusicSlot::shakeMagnitude);
  schema.Field("activeLocalY", &CemetaryMusicSlot::activeLocalY);
  schema.Field("idleLocalY", &CemetaryMusicSlot::idleLocalY);
  schema.Field("pillarTransform", &CemetaryMusicSlot::pillarTransform);
  schema.Field("pillarRiseAudio", &CemetaryMusicSlot::pillarRiseAudio);
  schema.Field("pillarFallAudio", &CemetaryMusicSlot::pillarFallAudio);
  schema.Field("oneShotAudioSource", &CemetaryMusicSlot::oneShotAudioSource);
}

float CemetaryMusicSlot::LoopVolume() const { return loopAudioSource ? loopAudioSource->volume : 0; }

// Called by the controller as it wakes. A second pass would add the handlers twice and could take
// a shaken pillar's position for its rest.
void CemetaryMusicSlot::Init() {
  if (initialised) return;  // the playset may wake its props twice
  if (pillarTransform) pillarLocalPosition = pillarTransform->LocalPosition();
  const Vec3 own = GetTransform()->LocalPosition();
  // Idle and active places share the slot's own x and z, so it only ever travels up and down.
  idleLocalPosition = {own.x, idleLocalY, own.z};
  activeLocalPosition = {own.x, activeLocalY, own.z};
  slotInteractable = GetComponent<SlotInteractable>();
  loopAudioSource = GetComponent<Engine::AudioSource>();
  if (loopAudioSource) loopAudioSource->volume = 0;
  if (slotInteractable) {
    slotInteractable->StickerLoadedInSlot().AddListener({this, &CemetaryMusicSlot::OnStickerLoadedInSlot});
    slotInteractable->StickerPlaced().AddListener({this, &CemetaryMusicSlot::OnStickerPlaced});
    slotInteractable->StickerRemoved().AddListener({this, &CemetaryMusicSlot::OnStickerRemoved});
  }
  initialised = true;
}

void CemetaryMusicSlot::OnDestroyed() {
  // Still null if Init never ran, in which case no handler was added.
  if (!slotInteractable) return;
  slotInteractable->StickerLoadedInSlot().RemoveListener({this, &CemetaryMusicSlot::OnStickerLoadedInSlot});
  slotInteractable->StickerPlaced().RemoveListener({this, &CemetaryMusicSlot::OnStickerPlaced});
  slotInteractable->StickerRemoved().RemoveListener({this, &CemetaryMusicSlot::OnStickerRemoved});
}

void CemetaryMusicSlot::OnStickerLoadedInSlot(Ref<StickerController> sticker) {
  if (sticker) sticker->GetTransform()->SetPosition(GetTransform()->Position());
  // A sticker loaded with the scene finds its pillar already up, without the rise.
  actionT = 1;
}

// Only the sound is made here; the rise itself follows from IsOccupied in Update.
void CemetaryMusicSlot::OnStickerPlaced(Ref<StickerController> sticker) {
  if (oneShotAudioSource && pillarRiseAudio) oneShotAudioSource->PlayOneShot(pillarRiseAudio);
}

void CemetaryMusicSlot::OnStickerRemoved() {
  if (oneShotAudioSource && pillarFallAudio) oneShotAudioSource->PlayOneShot(pillarFallAudio);
}

void CemetaryMusicSlot::Update() {
  if (!initialised) return;
  const bool occupied = slotInteractable && slotInteractable->IsOccupied();
  // A full rise or fall takes 1 / speed seconds, and a change halfway turns back from where the
  // pillar stands.
  actionT = Clamp01(actionT + (occupied ? speed : -speed) * Time::Delta());
  // Smoothed at both ends: an actionT of 0.25 has moved about 0.16 of the way, and 0.5 exactly
  // half.
  GetTransform()->SetLocalPosition(glm::mix(idleLocalPosition, activeLocalPosition, SmoothStep(0, 1, actionT)));
  if (pillarTransform) {
    // Strongest midway and nothing at either end: 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5
    // again, so a pillar at rest does not shake.
    const float shake = actionT < 0.5f ? 2 * actionT : 1 - 2 * (actionT - 0.5f);
    const Vec3 jitter{Random().Range(-1.0f, 1.0f), 0, Random().Range(-1.0f, 1.0f)};
    // Added to the stored rest position, not the current one, so the jitter cannot add up to a
    // drift.
    pillarTransform->SetLocalPosition(pillarLocalPosition + jitter * shakeMagnitude * shake);
  }
  // Both shares must be up for the loop to be heard in full: half a crossfade and half a rise give
  // 0.25.
  if (loopAudioSource) loopAudioSource->volume = PositionVolume * actionT;
}

void CemetaryMusicController::Describe(Schema<CemetaryMusicController>& schema) {
  schema.Field("musicSlots", &CemetaryMusicController::musicSlots);
  schema.Field("cemetaryAudioSource", &CemetaryMusicController::cemetaryAudioSource);
  schema.Field("grasslandsAudioSource", &CemetaryMusicController::grasslandsAudioSource);
  schema.Field("latchSettings", &CemetaryMusicController::latchSettings);
}

void CemetaryMusicController::OnAwake() {
  for (const Ref<CemetaryMusicSlot>& slot : musicSlots) {
    if (slot) slot->Init();
  }
}

void CemetaryMusicController::OnStart() {
  if (const Ref<Camera> camera = Camera::Main()) cameraTransform = camera->GetTransform();
  // slotsReady stays false without a camera or latch settings, which lets Update read
  // latchSettings without a test of its own.
  if (!cameraTransform || !latchSettings) return;
  isFadingRight = cameraTransform->Position().x > latchSettings->xPosition;
  // Starts fully on the camera's side, so the music does not fade across when the scene opens.
  crossfadeT = isFadingRight ? 1 : 0;
  slotsReady = true;
}

void CemetaryMusicController::Update() {
  if (!slotsReady || !cameraTransform) return;
  // The line to cross shifts away from the side last taken. With an xPosition of 10 and a width of
  // 2, the cemetery takes over beyond 12 and gives way again at 8, so a camera hovering near 10
  // does not flip the music to and fro.
  const float threshold = latchSettings->xPosition + (isFadingRight ? -latchSettings->width : latchSettings->width);
  isFadingRight = cameraTransform->Position().x > threshold;
  // A whole crossfade lasts one second, and the two volumes below always add up to 1.
  crossfadeT = Clamp01(crossfadeT + (isFadingRight ? Time::Delta() : -Time::Delta()));
  if (cemetaryAudioSource) cemetaryAudioSource->volume = crossfadeT;
  if (grasslandsAudioSource) grasslandsAudioSource->volume = 1 - crossfadeT;
  for (const Ref<CemetaryMusicSlot>& slot : musicSlots) {
    if (slot) slot->PositionVolume = crossfadeT;
  }
}

}  // namespace Vantel::Playset::Sunmarrow
