#pragma once

#include <string>
#include <vector>

#include "platform/math/curve.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class ParticleSystem;
struct SceneCheck;
}  // namespace Engine

namespace Vantel::Audio {
class AudioSourceAsset;
}  // namespace Vantel::Audio

// The props of Wrenna's castle: a piano that makes the stickers on its dance floor sway and twirl, a bookcase that
// turns round, a sliding door, a chandelier that swings, a fire, a kitchen sink, flip-books and things that come and
// go.

namespace Vantel::Playset::WrennasCastle {

/// Plays its tune at a tap, and makes every sticker in the dance slots under `stickerSlotContainer` sway, and now and
/// then twirl twice round; a second tap stops the music and stands them straight again.
class Piano final : public TappableInteractable {
 public:
  friend void CheckWrennasCastle(SceneCheck& check);

  static constexpr char SFXMusicId[] = "piano_music";

  /// One dance slot and the dance of the sticker in it.
  class Dancer {
   public:
    static constexpr float MinimumDanceSpeed = 1.0f;
    enum class DancerState { SPINNING = 0, TWIRLING = 1 };

    Dancer(Ref<DefaultSlotInteractable> slot, float baseSpinSpeed, float maxSpinRotation);

    /// Starts the dance afresh, with new speeds and times, and stands its sticker straight.
    void Reset();
    void Update(float deltaTime);
    /// The sticker standing in the slot, or none.
    Ref<StickerController> GetSticker() const;

    DancerState State() const { return state; }
    float SpinSpeed() const { return spinSpeed; }
    float TimeToSpin() const { return timeToSpin; }
    float TimeToTwirl() const { return timeToTwirl; }
    float AccumTime() const { return accumTime; }
    const Vec3& Rotation() const { return stickerRotation; }

   private:
    void SetRotation(const Ref<StickerController>& sticker, const Vec3& degrees);

    DancerState state = DancerState::SPINNING;
    Ref<DefaultSlotInteractable> slot;
    float baseSpinSpeed = 1, maxSpinRotation = 45;
    float spinSpeed = 1;  // radians a second
    float spinTime = 0, twirlTime = 0, accumTime = 0, timeToTwirl = 2, timeToSpin = 5;
    Vec3 stickerRotation, twirlStart, twirlEnd;  // degrees
    Vec3 shown;                                  // the slot rotation last given to the sticker
  };

  struct Dancers {
    void Update(float deltaTime);
    void Reset();

    std::vector<Dancer> collection;
  };

  static void Describe(Schema<Piano>& schema);

  void OnTapped() override;
  bool IsDancing() const { return isDancing; }
  const Dancers& GetDancers() const { return dancers; }

 private:
  void OnCreated() override;
  void Update() override;
  void OnDestroyed() override;

  float danceSpeed = 1;    // the fastest sway, in radians a second
  float maxRotation = 45;  // the widest sway, in degrees
  Ref<ParticleSystem> particles;
  Ref<SceneObject> stickerSlotContainer;
  Ref<Audio::AudioSourceAsset> audioAsset;
  bool isDancing = false;
  std::string loopRefId;
  Dancers dancers;
};

/// A bookcase that turns half round at a tap on any of its triggers, always the same way, and ignores taps meanwhile.
class LibrarySecretDoor final : public Component {
 public:
  static constexpr char SFXOpenDoor[] = "open";
  static constexpr char SFXCloseDoor[] = "close";

  static void Describe(Schema<LibrarySecretDoor>& schema);

  void OnTap();
  bool IsRotating() const { return isRotating; }
  bool IsOpen() const { return direction > 0; }

 private:
  void OnCreated() override;
  void Update() override;
  void OnDestroyed() override;

