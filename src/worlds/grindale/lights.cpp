/*
 * Drives the tappable lights. A lamp gathers the renderers that carry its tag once, at start, and
 * listens to its triggers; a tap starts a task that fades those renderers between the default
 * colour and a lit one, with isLighting turning further taps away until it ends. One kind of lamp
 * flashes and returns, the other stays as it was left until the next tap. The flood light shares
 * none of this and just swaps which object is active.
 */
#include "worlds/grindale/lights.h"

#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::Grindale {
namespace {

const PropertyId kFakeShadowId = "_FakeShadowDirection";

}  // namespace

void GrindaleLightBase::Describe(Schema<GrindaleLightBase>& schema) {
  schema.Field("triggers", &GrindaleLightBase::triggers);
  schema.Field("defaultLightColor", &GrindaleLightBase::defaultLightColor);
  schema.Field("flashTime", &GrindaleLightBase::flashTime);
  schema.Field("materialTag", &GrindaleLightBase::materialTag);
  schema.Field("fakeShadowVector", &GrindaleLightBase::fakeShadowVector);
}

void GrindaleLightBase::OnCreated() { audioAsset = GetComponent<Vantel::Audio::AudioSourceAsset>(); }

void GrindaleLightBase::Start() {
  if (!materialTag.empty()) {
    for (const Ref<SceneObject>& object : FindObjectsWithTag(materialTag)) {
      if (const Ref<Renderer> renderer = object->GetComponent<Renderer>()) {
        renderers.push_back(renderer);
      } else {
        // A tagged object without a renderer is logged and passed over; the others are still lit.
        Log::Error("\"{}\" is tagged \"{}\" but has no renderer to light.", object->Name(), materialTag);
      }
    }
  }
  for (const Ref<TappableInteractable>& trigger : triggers) {
    if (trigger) trigger->Tapped().AddListener({this, &GrindaleLightBase::TriggerLightEffect});
  }
  // At a level of 0 the first argument has no influence: the renderers start in the default colour
  // with no fake shadow.
  SetLighting(defaultLightColor, 0);
}

void GrindaleLightBase::OnDestroyed() {
  StopAllTasks();
  for (const Ref<TappableInteractable>& trigger : triggers) {
    if (trigger) trigger->Tapped().RemoveListener({this, &GrindaleLightBase::TriggerLightEffect});
  }
}

// The level t blends colour and shadow together, from the default colour and a zero vector at 0 to
// lightColor and the full fakeShadowVector at 1.
void GrindaleLightBase::SetLighting(const Color& lightColor, float t) {
  const Color color = Lerp(defaultLightColor, lightColor, t);
  const Vec4 fakeShadow = Lerp(Vec4(0), Vec4(fakeShadowVector, 0), t);
  for (const Ref<Renderer>& renderer : renderers) {
    // The list is filled once at start, so a renderer may have gone since then.
    if (!renderer) continue;
    const Shared<Material> material = renderer->OwnMaterial();
    material->SetMainColor(color);
    material->SetVector(kFakeShadowId, fakeShadow);
  }
}

void GrindaleLightBase::PlaySound(std::string_view id) const {
  if (audioAsset) audioAsset->Play(id);
}

Task GrindaleLightBase::Fade(Color color, float from, float to) {
  for (float t = 0; t <= flashTime; t += Time::Delta()) {
    // With a flashTime of 2, a fade from 1 to 0 stands at 0.75 after half a second. A flashTime of
    // 0 jumps straight to the end level instead of dividing by zero.
    SetLighting(color, Lerp(from, to, flashTime > 0 ? t / flashTime : 1));
    co_await NextFrame();
  }
  // Frame steps seldom land exactly on flashTime, so the end level is set once more to make it
  // exact.
  SetLighting(color, to);
}

void GrindaleLighting::Describe(Schema<GrindaleLighting>& schema) {
  schema.Field("cyclingLightColors", &GrindaleLighting::cyclingLightColors);
}

void GrindaleLighting::TriggerLightEffect(Ref<SceneObject> tappedObject) {
  if (isLighting || cyclingLightColors.empty()) return;
  StartTask(FlashLight(cyclingLightColors[lightIndex]));
  // The index moves on only when a flash starts, so ignored taps skip no colour. Three colours run
  // 0, 1, 2 and then 0 again.
  lightIndex = (lightIndex + 1) % static_cast<int>(cyclingLightColors.size());
}

Task GrindaleLighting::FlashLight(Color color) {
  isLighting = true;
  PlaySound(SFXLightOnId);
  co_await Fade(color, 0, 1);
  co_await Fade(color, 1, 0);
  PlaySound(SFXLightOffId);
  isLighting = false;
}

void GrindaleLightToggle::Describe(Schema<GrindaleLightToggle>& schema) {
  schema.Field("lightColor", &GrindaleLightToggle::lightColor);
}

void GrindaleLightToggle::TriggerLightEffect(Ref<SceneObject> tappedObject) {
  if (!isLighting) StartTask(FlashLight(lightColor));
}

void GrindaleLightToggle::ShowSwitches(bool shown) const {
  for (const Ref<TappableInteractable>& trigger : triggers) {
    if (trigger) trigger->Object()->SetActive(shown);
  }
}

// The switches stay hidden for the whole fade. isLightLit picks the direction and flips only once
// the fade is over, so an unlit lamp goes from 0 to 1 and the next tap takes it from 1 to 0.
Task GrindaleLightToggle::FlashLight(Color color) {
  ShowSwitches(false);
  isLighting = true;
  PlaySound(SFXLightOnId);
  if (isLightLit) {
    co_await Fade(color, 1, 0);
  } else {
    co_await Fade(color, 0, 1);
  }
  PlaySound(SFXLightOffId);
  // Cleared before the switches return, so a tap on a switch that has just reappeared is not
  // refused.
  isLighting = false;
  isLightLit = !isLightLit;
  co_await NextFixedStep();
  ShowSwitches(true);
}

void FloodLightInteractable::Describe(Schema<FloodLightInteractable>& schema) {
  schema.Field("tappableInteractables", &FloodLightInteractable::tappableInteractables);
  schema.Field("swapObjects", &FloodLightInteractable::swapObjects);
}

void FloodLightInteractable::OnCreated() {
  for (const Ref<TappableInteractable>& part : tappableInteractables) {
    if (part) part->Tapped().AddListener(Delegate<>{this, &FloodLightInteractable::OnTap});
  }
  for (size_t look = 0; look < swapObjects.size(); ++look) {
    // Only the first look is left active, whatever the scene had switched on.
    if (swapObjects[look]) swapObjects[look]->SetActive(look == 0);
  }
}

void FloodLightInteractable::OnDestroyed() {
  for (const Ref<TappableInteractable>& part : tappableInteractables) {
    if (part) part->Tapped().RemoveListener(Delegate<>{this, &FloodLightInteractable::OnTap});
  }
}

void FloodLightInteractable::OnTap() {
  if (swapObjects.empty()) return;
  if (swapObjects[index]) swapObjects[index]->SetActive(false);
  // The index wraps, so three looks run 0, 1, 2, 0. An empty entry still takes its turn, during
  // which no look is shown.
  index = (index + 1) % static_cast<int>(swapObjects.size());
  if (swapObjects[index]) swapObjects[index]->SetActive(true);
}

}  // namespace Vantel::Playset::Grindale
