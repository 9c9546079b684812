#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/audio/audio_source_asset.h"
#include "platform/math/curve.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/contacts.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"
#include "worlds/thornwick/rewards.h"

inline namespace Engine {
class Animator;
}

// The ice boat that takes stickers down the waterfall, the giant who answers it, and the trees that shake.

namespace Vantel::Playset::Thornwick {

/// A boat with sticker seats. A sticker put in sends it along its line of waypoints, dropping down falls with a splash,
/// then along its return line and home, bobbing on the water all the while.
class IceBoat final : public Component, public IInteractable {
 public:
  static constexpr std::string_view SFXSplash = "boat_splash";
  static constexpr float kDropHeight = 3;  // a leg falling more than this is a drop

  struct TargetRotationAndDuration {
    static TargetRotationAndDuration FromStartAndEnpoint(const Vec3& startPoint, const Vec3& endPoint, float timeScale);
    Quat EndRotation;
    float Duration = 0;
  };

  static void Describe(Schema<IceBoat>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnStickerPlaced(Ref<StickerController> sticker);
  Task MoveBoat(float duration, Vec3 startPoint, Vec3 endPoint, Quat startRotation, Quat endRotation);
  bool IsFollowingPath() const { return isFollowingPath; }
  float BoatYPosition() const { return boatYPosition; }

 private:
  void OnDestroyed() override;
  void LateUpdate() override;
  Task FollowPath();
  Task Leg(Vec3 end, bool mayDrop);

  std::vector<Ref<Transform>> WayPoints, ReturnWayPoints;
  Ref<Transform> boat;
  float boatTimeScale = 1;  // seconds a unit
  float bobDistance = 0.1f;
  float bobSpeed = 3;  // degrees of phase a frame
  std::vector<Ref<SlotInteractable>> slots;
  Ref<ParticleSystem> splashParticles;
  Ref<AudioSourceAsset> audioAsset;
  bool isFollowingPath = false, listening = false, awake = false;
  Vec3 initialPosition;
  Quat initialRotation{1, 0, 0, 0};
  float boatYPosition = 0;
  float bobAngle = 0;  // radians
};

/// A trigger volume on the boat's way that tells the forest when the boat passes.
class BoatTrigger final : public Component, public ITriggerListener {
 public:
  static constexpr std::string_view TriggerName = "BoatTrigger";

  static void Describe(Schema<BoatTrigger>& schema) {}

 private:
  void OnTriggerEnter(const Ref<Collider>& other) override;
};

/// A sleepy forest giant. A tap plays one of three animations at random, one of which throws a rock at the camera;
/// the passing boat makes him shuffle. Taps during an animation are passed on and start nothing.
class Giant final : public TappableInteractable {
 public:
  static constexpr std::string_view SFX_Fart = "fart", SFX_Yawn = "yawn", SFX_Vanish = "vanish",
                                    SFX_ThrowRock = "throw_rock", SFX_Crash = "rock_impact", SFX_Groan = "groan",
                                    SFX_Rumble = "rumble";
  // The animation controller's triggers.
  static constexpr std::string_view shuffle = "Shuffle", fart = "Fart", stretch = "Stretch", throwStone = "Throw";
  static constexpr std::array<std::string_view, 3> animations{fart, stretch, throwStone};
  static constexpr float resetTriggerTime = 1;  // seconds

  static void Describe(Schema<Giant>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnTapped() override;
  void OnBoatTrigger(ForestEvent* evt);
  void PlayAnimation(std::string_view id);

  // Called by the clips' events.
  void AnimationComplete() { isAnimating = false; }
  void PickUpRock();
  void ThrowRock();
  void PlayAudio(std::string id);

  bool IsAnimating() const { return isAnimating; }

 private:
  void OnDestroyed() override;
  Task ResetTrigger(std::string id);
  Task ThrowRockRoutine();

  Ref<Transform> rock, throwingHand;
  Curve rockHeight;  // over the throw, 0..1
  Ref<AudioSourceAsset> audioAsset;
  Ref<Animator> anim;
  bool isAnimating = false, listening = false;
};

/// A tree that shakes out leaves at a tap.
class TappableTree final : public TappableInteractable {
 public:
  static constexpr std::string_view TreeTap = "tap";

  static void Describe(Schema<TappableTree>& schema);
  void OnTapped() override;

 private:
  void OnCreated() override;

  Ref<ParticleSystem> leaves;
  Ref<AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::Thornwick
