#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/graphics/material.h"
#include "platform/math/curve.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class LineRenderer;
class ParticleSystem;
class Projector;
class Renderer;
class Texture;
}  // namespace Engine

// The lair's machines: the monitor on its control panel, the sign thrown onto the cave wall, and the levitation
// machine with its lightning.

namespace Vantel::Playset::VexorsLair {

/// A control panel with a monitor. A tap switches the monitor on, fading in with a hum, or off, fading out; taps during
/// a fade are only passed on. While it is on it shows the next picture every `imageSwapTime`, each with a burst of
/// static; off, it keeps its picture, and the next change comes that long after it is switched on again.
class ScreenSwitch final : public TappableInteractable {
 public:
  static constexpr std::string_view LoopAudioId = "ScreenSound";
  static constexpr std::string_view AudioIdOn = "PanelSoundOn";
  static constexpr std::string_view AudioIdOff = "PanelSoundOff";
  static constexpr std::string_view AudioScreenStatic = "ScreenStatic";

  static void Describe(Schema<ScreenSwitch>& schema);

  void OnTapped() override;
  void SetControlPanel(bool isOn);
  void SetTexture(int index);
  bool IsScreenOn() const { return isScreenOn; }
  bool IsTransitioning() const { return isTransitioning; }
  int TextureIndex() const { return textureIndex; }

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;
  Task ToggleScreen();
  Task GlitchScreen();

  Ref<Renderer> screenRenderer;
  Shared<Material> screenMaterial;
  float turnOnTime = 1, turnOffTime = 0.5f, glitchTime = 0.1f, imageSwapTime = 5;  // seconds
  Ref<SceneObject> panelOn, panelOff;
  std::vector<Shared<Texture>> textures;
  bool isScreenOn = false;
  bool isTransitioning = false;
  std::string loopId;
  Ref<AudioSourceAsset> audioAsset;
  int textureIndex = 0;
  float swapTime = 0;
  PropertyId glitchId = "", screenOffId = "";
};

/// A sign thrown onto the cave wall. A tap on any of its triggers fades it out, or back in, while a stalactite beside
/// it wobbles. A sign left part way fades out at the next tap.
class HalcyxProjection final : public Component {
 public:
  static constexpr std::string_view AudioId = "HalcyxFade";

  static void Describe(Schema<HalcyxProjection>& schema);

  void OnTapped(Ref<SceneObject> tappedObject);
  bool IsFading() const { return isFading; }
  float Alpha() const;

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  Task FadeProjection();

  Ref<Transform> stalactite;
  std::vector<Ref<TappableInteractable>> triggers;
  Ref<Projector> textProjector;
  float fadeTime = 1;  // seconds
  Curve fadeCurve;     // 0 clear, 1 opaque
  Curve wobbleCurve;
  float wobbleMultiplier = 1;
  PropertyId alphaId = "";
  Shared<Material> projectionMaterial;
  bool isFading = false;
  Ref<AudioSourceAsset> audioAsset;
};

/// One jagged arc between two points, jittered anew in every frame, with a glow at its middle.
class LightningLineRenderer final : public Component {
 public:
  static void Describe(Schema<LightningLineRenderer>& schema);

 private:
  void OnCreated() override;
  void Update() override;

  Ref<Transform> startPosition, endPosition;
  float Range = 0.2f;  // units by which the middle points stray
  Ref<ParticleSystem> glowParticles;
  Ref<LineRenderer> line;
  std::array<Vec3, 3> basePositions;
};

/// A levitation machine with one slot. Its sticker floats up and down between four lightning arcs, with a hum, until
/// it is taken out. It listens from its creation on, so that a restored sticker floats too.
class HoldingDevice final : public Component {
 public:
  static constexpr std::string_view AudioId = "HoldingDevice";

  static void Describe(Schema<HoldingDevice>& schema);

  void SetLightniningEnabled(bool enabled);
  void OnStickerPlaced(Ref<SceneObject> sticker);
  void OnStickerRemoved();
  bool IsHolding() const { return static_cast<bool>(transformController); }

 private:
  void OnCreated() override;
  void Start() override { SetLightniningEnabled(false); }
  void Update() override;
  void OnDestroyed() override;

  Ref<DefaultSlotInteractable> slot;
  Ref<LightningLineRenderer> lightningUpperLeft, lightningUpperRight, lightningLowerLeft, lightningLowerRight;
  float speed = 0.25f;   // radians a frame
  float offset = 0.25f;  // units up and down
  Ref<StickerTransformController> transformController;
  float centerY = 0;
  float time = 0;
  std::string loopId;
  Ref<AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::VexorsLair
