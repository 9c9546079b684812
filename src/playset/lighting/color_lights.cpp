/*
 * Tints a room's meshes, and in some classes its lamps, as lamps are tapped on and off. RoomTint
 * gathers the renderers by tag in Start and routes taps to TriggerLightEffect, so derived classes
 * call its Start before adding their lamps. ColorLightBase blends from white to the lit colours by
 * a value from 0 to 1, which its derived classes move a step at each Update.
 * ColorMultipleLightIncrementalTransition mixes the colours of its lamps instead and fades to the
 * result in a task.
 */
#include "playset/lighting/color_lights.h"

#include "core/utils/utils.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::Lighting {

void RoomTint::Describe(Schema<RoomTint>& schema) {
  schema.Field("roomTag", &RoomTint::roomTag);
  schema.Field("fakeShadowVector", &RoomTint::fakeShadowVector);
}

void RoomTint::SetMaterialProperties(Material& mat, const Color& color, const Vec3& fakeShadow) {
  // Being static, the property id is made on the first call only and then shared by all rooms.
  static const PropertyId kFakeShadow = "_FakeShadowDirection";
  mat.SetMainColor(color);
  mat.SetVector(kFakeShadow, fakeShadow);
}

void RoomTint::Start() {
  // An empty tag means there is no room to tint; the lamps of the derived classes still work.
  if (roomTag.empty()) return;
  for (const Ref<SceneObject>& object : FindObjectsWithTag(roomTag)) {
    if (const Ref<Renderer> renderer = object->GetComponent<Renderer>()) {
      roomMeshRenderers.push_back(renderer);
    } else {
      Log::Error("\"{}\" is tagged \"{}\" but has no renderer to light.", object->Name(), roomTag);
    }
  }
}

// The index serves only to identify the lamp in the log. A lamp without a trigger is reported and
// skipped, and the others go on working.
void RoomTint::ListenToLamp(const Ref<TappableInteractable>& trigger, size_t index) {
  if (trigger) {
    trigger->Tapped().AddListener({this, &RoomTint::TriggerLightEffect});
  } else {
    Log::Error("The lamp {} of {} has no trigger, so nothing switches it.", index, Object()->Path());
  }
}

void RoomTint::TintRoom(const Color& color, const Vec3& fakeShadow) const {
  for (const Ref<Renderer>& renderer : roomMeshRenderers) {
    // The list was filled in Start, and a renderer may have gone since then.
    if (renderer) SetMaterialProperties(*renderer->OwnMaterial(), color, fakeShadow);
  }
}

void ColorLightBase::LightData::Describe(Schema<LightData>& schema) {
  schema.Field("renderer", &LightData::renderer);
  schema.Field("trigger", &LightData::trigger);
  schema.Field("lightEnabledColor", &LightData::lightEnabledColor);
}

void ColorLightBase::Describe(Schema<ColorLightBase>& schema) {
  schema.Field("lightColor", &ColorLightBase::lightColor);
  schema.Field("roomColor", &ColorLightBase::roomColor);
  schema.Field("lightLerpSpeed", &ColorLightBase::lightLerpSpeed);
  schema.Field("lights", &ColorLightBase::lights);
}

void ColorLightBase::Start() {
  RoomTint::Start();
  for (size_t index = 0; index < lights.size(); ++index) ListenToLamp(lights[index].trigger, index);
}

void ColorLightBase::Switch(bool& isOn) const {
  isOn = !isOn;
  PlayOwnSound(*this, isOn ? "light_off" : "light_on");
}

// At lit 0 the lamp is white with no fake shadow; at 1 it has the full lightColor and the full
// shadow vector. ShowRoom blends the room in the same way.
void ColorLightBase::ShowLamp(const LightData& lamp, float lit) const {
  if (!lamp.renderer) return;
  SetMaterialProperties(*lamp.renderer->OwnMaterial(), Lerp(kWhite, lightColor, lit), fakeShadowVector * lit);
}

void ColorLightBase::ShowRoom() const { TintRoom(Lerp(kWhite, roomColor, roomLightT), fakeShadowVector * roomLightT); }

