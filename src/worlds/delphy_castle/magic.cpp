/*
 * Drives the fire circle and the flying orbs with tasks that write material values, colours and
 * volumes frame by frame. Slot events move HellFireInteractable through hellFireState: during
 * Intro, Dissolve writes the circle's radius and LateUpdate its inverse and centre, and
 * GroundReset closes the circle when the sticker leaves. OrbFlight finds the orb and the path, and
 * a tap starts the Flight of StairsOrb or SittingRoomMagicOrbEffect. A flight must show the orb,
 * move it, hide it after the fade-in has ended and wait until it is idle, since MagicOrb refuses
 * calls out of that order.
 */
#include "worlds/delphy_castle/magic.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/graphics/cutout.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::DelphyCastle {
namespace {

const PropertyId kScrollAmountId = "_ScrollAmount", kRadiusId = "_Radius", kTransformPositionId = "_TransformPosition",
                 kInvRadiusId = "_InvRadius";
const PropertyId kLightLevelId = "_LightLevel", kLightPositionId = "_LightPosition";
const PropertyId kFadePointId = "_FadePoint", kAnimationPhaseId = "_AnimationPhase";

/// A circle that has not begun to open is drawn as the smallest one, not as an endless one.
constexpr float kSmallestRadius = 1e-3f;

std::string_view NameOf(MagicOrb::State state) {
  switch (state) {
    case MagicOrb::State::Idle:
      return "Idle";
    case MagicOrb::State::Starting:
      return "Starting";
    case MagicOrb::State::Active:
      return "Active";
    case MagicOrb::State::Stopping:
      return "Stopping";
  }
  return "?";
}

}  // namespace

void HellFireInteractable::Describe(Schema<HellFireInteractable>& schema) {
  schema.Field("slot", &HellFireInteractable::slot);
  schema.Field("spawnEffect", &HellFireInteractable::spawnEffect);
  schema.Field("hellFireEffect", &HellFireInteractable::hellFireEffect);
  schema.Field("spawnDissolveEffect", &HellFireInteractable::spawnDissolveEffect);
  schema.Field("slotPlacementEffect", &HellFireInteractable::slotPlacementEffect);
  schema.Field("ghostCurve", &HellFireInteractable::ghostCurve);
  schema.Field("radiusCurve", &HellFireInteractable::radiusCurve);
  schema.Field("ghostRenderer", &HellFireInteractable::ghostRenderer);
  schema.Field("dissolveMaterial", &HellFireInteractable::dissolveMaterial);
  schema.Field("audioSourceAsset", &HellFireInteractable::audioSourceAsset);
}

void HellFireInteractable::OnStart() {
  // OnDisabled clears the flag, so a later start subscribes again, while two starts in a row do
  // not.
  if (!std::exchange(listening, true)) {
    slot->StickerPlaced().AddListener({this, &HellFireInteractable::OnStickerPlaced});
    slot->StickerRemoved().AddListener({this, &HellFireInteractable::OnStickerRemoved});
    slot->StickerLoadedInSlot().AddListener({this, &HellFireInteractable::OnStickerLoaded});
  }
  const std::vector<Ref<SceneObject>> tagged = FindObjectsWithTag(ThroneRoomKey);
  // The first tagged object counts. If it has no renderer, throneRoom is null, and Dissolve,
  // LateUpdate and GroundReset leave the floor alone while sounds and particles still play.
  if (tagged.empty() || !(throneRoom = tagged.front()->GetComponent<Renderer>())) {
    Log::Error("{}: no object tagged \"{}\" with a renderer, whose floor the fire could open", Object()->Path(),
               ThroneRoomKey);
    return;
  }
  // Kept before Dissolve swaps the material, for GroundReset to put back.
  throneRoomDefaultMat = throneRoom->SharedMaterial();
}

void HellFireInteractable::OnDisabled() {
  Unsubscribe();
  StopAllTasks();
}

void HellFireInteractable::Unsubscribe() {
  if (!std::exchange(listening, false) || !slot) return;
  slot->StickerPlaced().RemoveListener({this, &HellFireInteractable::OnStickerPlaced});
  slot->StickerRemoved().RemoveListener({this, &HellFireInteractable::OnStickerRemoved});
  slot->StickerLoadedInSlot().RemoveListener({this, &HellFireInteractable::OnStickerLoaded});
}

