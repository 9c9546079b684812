/*
 * Drives the lair's electrical props: a screen that switches on and off and changes its pictures,
 * a projected text that fades while a stalactite wobbles, flickering lightning arcs, and a holder
 * that floats a sticker between four of them. Taps start tasks that run over several frames, and a
 * flag turns away further taps until the task is done. What repeats for as long as a state lasts
 * is done in Update instead. Looping sounds are tracked by the id they were started with, which
 * has to be kept to stop them.
 */
#include "worlds/vexors_lair/electronics.h"

#include "platform/base/time.h"
#include "platform/graphics/projector.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/math/random.h"
#include "platform/particles/line_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_transform_controller.h"

namespace Vantel::Playset::VexorsLair {

namespace {

constexpr float kGlitchStrength = 75;
// Two ends and three points between them. LightningLineRenderer::Update writes indices 0 to 4, so
// a smaller count would put it past the end of the line.
constexpr int kArcPoints = 5;

std::string Play(const Ref<AudioSourceAsset>& sounds, std::string_view id) { return sounds ? sounds->Play(id) : ""; }

// The id is cleared even without an audio asset, so a second call does nothing and an empty id can
// be read as no loop running.
void StopLoop(const Ref<AudioSourceAsset>& sounds, std::string& loopId) {
  if (sounds && !loopId.empty()) sounds->Stop(loopId);
  loopId.clear();
}

}  // namespace

void ScreenSwitch::Describe(Schema<ScreenSwitch>& schema) {
  schema.Field("screenRenderer", &ScreenSwitch::screenRenderer);
  schema.Field("turnOnTime", &ScreenSwitch::turnOnTime);
  schema.Field("turnOffTime", &ScreenSwitch::turnOffTime);
  schema.Field("glitchTime", &ScreenSwitch::glitchTime);
  schema.Field("imageSwapTime", &ScreenSwitch::imageSwapTime);
  schema.Field("panelOn", &ScreenSwitch::panelOn);
  schema.Field("panelOff", &ScreenSwitch::panelOff);
  schema.Field("textures", &ScreenSwitch::textures);
}

// Takes the place of the base's, so no hint is looked up.
void ScreenSwitch::OnCreated() {
  glitchId = "_GlitchDistortion";
  screenOffId = "_OnAmount";
  audioAsset = GetComponent<AudioSourceAsset>();
}

// The material is fetched here, and SetTexture and both tasks rely on it. The screen starts dark,
// with no distortion and the first picture already in place.
void ScreenSwitch::Start() {
  screenMaterial = screenRenderer->OwnMaterial();
  screenMaterial->SetFloat(screenOffId, 0);
  screenMaterial->SetFloat(glitchId, 0);
  SetControlPanel(false);
  SetTexture(textureIndex);
}

void ScreenSwitch::OnDestroyed() {
  StopAllTasks();
  // The loop is stopped by hand because stopping the tasks doesn't end a sound that is already
  // playing.
  StopLoop(audioAsset, loopId);
}

void ScreenSwitch::OnTapped() {
  TappableInteractable::OnTapped();
  if (!isTransitioning) StartTask(ToggleScreen());
}

void ScreenSwitch::SetControlPanel(bool isOn) {
  if (panelOn) panelOn->SetActive(isOn);
  if (panelOff) panelOff->SetActive(!isOn);
}

void ScreenSwitch::SetTexture(int index) {
  // An index past the end is ignored, so an empty list leaves the material's own picture.
  if (index < static_cast<int>(textures.size())) screenMaterial->SetMainTexture(textures[index]);
}

void ScreenSwitch::Update() {
  if (!isScreenOn) return;
  if (swapTime >= imageSwapTime) {
    // With three textures the index runs 0, 1, 2 and back to 0. A single texture stays in place
    // but still glitches at each interval.
    if (!textures.empty()) textureIndex = (textureIndex + 1) % static_cast<int>(textures.size());
    SetTexture(textureIndex);
    swapTime = 0;
    // Keep glitchTime below imageSwapTime, or two glitches overlap and write the same material
    // value in turn.
    StartTask(GlitchScreen());
  }
  swapTime += Time::Delta();
}

Task ScreenSwitch::ToggleScreen() {
  isTransitioning = true;
  // The state flips before the fade, so Update starts or stops counting at once. The timer
  // restarts from zero to give the picture a full interval; the picture index is kept, so the
  // screen comes back on with the one it last showed.
  isScreenOn = !isScreenOn;
  swapTime = 0;
  if (isScreenOn) {
    StopLoop(audioAsset, loopId);
    loopId = Play(audioAsset, LoopAudioId);
    Play(audioAsset, AudioIdOn);
  } else {
    StopLoop(audioAsset, loopId);
    Play(audioAsset, AudioIdOff);
  }
  SetControlPanel(isScreenOn);
  const bool on = isScreenOn;
  const float duration = on ? turnOnTime : turnOffTime;
  // A duration of zero skips the loop, and with it the division. With a turn-off time of 0.5, the
  // amount is 0.75 after 0.125 seconds.
  for (float time = 0; time < duration; time += Time::Delta()) {
    const float p = time / duration;
    screenMaterial->SetFloat(screenOffId, on ? p : 1 - p);
    co_await NextFrame();
  }
  // The last frame of the loop falls short of the end, so the exact value is set here.
  screenMaterial->SetFloat(screenOffId, on ? 1 : 0);
  isTransitioning = false;
}

Task ScreenSwitch::GlitchScreen() {
  Play(audioAsset, AudioScreenStatic);
  for (float time = 0; time < glitchTime; time += Time::Delta()) {
    // The distortion starts at full strength and falls evenly. With a glitch time of 0.5, it is
    // 56.25 after 0.125 seconds.
    screenMaterial->SetFloat(glitchId, (1 - time / glitchTime) * kGlitchStrength);
    co_await NextFrame();
  }
  screenMaterial->SetFloat(glitchId, 0);
}

void HalcyxProjection::Describe(Schema<HalcyxProjection>& schema) {
  schema.Field("stalactite", &HalcyxProjection::stalactite);
  schema.Field("triggers", &HalcyxProjection::triggers);
  schema.Field("textProjector", &HalcyxProjection::textProjector);
  schema.Field("fadeTime", &HalcyxProjection::fadeTime);
  schema.Field("fadeCurve", &HalcyxProjection::fadeCurve);
  schema.Field("wobbleCurve", &HalcyxProjection::wobbleCurve);
  schema.Field("wobbleMultiplier", &HalcyxProjection::wobbleMultiplier);
}

void HalcyxProjection::OnCreated() {
  alphaId = "_Alpha";
  // All the triggers lead to the same fade, so a tap on any of them toggles the text.
  for (const auto& trigger : triggers) trigger->Tapped().AddListener({this, &HalcyxProjection::OnTapped});
  audioAsset = GetComponent<AudioSourceAsset>();
}

void HalcyxProjection::Start() {
  projectionMaterial = textProjector->OwnMaterial();
  // The text starts fully visible, so the first tap fades it out.
  projectionMaterial->SetFloat(alphaId, 1);
  textProjector->Object()->SetActive(true);
}

void HalcyxProjection::OnDestroyed() {
  StopAllTasks();
  for (const auto& trigger : triggers) {
    if (trigger) trigger->Tapped().RemoveListener({this, &HalcyxProjection::OnTapped});
  }
}

// Until Start has fetched the material this answers 1, the value Start then sets.
float HalcyxProjection::Alpha() const { return projectionMaterial ? projectionMaterial->GetFloat(alphaId) : 1; }

void HalcyxProjection::OnTapped(Ref<SceneObject> tappedObject) {
  if (!isFading) StartTask(FadeProjection());
}

Task HalcyxProjection::FadeProjection() {
  isFading = true;
  Play(audioAsset, AudioId);
  textProjector->Object()->SetActive(true);
  // The direction comes from the material, not from a flag of its own. The exact comparison holds
  // because each fade ends by writing exactly 0 or 1.
  const bool fadingUp = projectionMaterial->GetFloat(alphaId) == 0;
  const float endAlpha = fadingUp ? 1 : 0;
  const Quat start = stalactite->LocalRotation();
  for (float time = 0; time < fadeTime; time += Time::Delta()) {
    const float p = time / fadeTime;
    const float shape = fadeCurve.Evaluate(p);
    // One curve serves both ways: where it gives 0.3, the alpha is 0.3 on the way up and 0.7 on
    // the way down.
    projectionMaterial->SetFloat(alphaId, fadingUp ? shape : 1 - shape);
    Quat wobbled = start;
    // The wobble is added to the quaternion's z component, not to an angle, so the result must be
    // normalized. Each frame begins from the starting rotation, which keeps the wobble from
    // building up.
    wobbled.z += wobbleCurve.Evaluate(p) * wobbleMultiplier;
    stalactite->SetLocalRotation(glm::normalize(wobbled));
    co_await NextFrame();
  }
  projectionMaterial->SetFloat(alphaId, endAlpha);
  stalactite->SetLocalRotation(start);
  // The projector is switched off only once the text has faded out; the next fade switches it on
  // again before it begins.
  if (endAlpha == 0) textProjector->Object()->SetActive(false);
  isFading = false;
}

void LightningLineRenderer::Describe(Schema<LightningLineRenderer>& schema) {
  schema.Field("startPosition", &LightningLineRenderer::startPosition);
  schema.Field("endPosition", &LightningLineRenderer::endPosition);
  schema.Field("Range", &LightningLineRenderer::Range);
  schema.Field("glowParticles", &LightningLineRenderer::glowParticles);
}

void LightningLineRenderer::OnCreated() {
  line = GetComponent<LineRenderer>();
  if (!line) return;
  // Update fills the line with world positions, so the line must not apply its own transform to
  // them.
  line->worldSpace = true;
  line->points.assign(kArcPoints, Vec3());
}

void LightningLineRenderer::Update() {
  if (!line || !startPosition || !endPosition) return;
  const Vec3 start = startPosition->Position(), end = endPosition->Position();
  line->points[0] = start;
  line->points[4] = end;
  // The inner points are recomputed from the ends each frame and then shaken in x and y, so the
  // arc flickers without drifting. For ends at x 0 and 10 they rest at 3.3, 5 and 6.6; a Range of
  // 0.5 puts the first between 2.8 and 3.8. The glow stays at the unshaken middle.
  basePositions = {Lerp(start, end, 0.33f), Lerp(start, end, 0.5f), Lerp(start, end, 0.66f)};
  if (glowParticles) glowParticles->GetTransform()->SetPosition(basePositions[1]);
  for (size_t index = 0; index < basePositions.size(); ++index) {
    Vec3 point = basePositions[index];
    point.x += Random().Range(-Range, Range);
    point.y += Random().Range(-Range, Range);
    line->points[index + 1] = point;
  }
}

void HoldingDevice::Describe(Schema<HoldingDevice>& schema) {
  schema.Field("slot", &HoldingDevice::slot);
  schema.Field("lightningUpperLeft", &HoldingDevice::lightningUpperLeft);
  schema.Field("lightningUpperRight", &HoldingDevice::lightningUpperRight);
  schema.Field("lightningLowerLeft", &HoldingDevice::lightningLowerLeft);
  schema.Field("lightningLowerRight", &HoldingDevice::lightningLowerRight);
  schema.Field("speed", &HoldingDevice::speed);
  schema.Field("offset", &HoldingDevice::offset);
}

void HoldingDevice::OnCreated() {
  slot->StickerPlaced().AddListener({this, &HoldingDevice::OnStickerPlaced});
  slot->StickerRemoved().AddListener({this, &HoldingDevice::OnStickerRemoved});
  audioAsset = GetComponent<AudioSourceAsset>();
}

void HoldingDevice::OnDestroyed() {
  // This comes before the slot check so that the loop ends even if the slot is already gone.
  StopLoop(audioAsset, loopId);
  if (!slot) return;
  slot->StickerPlaced().RemoveListener({this, &HoldingDevice::OnStickerPlaced});
  slot->StickerRemoved().RemoveListener({this, &HoldingDevice::OnStickerRemoved});
}

void HoldingDevice::SetLightniningEnabled(bool enabled) {
  for (const auto& arc : {lightningUpperLeft, lightningUpperRight, lightningLowerLeft, lightningLowerRight}) {
    if (arc) arc->Object()->SetActive(enabled);
  }
}

void HoldingDevice::OnStickerPlaced(Ref<SceneObject> sticker) {
  time = 0;
  const Ref<StickerController> controller = sticker->GetComponent<StickerController>();
  // A plain pointer into the sticker's controller. It also tells Update that there is a sticker to
  // float, so it must be cleared when the sticker leaves.
  transformController = &controller->TransformController();
  // Cancels the slot's own height and lowers the sticker by half of its height: a slot at 2 and a
  // half height of 0.5 give -2.5.
  centerY = -slot->GetTransform()->LocalPosition().y - transformController->halfHeight;
  SetLightniningEnabled(true);
  // A sticker placed while the hum still runs keeps that loop; starting another would lose the id
  // needed to stop the first.
  if (loopId.empty()) loopId = Play(audioAsset, AudioId);
}

void HoldingDevice::OnStickerRemoved() {
  StopLoop(audioAsset, loopId);
  transformController = nullptr;
  SetLightniningEnabled(false);
}

void HoldingDevice::Update() {
  if (!transformController) return;
  transformController->SetInteractableOffset({0, centerY + std::sin(time) * offset, 0});
  // The phase grows by speed radians at each update, whatever the frame took. At 0.05, one rise
  // and fall takes about 126 updates.
  time += speed;
}

}  // namespace Vantel::Playset::VexorsLair
