/*
 * Moves and lights the props of a bedroom: a pillow that sinks under a sticker, a mirror with a
 * live picture, and curtains, lamp, torch and hanging light that change material values. The
 * pillow, lamp and torch run their changes as tasks over several frames, while the curtains and
 * the hanging light work in Update. Curtains, torch and hanging light collect the room's renderers
 * by tag once, in Start, so a renderer tagged later is not lit by them. Listeners added in Start
 * or later are taken off in OnDestroyed, where running tasks are stopped too.
 */
#include "worlds/seravins_castle/bedroom.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::SeravinCastle {

namespace {

// These strings have to match the shaders' property names exactly, including case: _rotationMatrix
// starts with a small letter, the others with a capital.
const PropertyId colorID = "_Color", fakeShadowDirection = "_FakeShadowDirection", torchLightID = "_TorchLight";
const PropertyId rotationMatrixID = "_rotationMatrix", lightPositionID = "_LightPosition";

/// The renderers of the objects with the tag; those without one are left out, as is everything for an empty tag.
std::vector<Ref<Renderer>> RenderersTagged(std::string_view tag) {
  std::vector<Ref<Renderer>> renderers;
  if (tag.empty()) return renderers;
  for (const Ref<SceneObject>& object : FindObjectsWithTag(tag))
    if (const Ref<Renderer> renderer = object->GetComponent<Renderer>()) renderers.push_back(renderer);
  return renderers;
}

Color Blend(const Color& from, const Color& to, float t) { return from + (to - from) * Clamp01(t); }

}  // namespace

void PillowSharedProperties::Describe(Schema<PillowSharedProperties>& schema) {
  schema.Field("sizeSquashRatio", &PillowSharedProperties::sizeSquashRatio);
  schema.Field("squashAnimation", &PillowSharedProperties::squashAnimation);
  schema.Field("sizeLowerBound", &PillowSharedProperties::sizeLowerBound);
  schema.Field("sizeUpperBound", &PillowSharedProperties::sizeUpperBound);
  schema.Field("minEffectAmount", &PillowSharedProperties::minEffectAmount);
}

void Pillow::Describe(Schema<Pillow>& schema) {
  schema.Field("sharedProperties", &Pillow::sharedProperties);
  schema.Field("audioSource", &Pillow::audioSource);
  schema.Field("pillowTransform", &Pillow::pillowTransform);
  schema.Field("pillowScalePoint", &Pillow::pillowScalePoint);
  schema.Field("pillowSquashAmount", &Pillow::pillowSquashAmount);
}

void Pillow::OnCreated() { FindSlotAndFeathers(); }

