#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/curve.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/paths/way_path.h"

inline namespace Engine {
struct SceneCheck;
class AudioSource;
class Cutout;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace Engine

// The castle's magic: the throne room's hellfire slot, and the two orbs that taps call up, on the stairs and by the
// sitting room's fireplace.

namespace Vantel::Playset::DelphyCastle {

/// A slot of fire. A sticker put in calls up a burst, a ghost and the fire, and the throne-room floor dissolves in a
/// circle around it; taken out, the circle closes, and a marker and the hint show the empty slot.
class HellFireInteractable final : public Component, public IInteractable {
 public:
  enum class HellFireState { None, Idle, Intro, Outro };

  static constexpr std::string_view ThroneRoomKey = "delphy_castle_1_throne_room";
  static constexpr float radiusAmount = 10;
  static constexpr std::string_view sfxHellFireSpawnKey = "sfx_hellfire_spawn";
  static constexpr std::string_view sfxHellFireMarkKey = "sfx_hellfire_mark";
  static constexpr std::string_view sfxHellFireLoopKey = "sfx_hellfire_loop";
  static constexpr float DissolveTime = 1.8f, GhostTime = 2.5f, ResetTime = 0.2f, ClosedInvRadius = 40;

  static void Describe(Schema<HellFireInteractable>& schema);

  void OnAwake() override {}
  void OnStart() override;
  HellFireState State() const { return hellFireState; }
  const Ref<Renderer>& ThroneRoom() const { return throneRoom; }

 private:
  void OnDisabled() override;
  void LateUpdate() override;
  void OnStickerPlaced(Ref<StickerController> sticker);
  void OnStickerLoaded(Ref<StickerController> sticker);
  void OnStickerRemoved();
  /// A sticker put back before the floor has closed opens it again, rather than leaving the fire on closed stone.
  void StartDissolve();
  void Unsubscribe();
  Task Dissolve();
  Task GroundReset();
  Task Ghost();

  Ref<SlotInteractable> slot;
  Ref<ParticleSystem> spawnEffect, hellFireEffect, spawnDissolveEffect, slotPlacementEffect;
  Curve ghostCurve = Curve::Linear(), radiusCurve = Curve::Linear();
  std::vector<Ref<Renderer>> ghostRenderer;
  Shared<Material> dissolveMaterial;
  Ref<AudioSourceAsset> audioSourceAsset;
  Ref<Renderer> throneRoom;
  Shared<Material> throneRoomDefaultMat;
  Ref<Transform> stickerTransform;
  std::string markLoopId, effectLoopId;
  HellFireState hellFireState = HellFireState::None;
  TaskHandle dissolveRoutine, groundResetRoutine;
  bool listening = false;
};

/// A glowing orb that fades its centre, its particles and its hum in and out.
class MagicOrb final : public Component {
 public:
  friend void CheckDelphyCastle(SceneCheck& check);

  enum class State { Idle, Starting, Active, Stopping };

  static constexpr std::string_view showAudioID = "show", hideAudioID = "hide";

  static void Describe(Schema<MagicOrb>& schema);

  void Init();
  /// Only while idle; otherwise it logs an error and does nothing.
  void Show();
  /// Only while active; otherwise it logs an error and does nothing.
  void Hide();
  bool IsIdle() const { return state == State::Idle; }
  State CurrentState() const { return state; }

 private:
  void OnDestroyed() override { StopAllTasks(); }
  void SetGlow(const Color& from, const Color& to, float progress, float alpha, float volume);
  Task FadeIn();
  Task FadeOut();

  float fadeInDuration = 1.5f, fadeOutDuration = 1.5f;  // seconds
  Ref<AudioSource> loopAudio;
  Ref<AudioSourceAsset> oneShotAudio;
  State state = State::Idle;
  Color particleSystemColor, centreTargetColor;
  Ref<Cutout> centreSprite;
  std::vector<Ref<ParticleSystem>> particleSystems;
  TaskHandle activeTask;
};

/// What both orb flights share: the taps that call them, the orb and its path among the children.
class OrbFlight : public Component, public IInteractable {
 public:
  void OnAwake() override;
  void OnStart() override;
  bool IsFlying() const { return animationTask.IsRunning(); }
  const Ref<MagicOrb>& Orb() const { return magicOrb; }

 protected:
  virtual void Gather() {}
  virtual void Prepare() {}
  virtual Task Flight() = 0;

  Tappables triggers;
  Ref<Paths::WayPath> wayPath;
  Ref<MagicOrb> magicOrb;
  Ref<Transform> magicOrbTransform;
  TaskHandle animationTask;

 private:
  void OnDestroyed() override;
  void OnTapped();

  bool awake = false;
};

/// An orb that glides along the stairs at a steady speed and lights the tagged walls and floor around it.
class StairsOrb final : public OrbFlight {
 public:
  friend void CheckDelphyCastle(SceneCheck& check);

  static void Describe(Schema<StairsOrb>& schema);

  /// How many frames a flight along the whole path takes.
  int FlightFrames() const;

  void LightRoom(const Vec3& position, float level);

 private:
  void Gather() override;
  void Prepare() override { LightRoom({}, 0); }
  Task Flight() override;

  std::string roomTag;
  std::vector<Ref<Renderer>> renderers;
  float orbSpeed = 0.01f;  // world units a frame
  Curve lightLevel = Curve::Constant(1);
  float lightIntensity = 0.25f;
};

/// The fireplace's back wall, which fades away from a point and back again.
class FireplaceBackWall final : public Component {
 public:
  static constexpr std::string_view audioShowID = "show", audioHideID = "hide";

  static void Describe(Schema<FireplaceBackWall>& schema);

  void PlayAnimation(float initialDelay, float fadeDuration, float wallInvisibleDuration);
  bool IsAnimating() const { return animationTask.IsRunning(); }

 private:
  void OnCreated() override;
  Task Animate(float initialDelay, float fadeDuration, float wallInvisibleDuration);

  Vec3 fadeOriginOffset;
  Shared<Material> baseMaterial, effectMaterial;
  Ref<Renderer> doorRenderer;
  Ref<AudioSourceAsset> audioSource;
  TaskHandle animationTask;
};

/// An orb that flies out of the fireplace while its back wall opens onto the night.
class SittingRoomMagicOrbEffect final : public OrbFlight {
 public:
  friend void CheckDelphyCastle(SceneCheck& check);

  static constexpr float WallFadeTime = 0.5f;

  static void Describe(Schema<SittingRoomMagicOrbEffect>& schema);

 private:
  void Gather() override;
  Task Flight() override;

  float doorEffectDelay = 0, doorInvisibleTime = 1, orbTravelTime = 3;  // seconds
  Ref<FireplaceBackWall> backWall;
};

}  // namespace Vantel::Playset::DelphyCastle
