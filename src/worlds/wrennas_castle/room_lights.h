#pragma once

#include <string>
#include <vector>

#include "platform/math/curve.h"
#include "playset/lighting/color_lights.h"

inline namespace Engine {
struct SceneCheck;
}  // namespace Engine

namespace Vantel::Audio {
class AudioSourceAsset;
}  // namespace Vantel::Audio

// How Wrenna's castle tints its rooms: the ballroom dims along a gradient when its chandelier is tapped, the library
// comes out of the dark when its lamp is lit, and the kitchen flashes through a gradient once at a tap.

namespace Vantel::Playset::WrennasCastle {

/// The ballroom: lit at first, and dimmed by a tap on any lamp towards a share of its gradient, one share a lamp.
class BallroomChandelierLighting final : public Lighting::ColorLightBase {
 public:
  friend void CheckWrennasCastle(SceneCheck& check);

  static constexpr char onSfxName[] = "light_on";
  static constexpr char offSfxName[] = "light_off";

  static void Describe(Schema<BallroomChandelierLighting>& schema);

  void TriggerLightEffect(Ref<SceneObject> tappedObject) override;
  bool IsLit() const { return isLit; }
  float RoomLightT() const { return roomLightT; }

 private:
  void OnCreated() override;
  void Update() override;

  Ref<Vantel::Audio::AudioSourceAsset> audioSource;
  Gradient transitionColor;  // 0 is the lit look
  bool isLit = true;
};

/// A room that lies in its dark colour until a lamp is lit, and blends both ways.
class DarkenedRoom final : public Lighting::ColorLightBase {
 public:
  friend void CheckWrennasCastle(SceneCheck& check);

  static void Describe(Schema<DarkenedRoom>& schema);

  void TriggerLightEffect(Ref<SceneObject> tappedObject) override { isLightActive = !isLightActive; }
  bool IsLightActive() const { return isLightActive; }
  float RoomLightT() const { return roomLightT; }

 private:
  void Update() override;

  Color defaultRoomColor;  // the dark look; the lit one is `roomColor`
  bool isLightActive = false;
};

/// Flashes a room through its gradient once at a tap, and ignores taps until the flash is over. The room keeps the
/// gradient's last colour.
class GradientLightFlash final : public TappableInteractable {
 public:
  friend void CheckWrennasCastle(SceneCheck& check);

  static void Describe(Schema<GradientLightFlash>& schema);

  void OnTapped() override;
  bool IsLighting() const { return isLighting; }
  size_t RoomSize() const { return roomMeshRenderers.size(); }

 private:
  static void SetMaterialProperties(Material& material, const Color& color);

  /// Finds the room once every part of the castle is there.
  void Start() override;
  void Update() override;

  std::string roomTag;
  std::vector<Ref<Renderer>> roomMeshRenderers;
  Gradient lightGradient;
  float duration = 1;
  float currentTime = 0;
  bool isLighting = false;
};

}  // namespace Vantel::Playset::WrennasCastle
