#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/audio/audio_source_asset.h"
#include "core/messaging/simple_broadcast.h"
#include "platform/graphics/renderer.h"
#include "platform/math/curve.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/contacts.h"
#include "platform/scene/data_asset.h"
#include "playset/interactables/interactable.h"
#include "playset/paths/way_path.h"

// The four rewards of the standing stones. Each waits on the forest's channel for its own event, plays its show and
// ends by announcing that it has finished.

namespace Vantel::Playset::Thornwick {

using ForestEvent = Quorrin::Messaging::EventSystem::SimpleEvent;

/// Moves the tornado along its path once for each start, and is back at the beginning at the end.
class TornadoPathFollower final : public Paths::PathFollowerController {
 public:
  static void Describe(Schema<TornadoPathFollower>& schema) {}

  void Initialize() { doFollowPath = false; }
  void DoPath(std::function<void()> callback);
  bool IsFollowing() const { return doFollowPath; }
  float Progress() const { return progress; }

  std::function<void()> onPathEndCallBack;
  using PathFollowerController::doFollowPath;

 private:
  void OnPathEnd() override;
};

/// Runs its path from the start at each `DoPath`; no code here calls it, a scene may.
class HorsePathFollower final : public Paths::PathFollowerController {
 public:
  static void Describe(Schema<HorsePathFollower>& schema) {}

  void Initialize() { doFollowPath = false; }
  void DoPath(std::function<void()> callback);

  std::function<void()> onPathEndCallBack;

 private:
  void OnPathEnd() override;
};

/// Carries the fire along its path; it keeps its progress at the end, so a looping path runs whole each time.
class FireStarter final : public Paths::PathFollowerController {
 public:
  static void Describe(Schema<FireStarter>& schema) {}

  void Initialize() { doFollowPath = false; }
  void DoPath(std::function<void()> callback);
  bool IsFollowing() const { return doFollowPath; }

  std::function<void()> onPathEndCallBack;
  using PathFollowerController::doFollowPath;

 private:
  void OnPathEnd() override;
};

struct MaterialBlockSettings {
  static void Describe(Schema<MaterialBlockSettings>& schema);

  Vec2 tilling{1};
  float noiseScrollSpeed = 0, noiseColorStrength = 0, wavePeriod = 0, waveAmount = 0, waveSpeed = 0;
  float fresnelBias = 0, fresnelScale = 0;
};

class MaterialBlockDescriptor final : public DataAsset {
 public:
  static void Describe(Schema<MaterialBlockDescriptor>& schema);

  MaterialBlockSettings materialBlockSettings;
};

/// Air: a twisting tornado that runs its path with debris behind it.
class TornadoController final : public Component, public IInteractable {
 public:
  static constexpr std::string_view sfxTornado = "sfxTornado";

  static void Describe(Schema<TornadoController>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnTornadoReward(ForestEvent* obj);
  void ResetTornado();

  bool IsTwisting() const { return isTwisting; }
  float EffectTime() const { return effectTime; }

 private:
  void Update() override;
  void LateUpdate() override;
  void OnDestroyed() override;

  std::vector<Ref<Renderer>> renderers;
  std::vector<Shared<MaterialBlockDescriptor>> materialBlockDescriptors;
  Ref<TornadoPathFollower> tornadoPathFollower;
  Ref<ParticleSystem> particles;
  Ref<AudioSourceAsset> audioSourceAsset;
  std::string sfxLoopId;
  bool isTwisting = false, listening = false;
  float effectTime = 0;
};

/// Earth: the stone breaks in four bursts of rock, and after a pause builds itself again from the bursts run backwards.
class DissolvingMonolith final : public Component {
 public:
  static constexpr std::array<std::string_view, 6> AudioIds{"stone_break_0",   "stone_break_1",   "stone_break_2",
                                                            "stone_rebuild_0", "stone_rebuild_1", "stone_rebuild_2"};
  static constexpr float pauseTime = 2;  // seconds between breaking and rebuilding

  static void Describe(Schema<DissolvingMonolith>& schema);

  void OnEarthReward(ForestEvent* obj);
  /// With `moveDown` the caller's position goes 2 lower first.
  void PlayExplosion(Vec3& rockPos, bool moveDown);
  Task RewindExplosion(std::function<void()> thenWhat);
  bool IsDissolving() const { return isDissolving; }

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  Task DoDissolve();
  void SetRange(float range);
  void NewSeed();

  Ref<ParticleSystem> rockExplosion;
  Ref<AudioSourceAsset> audioAsset;
  Ref<Renderer> monolithRenderer;
  bool isDissolving = false, listening = false;
  Vec3 originalRockPos;
  float chunkTime = 0.1f;
};

/// Water: a horse of water rises out of sparkles, holds a moment and splashes away.
class HorseController final : public Component, public IInteractable {
 public:
  static constexpr std::string_view SFX_Jump = "horse_jump", SFX_Splash = "horse_splash";
  static constexpr float pause = 2;  // seconds of hold after the reveal

  static void Describe(Schema<HorseController>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnWaterReward(ForestEvent* obj);
  void AnimateHorse();
  void ResetHorse();
  bool IsAnimating() const { return isAnimating; }
  float ShaderTime() const { return time; }
  const Ref<SceneObject>& Container() const { return horseContainer; }

 private:
  void Update() override;
  void OnDestroyed() override;
  Task HorseRoutine();
  Task ResetHorseRoutine();

  Ref<Renderer> horseRenderer;
  Shared<Material> horseMaterial;
  Ref<ParticleSystem> horseParticles, sparkleParticles;
  Curve revealCurve;
  Ref<SceneObject> horseContainer;
  Ref<AudioSourceAsset> audioAsset;
  bool isAnimating = false, listening = false;
  float time = 0;
};

/// Fire: flames run along the fire starter's path and set fire to the trees they pass.
class FireController final : public Component, public IInteractable {
 public:
  static constexpr std::string_view SFX_FireStart = "fire_start";

  static void Describe(Schema<FireController>& schema);

  void OnAwake() override;
  void OnStart() override;
  void OnFireReward(ForestEvent* evt);

 private:
  void OnDestroyed() override;

  Ref<FireStarter> fireStarter;
  Ref<AudioSourceAsset> audioAsset;
  Ref<ParticleSystem> particles;
  bool listening = false;
};

/// A tree that flares up when the fire starter passes through its trigger, and burns out.
class BurningTree final : public Component, public ITriggerListener {
 public:
  static constexpr std::string_view SFX_Fire = "fire";
  static constexpr std::string_view FireStarterName = "FireStarter";

  static void Describe(Schema<BurningTree>& schema);

 private:
  void OnCreated() override;
  void OnDestroyed() override { StopAllTasks(); }
  void OnTriggerEnter(const Ref<Collider>& other) override;
  Task FlashColor();

  float appearTime = 0.5f, disappearTime = 2;  // seconds
  Ref<AudioSourceAsset> audioAsset;
  Ref<Renderer> treeRenderer;
};

}  // namespace Vantel::Playset::Thornwick
