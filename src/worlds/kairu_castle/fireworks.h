#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/geometry.h"
#include "platform/particles/particle_system.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/paths/way_path.h"
#include "worlds/kit/path_following_particle.h"

inline namespace Engine {
class Camera;
}

// The courtyard's dragon rocket, and the fireworks over the castle.

namespace Vantel::Playset {
class CameraController;
}

namespace Vantel::Playset::KairuCastle {

using PathFollowingParticles = NivraIcePalace::PathFollowingParticle;

/// Carries the dragon's head along its launch path, trailing stars, and puts it back in its place afterwards.
class FireworkHeadPathFollower final : public Paths::PathFollowerController {
 public:
  static void Describe(Schema<FireworkHeadPathFollower>& schema);

  /// One run along the path in `time` seconds, from its start.
  void Play(float time);
  /// Back where the file placed it, without stars.
  void ResetProperties();
  bool IsFollowing() const { return doFollowPath; }

 private:
  void Start() override;
  void OnPathEnd() override;

  Ref<ParticleSystem> starParticles;
  Vec3 originalPosition;
  Quat originalRotation;
};

/// The dragon rocket. A tap lights its fuse while the body squashes; it snaps back, smokes, and the head shoots up its
/// path, flies at the viewer and bursts into a firework that fills the screen. Taps are ignored until the head is
/// back in its place.
class FireworkInteractable final : public TappableInteractable {
 public:
  static constexpr std::string_view SparkAudioID = "firework_spark";
  /// The bang of the big firework.
  static constexpr std::string_view BurstAudioID = "firework_burst";
  static constexpr float SnapTime = 0.025f;      // seconds, to spring back, and as long again before the launch
  static constexpr float MarkDistance = 1;       // units from the mark at which the head bursts
  static constexpr float FlightSpeed = 5;        // share of the way to the mark a second
  static inline const Vec3 HeadTilt{-15, 0, 0};  // added to the head's look at the camera

  static void Describe(Schema<FireworkInteractable>& schema);

  void OnTapped() override;
  bool IsPlaying() const { return isPlaying; }
  /// Plays one of the rocket's own sounds `delay` seconds from now.
  Task PlayAudioAfterDelay(float delay, std::string audioId);

 private:
  void Start() override;
  void OnDestroyed() override;
  Task PlayEffect();
  void SetHeadVisible(bool visible);

  Ref<FireworkHeadPathFollower> headPathFollower;
  Ref<PathFollowingParticles> pathFollowingParticle;  // the fuse's spark; may be missing
  Ref<ParticleSystem> headExplosionParticle, fireworksParticle;
  std::vector<Ref<ParticleSystem>> smokeParticles;
  float sparkTime = 0.7f, headTravelTime = 0.35f;  // seconds
  Vec3 squashAmount;                               // x widens, y flattens the depth, z stretches the height
  Ref<Transform> dragonFireworkBase, dragonFireworkHead, cameraPivotForParticle;
  Vec3 cameraPivotOffset;
  bool isPlaying = false;
  Ref<AudioSourceAsset> audioSourceAsset;
  Ref<SceneObject> headParent;
};

/// Fireworks over the castle, which go off in volleys by themselves while their patch of sky is in view and the camera
/// is zoomed out beyond `minFovThreshold`. The patch is the box collider on its own object, on a layer that no finger
/// takes.
class ExteriorFireworks final : public Component {
 public:
  static constexpr std::string_view missileExplosionKey = "sfx_firework_background";
  static constexpr float MaxMissileDelay = 1.25f;  // seconds
  static constexpr float BangDelay = 1.25f;        // after a missile's start, when it bursts
  static constexpr float VolleyLength = 5;         // seconds

  static void Describe(Schema<ExteriorFireworks>& schema);

  bool IsPlaying() const { return isPlaying; }
  /// Whether a volley may start now.
  bool SkyInView() const;

 private:
  void OnCreated() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroyed() override { StopAllTasks(); }
  Task PlayFireworks();
  Task PlayAudioAfterDelay(float delay, std::string audioId);

  float minWaitFireworks = 0.15f, maxWaitFireworks = 0.25f;  // seconds
  float minFovThreshold = 25;                                // degrees
  std::vector<Ref<ParticleSystem>> missiles;
  Bounds thisBounds;
  Ref<CameraController> cameraController;
  Ref<Camera> cameraRef;
  bool isPlaying = false;
  Ref<AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::KairuCastle
