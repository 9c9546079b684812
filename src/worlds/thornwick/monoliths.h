#pragma once

#include <string_view>
#include <vector>

#include "core/audio/audio_source_asset.h"
#include "core/messaging/simple_broadcast.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/data_asset.h"
#include "playset/interactables/tappable_interactable.h"

// The forest's four standing stones. Tapping all four elements before the countdown runs out sets off the reward of
// the element tapped last; the stones then fade and the game is ready again.

namespace Vantel::Playset::Thornwick {

enum class MonolithType { None = 0, Air = 1, Fire = 2, Water = 3, Earth = 4 };

/// The forest's channel and its events, which travel without an event object.
struct ThornwickEvent final : Quorrin::Messaging::EventSystem::SimpleEvent {
  static constexpr std::string_view ChannelName = "Thornwick";

  // Each the messaging service's hash of its name, worked out at the first use.
  static int RewardFinished();
  static int TornadoEvent();
  static int EarthEvent();
  static int WaterEvent();
  static int FireEvent();
  static int BoatEvent();
};

/// The channel's name as the messaging service takes it.
const std::string& ThornwickChannel();

struct MonolithSetting {
  static void Describe(Schema<MonolithSetting>& schema);

  MonolithType type = MonolithType::None;
  Color rimColor = kWhite;  // "_RimColor"
  Vec4 directionalLight;    // "_Direction"
};

class MonolithDescriptor final : public DataAsset {
 public:
  static void Describe(Schema<MonolithDescriptor>& schema);

  MonolithSetting monolithSetting;
};

struct ParticleEmissionSettings {
  static void Describe(Schema<ParticleEmissionSettings>& schema);

  float maxTapEmission = 1;             // cap of the tap energy
  float tapEmission = 0.5f;             // added at each press
  float sparkleEmissionRateCutoff = 1;  // below it, none
  float sparkleEmissionRate = 40;       // particles a second at full energy
};

/// A standing stone. Every press adds to its sparkles, also while the game ignores taps.
class Monolith final : public TappableInteractable {
 public:
  static constexpr std::string_view sfxMonolith = "sfx_monolith";

  static void Describe(Schema<Monolith>& schema);

  void OnPressed(const RaycastHit& hit) override;
  void PlayAudio(bool shouldPlay);

  float RimEmission = 0;
  float CurrentEmission() const { return currentEmission; }
  MonolithType Type() const {
    return MonolithDescriptor ? MonolithDescriptor->monolithSetting.type : MonolithType::None;
  }

  Ref<ParticleSystem> sparklesParticles;
  Ref<Renderer> MonolithRenderer;
  Shared<Thornwick::MonolithDescriptor> MonolithDescriptor;

 private:
  void OnCreated() override;
  void LateUpdate() override;

  Ref<AudioSourceAsset> audioSourceAsset;
  ParticleEmissionSettings particleEmissionSettings;
  float currentEmission = 0;
};

class MonolithsController final : public Component, public IInteractable {
 public:
  enum class State { Idle = 0, SequenceRunning = 1, SequenceActive = 2, Reset = 3 };

  static void Describe(Schema<MonolithsController>& schema);

  void OnAwake() override;
  void OnStart() override;

  void OnMonolithTapped(Ref<SceneObject> obj);
  bool ValidateSequenceReward(int monolithType);
  void ResetGameParameters();
  void OnRewardFinished(Quorrin::Messaging::EventSystem::SimpleEvent* obj);

  State CurrentState() const { return state; }
  float Countdown() const { return cSequenceCountdown; }
  const std::vector<int>& ActiveSequence() const { return activeSequence; }
  const std::vector<Ref<Monolith>>& Triggers() const { return triggers; }

 private:
  void Update() override;
  void OnDestroyed() override;
  Task ResetRountine();
  static void SetRim(Monolith& stone, float strength);

  std::vector<Ref<Monolith>> triggers;
  State state = State::Idle;
  float cSequenceCountdown = 0;
  float sequenceAddForgiveness = 5;  // seconds
  float sequenceCountdown = 7;       // seconds
  float addRimEmission = 2;
  std::vector<int> activeSequence;
  bool started = false;
};

}  // namespace Vantel::Playset::Thornwick
