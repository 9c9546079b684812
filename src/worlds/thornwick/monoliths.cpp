/*
 * Runs the stone game as a small state machine driven by taps, a countdown and a message from the
 * reward. The first tap moves it from Idle to SequenceRunning, and later taps collect distinct
 * element types and buy time. The fourth type moves it to SequenceActive and dispatches one event
 * on the forest's channel; the RewardFinished message then starts the fade back to Idle. A
 * countdown that runs out takes the same fade through Reset. Each stone also keeps its own tap
 * energy, which drives its sparkles independently of that state.
 */
#include "worlds/thornwick/monoliths.h"

#include <algorithm>

#include "core/messaging/messaging_manager.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::Thornwick {

using Quorrin::Messaging::MessagingManager;
using Quorrin::Messaging::EventSystem::SimpleEvent;

namespace {

const PropertyId kRimStrengthId = "_RimStrength", kRimColorId = "_RimColor", kDirectionalLightId = "_Direction";

}  // namespace

int ThornwickEvent::RewardFinished() {
  static const int id = MessagingManager::Hash("Thornwick_RewardFinished");
  return id;
}
int ThornwickEvent::TornadoEvent() {
  static const int id = MessagingManager::Hash("Thornwick_TornadoEvent");
  return id;
}
int ThornwickEvent::EarthEvent() {
  static const int id = MessagingManager::Hash("Thornwick_EarthEvent");
  return id;
}
int ThornwickEvent::WaterEvent() {
  static const int id = MessagingManager::Hash("Thornwick_WaterEvent");
  return id;
}
int ThornwickEvent::FireEvent() {
  static const int id = MessagingManager::Hash("Thornwick_FireEvent");
  return id;
}
int ThornwickEvent::BoatEvent() {
  static const int id = MessagingManager::Hash("Thornwick_BoatEvent");
  return id;
}

// Built once and returned by reference, so callers share one string instead of converting the
// string_view at each call.
const std::string& ThornwickChannel() {
  static const std::string name(ThornwickEvent::ChannelName);
  return name;
}

void MonolithSetting::Describe(Schema<MonolithSetting>& schema) {
  schema.Field("type", &MonolithSetting::type);
  schema.Field("rimColor", &MonolithSetting::rimColor);
  schema.Field("directionalLight", &MonolithSetting::directionalLight);
}

void MonolithDescriptor::Describe(Schema<MonolithDescriptor>& schema) {
  schema.Field("monolithSetting", &MonolithDescriptor::monolithSetting);
}

void ParticleEmissionSettings::Describe(Schema<ParticleEmissionSettings>& schema) {
  schema.Field("maxTapEmission", &ParticleEmissionSettings::maxTapEmission);
  schema.Field("tapEmission", &ParticleEmissionSettings::tapEmission);
  schema.Field("sparkleEmissionRateCutoff", &ParticleEmissionSettings::sparkleEmissionRateCutoff);
  schema.Field("sparkleEmissionRate", &ParticleEmissionSettings::sparkleEmissionRate);
}

void Monolith::Describe(Schema<Monolith>& schema) {
  schema.Field("sparklesParticles", &Monolith::sparklesParticles);
  schema.Field("MonolithRenderer", &Monolith::MonolithRenderer);
  schema.Field("MonolithDescriptor", &Monolith::MonolithDescriptor);
  schema.Field("particleEmissionSettings", &Monolith::particleEmissionSettings);
}

void Monolith::OnCreated() {
  TappableInteractable::OnCreated();
  audioSourceAsset = GetComponent<AudioSourceAsset>();
}

void Monolith::OnPressed(const RaycastHit& hit) {
  TappableInteractable::OnPressed(hit);
  // Not capped here; LateUpdate applies maxTapEmission before the value reaches the particles.
  currentEmission += particleEmissionSettings.tapEmission;
}

void Monolith::PlayAudio(bool shouldPlay) {
  if (shouldPlay && audioSourceAsset) audioSourceAsset->Play(sfxMonolith);
}

void Monolith::LateUpdate() {
  const ParticleEmissionSettings& tuning = particleEmissionSettings;
  // Loses a share of the energy proportional to the frame time, so it falls fast at first and
  // slows near zero. With energy 0.5, a 0.1 second frame leaves 0.45, which at the default
  // settings gives 40 * 0.45 / 1 = 18 particles a second.
  currentEmission = std::min(Lerp(currentEmission, 0.0f, Time::Delta()), tuning.maxTapEmission);
  const float rate =
      tuning.maxTapEmission > 0 ? tuning.sparkleEmissionRate * currentEmission / tuning.maxTapEmission : 0;
  // The cutoff is compared with the rate, not the energy. It ends the long tail of the decay: at
  // the defaults, energy below 0.025 gives a rate below 1 and so no sparkles.
  if (sparklesParticles) sparklesParticles->rate = rate < tuning.sparkleEmissionRateCutoff ? 0 : rate;
}

void MonolithsController::Describe(Schema<MonolithsController>& schema) {
  schema.Field("triggers", &MonolithsController::triggers);
  schema.Field("sequenceAddForgiveness", &MonolithsController::sequenceAddForgiveness);
  schema.Field("sequenceCountdown", &MonolithsController::sequenceCountdown);
  schema.Field("addRimEmission", &MonolithsController::addRimEmission);
}

