/*
 * Turns taps, presses and a placed sticker into short effects on scene objects: material fades,
 * particles, sounds, pushes and rotations. The tappable props enter through OnTapped or OnPressed
 * and hand the input on to TappableInteractable, while the banners listen to a slot's
 * StickerPlaced. The banner and puppet effects run as tasks that suspend between frames, and the
 * vase advances in Update; each of these three holds a flag that keeps a second run from starting
 * over the first. Materials are fetched in OnCreated or Start, which must run before a property is
 * set on them.
 */
#include "worlds/kairu_castle/castle_props.h"

#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::KairuCastle {
namespace {

const PropertyId kAlphaId = "_Alpha";
const PropertyId kBrightnessId = "_Brightness";

}  // namespace

void ThroneSlotBannerReveal::Describe(Schema<ThroneSlotBannerReveal>& schema) {
  schema.Field("trigger", &ThroneSlotBannerReveal::trigger);
  schema.Field("bannerRenderers", &ThroneSlotBannerReveal::bannerRenderers);
  schema.Field("pathFollowingParticles", &ThroneSlotBannerReveal::pathFollowingParticles);
  schema.Field("smokeParticles", &ThroneSlotBannerReveal::smokeParticles);
  schema.Field("revealTime", &ThroneSlotBannerReveal::revealTime);
  schema.Field("pauseTime", &ThroneSlotBannerReveal::pauseTime);
  schema.Field("fadeOutTime", &ThroneSlotBannerReveal::fadeOutTime);
}

void ThroneSlotBannerReveal::OnCreated() {
  trigger->StickerPlaced().AddListener({this, &ThroneSlotBannerReveal::OnStickerPlaced});
  // PlayEffect waits for this copy, so a later change to pauseTime has no effect on it, whereas
  // revealTime and fadeOutTime are read while the effect runs.
  pause = pauseTime;
  audioAsset = GetComponent<AudioSourceAsset>();
  for (const Ref<Renderer>& banner : bannerRenderers) bannerMaterials.push_back(banner->OwnMaterial());
}

void ThroneSlotBannerReveal::Start() { SetBannerProperties(0, 0); }

void ThroneSlotBannerReveal::OnDestroyed() {
  // The pair of object and method has to match the one added in OnCreated, or the slot would keep
  // a listener to a destroyed component.
  if (trigger) trigger->StickerPlaced().RemoveListener({this, &ThroneSlotBannerReveal::OnStickerPlaced});
  StopAllTasks();
}

void ThroneSlotBannerReveal::OnStickerPlaced(Ref<SceneObject> sticker) {
  if (isPlaying || Scenes::SinceLoaded() < QuietAfterLoad) return;
  StartTask(PlayEffect());
}

void ThroneSlotBannerReveal::SetBannerProperties(float effectAmount, float fadeAmount) {
  for (const Shared<Material>& material : bannerMaterials) {
    material->SetFloat(effectAmountId, effectAmount);
    material->SetFloat(fadeAmountId, fadeAmount);
  }
}

Task ThroneSlotBannerReveal::PlayEffect() {
  isPlaying = true;
  if (audioAsset) audioAsset->Play(BannerAudioId);
  float effect = 0, fade = 0;
  // The sparks arrive 0.25 s before the banners are whole: a revealTime of 2 gives them 1.75 s.
  // The clamp keeps a reveal shorter than 0.25 s from asking for a negative time.
  for (const Ref<PathFollowingParticles>& sparks : pathFollowingParticles)
    sparks->Play(std::max(0.0f, revealTime - 0.25f));
  // Each frame shows the amount of the frame before.
  for (float t = 0; t < revealTime; t += Time::Delta()) {
    // With revealTime 2 and frames of 0.5 s, the amounts shown are 0, 0, 0.25 and 0.5, and the
    // line after the loop then sets the full 1. A revealTime of 0 skips the loop, and with it the
    // division.
    SetBannerProperties(effect, fade);
    effect = t / revealTime;
    co_await NextFrame();
  }
  effect = 1;
  SetBannerProperties(effect, fade);
  for (const Ref<ParticleSystem>& smoke : smokeParticles) smoke->Play();
  co_await Seconds(pause);
  for (float t = 0; t < fadeOutTime; t += Time::Delta()) {
    SetBannerProperties(effect, fade);
    fade = t / fadeOutTime;
    co_await NextFrame();
  }
  // Both amounts go back together: effect 0 hides the banners, and fade 0 makes them opaque again
  // for the next reveal.
  SetBannerProperties(0, 0);
  isPlaying = false;
}