  Tappables triggers;
  Ref<Transform> door;
  float duration = 1;
  Vec3 openRotation{0, -180, 0}, closeRotation{0, -360, 0};
  Vec3 startRotation, endRotation;
  float direction = -1;
  float progress = 0;
  bool isRotating = false;
  Ref<Audio::AudioSourceAsset> audioSource;
};

/// A door that slides open and shut at a tap on any of its triggers; a tap while it slides sends it back.
class SlidingDoor final : public Component {
 public:
  static constexpr char SFXOpenDoor[] = "open";
  static constexpr char SFXCloseDoor[] = "close";

  static void Describe(Schema<SlidingDoor>& schema);

  void OnTap();
  bool IsSliding() const { return isSliding; }
  bool IsOpening() const { return direction > 0; }
  float Progress() const { return progress; }

 private:
  void OnCreated() override;
  void Update() override;
  void OnDestroyed() override;

  Tappables triggers;
  Ref<Transform> door;
  float duration = 1;
  Vec3 openPosition, closedPosition;  // local
  float direction = -1;
  float progress = 0;  // 0 shut, `duration` open
  bool isSliding = false;
  Ref<Audio::AudioSourceAsset> audioSource;
};

/// Swings round in a circle that dies away, and ignores taps until it hangs still again.
class SwingingChandelier final : public TappableInteractable {
 public:
  static void Describe(Schema<SwingingChandelier>& schema);

  void OnTapped() override;
  bool IsSwinging() const { return isSwinging; }

 private:
  void Update() override;

  Ref<Transform> chandelier;
  float duration = 2;
  float maxRotation = 30;  // degrees
  float speed = 4;         // radians a second
  Vec3 rotation;
  float time = 0;
  bool isSwinging = false;
  float direction = 1;
};

/// A fire that a tap lights, with its crackle, and puts out.
class Fire final : public TappableInteractable {
 public:
  static constexpr char SFXTorchOnId[] = "on";
  static constexpr char SFXTorchOffId[] = "off";
  static constexpr char SFXLoopId[] = "loop";

  static void Describe(Schema<Fire>& schema);

  void OnTapped() override;
  bool IsBurning() const;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Ref<ParticleSystem> flame;
  std::string loopId;
  Ref<Audio::AudioSourceAsset> audioAsset;
};

/// A tap turns the tap on and off; while the water runs the sink's body squashes and stretches.
class KitchenSink final : public TappableInteractable {
 public:
  static constexpr char SFXOnId[] = "water_on";
  static constexpr char SFXOffId[] = "water_off";
  static constexpr char SFXLoopId[] = "water_loop";

  static void Describe(Schema<KitchenSink>& schema);

  void OnTapped() override;
  bool IsRunning() const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Update() override;
  void OnDestroyed() override;

  Ref<ParticleSystem> water;
  Ref<Transform> body;
  Curve curve;      // 0..1 over 0..1; 0.5 is the rest shape
  float speed = 1;  // cycles a second
  float scaleOffset = 0.5f;
  float time = 0;
  Vec3 scale, orgScale;
  bool hasOrgScale = false;
  std::string loopSoundRef;
  Ref<Audio::AudioSourceAsset> audioAsset;
};

/// A flip-book: shows its poses one after another, `animationSpeed` seconds each, round and round.
class AnimatedPose final : public Component {
 public:
  static void Describe(Schema<AnimatedPose>& schema);

  int PoseIndex() const { return poseIdx; }

 private:
  void OnEnabled() override;
  void Update() override;

  std::vector<Ref<SceneObject>> poses;
  float animationSpeed = 0.1f;  // seconds a pose
  int poseIdx = 0;
  float poseTime = 0;
  bool enabledOnce = false;
};

/// Shows and hides an object at each tap on its trigger.
class ToggleSceneObjectInteractable final : public Component {
 public:
  friend void CheckWrennasCastle(SceneCheck& check);

  static void Describe(Schema<ToggleSceneObjectInteractable>& schema);

  void OnTap();
  bool IsActive() const { return isActive; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  Ref<SceneObject> togglingObject;
  bool isActive = false;
  Ref<TappableInteractable> trigger;
  bool listening = false;
};

}  // namespace Vantel::Playset::WrennasCastle
