#pragma once

#include "platform/graphics/properties.h"
#include "platform/scene/data_asset.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Material;
}

// Lights that taps switch between two data assets. They fade the material that the asset names, for every renderer
// that shares it, and make no sound.

namespace Vantel::Playset::Lighting {

enum class LightState { On, Off };

/// One state of a light.
class LightSetting : public DataAsset {
 public:
  using Values = std::vector<std::pair<PropertyId, Vec4>>;

  static void Describe(Schema<LightSetting>& schema);
  virtual Values ShaderValues() const = 0;

  Shared<Material> material;
  float Duration = 0;  // seconds of the fade to it
};

struct LightSourceShaderProperties {
  static void Describe(Schema<LightSourceShaderProperties>& schema);

  Color LightColor;
  float Intensity = 0;
};

class LightSourceData final : public LightSetting {
 public:
  static void Describe(Schema<LightSourceData>& schema);
  Values ShaderValues() const override;

 private:
  LightSourceShaderProperties LightSourceProperties;
};

struct RoomLightShaderProperties {
  static void Describe(Schema<RoomLightShaderProperties>& schema);

  Vec3 LightDirection;
  float Range = 0, FallOff = 0, Intensity = 0;
  Color LightColor;
};

class RoomLightData final : public LightSetting {
 public:
  static void Describe(Schema<RoomLightData>& schema);
  Values ShaderValues() const override;

 private:
  RoomLightShaderProperties RoomLightProperties;
};

/// It fades to its default state as the scene opens.
class SwitchedLight : public Component {
 public:
  static void Describe(Schema<SwitchedLight>& schema);

  /// Fades from whatever shows now.
  void SetLightState(LightState state);

 protected:
  virtual Shared<LightSetting> SettingFor(LightState state) const = 0;

 private:
  void OnCreated() override { SetLightState(lightState = LDefaultState); }
  void Start() override { ListenToTaps(triggers, {this, &SwitchedLight::OnTapped}); }
  void OnTapped() { SetLightState(lightState = lightState == LightState::On ? LightState::Off : LightState::On); }

  Tappables triggers;
  LightState LDefaultState = LightState::Off;
  LightState lightState = LightState::Off;
  TaskHandle fading;
};

/// A lamp.
class LightSource final : public SwitchedLight {
 public:
  static void Describe(Schema<LightSource>& schema);

 private:
  Shared<LightSetting> SettingFor(LightState state) const override;

  Shared<LightSourceData> lightSourceDataOn, lightSourceDataOff;
};

class LightingRoom final : public SwitchedLight {
 public:
  static void Describe(Schema<LightingRoom>& schema);

 private:
  Shared<LightSetting> SettingFor(LightState state) const override;

  Shared<RoomLightData> RoomLightDataOn, RoomLightDataOff;
};

}  // namespace Vantel::Playset::Lighting