void HellFireInteractable::OnStickerPlaced(Ref<StickerController> sticker) {
  audioSourceAsset->Stop(markLoopId);
  slotPlacementEffect->Stop();
  slotPlacementEffect->Clear();
  // The circle takes the new sticker as its centre even when the next line returns because an
  // opening already runs.
  stickerTransform = sticker->GetTransform();
  if (hellFireState == HellFireState::Intro || hellFireState == HellFireState::Outro) return;
  audioSourceAsset->Play(sfxHellFireSpawnKey);
  effectLoopId = audioSourceAsset->Play(sfxHellFireLoopKey);
  hellFireState = HellFireState::Intro;
  StartTask(Ghost());
  StartDissolve();
  spawnEffect->Play();
}

// A sticker that was already in the slot gets the fire at once, without ghosts, spawn effect or
// sounds; the floor still opens over DissolveTime.
void HellFireInteractable::OnStickerLoaded(Ref<StickerController> sticker) {
  // The marker of the empty slot, which may play as the castle opens, has no place under a fire.
  slotPlacementEffect->Stop();
  slotPlacementEffect->Clear();
  hellFireState = HellFireState::Intro;
  stickerTransform = sticker->GetTransform();
  StartDissolve();
  hellFireEffect->Play();
}

void HellFireInteractable::StartDissolve() {
  // A closing that still runs would end by putting the default floor back over the opening circle.
  groundResetRoutine.Stop();
  dissolveRoutine = StartTask(Dissolve());
}

void HellFireInteractable::OnStickerRemoved() {
  // A Dissolve left running would go on writing the radius and set Idle over the new state.
  dissolveRoutine.Stop();
  audioSourceAsset->Stop(effectLoopId);
  hellFireState = HellFireState::Outro;
  hellFireEffect->Stop();
  hellFireEffect->Clear();
  spawnEffect->Stop();
  spawnDissolveEffect->Play();
  groundResetRoutine = StartTask(GroundReset());
  // Without a sticker LateUpdate no longer writes the inverse radius, which GroundReset now
  // animates.
  stickerTransform = nullptr;
  markLoopId = audioSourceAsset->Play(sfxHellFireMarkKey);
  slotPlacementEffect->Play();
  slot->ResetSlotHighlight();
}

Task HellFireInteractable::Dissolve() {
  if (!throneRoom) co_return;
  throneRoom->SetMaterial(dissolveMaterial);
  const Shared<Material> floor = throneRoom->OwnMaterial();
  for (float time = 0; time < DissolveTime; time += Time::Delta()) {
    floor->SetFloat(kRadiusId, radiusCurve.Evaluate(time / DissolveTime) * radiusAmount);
    co_await NextFrame();
  }
  // Ends the updates in LateUpdate: the circle stays where it was last drawn and as wide, even if
  // the sticker moves.
  hellFireState = HellFireState::Idle;
}

void HellFireInteractable::LateUpdate() {
  if (!stickerTransform || !throneRoom) return;
  if (hellFireState != HellFireState::Intro && hellFireState != HellFireState::Outro) return;
  const Shared<Material> floor = throneRoom->OwnMaterial();
  floor->SetVector(kTransformPositionId, Vec4(stickerTransform->Position(), 0));
  // A radius of 4 gives 0.25, and a radius of 0 gives 1000 instead of a division by zero.
  floor->SetFloat(kInvRadiusId, 1 / std::max(floor->GetFloat(kRadiusId), kSmallestRadius));
}

Task HellFireInteractable::GroundReset() {
  hellFireState = HellFireState::None;
  if (!throneRoom) co_return;
  const Shared<Material> floor = throneRoom->SharedMaterial();
  co_await NextFrame();
  if (!floor || !floor->Has(kInvRadiusId)) co_return;
  // Closing starts from the current width, so a circle caught half open does not jump.
  const float start = floor->GetFloat(kInvRadiusId);
  for (float time = 0; time < ResetTime; time += Time::Delta()) {
    floor->SetFloat(kInvRadiusId, Lerp(start, ClosedInvRadius, time / ResetTime));
    co_await NextFrame();
  }
  // Comes last, as the default floor would cut the closing short if it were swapped in earlier.
  throneRoom->SetMaterial(throneRoomDefaultMat);
}

