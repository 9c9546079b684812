#pragma once

#include "platform/math/color.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

// Lamps that tint a room: the renderers whose objects carry a tag. Each writes "_Color" and "_FakeShadowDirection" of
// those renderers' own materials.

namespace Vantel::Playset::Lighting {

class RoomTint : public Component {
 public:
  static void Describe(Schema<RoomTint>& schema);

  virtual void TriggerLightEffect(Ref<SceneObject> tappedObject) = 0;

 protected:
  static void SetMaterialProperties(Material& mat, const Color& color, const Vec3& fakeShadow);

  /// Finds the room. An override calls it first.
  void Start() override;
  /// Listens to a lamp's taps; a lamp without a trigger is logged and left out.
  void ListenToLamp(const Ref<TappableInteractable>& trigger, size_t index);
  void TintRoom(const Color& color, const Vec3& fakeShadow) const;

  std::string roomTag;
  Vec3 fakeShadowVector;  // in full light
  std::vector<Ref<Renderer>> roomMeshRenderers;
};

/// Lamps that start dark, and fade from white to their colours. Switching on plays the sound "light_off", and switching
/// off plays "light_on".
class ColorLightBase : public RoomTint {
 public:
  struct LightData {
    static void Describe(Schema<LightData>& schema);

    Ref<Renderer> renderer;
    Ref<TappableInteractable> trigger;
    Color lightEnabledColor;  // for a world's own subclass
  };

  static void Describe(Schema<ColorLightBase>& schema);

 protected:
  void Start() override;
  void Switch(bool& isOn) const;
  /// How far a fade moves in this frame.
  float Step() const { return lightLerpSpeed * Time::Delta(); }
  void ShowLamp(const LightData& lamp, float lit) const;
  void ShowRoom() const;

  Color lightColor, roomColor;
  float lightLerpSpeed = 2;  // fades a second
  std::vector<LightData> lights;
  float roomLightT = 0;
};

/// Each lamp switches by itself, and the room follows the share of them that is on.
class ColorLightIncrementalTransition final : public ColorLightBase {
 public:
  void TriggerLightEffect(Ref<SceneObject> tappedObject) override;

 private:
  struct LightStateData {
    bool isEnabled = false;
    float lightT = 0;
  };

  void OnCreated() override { lightProperties.resize(lights.size()); }
  void Update() override;

  std::vector<LightStateData> lightProperties;
};

/// All lamps switch together.
class ColorLightSingleTransition final : public ColorLightBase {
 public:
  void TriggerLightEffect(Ref<SceneObject> tappedObject) override { Switch(isLightActive); }

 private:
  void Update() override;

  bool isLightActive = false;
};

/// The room fades to the mean colour of the lamps that are on. It makes no sound.
class ColorMultipleLightIncrementalTransition : public RoomTint {
 public:
  struct LightData {
    static void Describe(Schema<LightData>& schema);

    Ref<TappableInteractable> trigger;
    Color lightColor;
    bool enabled = false;
    float lightColorTimer = 0;  // seconds of the fade when this lamp is switched
  };

  static void Describe(Schema<ColorMultipleLightIncrementalTransition>& schema);
  void TriggerLightEffect(Ref<SceneObject> tappedObject) override;

 protected:
  void Start() override;

  std::vector<LightData> lights;
  Color unlitRoomColor;

 private:
  Color currentColor;
  TaskHandle fading;
};

}  // namespace Vantel::Playset::Lighting
