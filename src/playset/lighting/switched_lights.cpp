/*
 * Fades a material from the values it holds to those of the state just chosen. SetLightState asks
 * the subclass for the data asset of that state, takes the list of shader values from the asset,
 * and starts one task that blends the material towards them. The asset decides the material, the
 * targets and the length of the fade, so On and Off may differ in each.
 */
#include "playset/lighting/switched_lights.h"

#include "core/utils/utils.h"
#include "platform/graphics/material.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::Lighting {
namespace {

Vec4 AsValue(const Color& color) { return {color.r, color.g, color.b, color.a}; }
// A number goes in x, so that one loop can fade numbers and colours alike.
Vec4 AsValue(float number) { return {number, 0, 0, 0}; }

}  // namespace

void LightSetting::Describe(Schema<LightSetting>& schema) { schema.Field("Duration", &LightSetting::Duration); }

void LightSourceShaderProperties::Describe(Schema<LightSourceShaderProperties>& schema) {
  schema.Field("LightColor", &LightSourceShaderProperties::LightColor);
  schema.Field("Intensity", &LightSourceShaderProperties::Intensity);
}

void LightSourceData::Describe(Schema<LightSourceData>& schema) {
  schema.Field("LightSourceMaterial", &LightSourceData::material);
  schema.Field("LightSourceProperties", &LightSourceData::LightSourceProperties);
}

LightSetting::Values LightSourceData::ShaderValues() const {
  return {{kColorId, AsValue(LightSourceProperties.LightColor)},
          {"_Intensity", AsValue(LightSourceProperties.Intensity)}};
}

void RoomLightShaderProperties::Describe(Schema<RoomLightShaderProperties>& schema) {
  schema.Field("LightDirection", &RoomLightShaderProperties::LightDirection);
  schema.Field("Range", &RoomLightShaderProperties::Range);
  schema.Field("FallOff", &RoomLightShaderProperties::FallOff);
  schema.Field("Intensity", &RoomLightShaderProperties::Intensity);
  schema.Field("LightColor", &RoomLightShaderProperties::LightColor);
}

void RoomLightData::Describe(Schema<RoomLightData>& schema) {
  schema.Field("RoomLightMaterial", &RoomLightData::material);
  schema.Field("RoomLightProperties", &RoomLightData::RoomLightProperties);
}

LightSetting::Values RoomLightData::ShaderValues() const {
  const RoomLightShaderProperties& light = RoomLightProperties;
  return {{"_LightDirection", Vec4(light.LightDirection, 0)},
          {kColorId, AsValue(light.LightColor)},
          {"_Range", AsValue(light.Range)},
          {"_FallOff", AsValue(light.FallOff)},
          {"_Intensity", AsValue(light.Intensity)}};
}

void SwitchedLight::Describe(Schema<SwitchedLight>& schema) {
  schema.Field("triggers", &SwitchedLight::triggers);
  schema.Field("LDefaultState", &SwitchedLight::LDefaultState);
}

// The old fade stops first, or two tasks could write the same material in turn. It stops where it
// has got to, and the next one starts from there. Without an asset or a material nothing more
// happens: the present values stay, though a tap has already changed `lightState`.
void SwitchedLight::SetLightState(LightState state) {
  fading.Stop();
  const Shared<LightSetting> setting = SettingFor(state);
  if (!setting || !setting->material) return;

  // Each step blends from the values at the start, not from the material it is changing. From 0 to
  // 1, progress 0.5 gives 0.5 and progress 0.75 gives 0.75; blending from the live value would
  // give 0.875 there.
  const auto blend = [setting, targets = setting->ShaderValues(),
                      start = PropertyBlock(*setting->material)](float progress) {
    for (const auto& [id, target] : targets)
      setting->material->SetVector(id, Lerp(start.GetVector(id), target, progress));
  };
  fading = StartTask(Utils::DoActionForDuration(setting->Duration, blend));
}

void LightSource::Describe(Schema<LightSource>& schema) {
  schema.Field("lightSourceDataOn", &LightSource::lightSourceDataOn);
  schema.Field("lightSourceDataOff", &LightSource::lightSourceDataOff);
}

Shared<LightSetting> LightSource::SettingFor(LightState state) const {
  return state == LightState::On ? lightSourceDataOn : lightSourceDataOff;
}

void LightingRoom::Describe(Schema<LightingRoom>& schema) {
  schema.Field("RoomLightDataOn", &LightingRoom::RoomLightDataOn);
  schema.Field("RoomLightDataOff", &LightingRoom::RoomLightDataOff);
}

Shared<LightSetting> LightingRoom::SettingFor(LightState state) const {
  return state == LightState::On ? RoomLightDataOn : RoomLightDataOff;
}

}  // namespace Vantel::Playset::Lighting