void PuppetShowInteractable::Describe(Schema<PuppetShowInteractable>& schema) {
  schema.Field("mAnimator", &PuppetShowInteractable::mAnimator);
  schema.Field("showClip", &PuppetShowInteractable::showClip);
  schema.Field("puppetShowDisplay", &PuppetShowInteractable::puppetShowDisplay);
  schema.Field("vignettePingPongAmount", &PuppetShowInteractable::vignettePingPongAmount);
  schema.Field("vignettePingPongSpeedMultiplier", &PuppetShowInteractable::vignettePingPongSpeedMultiplier);
  schema.Field("vignetteBrightnessTarget", &PuppetShowInteractable::vignetteBrightnessTarget);
}

void PuppetShowInteractable::OnCreated() {
  puppetShowMaterial = puppetShowDisplay->OwnMaterial();
  puppetShowBrightnessValue = puppetShowMaterial->GetFloat(kBrightnessId);
  puppetShowAlphaValue = puppetShowMaterial->GetFloat(kAlphaId);
  audioSourceAsset = GetComponent<AudioSourceAsset>();
}

// The check comes before the base call, so a tap during the show does not reach
// TappableInteractable either.
void PuppetShowInteractable::OnTapped() {
  if (isPlaying) return;
  TappableInteractable::OnTapped();
  if (audioSourceAsset) audioSourceAsset->Play(puppetShowAudioKey);
  StartTask(PlayPuppetShow());
}

// Eases rather than running evenly, because each step starts from the alpha already reached. From
// 0 to 1 in steps of 0.375 s, the first two shares are 0.25 and 0.5, which give 0.25 and then
// 0.625. The alpha lives in a field, so the fade out goes on from where the fade in ended.
Task PuppetShowInteractable::Fade(float target) {
  float t = 0;
  do {
    t += Time::Delta();
    puppetShowAlphaValue = Lerp(puppetShowAlphaValue, target, t / FadeTime);
    puppetShowMaterial->SetFloat(kAlphaId, puppetShowAlphaValue);
    co_await NextFrame();
  } while (t <= FadeTime);
}

Task PuppetShowInteractable::PlayPuppetShow() {
  isPlaying = true;
  co_await Fade(1);
  mAnimator->Play(puppetShowKey);
  // The length comes from showClip but the state played is puppetShowKey, so a different showClip
  // changes only how long the screen stays lit.
  co_await Seconds(mAnimator->StateLength(showClip));
  co_await Fade(0);
  mAnimator->Play(puppetShowIdle);
  isPlaying = false;
}

// With the default values the brightness climbs from 1.15 to 1.30 in 3 s and falls back in another
// 3. The phase follows the global clock, so a show can begin anywhere in that cycle, and the last
// brightness stays on the material afterwards.
void PuppetShowInteractable::Update() {
  if (!isPlaying) return;
  puppetShowBrightnessValue =
      PingPong(static_cast<float>(Time::Now()) * vignettePingPongSpeedMultiplier, vignettePingPongAmount) +
      vignetteBrightnessTarget;
  puppetShowMaterial->SetFloat(kBrightnessId, puppetShowBrightnessValue);
}

void TeaRoomBanner::Describe(Schema<TeaRoomBanner>& schema) { schema.Field("particles", &TeaRoomBanner::particles); }

Ref<ParticleSystem> TeaRoomBanner::GetNearestParticleSystem(const Vec3& testPoint,
                                                            const std::vector<Ref<ParticleSystem>>& collection) {
  Ref<ParticleSystem> nearest;
  float nearestDistance = 0;
  for (const Ref<ParticleSystem>& system : collection) {
    const float distance = glm::distance(testPoint, system->GetTransform()->Position());
    // The first system is taken whatever its distance, since nearestDistance means nothing until
    // nearest is set.
    if (nearest && distance >= nearestDistance) continue;
    nearest = system;
    nearestDistance = distance;
  }
  if (nearest) {
    const Ref<Transform> place = nearest->GetTransform();
    // Keeps the system's own depth. The move is lasting, so later presses measure from the new
    // place: of systems at x 0 and 10, a press at 4 moves the first to 4, and a press at 6 then
    // picks it again, 2 away against 4.
    place->SetPosition({testPoint.x, testPoint.y, place->Position().z});
  }
  return nearest;
}

void TeaRoomBanner::OnPressed(const RaycastHit& hit) {
  TappableInteractable::OnPressed(hit);
  if (const Ref<ParticleSystem> nearest = GetNearestParticleSystem(hit.point, particles)) nearest->Play();
}

void GongInteractable::Describe(Schema<GongInteractable>& schema) {
  schema.Field("gongEffect", &GongInteractable::gongEffect);
  schema.Field("gongRigidBody", &GongInteractable::gongRigidBody);
  schema.Field("hitForce", &GongInteractable::hitForce);
}

void GongInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  if (!gongEffect->IsPlaying()) gongEffect->Play();
  if (audioSourceAsset) audioSourceAsset->Play(gongTapKey);
  // An impulse changes the speed at once, so quick taps add up, even while the sparkle of an
  // earlier tap is still playing.
  gongRigidBody->AddForce(kForward * hitForce, ForceMode::Impulse);
}

void LanternColor::Describe(Schema<LanternColor>& schema) {
  schema.Field("darkenedColor", &LanternColor::darkenedColor);
  schema.Field("lightRenderer", &LanternColor::lightRenderer);
  schema.Field("isOn", &LanternColor::isOn);
}

void LanternColor::Start() {
  lightMaterial = lightRenderer->OwnMaterial();
  SetLight(isOn);
}

// Changes only the colour. OnTapped keeps isOn in step, and Start applies the value that isOn
// begins with.
void LanternColor::SetLight(bool value) { lightMaterial->SetColor(colorId, value ? Color(1, 1, 1, 1) : darkenedColor); }

void LanternColor::OnTapped() {
  TappableInteractable::OnTapped();
  isOn = !isOn;
  SetLight(isOn);
}

void SwingingLantern::Describe(Schema<SwingingLantern>& schema) {
  schema.Field("lightBody", &SwingingLantern::lightBody);
  schema.Field("forceAmount", &SwingingLantern::forceAmount);
}

// The push runs from the pressed point towards the body's pivot. Normalizing makes it equally
// strong wherever the press lands: local (2, 0, 0) with a forceAmount of 20 gives (-20, 0, 0),
// which the body's rotation then turns into world axes. A zero vector has no direction to
// normalize, hence the early return.
void SwingingLantern::OnPressed(const RaycastHit& hit) {
  TappableInteractable::OnPressed(hit);
  const Ref<Transform> body = lightBody->GetTransform();
  const Vec3 local = body->InverseTransformPoint(hit.point);
  if (glm::length(local) == 0) return;  // pressed on its very pivot: no side to push from
  lightBody->AddForce(body->Rotation() * (-glm::normalize(local) * forceAmount), ForceMode::Impulse);
}

void VaseInteractable::Describe(Schema<VaseInteractable>& schema) {
  schema.Field("vase", &VaseInteractable::vase);
  schema.Field("particles", &VaseInteractable::particles);
  schema.Field("animationTime", &VaseInteractable::animationTime);
  schema.Field("tiltSpeed", &VaseInteractable::tiltSpeed);
  schema.Field("tiltMultiplier", &VaseInteractable::tiltMultiplier);
}

void VaseInteractable::OnTapped() {
  if (particles) particles->Play();
  if (isWobbling) return;
  TappableInteractable::OnTapped();
  if (audioSourceAsset) {
    audioSourceAsset->Play(vaseTapAudioKey);
    audioSourceAsset->Play(leavesTapAudioKey);
  }
  tiltStartMark = Time::Now();
  currentTime = 0;
  // Taken only when no wobble is running, so a tilted pose is never mistaken for the rest pose.
  baseRotation = vase->LocalRotation();
  isWobbling = true;
}

// Rocks first, then settles. With the defaults the sine reaches 5 degrees after about 0.16 s and
// stands near -4.8 when the 0.5 s are over.
void VaseInteractable::Update() {
  if (!isWobbling) return;
  if (currentTime < animationTime) {
    const float angle = std::sin(static_cast<float>(Time::Now() - tiltStartMark) * tiltSpeed) * tiltMultiplier;
    vase->SetLocalRotation(AngleAxis(angle, kForward));
    currentTime += Time::Delta();
    return;
  }
  // Each frame halves the angle that is left, say 4.8, 2.4, 1.2, so the settling time depends on
  // the frame rate. Once close enough, the exact rest rotation is set, and no remainder carries
  // over into the next tap's baseRotation.
  vase->SetLocalRotation(glm::slerp(vase->LocalRotation(), baseRotation, 0.5f));
  if (Approximately(vase->LocalRotation(), baseRotation)) {
    vase->SetLocalRotation(baseRotation);
    isWobbling = false;
  }
}

void ExteriorLightInteractable::Describe(Schema<ExteriorLightInteractable>& schema) {
  schema.Field("exteriorLightParticleSystem", &ExteriorLightInteractable::exteriorLightParticleSystem);
}

void ExteriorLightInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  // Glow and sound start together or not at all, though the base class has already had the tap.
  if (exteriorLightParticleSystem->IsPlaying()) return;
  exteriorLightParticleSystem->Play();
  if (audioSourceAsset) audioSourceAsset->Play(exteriorLightKey);
}

}  // namespace Vantel::Playset::KairuCastle