// Its children may be made after it, so what it finds among them is looked for again once they are all there.
void Pillow::FindSlotAndFeathers() {
  // Once the slot is found nothing is read again. The resting scale, slot position and feather
  // rates must come from an untouched pillow, and a second reading could catch it squashed.
  if (slot) return;
  slot = Object()->GetComponentInChildren<SlotInteractable>(Inactive::Include);
  if (!slot) return;
  slotTransform = slot->GetTransform();
  initialSlotPosition = slotTransform->LocalPosition();
  if (pillowTransform) initialPillowScale = pillowTransform->LocalScale();
  for (const Ref<ParticleSystem>& feathers : Object()->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
    featherSources.emplace_back(feathers, feathers->rate);
}

void Pillow::Start() {
  FindSlotAndFeathers();
  // The flag keeps a second call from adding the listeners twice and tells OnDestroyed whether
  // there are any to remove.
  if (!slot || listening) return;
  slot->StickerPlaced().AddListener({this, &Pillow::OnStickerPlaced});
  slot->StickerLoadedInSlot().AddListener({this, &Pillow::OnStickerLoadedInSlot});
  slot->StickerRemoved().AddListener({this, &Pillow::OnStickerRemoved});
  listening = true;
}

void Pillow::OnDestroyed() {
  stickerPlacedTask.Stop();
  if (!listening || !slot) return;
  slot->StickerPlaced().RemoveListener({this, &Pillow::OnStickerPlaced});
  slot->StickerLoadedInSlot().RemoveListener({this, &Pillow::OnStickerLoadedInSlot});
  slot->StickerRemoved().RemoveListener({this, &Pillow::OnStickerRemoved});
}

// Maps a sticker's height to an effect between minEffectAmount and 1. With bounds 1 and 3 and a
// least effect of 0.2, height 2 is half way and gives 0.2 + 0.5 * 0.8 = 0.6. Heights outside the
// bounds are held to the ends. Without shared properties the effect is full.
float Pillow::GetEffectModifier(float stickerHeight) const {
  if (!sharedProperties) return 1;
  const PillowSharedProperties& shared = *sharedProperties;
  const float span = shared.sizeUpperBound - shared.sizeLowerBound;
  // Bounds that are equal or reversed leave no span to divide by, so the share becomes a step: 1
  // from the upper bound on, 0 below it.
  const float share = span > 0 ? Clamp01((stickerHeight - shared.sizeLowerBound) / span)
                               : (stickerHeight >= shared.sizeUpperBound ? 1.0f : 0.0f);
  return shared.minEffectAmount + share * (1 - shared.minEffectAmount);
}

float Pillow::MaxSquash(const Ref<StickerController>& sticker) const {
  // A missing sticker counts as one of height 0, which gives the weakest effect the bounds allow.
  // The curve below is read at this effect, not at the height itself.
  const float e = GetEffectModifier(sticker ? sticker->GetHeight() : 0);
  return pillowSquashAmount * (sharedProperties ? sharedProperties->sizeSquashRatio.Evaluate(e) : e);
}

// Squashes on y alone and keeps pillowScalePoint where it is. With that point at y 0.5, a resting
// scale of 1, a curve value of 1 and a target of 0.4, the y factor is 0.6: the pillow moves to y
// 0.2, and the point lands at 0.3 + 0.2 = 0.5 again. The formula takes the pillow's resting local
// position to be zero. A target of 0 gives the resting shape at whatever phase.
void Pillow::UpdatePillowSize(float animationPhase, float sizeTarget) {
  const float squash = sharedProperties ? sharedProperties->squashAnimation.Evaluate(animationPhase) : animationPhase;
  const Vec3 v(1, 1 - squash * sizeTarget, 1);
  const Vec3& p = pillowScalePoint;
  if (pillowTransform) {
    pillowTransform->SetLocalScale(initialPillowScale * v);
    pillowTransform->SetLocalPosition(-p * v + p);
  }
  // The slot keeps its own scale and only moves, so the sticker sinks without being flattened. In
  // the same example a slot resting at y 1.5 comes down to 1.1.
  if (slotTransform) slotTransform->SetLocalPosition((initialSlotPosition - p) * v + p);
}

void Pillow::OnStickerPlaced(Ref<StickerController> sticker) {
  // A placement still running is stopped first, or two tasks would write the pillow's size in the
  // same frames.
  stickerPlacedTask.Stop();
  stickerPlacedTask = StartTask(StickerPlacedAction(std::move(sticker)));
}

// A sticker that is loaded with the room gets the final shape at once, with no sound, feathers or
// animation.
void Pillow::OnStickerLoadedInSlot(Ref<StickerController> sticker) { UpdatePillowSize(1, MaxSquash(sticker)); }

void Pillow::OnStickerRemoved() {
  // Stopped before the reset, because a running squash would press the pillow down again on the
  // next frame.
  stickerPlacedTask.Stop();
  UpdatePillowSize(1, 0);
}

Task Pillow::StickerPlacedAction(Ref<StickerController> sticker) {
  if (audioSource) audioSource->Play();
  const float e = GetEffectModifier(sticker ? sticker->GetHeight() : 0);
  const float maxSquash = MaxSquash(sticker);
  for (const FeatherParticleDesc& feathers : featherSources) {
    if (!feathers.particleSystem) continue;
    // Scaled from the rate recorded at the start and not from the current one. With a recorded
    // rate of 10 and an effect of 0.5 it is 5 at each placement; scaling the current rate would
    // give 2.5 the second time.
    feathers.particleSystem->rate = e * feathers.rateOverTime;
    feathers.particleSystem->Play();
  }
  float t = 0;
  while (t < 0.5f) {
    // The cap makes the last step land exactly on phase 1, the same shape that
    // OnStickerLoadedInSlot sets, however long the frame was. At 0.1 seconds a frame the phases
    // are 0.2, 0.4 and so on up to 1.
    t = std::min(0.5f, t + Time::Delta());
    UpdatePillowSize(2 * t, maxSquash);
    co_await NextFrame();
  }
  stickerPlacedTask = {};
}

void BedroomMirror::Describe(Schema<BedroomMirror>& schema) {
  schema.Field("mirrorCamera", &BedroomMirror::mirrorCamera);
  schema.Field("mirrorGlass", &BedroomMirror::mirrorGlass);
  schema.Field("pictureSize", &BedroomMirror::pictureSize);
  schema.Field("trigger", &BedroomMirror::trigger);
  schema.Field("sparkleSystem", &BedroomMirror::sparkleSystem);
}

void BedroomMirror::OnCreated() { audioAsset = GetComponent<AudioSourceAsset>(); }

void BedroomMirror::Start() {
  if (mirrorCamera) {
    // A target already set on the camera is kept; the glass shows whichever one the camera draws
    // into.
    if (!mirrorCamera->target) mirrorCamera->target = RenderTarget::Create(pictureSize.x, pictureSize.y);
    if (mirrorGlass) mirrorGlass->OwnMaterial()->SetMainTexture(mirrorCamera->target);
    // The set projection is cleared first, so that the flip below starts from the plain one.
    // Flipping one that is already flipped would undo the mirror image.
    mirrorCamera->SetProjection(std::nullopt);
    // Negates x ahead of the projection, which swaps left and right: a point at x 2 before the
    // camera is drawn where one at -2 would be.
    mirrorCamera->SetProjection(mirrorCamera->Projection() * glm::scale(Mat4(1), Vec3(-1, 1, 1)));
  }
  if (trigger) {
    trigger->onStickerTriggerBegin.AddListener({this, &BedroomMirror::OnStickerEnter});
    trigger->onStickerTriggerEnd.AddListener({this, &BedroomMirror::OnStickerExit});
  }
}

void BedroomMirror::OnDestroyed() {
  StopAllTasks();
  if (trigger) {
    trigger->onStickerTriggerBegin.RemoveListener({this, &BedroomMirror::OnStickerEnter});
    trigger->onStickerTriggerEnd.RemoveListener({this, &BedroomMirror::OnStickerExit});
  }
  // The stickers can outlive the mirror, so its handler has to come off each one still in front of
  // it.
  for (const Ref<StickerController>& sticker : watched)
    if (sticker) sticker->onRemoved.Remove({this, &BedroomMirror::OnStickerRemoved});
  watched.clear();
}

void BedroomMirror::OnStickerEnter(Ref<StickerController> sticker) {
  // Without a sticker there is nothing to watch, but the sparkle and the chime still play.
  if (sticker) {
    sticker->onRemoved.Add({this, &BedroomMirror::OnStickerRemoved});
    watched.push_back(sticker);
  }
  if (sparkleSystem) sparkleSystem->Play();
  if (audioAsset) {
    // The chime rings on an instance of its own, which stopping the source alone would leave ringing on.
    audioAsset->Stop();
    audioAsset->Stop(chime);
    chime = audioAsset->Play(AudioId);
  }
}

// Shared by a sticker leaving the mirror and one being removed while in front of it. If both are
// reported, the second call finds no entry in watched and erases nothing.
void BedroomMirror::Forget(const Ref<StickerController>& sticker) {
  if (!sticker) return;
  sticker->onRemoved.Remove({this, &BedroomMirror::OnStickerRemoved});
  if (const auto found = std::ranges::find(watched, sticker); found != watched.end()) watched.erase(found);
}

void BedroomMirror::OnStickerExit(Ref<StickerController> sticker) { Forget(sticker); }

void BedroomMirror::OnStickerRemoved(const std::string& id, Ref<SceneObject> stickerObj) {
  if (stickerObj) Forget(stickerObj->GetComponent<StickerController>());
}

void Curtains::Describe(Schema<Curtains>& schema) {
  schema.Field("tappableInteractables", &Curtains::tappableInteractables);
  schema.Field("roomTag", &Curtains::roomTag);
  schema.Field("unlitRoomColor", &Curtains::unlitRoomColor);
  schema.Field("lightColor", &Curtains::lightColor);
  schema.Field("fakeShadowVector", &Curtains::fakeShadowVector);
}

void Curtains::Start() {
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  for (const auto& tappable : tappableInteractables)
    if (tappable) tappable->Tapped().AddListener({this, &Curtains::OnTapped});
  listening = true;
  roomMeshRenderers = RenderersTagged(roomTag);
  // All three colours start equal, so the room holds its closed colour until the first tap.
  startColor = endColor = currentColor = unlitRoomColor;
  currentTime = 1;
}

void Curtains::OnDestroyed() {
  if (!listening) return;
  for (const auto& tappable : tappableInteractables)
    if (tappable) tappable->Tapped().RemoveListener({this, &Curtains::OnTapped});
}

void Curtains::OnTapped() {
  isOn = !isOn;
  if (isOn) {
    endColor = kBlack + lightColor;
    if (audioSourceAsset) audioSourceAsset->Play(curtainOpen);
  } else {
    // Always back to the closed room's own colour, however far the last fade had come.
    endColor = unlitRoomColor;
    if (audioSourceAsset) audioSourceAsset->Play(curtainClose);
  }
  currentTime = 0;
  // The fade starts from the colour now shown, so a tap in mid-fade causes no jump. Opening from
  // 0.2 to 1 and tapped at 0.6, the room goes from 0.6 back to 0.2.
  startColor = currentColor;
}

void Curtains::SetMaterialProperties(const Shared<Material>& mat, const Color& color, const Vec3& fakeShadow) {
  mat->SetColor(colorID, color);
  mat->SetVector(fakeShadowDirection, Vec4(fakeShadow, 0));
}

void Curtains::Update() {
  // Past its duration the fade is over and the materials are left alone until a tap sets the time
  // back to 0.
  if (currentTime > duration) return;
  // The time in seconds serves directly as the share, so the end colour is reached after one
  // second and held from there by the clamp in Blend.
  currentColor = Blend(startColor, endColor, currentTime);
  for (const Ref<Renderer>& renderer : roomMeshRenderers)
    if (renderer) SetMaterialProperties(renderer->OwnMaterial(), currentColor, fakeShadowVector);
  // Advanced after the write, so the first frame after a tap still shows the starting colour.
  currentTime += Time::Delta();
}

void Lamp::Describe(Schema<Lamp>& schema) {
  schema.Field("lampRenderer", &Lamp::lampRenderer);
  schema.Field("lampColor", &Lamp::lampColor);
  schema.Field("mainParticleSystem", &Lamp::mainParticleSystem);
}

void Lamp::Start() {
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  if (lampRenderer) lampMaterial = lampRenderer->OwnMaterial();
}

void Lamp::OnDestroyed() { StopAllTasks(); }

void Lamp::OnTapped() {
  // Taps during a transition are dropped whole, including the base class's answer to them.
  if (isPlaying) return;
  StartTask(LampColorTransition());
  TappableInteractable::OnTapped();
}

// Fades to lampColor, holds, then fades to white, 1.2 seconds each and 3.6 in all. Without a
// material both fades and the hold are skipped, and the lamp can be tapped again at once.
Task Lamp::LampColorTransition() {
  isPlaying = true;
  if (audioSourceAsset) audioSourceAsset->Play(audioID);
  if (mainParticleSystem) mainParticleSystem->Play();
  constexpr float kFade = 1.2f;
  if (lampMaterial) {
    Color from = lampMaterial->GetColor(colorID);
    for (float t = 0; t < kFade; t += Time::Delta()) {
      lampMaterial->SetColor(colorID, Blend(from, lampColor, t / kFade));
      co_await NextFrame();
    }
    co_await Seconds(kFade);
    // Read back from the material, because the loop above ends before a share of 1 is written: a
    // last step at 1.14 seconds leaves the colour at 0.95 of the way.
    from = lampMaterial->GetColor(colorID);
    for (float t = 0; t < kFade; t += Time::Delta()) {
      lampMaterial->SetColor(colorID, Blend(from, kWhite, t / kFade));
      co_await NextFrame();
    }
  }
  isPlaying = false;
}

void TorchInteractable::Describe(Schema<TorchInteractable>& schema) {
  schema.Field("fireTorchSystem", &TorchInteractable::fireTorchSystem);
  schema.Field("roomTag", &TorchInteractable::roomTag);
}

// Its own creation, in place of the tappable's: the torches have no hint.
void TorchInteractable::OnCreated() { audioSourceAsset = GetComponent<AudioSourceAsset>(); }

void TorchInteractable::Start() { renderers = RenderersTagged(roomTag); }

void TorchInteractable::OnDestroyed() { StopAllTasks(); }

void TorchInteractable::OnTapped() {
  // The opposite fade may still be running and would write the same property in the same frames.
  StopAllTasks();
  if (isPlaying) {
    isPlaying = false;
    if (fireTorchSystem) fireTorchSystem->Stop();
    StartTask(TurnOffTorch());
  } else {
    isPlaying = true;
    if (fireTorchSystem) fireTorchSystem->Play();
    StartTask(TurnOnTorch());
  }
  // Comes after the flag has changed, so the sound is given the new state.
  if (audioSourceAsset) audioSourceAsset->Toggle(sfxTorch, isPlaying);
  TappableInteractable::OnTapped();
}

Task TorchInteractable::TurnOnTorch() { return FadeTorchLight(1); }

// Off stops at half and not at 0, so the torch property never fades out completely.
Task TorchInteractable::TurnOffTorch() { return FadeTorchLight(0.5f); }

Task TorchInteractable::FadeTorchLight(float target) {
  // A room with nothing to light has no value to start from, and the fade writes nothing.
  if (renderers.empty()) co_return;
  // One renderer speaks for all, since each fade writes the same value to every one. Reading it
  // here lets a fade that was cut short be reversed from where it stood.
  float v = renderers.front()->OwnMaterial()->GetFloat(torchLightID);
  for (float t = 0; t < duration; t += Time::Delta()) {
    // Each step starts from the last value and not from the first, so the pull grows as time
    // passes. From 0.5 to 1 with frames of 0.1 seconds the values run 0.5, 0.55, 0.64.
    v = Lerp(v, target, t);
    for (const Ref<Renderer>& renderer : renderers)
      if (renderer) renderer->OwnMaterial()->SetFloat(torchLightID, v);
    co_await NextFrame();
  }
  // The steps above only approach the target, so it is written exactly at the end.
  for (const Ref<Renderer>& renderer : renderers)
    if (renderer) renderer->OwnMaterial()->SetFloat(torchLightID, target);
}

void HangingLight::Describe(Schema<HangingLight>& schema) {
  schema.Field("roomRendererTag", &HangingLight::roomRendererTag);
  schema.Field("glowRenderer", &HangingLight::glowRenderer);
  schema.Field("rope", &HangingLight::rope);
  schema.Field("ropeTarget", &HangingLight::ropeTarget);
  schema.Field("force", &HangingLight::force);
}

// Its own creation, in place of the tappable's: the lantern has no hint.
void HangingLight::OnCreated() {
  rigidBody = GetComponent<Rigidbody>();
  audioSource = GetComponent<AudioSourceAsset>();
}

void HangingLight::Start() {
  roomRenderers = RenderersTagged(roomRendererTag);
  if (const Ref<Camera> camera = Camera::Main()) cameraTransform = camera->GetTransform();
  if (glowRenderer) glowTransform = glowRenderer->GetTransform();
  const Ref<Transform> own = GetTransform();
  // Turns ropeTarget from the light's own axes into its parent's space, where the rope's end has
  // to follow the swing.
  const Vec3 end = own->LocalPosition() + own->LocalRotation() * ropeTarget;
  if (rope) ropeOrigin = rope->GetTransform()->LocalPosition();
  // The rope's upper end stays put, so P0 and P1 are set here alone; Update moves P2 and P3 along
  // with the light.
  spline = {.P0 = ropeOrigin + kUp, .P1 = ropeOrigin, .P2 = end, .P3 = end + own->LocalRotation() * -kUp, .Alpha = 1};
}

void HangingLight::Update() {
  const Ref<Transform> own = GetTransform();
  const Quat rotation = own->LocalRotation();
  const Vec3 end = own->LocalPosition() + rotation * ropeTarget;
  spline.P2 = end;
  spline.P3 = end - rotation * -kUp;
  if (rope) {
    std::vector<Vec3>& points = rope->points;
    const auto count = static_cast<float>(points.size());
    // The points are overwritten in place and their number stays as it was. With ten points the
    // fourth is taken at 0.3; an empty list never reaches the division.
    for (size_t i = 0; i < points.size(); ++i) points[i] = spline.GetPositionOnCurve(static_cast<float>(i) / count);
  }
  if (glowTransform && cameraTransform) {
    const Vec3 along = glowTransform->Position() - cameraTransform->Position();
    // Turns the glow along the line of sight so that it keeps facing the camera. At zero distance
    // that line has no direction, and the last rotation stays.
    if (glm::length(along) > 0) glowTransform->SetRotation(LookRotation(along, kUp));
  }
  // The room's materials get the world rotation, inverted, which carries world directions into the
  // light's own axes. The rope above uses the local rotation instead, as it is laid out in the
  // parent's space.
  const Mat4 inverseRotation = glm::mat4_cast(glm::inverse(own->Rotation()));
  const Vec4 lightPosition(own->Position(), 0);
  for (const Ref<Renderer>& renderer : roomRenderers) {
    if (!renderer) continue;
    const Shared<Material> material = renderer->OwnMaterial();
    material->SetMatrix(rotationMatrixID, inverseRotation);
    material->SetVector(lightPositionID, lightPosition);
  }
}

void HangingLight::OnPressed(const RaycastHit& hit) {
  TappableInteractable::OnPressed(hit);
  Vec3 toHit{0};
  // A hit at the camera's own position has no direction to normalize, so the push then comes from
  // the surface normal alone.
  if (cameraTransform && glm::length(hit.point - cameraTransform->Position()) > 0)
    toHit = glm::normalize(hit.point - cameraTransform->Position());
  // A quarter of the push follows the line of sight and three quarters go into the surface. Seen
  // side-on, the sum is only about 0.79 long, so it is normalized below and each tap pushes with
  // the full force.
  const Vec3 push = 0.25f * toHit + 0.75f * -hit.normal;
  // Applied at the point that was hit, so a tap off the centre also turns the light and does not
  // merely shift it.
  if (rigidBody && glm::length(push) > 0) rigidBody->AddForceAtPosition(glm::normalize(push) * force, hit.point);
  if (audioSource) audioSource->Play(tapSfxId);
}

}  // namespace Vantel::Playset::SeravinCastle
