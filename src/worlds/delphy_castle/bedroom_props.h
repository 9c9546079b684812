#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
struct SceneCheck;
class Animator;
class Camera;
class AudioSource;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

// The castle's bedroom and hall: the snoring bed, the fairy bed, the spinning wheel, the candelabra, the torch and
// the mirror.

/// A bed whose sticker sinks into the mattress, breathes and snores until it is taken out. It hears its slot from its
/// creation on, so that a sticker restored into it snores too, silently at first.
class DelphysBed final : public Component {
 public:
  static constexpr std::string_view BedAudioId = "bed_audio", SnoringAudioId = "snoring_audio";

  static void Describe(Schema<DelphysBed>& schema);

  bool HasSticker() const { return static_cast<bool>(sticker); }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void Update() override;
  void OnStickerPlaced(Ref<Vantel::Playset::StickerController> placed) { OnSticker(placed, true); }
  void OnStickerLoadedInSlot(Ref<Vantel::Playset::StickerController> placed) { OnSticker(placed, false); }
  void OnSticker(const Ref<Vantel::Playset::StickerController>& placed, bool playPlacementAudio);
  void OnStickerRemoved();
  Task SquishBed(float targetZScale, float targetYValue);

  Ref<Transform> bedTransform;
  Ref<ParticleSystem> featherParticles, snoringParticles;
  Ref<AudioSourceAsset> audioAsset;
  float squashAmount = 0.85f, squashTime = 0.2f;  // a factor; seconds
  Curve squashCurve = Curve::Linear();
  float breathingSpeed = 1;           // radians of the breath a second
  float breathingScaleRange = 0.05f;  // of the sticker's size
  float originalBedScale = 1, originalStickerY = 0;
  float breathingTime = 0;
  std::string snoringLoopId;
  Ref<Vantel::Playset::StickerController> sticker;
  Vec3 stickerScale{1};
  Ref<Vantel::Playset::SlotInteractable> slot;
  bool enabledOnce = false;
};

namespace Vantel::Playset::DelphyCastle {

/// A bed whose cover fades to the next of its colours at each tap, with a puff of sparkles.
class FairyBed final : public TappableInteractable {
 public:
  friend void CheckDelphyCastle(SceneCheck& check);

  static constexpr std::string_view AudioId = "bed_tap";

  static void Describe(Schema<FairyBed>& schema);

  void OnTapped() override;
  int ColorIndex() const { return colorIndex; }

 private:
  void OnEnabled() override;
  Task ChangeColor(Color target);

  std::vector<Color> bedColors;
  Ref<Renderer> bedRenderer;
  Ref<AudioSourceAsset> audioAsset;
  Ref<ParticleSystem> particles;
  float timeToChangeColor = 0.25f;  // seconds
  Shared<Material> bedMaterial;
  int colorIndex = 0;
  TaskHandle colorChangeRoutine;
};

/// A spinning wheel that each tap speeds up, to a top speed, and that slows down by itself. It glows as fast as it
/// turns, and burns while it turns fast.
class SpinningWheel final : public Component, public IInteractable {
 public:
  static void Describe(Schema<SpinningWheel>& schema);

  void OnAwake() override {}
  void OnStart() override;
  float RotateSpeed() const { return rotateSpeed; }
  float FadeLevel() const { return fadeLevel; }

 private:
  void Update() override;
  void OnDestroyed() override;
  void OnTap();

  Ref<TappableInteractable> trigger;
  Ref<Transform> wheelTransform;
  std::vector<Ref<Renderer>> spinningWheelRenderers;
  std::vector<Shared<Material>> spinningWheelMaterials;
  Ref<Renderer> glowRenderer, pointGlowRenderer;
  Shared<Material> glowMaterial, pointGlowMaterial;
  Ref<Transform> pointGlowTransform;
  Vec3 pointInitialScale{1};
  Ref<ParticleSystem> hellFireParticleSystem;
  float wheelSpeedMax = 1;  // degrees a frame
  float wheelSlowDown = 1;  // of the speed, a second
  float wheelTapSpeed = 1;  // degrees a frame that a tap adds
  float pointPulseMin = 0.5f;
  float pointPulseSpeed = 0.5f;  // pulses a second
  float pitchOffset = 0.1f;
  Ref<AudioSource> audioLoop, audioOnTap;
  float fadeLevel = 0, pointPulsePhase = 0, rotateSpeed = 0;
  bool started = false;
};

/// One candle's flame and its halo, which pulses once a second while it burns.
class CandleFlame final : public Component {
 public:
  static constexpr float pulseAMount = 0.03f;

  static void Describe(Schema<CandleFlame>& schema);

  void Init();
  void Play();
  void Stop();
  bool IsPlaying() const { return isPlaying; }

 private:
  void Update() override;
  void SetShown(bool shown);

  Ref<Renderer> haloRenderer;
  Ref<Transform> haloTransform;
  Ref<Renderer> flameRenderer;
  Ref<Animator> animator;
  float haloPulsePhase = 0;
  bool isPlaying = false;
};

/// Candles that all go out at a tap, and light again at the next.
class Candelabra final : public Component, public IInteractable {
 public:
  static constexpr std::string_view sfxOnId = "on", sfxOffId = "off";

  static void Describe(Schema<Candelabra>& schema);

  void OnAwake() override {}
  void OnStart() override;
  bool IsActive() const { return isActive; }

 private:
  void OnDestroyed() override;
  void OnTapped();

  std::vector<Ref<CandleFlame>> candleFlames;
  Ref<TappableInteractable> trigger;
  bool isActive = true;
  Ref<AudioSourceAsset> audioSource;
};

/// A wall torch that a tap lights and puts out, fading its room's light and its crackle with it.
class TorchLight final : public Component {
 public:
  static constexpr std::string_view audioStartId = "start", audioStopId = "stop";
  static constexpr float FadeTime = 0.3f;

  static void Describe(Schema<TorchLight>& schema);

  bool IsActive() const { return isActive; }
  float LightPhase() const { return lightPhase; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnTapped();
  Task FadeLight();

  std::string roomTag;
  std::vector<Ref<Renderer>> renderers;
  Ref<ParticleSystem> fireParticleSystem;
  Ref<AudioSource> fireAudioLoop;
  Ref<AudioSourceAsset> oneShotAudioSource;
  Ref<TappableInteractable> trigger;
  float lightPhase = 0;
  bool isActive = false;
};

/// A camera that sees the world mirrored left to right, for the glass of a mirror.
class MirrorCamera final : public Component, public IInteractable {
 public:
  static void Describe(Schema<MirrorCamera>& schema) {}

  void OnAwake() override {}
  void OnStart() override;
};

/// The glass of a mirror: shows what its camera draws into a picture of its own.
class MirrorGlass final : public Component {
 public:
  static void Describe(Schema<MirrorGlass>& schema);

 private:
  void OnCreated() override;

  Ref<Camera> mirrorCamera;
  Int2 resolution{256, 256};  // pixels
};

}  // namespace Vantel::Playset::DelphyCastle