Task HellFireInteractable::Ghost() {
  std::vector<Shared<Material>> ghosts;
  for (const Ref<Renderer>& ghost : ghostRenderer) {
    ghost->Object()->SetActive(true);
    ghosts.push_back(ghost->OwnMaterial());
    // Clears the end value of an earlier run before the ghosts are drawn again.
    ghosts.back()->SetFloat(kScrollAmountId, 0);
  }
  co_await NextFrame();
  hellFireEffect->Play();
  for (float time = 0; time < GhostTime; time += Time::Delta()) {
    for (const Shared<Material>& ghost : ghosts)
      ghost->SetFloat(kScrollAmountId, ghostCurve.Evaluate(time / GhostTime));
    co_await NextFrame();
  }
  for (const Ref<Renderer>& ghost : ghostRenderer)
    if (ghost) ghost->Object()->SetActive(false);
}

void MagicOrb::Describe(Schema<MagicOrb>& schema) {
  schema.Field("fadeInDuration", &MagicOrb::fadeInDuration);
  schema.Field("fadeOutDuration", &MagicOrb::fadeOutDuration);
  schema.Field("loopAudio", &MagicOrb::loopAudio);
  schema.Field("oneShotAudio", &MagicOrb::oneShotAudio);
}

// Must run before the first Show. It takes the sprite's present colour as the full glow, and a
// fade would already have changed that. The other end of the blend is the first particle system's
// colour, or white without one.
void MagicOrb::Init() {
  state = State::Idle;
  particleSystems = Object()->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
  particleSystemColor = particleSystems.empty() ? kWhite : particleSystems.front()->startColor.First();
  centreSprite = Object()->GetComponentInChildren<Cutout>(Inactive::Include);
  if (!centreSprite) return;
  centreTargetColor = centreSprite->color;
  centreSprite->SetEnabled(false);
}

void MagicOrb::Show() {
  // The states go from Idle through Starting, Active and Stopping back to Idle. Show is accepted
  // in Idle and Hide in Active; a refused call logs an error and changes nothing, so a Hide during
  // the fade-in leaves the orb visible.
  if (state != State::Idle) {
    Log::Error("Called Show in invalid state {}", NameOf(state));
    return;
  }
  state = State::Starting;
  activeTask = StartTask(FadeIn());
}

void MagicOrb::Hide() {
  if (state != State::Active) {
    Log::Error("Called Hide in invalid state {}", NameOf(state));
    return;
  }
  state = State::Stopping;
  activeTask = StartTask(FadeOut());
}

// Blends the colour by progress but takes the alpha as given, so that in a fade-out the blend can
// run forwards while the alpha falls.
void MagicOrb::SetGlow(const Color& from, const Color& to, float progress, float alpha, float volume) {
  if (centreSprite) {
    Color color = Lerp(from, to, progress);
    color.a = alpha;
    centreSprite->color = color;
  }
  if (loopAudio) loopAudio->volume = volume;
}

Task MagicOrb::FadeIn() {
  if (loopAudio) {
    loopAudio->volume = 0;
    loopAudio->Play();
  }
  if (oneShotAudio) oneShotAudio->Play(showAudioID);
  if (centreSprite) centreSprite->SetEnabled(true);
  for (const Ref<ParticleSystem>& particles : particleSystems) particles->Play();
  // In a fade-in of 2 s, 0.5 s gives 0.25 for colour, alpha and volume. The loop stops short of 1,
  // so the call after it sets the end values, as it also does for a duration of 0.
  for (float time = 0; time < fadeInDuration; time += Time::Delta()) {
    const float progress = time / fadeInDuration;
    SetGlow(particleSystemColor, centreTargetColor, progress, progress, progress);
    co_await NextFrame();
  }
  SetGlow(particleSystemColor, centreTargetColor, 1, 1, 1);
  state = State::Active;
}