void MonolithsController::OnAwake() { MessagingManager::Instance()->CreateChannel(ThornwickChannel()); }

void MonolithsController::OnStart() {
  // A second start would add every listener again. OnDestroyed reads the same flag to know whether
  // there is anything to undo.
  if (started) return;
  started = true;
  for (const Ref<Monolith>& stone : triggers) {
    stone->Tapped().AddListener({this, &MonolithsController::OnMonolithTapped});
    // The tap listener is already added at this point, so a stone without a renderer or descriptor
    // still takes part and only lacks its colours.
    if (!stone->MonolithRenderer || !stone->MonolithDescriptor) continue;
    PropertyBlock& block = stone->MonolithRenderer->Properties();
    block.SetColor(kRimColorId, stone->MonolithDescriptor->monolithSetting.rimColor);
    block.SetVector(kDirectionalLightId, stone->MonolithDescriptor->monolithSetting.directionalLight);
  }
  activeSequence.clear();
  ResetGameParameters();
  MessagingManager::Instance()->RegisterEvent(ThornwickChannel(), ThornwickEvent::RewardFinished(),
                                              {this, &MonolithsController::OnRewardFinished});
}

void MonolithsController::OnDestroyed() {
  StopAllTasks();
  if (!started) return;
  MessagingManager::Instance()->ClearChannel(ThornwickChannel());
  for (const Ref<Monolith>& stone : triggers)
    if (stone) stone->Tapped().RemoveListener({this, &MonolithsController::OnMonolithTapped});
}

// Stores the strength on the stone as well as in its material, because ResetRountine reads it back
// to fade from it.
void MonolithsController::SetRim(Monolith& stone, float strength) {
  stone.RimEmission = strength;
  if (stone.MonolithRenderer) stone.MonolithRenderer->OwnMaterial()->SetFloat(kRimStrengthId, strength);
}

void MonolithsController::OnMonolithTapped(Ref<SceneObject> obj) {
  const Ref<Monolith> stone = obj->GetComponent<Monolith>();
  if (!stone || state == State::SequenceActive || state == State::Reset) return;
  if (state == State::SequenceRunning) {
    // Any accepted tap extends the time, a repeated element included, and there is no upper limit.
    // With the defaults, a tap 2 seconds into the first 7 leaves 5 + 5 = 10 seconds.
    cSequenceCountdown += sequenceAddForgiveness;
  } else {
    state = State::SequenceRunning;
    cSequenceCountdown = sequenceCountdown;
  }
  const int type = static_cast<int>(stone->Type());
  // Must come before ValidateSequenceReward, which adds the type to the sequence; after it, the
  // type would be found each time and no stone would sound. A repeated element lights its rim
  // silently.
  stone->PlayAudio(std::ranges::find(activeSequence, type) == activeSequence.end());
  SetRim(*stone, addRimEmission);
  if (!ValidateSequenceReward(type)) return;

  const auto last = static_cast<MonolithType>(activeSequence.back());
  // Set before the dispatch, so listeners already find the countdown stopped and taps ignored.
  state = State::SequenceActive;
  int event = 0;
  switch (last) {
    case MonolithType::Air:
      event = ThornwickEvent::TornadoEvent();
      break;
    case MonolithType::Fire:
      event = ThornwickEvent::FireEvent();
      break;
    case MonolithType::Water:
      event = ThornwickEvent::WaterEvent();
      break;
    case MonolithType::Earth:
      event = ThornwickEvent::EarthEvent();
      break;
    case MonolithType::None:
      break;
  }
  MessagingManager::Instance()->DispatchEvent(ThornwickChannel(), event);
}

// True only for the tap that adds the fourth distinct type. With 1, 2, 3 collected, 4 returns
// true, while another 2 returns false and leaves the sequence as it was.
bool MonolithsController::ValidateSequenceReward(int monolithType) {
  if (std::ranges::find(activeSequence, monolithType) != activeSequence.end()) return false;
  activeSequence.push_back(monolithType);
  return activeSequence.size() == 4;
}

void MonolithsController::ResetGameParameters() {
  activeSequence.clear();
  state = State::Idle;
}

// The state stays SequenceActive during this fade, which blocks taps just as Reset does.
void MonolithsController::OnRewardFinished(SimpleEvent*) { StartTask(ResetRountine()); }

void MonolithsController::Update() {
  if (state != State::SequenceRunning) return;
  cSequenceCountdown -= Time::Delta();
  if (cSequenceCountdown <= 0) {
    // Changed before the task starts, so the next Update does not start a second fade and taps are
    // ignored until it ends.
    state = State::Reset;
    StartTask(ResetRountine());
  }
}

Task MonolithsController::ResetRountine() {
  // Each pass scales the already faded value by 1 - t, so the rim drops faster than a straight
  // line. With 0.25 second frames a rim of 2 goes 2, 1.5, 0.75, 0.1875.
  for (float t = 0; t < 1; t += Time::Delta()) {
    for (const Ref<Monolith>& stone : triggers)
      if (stone) SetRim(*stone, Lerp(stone->RimEmission, 0.0f, t));
    co_await NextFrame();
  }
  // The loop stops before t reaches 1, so the remainder is cleared here; only then does the game
  // accept taps again.
  for (const Ref<Monolith>& stone : triggers)
    if (stone) SetRim(*stone, 0);
  ResetGameParameters();
}

}  // namespace Vantel::Playset::Thornwick