void ColorLightIncrementalTransition::TriggerLightEffect(Ref<SceneObject> tappedObject) {
  // Finds the first lamp whose trigger sits on the tapped object. Its position in lights is also
  // its position in lightProperties, so the two must keep the same order and length.
  const auto lamp = std::ranges::find_if(
      lights, [&](const LightData& light) { return light.trigger && light.trigger->Object() == tappedObject; });
  if (lamp != lights.end()) Switch(lightProperties[lamp - lights.begin()].isEnabled);
}

void ColorLightIncrementalTransition::Update() {
  // Without lamps the share below would divide by zero.
  if (lights.empty()) return;
  for (size_t index = 0; index < lights.size(); ++index) {
    LightStateData& state = lightProperties[index];
    state.lightT = MoveTowards(state.lightT, state.isEnabled ? 1 : 0, Step());
    ShowLamp(lights[index], state.lightT);
  }
  const float share = 1.0f / lights.size();
  // The room aims at the share of lamps that are on, and its step is scaled by the same share so
  // that it keeps pace with a single lamp. With 4 lamps and a step of 0.1, a lamp goes from 0 to 1
  // in 10 updates, and the room from 0 to 0.25 in 10 steps of 0.025.
  roomLightT = MoveTowards(roomLightT, share * std::ranges::count_if(lightProperties, &LightStateData::isEnabled),
                           share * Step());
  ShowRoom();
}

void ColorLightSingleTransition::Update() {
  roomLightT = MoveTowards(roomLightT, isLightActive ? 1 : 0, Step());
  ShowRoom();
  // One value drives everything here, so the lamps and the room brighten and dim together.
  for (const LightData& lamp : lights) ShowLamp(lamp, roomLightT);
}

void ColorMultipleLightIncrementalTransition::LightData::Describe(Schema<LightData>& schema) {
  schema.Field("trigger", &LightData::trigger);
  schema.Field("lightColor", &LightData::lightColor);
  schema.Field("enabled", &LightData::enabled);
  schema.Field("lightColorTimer", &LightData::lightColorTimer);
}

void ColorMultipleLightIncrementalTransition::Describe(Schema<ColorMultipleLightIncrementalTransition>& schema) {
  schema.Field("lights", &ColorMultipleLightIncrementalTransition::lights);
  schema.Field("unlitRoomColor", &ColorMultipleLightIncrementalTransition::unlitRoomColor);
}

void ColorMultipleLightIncrementalTransition::Start() {
  RoomTint::Start();
  for (size_t index = 0; index < lights.size(); ++index) ListenToLamp(lights[index].trigger, index);
  // No lamp is switched by a null object, so this only works out the colour for the lamps enabled
  // at the start and shows it with a duration of 0.
  TriggerLightEffect(nullptr);
}

// Switches every lamp whose trigger is on the tapped object, then works out the room colour afresh
// from all enabled lamps. If several lamps share that object, the last one's timer sets the length
// of the fade.
void ColorMultipleLightIncrementalTransition::TriggerLightEffect(Ref<SceneObject> tappedObject) {
  float duration = 0;
  float lit = 0;
  Color sum = kBlack;
  for (LightData& lamp : lights) {
    if (lamp.trigger && lamp.trigger->Object() == tappedObject) {
      lamp.enabled = !lamp.enabled;
      duration = lamp.lightColorTimer;
    }
    if (!lamp.enabled) continue;
    sum = sum + lamp.lightColor;
    ++lit;
  }
  // The enabled lamps' colours are averaged, then weighted by how many are on. With 2 of 4 lit,
  // one red and one blue, the result lies halfway between unlitRoomColor and an even mix of the
  // two.
  Color endColor = lit > 0 ? Lerp(unlitRoomColor, sum * (1 / lit), lit / lights.size()) : unlitRoomColor;
  // The sum starts from kBlack, whose own alpha is counted on top of the lamps', so the result is
  // held to the range 0 to 1.
  endColor.a = Clamp01(endColor.a);

  fading.Stop();
  // The new fade starts from currentColor, which the stopped one kept up to date, so a tap in
  // mid-fade causes no jump. Both end colours are copied because the task outlives this call.
  fading = StartTask(Utils::DoActionForDuration(duration, [this, startColor = currentColor, endColor](float progress) {
    currentColor = Lerp(startColor, endColor, progress);
    TintRoom(currentColor, fakeShadowVector);
  }));
}

}  // namespace Vantel::Playset::Lighting
