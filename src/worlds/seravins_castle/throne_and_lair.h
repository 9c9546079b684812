#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/math/curve.h"
#include "platform/particles/line_renderer.h"
#include "platform/particles/particle_system.h"
#include "playset/interactables/tappable_interactable.h"

// The throne room, whose statue and walls turn between good and evil, and Moldric's lair, where lightning calls up the
// cave of Grottomere.

inline namespace Engine {
struct SceneCheck;
}

namespace Vantel::Playset::SeravinCastle {

/// How the circle of the room's new look spreads from the throne and draws back.
struct SwapSettings {
  static void Describe(Schema<SwapSettings>& schema);

  Curve curve;       // of the spread, over 0..1
  Curve outroCurve;  // of the return, over 0..1
  float initialRadius = 0;
  float outroRadius = 70;
  float animationTime = 2;  // seconds
  float fadeOutTime = 2;    // seconds
};

/// The room's three looks: good, evil, and the one that draws the circle between them.
struct MaterialSettings {
  static void Describe(Schema<MaterialSettings>& schema);

  Shared<Material> roomNormalUnlit, roomRedUnlit, roomAnimated;
};

/// The throne: a tap dissolves the elephant statue, bursts the snake into view and turns the room red from the throne
/// outwards; the next tap brings the elephant and the room's own colours back. Taps during a swap are dropped.
class ThroneTextureSwap final : public TappableInteractable {
 public:
  friend void CheckSeravinsCastle(SceneCheck& check);

  static constexpr float MaxRadius = 70.0f;
  static constexpr std::string_view statueGoodSFX = "sfx_throne_statue_good";
  static constexpr std::string_view statueEvilSFX = "sfx_throne_statue_evil";

  static void Describe(Schema<ThroneTextureSwap>& schema);

  void OnTapped() override;
  void PrepareMaterials();
  void SetMaterialProps(const Vec4& position, float percentage, float radius);
  bool IsPlaying() const { return isPlaying; }
  bool IsEvil() const { return isEvil; }

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  Task DisplayElephant();
  Task DisplaySnake();
  Task AnimateBGIntro(float delay);
  Task AnimateBGOutro(float delay);
  Vec4 Centre() const;
  void SetRoomMaterial(const Shared<Material>& material);

  Ref<SceneObject> elephanteStatue, snakeStatue;
  std::string roomTag;
  float transitionTime = 1;  // seconds of each statue phase
  Ref<ParticleSystem> explosionParticleSystem;
  Curve showCurve;
  SwapSettings swapSettings;
  MaterialSettings materialSettings;

  std::vector<Shared<Material>> roomMaterials;
  std::vector<Ref<SceneObject>> taggedItems;
  bool isPlaying = false, isEvil = false;
  Shared<Material> elephantMat, snakeMat;
  Ref<AudioSourceAsset> audioSourceAsset;
};

/// One forked bolt: its line flickers sideways along its curves for `duration`, then hides.
class ForkLightning final : public Component {
 public:
  static void Describe(Schema<ForkLightning>& schema);

  void Play();
  bool IsPlaying() const { return effectTask.IsRunning(); }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  Task DoLightningEffect();

  Curve widthAlongCurve, sizeOverTime;
  float horizontalMagnitude = 0.5f;
  float phaseMod = 1;    // sine periods along the line
  float phaseSpeed = 4;  // turns a second at most
  float duration = 1;    // seconds
  float effectIntensityVariation = 0.1f;
  Ref<LineRenderer> lineRenderer;
  float baseWidth = 0.1f;  // the line's own width, which the flicker multiplies
  TaskHandle effectTask;
  float phase = 0;  // radians
};

/// Moldric's lair: the hourglass and the lightning ball fire the bolts and call up the cave, which stays for
/// `caveEffectDuration` after the last tap; sheet lightning flashes behind on its own.
class MoldricsLairController final : public Component {
 public:
  static constexpr float forkLightningGlowDuration = 0.8f;
  static constexpr float eyeAppearSpeed = 8.0f;
  static constexpr float hourGlassEffectSpeed = 0.8f;
  static constexpr float sheetLightningInterval = 2.0f;
  static constexpr float sheetLightningIntervalVariation = 2.0f;

  static void Describe(Schema<MoldricsLairController>& schema);

  void OnTap();
  float EffectT() const { return effectT; }
  float CaveEyeT() const { return caveEyeT; }
  float SheetLightningTime() const { return sheetLightningTime; }

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;

  Ref<TappableInteractable> hourGlassTappable, lightningBallTappable;
  Ref<AudioSource> sheetLightningAudio, forkLihtningAudio, caveAppearAudioSource;
  Ref<ParticleSystem> sheetLightningParticles, sparkParticles;
  std::vector<Ref<ForkLightning>> forkLightningEffects;
  Ref<Renderer> forkLightningGlow, ringGlow, grottomere, grottomereEye;
  float caveEffectDuration = 4;  // seconds

  Shared<Material> forkLightningGlowMaterial, ringGlowMaterial, caveMaterial, caveEyeMaterial;
  float effectT = 0, caveEyeT = 0, effectTimeLeft = 0, forkLightningGlowTimer = 0;
  float sheetLightningTime = 2;
};

}  // namespace Vantel::Playset::SeravinCastle