Task MagicOrb::FadeOut() {
  if (oneShotAudio) oneShotAudio->Play(hideAudioID);
  for (const Ref<ParticleSystem>& particles : particleSystems) particles->Stop();
  for (float time = 0; time < fadeOutDuration; time += Time::Delta()) {
    const float progress = time / fadeOutDuration;
    SetGlow(centreTargetColor, particleSystemColor, progress, 1 - progress, 1 - progress);
    co_await NextFrame();
  }
  SetGlow(centreTargetColor, particleSystemColor, 1, 0, 0);
  if (loopAudio) loopAudio->Stop();
  if (centreSprite) centreSprite->SetEnabled(false);
  // Stopped systems may still have live particles, and the orb turns Idle when the last is gone.
  // Waiting for one system after another takes as long as the longest of them, not their sum.
  for (const Ref<ParticleSystem>& particles : particleSystems)
    while (particles && particles->LiveCount() > 0) co_await NextFrame();
  state = State::Idle;
}

void OrbFlight::OnAwake() {
  if (std::exchange(awake, true)) return;
  magicOrb = Object()->GetComponentInChildren<MagicOrb>(Inactive::Include);
  wayPath = Object()->GetComponentInChildren<Paths::WayPath>(Inactive::Include);
  Gather();
  for (const Ref<TappableInteractable>& trigger : triggers) trigger->Tapped().AddListener({this, &OrbFlight::OnTapped});
}

void OrbFlight::OnStart() {
  magicOrb->Init();
  magicOrbTransform = magicOrb->GetTransform();
  Prepare();
}

void OrbFlight::OnDestroyed() {
  StopAllTasks();
  for (const Ref<TappableInteractable>& trigger : triggers)
    if (trigger) trigger->Tapped().RemoveListener({this, &OrbFlight::OnTapped});
}

void OrbFlight::OnTapped() {
  // The task runs until the orb is idle again, so taps during a flight or a fade are dropped. The
  // transform is set in OnStart, so a tap before that does nothing either.
  if (!animationTask.IsRunning() && magicOrbTransform) animationTask = StartTask(Flight());
}

void StairsOrb::Describe(Schema<StairsOrb>& schema) {
  schema.Field("triggers", &StairsOrb::triggers);
  schema.Field("roomTag", &StairsOrb::roomTag);
  schema.Field("orbSpeed", &StairsOrb::orbSpeed);
  schema.Field("lightLevel", &StairsOrb::lightLevel);
  schema.Field("lightIntensity", &StairsOrb::lightIntensity);
}

void StairsOrb::Gather() {
  for (const Ref<SceneObject>& object : FindObjectsWithTag(roomTag)) {
    if (const Ref<Renderer> renderer = object->GetComponent<Renderer>()) {
      renderers.push_back(renderer);
    } else {
      Log::Error("\"{}\" is tagged \"{}\" but has nothing to light.", object->Name(), roomTag);
    }
  }
}

void StairsOrb::LightRoom(const Vec3& position, float level) {
  for (const Ref<Renderer>& renderer : renderers) {
    if (!renderer) continue;
    const Shared<Material> material = renderer->OwnMaterial();
    material->SetVector(kLightPositionId, Vec4(position, 0));
    material->SetFloat(kLightLevelId, level);
  }
}

Task StairsOrb::Flight() {
  magicOrb->Show();
  float along = 0;
  // Advances by a step a frame and not by time, so a flight at 30 frames a second takes twice as
  // long as at 60.
  while (along < 1) {
    // Steps of one length, however the path's points are spaced.
    along += orbSpeed / std::max(glm::length(wayPath->GetVelocity(along)), 1e-4f);
    // The last step may carry the value past 1, say to 1.003, so the point and the light level are
    // then read slightly beyond the end.
    magicOrbTransform->SetPosition(wayPath->GetPoint(along));
    LightRoom(magicOrbTransform->Position(), lightIntensity * lightLevel.Evaluate(along));
    co_await NextFrame();
  }
  // Without this the room would keep the light of the last step.
  LightRoom({}, 0);
  magicOrb->Hide();
  // Ending sooner would let a tap start a flight whose Show is refused.
  co_await Until([this] { return magicOrb->IsIdle(); });
}

