#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/graphics/material.h"
#include "platform/math/curve.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class ParticleSystem;
class Renderer;
}  // namespace Engine

// The lair's small props: a chair and a statue that rock, the dining room's lava doors, the cave's sliding door, the
// bursts in the lava, and the rock that floats on it.

namespace Vantel::Playset::VexorsLair {

/// A prop that rocks to a side drawn by chance at a tap, through its curve, and ends upright. Taps meanwhile are only
/// passed on. What a tilt value means is the subclass's.
class TiltInteractable : public TappableInteractable {
 public:
  static void Describe(Schema<TiltInteractable>& schema);

  void OnTapped() override;
  bool IsAnimating() const { return isAnimating; }

 protected:
  virtual std::string_view AudioId() const = 0;
  virtual Quat TiltRotation(float tilt) const = 0;

 private:
  // Takes the place of the base's, so no hint is looked up.
  void OnCreated() override { audioAsset = GetComponent<AudioSourceAsset>(); }
  void OnDestroyed() override { StopAllTasks(); }
  Task DoAnimation();

  float animationTime = 1;  // seconds
  Curve tiltCurve;          // over 0..1
  Ref<Transform> tiltingTransform;
  float tiltMultiplier = 1;
  bool isAnimating = false;
  Ref<AudioSourceAsset> audioAsset;
};

/// Tilts about its z axis by 2·atan(s) radians for a tilt value s.
class ChairTilt final : public TiltInteractable {
 public:
  static void Describe(Schema<ChairTilt>&) {}

 private:
  std::string_view AudioId() const override { return "ChairTap"; }
  Quat TiltRotation(float tilt) const override { return glm::normalize(Quat(1, 0, 0, tilt)); }
};

/// Tilts about its z axis by s degrees for a tilt value s.
class StatueTilt final : public TiltInteractable {
 public:
  static void Describe(Schema<StatueTilt>&) {}

 private:
  std::string_view AudioId() const override { return "StatueTap"; }
  Quat TiltRotation(float tilt) const override { return FromEuler({0, 0, tilt}); }
};

/// Two doors that slide open, or shut, when one of their triggers is tapped. Taps during a slide do nothing.
class DiningRoomLavaDoors final : public Component {
 public:
  static constexpr std::string_view AudioIdOpen = "LavaDoorOpen";
  static constexpr std::string_view AudioIdClose = "LavaDoorClose";

  static void Describe(Schema<DiningRoomLavaDoors>& schema);

  void OnTapped();
  bool IsOpen() const { return isOpen; }
  bool IsAnimating() const { return isAnimating; }

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  Task SlideDoors();

  std::vector<Ref<TappableInteractable>> triggers;
  Ref<Transform> doorLeft, doorRight;
  Vec3 leftEnd, rightEnd;  // local, open
  float animationTime = 2;
  Vec3 leftStart, rightStart;
  bool isAnimating = false;
  bool isOpen = false;
  Ref<AudioSourceAsset> audioAsset;
};

/// A cave door that glides towards its open or its closed place, slowing as it arrives; a tap turns it round.
class LavaCaveSlidingDoor final : public TappableInteractable {
 public:
  static void Describe(Schema<LavaCaveSlidingDoor>& schema);

  void OnTapped() override;
  const Vec3& TargetPosition() const { return targetPosition; }

 private:
  void Start() override;
  void Update() override;

  Ref<Transform> door;
  Vec3 openedPosition;  // local
  float speed = 0.5f;   // share of the way a second
  Vec3 closedPosition, targetPosition;
};

/// A spot in the lava that bursts at a tap: a column swells and falls with smoke, blast, splash and trails, and a ring
/// wave runs out over the lava. Taps during a burst are only passed on.
class LavaBurstTrigger final : public TappableInteractable {
 public:
  static constexpr std::string_view AudioId = "LavaBurst";
  static constexpr float WaveTravel = 20;  // of "_Position", at the start of a burst

  static void Describe(Schema<LavaBurstTrigger>& schema);

  void OnTapped() override;
  void SetMaterialProps(float position, float size, float waveLength);
  bool IsAnimating() const { return isAnimating; }

 private:
  // Takes the place of the base's, so no hint is looked up.
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override { StopAllTasks(); }
  Task PlayBurst();

  Ref<Renderer> burstRenderer;
  Ref<Transform> burstTransform;  // the column, hidden between bursts
  Curve scaleCurve, waveLengthCurve, waveSizeCurve;
  Ref<ParticleSystem> baseSmoke, trailingParticles, blastParticles, splashParticles;
  float animationTime = 1;
  Shared<Material> burstMaterial;
  bool isAnimating = false;
  Ref<AudioSourceAsset> audioAsset;
  PropertyId positionId = "", wavelengthId = "", sizeId = "";
};

/// A rock that bobs on the lava all the time and leans towards its slots that hold stickers, by the sum of their
/// `maxAngle`. It listens to its slots from its creation on, so that restored stickers lean it too, silently.
class LavaCaveFloatingRock final : public Component {
 public:
  static constexpr std::string_view AudioId = "RockTilt";

  struct SlotData {
    static void Describe(Schema<SlotData>& schema);

    Ref<DefaultSlotInteractable> slot;
    Vec3 maxAngle;  // degrees
  };

  static void Describe(Schema<LavaCaveFloatingRock>& schema);

  Vec3 GetUpdateTargetRotation() const;
  void OnStickerPlaced(Ref<SceneObject> sticker);
  void OnStickerRemoved();
  const Vec3& TargetRotation() const { return targetRotation; }

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;

  Ref<Transform> rock;
  float bobAmount = 1;         // units
  float bobSpeed = 0.5f;       // radians a second
  float rotationSpeed = 0.5f;  // share of the way a second
  float yOffset = 0.25f;
  std::vector<SlotData> slots;
  float originalY = 0;
  float time = 0;
  Vec3 targetRotation;
  Ref<AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::VexorsLair
