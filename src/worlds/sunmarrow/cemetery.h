#pragma once

#include "platform/math/curve.h"
#include "platform/scene/data_asset.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class AudioClip;
class AudioSource;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

// The savanna's graveyard: bone piles that play a note by where they are touched, a skull that rattles, a geyser that
// spouts while it is held, and standing stones that rise under stickers, each adding a layer to the graveyard's tune.

namespace Vantel::Playset::Sunmarrow {

/// The pitch range of a bone pile, over the rectangle that it is touched in, relative to the pile.
class BonePileSettings final : public DataAsset {
 public:
  static void Describe(Schema<BonePileSettings>& schema);

  float minPitch = 0.8f, maxPitch = 1.25f;
  Vec2 minPitchBound{-1, -1}, maxPitchBound{1, 1};
};

/// The geyser's envelope: seconds of rise, fall and release, and the volume held between.
class SampleSettings final : public DataAsset {
 public:
  static void Describe(Schema<SampleSettings>& schema);

  float attack = 0.1f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
};

/// Where the grasslands end and the graveyard begins, with a band about it in which the music keeps its way.
class LatchSettings final : public DataAsset {
 public:
  static void Describe(Schema<LatchSettings>& schema);

  float xPosition = 0;  // in the world
  float width = 1;      // half the band
};

/// The pitch that a pile plays for a touch at an offset from it: clamped to the settings' range.
float BonePitch(const BonePileSettings& settings, const Vec2& offset);

class CemetaryBonePile final : public Component, public IInteractable {
 public:
  static void Describe(Schema<CemetaryBonePile>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnTap(Ref<SceneObject> object, RaycastHit hit);

 private:
  void OnDestroyed() override;

  Ref<TappableInteractable> trigger;
  Ref<ParticleSystem> tapParticles;
  Shared<BonePileSettings> settings;
  Ref<Transform> tapParticlesTransform;
  Ref<Engine::AudioSource> audioSource;
};

/// A skull that rattles and squashes a little at a tap.
class CemetarySkull final : public Component, public IInteractable {
 public:
  static void Describe(Schema<CemetarySkull>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnTap(Ref<SceneObject> object, RaycastHit hit);

 private:
  void OnDestroyed() override;
  Task Wobble();

  Ref<TappableInteractable> trigger;
  Ref<ParticleSystem> tapParticles;
  float wobbleScale = 0.99f;
  float wobbleDuration = 0.5f;  // seconds
  Curve wobbleAnimation;        // over 0..1
  Ref<Transform> thisTransform;
  Ref<Engine::AudioSource> audioSource;
  TaskHandle wobbleTask;
};

/// A geyser that spouts and sounds for as long as a finger holds it, its sound shaped by an envelope, and squashes as
/// it gets louder.
class CemetaryGeyser final : public Component, public IInteractable {
 public:
  enum class AudioState { Idle, BeginAttack, Attack, Decay, Sustain, Release };

  static constexpr float reAttackFadeSpeed = 10;  // volume a second
  static constexpr float squashSpeed = 15;

  static void Describe(Schema<CemetaryGeyser>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnDrag(Ref<Quorrin::Inputs::TouchInfo> touch);

  AudioState State() const { return audioState; }
  float Volume() const { return volume; }
  float CurrentSquash() const { return currentSquash; }

 private:
  void OnCreated() override;
  void Update() override;
  void OnDestroyed() override;
  void FollowTouch();
  void StepEnvelope(float delta);

  Ref<TappableInteractable> trigger;
  Ref<ParticleSystem> tapParticles;
  Ref<Renderer> gyserRenderer;
  float squashOriginY = 0;
  float squashAmount = 0.1f;
  Shared<SampleSettings> sampleSettings;
  Ref<Engine::AudioSource> audioSource;
  Shared<Material> material;
  float currentSquash = 1;
  int touchID = -1;
  float volume = 0;
  AudioState audioState = AudioState::Idle;
};

/// A standing stone that rises with the sticker put on it, shaking on the way, and adds its loop to the music as it
/// rises. Its controller starts it.
class CemetaryMusicSlot final : public Component {
 public:
  static void Describe(Schema<CemetaryMusicSlot>& schema);

  void Init();
  float PositionVolume = 1;
  float ActionT() const { return actionT; }
  float LoopVolume() const;

 private:
  void Update() override;
  void OnDestroyed() override;
  void OnStickerLoadedInSlot(Ref<StickerController> sticker);
  void OnStickerPlaced(Ref<StickerController> sticker);
  void OnStickerRemoved();

  float speed = 1;  // of the rise, a second
  float shakeMagnitude = 0.05f;
  float activeLocalY = 0, idleLocalY = 0;
  Ref<Transform> pillarTransform;
  Shared<AudioClip> pillarRiseAudio, pillarFallAudio;
  Ref<Engine::AudioSource> loopAudioSource, oneShotAudioSource;
  Ref<SlotInteractable> slotInteractable;
  Vec3 pillarLocalPosition, activeLocalPosition, idleLocalPosition;
  float actionT = 0;
  bool initialised = false;
};

/// Cross-fades the graveyard's music and the grasslands' as the camera crosses the border, and gives the stones their
/// share of the graveyard's.
class CemetaryMusicController final : public Component, public IInteractable {
 public:
  static void Describe(Schema<CemetaryMusicController>& schema);

  void OnAwake() override;
  void OnStart() override;
  float CrossfadeT() const { return crossfadeT; }

 private:
  void Update() override;

  std::vector<Ref<CemetaryMusicSlot>> musicSlots;
  Ref<Engine::AudioSource> cemetaryAudioSource, grasslandsAudioSource;
  Shared<LatchSettings> latchSettings;
  Ref<Transform> cameraTransform;
  bool isFadingRight = false;
  float crossfadeT = 0;
  bool slotsReady = false;
};

}  // namespace Vantel::Playset::Sunmarrow