void FireplaceBackWall::Describe(Schema<FireplaceBackWall>& schema) {
  schema.Field("fadeOriginOffset", &FireplaceBackWall::fadeOriginOffset);
  schema.Field("baseMaterial", &FireplaceBackWall::baseMaterial);
  schema.Field("effectMaterial", &FireplaceBackWall::effectMaterial);
}

void FireplaceBackWall::OnCreated() {
  const Ref<Transform> wall = GetTransform();
  // Turns the offset with the wall into world space once; if the wall moves later, the fade point
  // stays behind.
  effectMaterial->SetVector(kFadePointId, Vec4(wall->Position() + wall->Rotation() * fadeOriginOffset, 0));
  audioSource = GetComponent<AudioSourceAsset>();
  doorRenderer = GetComponent<Renderer>();
  doorRenderer->SetMaterial(baseMaterial);
}

void FireplaceBackWall::PlayAnimation(float initialDelay, float fadeDuration, float wallInvisibleDuration) {
  animationTask = StartTask(Animate(initialDelay, fadeDuration, wallInvisibleDuration));
}

// Takes initialDelay + 2 * fadeDuration + wallInvisibleDuration: with 1, 0.5 and 2 s the base
// material is back after about 4 s.
Task FireplaceBackWall::Animate(float initialDelay, float fadeDuration, float wallInvisibleDuration) {
  doorRenderer->SetMaterial(effectMaterial);
  const Shared<Material> wall = doorRenderer->OwnMaterial();
  co_await Seconds(initialDelay);
  if (audioSource) audioSource->Play(audioHideID);
  for (float time = 0; time < fadeDuration; time += Time::Delta()) {
    wall->SetFloat(kAnimationPhaseId, time / fadeDuration);
    co_await NextFrame();
  }
  wall->SetFloat(kAnimationPhaseId, 1);
  co_await Seconds(wallInvisibleDuration);
  if (audioSource) audioSource->Play(audioShowID);
  for (float time = 0; time < fadeDuration; time += Time::Delta()) {
    wall->SetFloat(kAnimationPhaseId, 1 - time / fadeDuration);
    co_await NextFrame();
  }
  doorRenderer->SetMaterial(baseMaterial);
}

void SittingRoomMagicOrbEffect::Describe(Schema<SittingRoomMagicOrbEffect>& schema) {
  schema.Field("triggers", &SittingRoomMagicOrbEffect::triggers);
  schema.Field("doorEffectDelay", &SittingRoomMagicOrbEffect::doorEffectDelay);
  schema.Field("doorInvisibleTime", &SittingRoomMagicOrbEffect::doorInvisibleTime);
  schema.Field("orbTravelTime", &SittingRoomMagicOrbEffect::orbTravelTime);
}

void SittingRoomMagicOrbEffect::Gather() {
  backWall = Object()->GetComponentInChildren<FireplaceBackWall>(Inactive::Include);
}

Task SittingRoomMagicOrbEffect::Flight() {
  // The wall runs its own task beside the flight, which does not wait for it.
  backWall->PlayAnimation(doorEffectDelay, WallFadeTime, doorInvisibleTime);
  magicOrb->Show();
  for (float time = 0; time < orbTravelTime; time += Time::Delta()) {
    // Goes by time, so the flight lasts about orbTravelTime at whatever frame rate: after 0.75 of
    // 3 s the orb is a quarter of the way along. An orbTravelTime of 0 skips the loop and its
    // division.
    magicOrbTransform->SetPosition(wayPath->GetPoint(time / orbTravelTime));
    co_await NextFrame();
  }
  magicOrbTransform->SetPosition(wayPath->GetPoint(1));
  // Accepted once FadeIn has ended, which is why CheckDelphyCastle wants orbTravelTime to be no
  // shorter than fadeInDuration.
  magicOrb->Hide();
  co_await Until([this] { return magicOrb->IsIdle(); });
}

}  // namespace Vantel::Playset::DelphyCastle
