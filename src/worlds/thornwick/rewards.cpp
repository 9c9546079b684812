/*
 * Plays the rewards that the stones set off: a tornado, stones that burst and rebuild, a horse and
 * a travelling flame. Each controller registers for its event on the forest's channel, shows its
 * effect through tasks, path followers or per-frame updates, puts the scene back and announces
 * RewardFinished. That announcement is what lets the stones fade and accept taps again, so each
 * reward has to reach it. Burning trees stand outside the channel and light up when the flame's
 * collider touches them.
 */
#include "worlds/thornwick/rewards.h"

#include "core/messaging/messaging_manager.h"
#include "core/utils/utils.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "worlds/thornwick/monoliths.h"

namespace Vantel::Playset::Thornwick {

using Quorrin::Messaging::MessagingManager;
using Utils::DoActionForDuration;

namespace {

const PropertyId kNoiseScrollSpeedId = "_NoiseScrollSpeed", kNoiseStrengthId = "_NoiseColorStrength",
                 kWavePeriodId = "_WavePeriod", kWaveAmountId = "_WaveAmount", kWaveSpeedId = "_WaveSpeed",
                 kFresnelBiasId = "_FresnelBias", kFresnelScaleId = "_FresnelScale", kMainTexStId = "_MainTex_ST",
                 kInputTimeId = "_InputTime";
const PropertyId kRangeId = "_Range", kDeltaTimeId = "_DeltaTime";
const PropertyId kFireAmountId = "_FireAmount", kFireAlphaId = "_FireAlpha";

void Listen(int event, const Quorrin::Messaging::EventListener& listener) {
  MessagingManager::Instance()->RegisterEvent(ThornwickChannel(), event, listener);
}

// Callers pass the same event and the same object and method pair that they gave to Listen.
void Unlisten(int event, const Quorrin::Messaging::EventListener& listener) {
  MessagingManager::Instance()->UnregisterEvent(ThornwickChannel(), event, listener);
}

// MonolithsController answers this by starting its fade to Idle. If a reward ended without it, the
// game would stay in SequenceActive and ignore further taps.
void AnnounceRewardFinished() {
  MessagingManager::Instance()->DispatchEvent(ThornwickChannel(), ThornwickEvent::RewardFinished());
}

}  // namespace

// Does not set progress, because OnPathEnd rewinds it after each run.
void TornadoPathFollower::DoPath(std::function<void()> callback) {
  onPathEndCallBack = std::move(callback);
  doFollowPath = true;
}

void TornadoPathFollower::OnPathEnd() {
  // Flag and progress are cleared before the callback, so the callback may start the path again
  // without its new state being overwritten.
  doFollowPath = false;
  progress = 0;
  if (onPathEndCallBack) onPathEndCallBack();
}

void HorsePathFollower::DoPath(std::function<void()> callback) {
  onPathEndCallBack = std::move(callback);
  // The horse rewinds at the start of a run rather than at its end, so progress keeps its last
  // value between runs.
  progress = 0;
  doFollowPath = true;
}

void HorsePathFollower::OnPathEnd() {
  doFollowPath = false;
  if (onPathEndCallBack) onPathEndCallBack();
}

void FireStarter::DoPath(std::function<void()> callback) {
  onPathEndCallBack = std::move(callback);
  doFollowPath = true;
}

void FireStarter::OnPathEnd() {
  // Lowered before the callback, which may therefore raise it again for another run.
  doFollowPath = false;
  if (onPathEndCallBack) onPathEndCallBack();
}

void MaterialBlockSettings::Describe(Schema<MaterialBlockSettings>& schema) {
  schema.Field("tilling", &MaterialBlockSettings::tilling);
  schema.Field("noiseScrollSpeed", &MaterialBlockSettings::noiseScrollSpeed);
  schema.Field("noiseColorStrength", &MaterialBlockSettings::noiseColorStrength);
  schema.Field("wavePeriod", &MaterialBlockSettings::wavePeriod);
  schema.Field("waveAmount", &MaterialBlockSettings::waveAmount);
  schema.Field("waveSpeed", &MaterialBlockSettings::waveSpeed);
  schema.Field("fresnelBias", &MaterialBlockSettings::fresnelBias);
  schema.Field("fresnelScale", &MaterialBlockSettings::fresnelScale);
}

void MaterialBlockDescriptor::Describe(Schema<MaterialBlockDescriptor>& schema) {
  schema.Field("materialBlockSettings", &MaterialBlockDescriptor::materialBlockSettings);
}

void TornadoController::Describe(Schema<TornadoController>& schema) {
  schema.Field("renderers", &TornadoController::renderers);
  schema.Field("materialBlockDescriptors", &TornadoController::materialBlockDescriptors);
  schema.Field("tornadoPathFollower", &TornadoController::tornadoPathFollower);
  schema.Field("particles", &TornadoController::particles);
}

void TornadoController::OnAwake() {
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  tornadoPathFollower->Initialize();
}

void TornadoController::OnStart() {
  // Keeps a repeated start from registering the handler twice, and tells OnDestroyed whether there
  // is a registration to remove.
  if (listening) return;
  listening = true;
  Listen(ThornwickEvent::TornadoEvent(), {this, &TornadoController::OnTornadoReward});
  for (size_t i = 0; i < renderers.size(); ++i) {
    PropertyBlock& block = renderers[i]->Properties();
    // Descriptors match renderers by index. With three renderers and two descriptors the third
    // gets no overrides, yet it is still hidden below like the others.
    if (i < materialBlockDescriptors.size() && materialBlockDescriptors[i]) {
      const MaterialBlockSettings& settings = materialBlockDescriptors[i]->materialBlockSettings;
      block.SetFloat(kNoiseScrollSpeedId, settings.noiseScrollSpeed);
      block.SetFloat(kNoiseStrengthId, settings.noiseColorStrength);
      block.SetFloat(kWavePeriodId, settings.wavePeriod);
      block.SetFloat(kWaveAmountId, settings.waveAmount);
      block.SetFloat(kWaveSpeedId, settings.waveSpeed);
      block.SetFloat(kFresnelBiasId, settings.fresnelBias);
      block.SetFloat(kFresnelScaleId, settings.fresnelScale);
      block.SetVector(kMainTexStId, Vec4(settings.tilling.x, settings.tilling.y, 0, 0));
    }
    renderers[i]->Object()->SetActive(false);
  }
}

void TornadoController::OnDestroyed() {
  if (listening) Unlisten(ThornwickEvent::TornadoEvent(), {this, &TornadoController::OnTornadoReward});
}

// Ignored while a tornado is under way, so the loop sound and the path are not started twice.
void TornadoController::OnTornadoReward(ForestEvent*) {
  if (isTwisting) return;
  // A random starting point for the shader's clock, so successive tornadoes do not begin in the
  // same phase.
  effectTime = Random().Range(0.0f, 100.0f);
  isTwisting = true;
  if (audioSourceAsset) sfxLoopId = audioSourceAsset->Play(sfxTornado);
  for (const Ref<Renderer>& layer : renderers) layer->Object()->SetActive(true);
  if (particles) {
    // Moved before Play, so the first particles appear at the tornado and not where the last run
    // left the system. LateUpdate keeps them together from then on.
    particles->GetTransform()->SetPosition(GetTransform()->Position());
    particles->Play();
  }
  // isTwisting falls only after ResetTornado has announced the end, so a tornado event sent during
  // that announcement is ignored.
  tornadoPathFollower->onPathEndCallBack = [this] {
    ResetTornado();
    isTwisting = false;
  };
  tornadoPathFollower->doFollowPath = true;
}

// Clears the effect first and announces last, so listeners find the tornado already hidden. Zero
// position and identity rotation are local, which brings the object back to its parent's origin.
void TornadoController::ResetTornado() {
  if (audioSourceAsset) audioSourceAsset->Stop(sfxLoopId);
  if (particles) particles->Stop(WithChildren::Yes);
  for (const Ref<Renderer>& layer : renderers) layer->Object()->SetActive(false);
  GetTransform()->SetLocalPosition({});
  GetTransform()->SetLocalRotation(Quat(1, 0, 0, 0));
  AnnounceRewardFinished();
}

void TornadoController::Update() {
  if (!isTwisting) return;
  for (const Ref<Renderer>& layer : renderers) {
    layer->Properties().SetFloat(kInputTimeId, effectTime);
    effectTime += Time::Delta();
  }
}

void TornadoController::LateUpdate() {
  if (isTwisting && particles) particles->GetTransform()->SetPosition(GetTransform()->Position());
}

void DissolvingMonolith::Describe(Schema<DissolvingMonolith>& schema) {
  schema.Field("rockExplosion", &DissolvingMonolith::rockExplosion);
}

void DissolvingMonolith::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  if (const auto stone = GetComponent<Monolith>()) monolithRenderer = stone->MonolithRenderer;
  originalRockPos = rockExplosion->GetTransform()->LocalPosition();
  // Slightly longer than one burst, so a burst has run its length before the next one stops and
  // moves the same particle system. A duration of 1 second gives a wait of 1.1.
  chunkTime = rockExplosion->duration + 0.1f;
}

void DissolvingMonolith::Start() {
  listening = true;
  Listen(ThornwickEvent::EarthEvent(), {this, &DissolvingMonolith::OnEarthReward});
}

void DissolvingMonolith::OnDestroyed() {
  // Ends a dissolve in progress, whose steps use this component's members.
  StopAllTasks();
  if (listening) Unlisten(ThornwickEvent::EarthEvent(), {this, &DissolvingMonolith::OnEarthReward});
}

void DissolvingMonolith::OnEarthReward(ForestEvent*) {
  if (!isDissolving) StartTask(DoDissolve());
}

// Changes the scatter for each burst and each rewind. A rewind therefore shows a new scatter
// played backwards, not the exact one seen before.
void DissolvingMonolith::NewSeed() { rockExplosion->seed = static_cast<int>(Random().Bits()); }

// rockPos is taken by reference so the drops add up across calls. From a height of 5, the four
// bursts of DoDissolve go off at 5, 3, 1 and -1.
void DissolvingMonolith::PlayExplosion(Vec3& rockPos, bool moveDown) {
  if (moveDown) rockPos.y -= 2;
  rockExplosion->Stop();
  NewSeed();
  rockExplosion->GetTransform()->SetLocalPosition(rockPos);
  rockExplosion->Play();
}

Task DissolvingMonolith::RewindExplosion(std::function<void()> thenWhat) {
  const float duration = rockExplosion->duration;
  NewSeed();
  // Progress runs the simulated time backwards: with a duration of 2, progress 0 shows second 2,
  // 0.25 shows 1.5 and 1 shows 0, where the burst begins.
  const auto rewind = [this, duration](float progress) { rockExplosion->Simulate(duration - duration * progress); };
  co_await DoActionForDuration(duration, rewind);
  if (thenWhat) thenWhat();
}

// Writes to the material of the same renderer whose rim strength MonolithsController sets; the two
// use different properties. DoDissolve raises this one from 0.25 to 1 and the rebuild lowers it to
// 0.
void DissolvingMonolith::SetRange(float range) {
  if (monolithRenderer) monolithRenderer->OwnMaterial()->SetFloat(kRangeId, range);
}

// Four bursts, a pause, then four rewinds. The three drops of 2 on the way down are matched by
// three rises of 2 on the way up, so the particle system ends where it started; changing the
// number of steps on one side needs the same change on the other.
Task DissolvingMonolith::DoDissolve() {
  const auto play = [this](size_t sound) {
    if (audioAsset) audioAsset->Play(AudioIds[sound]);
  };
  isDissolving = true;
  rockExplosion->GetTransform()->SetLocalPosition(originalRockPos);
  Vec3 rockPos = originalRockPos;
  SetRange(0.25f);
  play(0);
  PlayExplosion(rockPos, false);
  co_await Seconds(chunkTime);
  SetRange(0.5f);
  play(1);
  PlayExplosion(rockPos, true);
  co_await Seconds(chunkTime);
  SetRange(0.75f);
  play(0);
  PlayExplosion(rockPos, true);
  co_await Seconds(chunkTime);
  SetRange(1);
  play(2);
  PlayExplosion(rockPos, true);
  co_await Seconds(pauseTime);

  // Each burst runs backwards where it went off, from the lowest up, and the stone comes back a quarter at a time.
  constexpr std::array kRebuild{std::pair{3, 0.75f}, std::pair{4, 0.5f}, std::pair{3, 0.25f}, std::pair{5, 0.0f}};
  for (size_t step = 0; step < kRebuild.size(); ++step) {
    // The first rewind happens where the last burst went off, so the position only rises from the
    // second step on.
    if (step > 0) {
      rockPos.y += 2;
      rockExplosion->GetTransform()->SetLocalPosition(rockPos);
    }
    play(kRebuild[step].first);
    co_await RewindExplosion({});
    // Set after the rewind has finished, so each part of the stone returns once its fragments have
    // gathered.
    SetRange(kRebuild[step].second);
  }
  AnnounceRewardFinished();
  isDissolving = false;
}

void HorseController::Describe(Schema<HorseController>& schema) {
  schema.Field("horseRenderer", &HorseController::horseRenderer);
  schema.Field("horseParticles", &HorseController::horseParticles);
  schema.Field("sparkleParticles", &HorseController::sparkleParticles);
  schema.Field("revealCurve", &HorseController::revealCurve);
  schema.Field("horseContainer", &HorseController::horseContainer);
}

void HorseController::OnAwake() {
  audioAsset = GetComponent<AudioSourceAsset>();
  if (!horseMaterial) horseMaterial = horseRenderer->OwnMaterial();
}

void HorseController::OnStart() {
  // Stands before the guard, so the horse is hidden at every start, also a repeated one.
  horseContainer->SetActive(false);
  if (listening) return;
  listening = true;
  Listen(ThornwickEvent::WaterEvent(), {this, &HorseController::OnWaterReward});
}

void HorseController::OnDestroyed() {
  StopAllTasks();
  if (listening) Unlisten(ThornwickEvent::WaterEvent(), {this, &HorseController::OnWaterReward});
}

void HorseController::OnWaterReward(ForestEvent*) {
  if (!isAnimating) AnimateHorse();
}

void HorseController::AnimateHorse() {
  if (audioAsset) audioAsset->Play(SFX_Jump);
  // Reset before HorseRoutine raises isAnimating, so the first value Update writes for this run is
  // 0.
  time = 0;
  horseContainer->SetActive(true);
  StartTask(HorseRoutine());
}

void HorseController::Update() {
  if (!isAnimating) return;
  // Despite the property's name, this is the time since the horse appeared, not the length of a
  // frame.
  horseMaterial->SetFloat(kDeltaTimeId, time);
  time += Time::Delta();
}

Task HorseController::HorseRoutine() {
  isAnimating = true;
  sparkleParticles->Play();
  const auto reveal = [this](float progress) {
    // The curve is clamped before it is stretched to the range 0 to 2, so an overshooting curve
    // cannot leave that range: 0.5 gives 1, and 1.2 gives 2.
    horseMaterial->SetFloat(kRangeId, Lerp(0.0f, 2.0f, Clamp01(revealCurve.Evaluate(progress))));
  };
  co_await DoActionForDuration(3, reveal);
  sparkleParticles->Stop(WithChildren::No);
  co_await Seconds(pause);
  ResetHorse();
  isAnimating = false;
}

void HorseController::ResetHorse() {
  // Started as a task of its own, so the announcement does not wait for the splash to finish.
  StartTask(ResetHorseRoutine());
  AnnounceRewardFinished();
}

Task HorseController::ResetHorseRoutine() {
  horseParticles->Play();
  if (audioAsset) audioAsset->Play(SFX_Splash);
  // The horse stays visible for the first moment of the splash and is hidden after it.
  co_await Seconds(0.1);
  horseContainer->SetActive(false);
}

void FireController::Describe(Schema<FireController>& schema) {
  schema.Field("fireStarter", &FireController::fireStarter);
}

void FireController::OnAwake() {
  audioAsset = GetComponent<AudioSourceAsset>();
  fireStarter->Initialize();
  particles = fireStarter->Object()->GetComponentInChildren<ParticleSystem>();
  // Keeps the flame out until OnFireReward plays it.
  if (particles) particles->Stop();
}

void FireController::OnStart() {
  if (listening) return;
  listening = true;
  Listen(ThornwickEvent::FireEvent(), {this, &FireController::OnFireReward});
}

void FireController::OnDestroyed() {
  if (listening) Unlisten(ThornwickEvent::FireEvent(), {this, &FireController::OnFireReward});
}

// Has no busy flag of its own: the stones ignore taps from the moment they dispatch the event
// until the announced end has faded them.
void FireController::OnFireReward(ForestEvent*) {
  if (particles) particles->Play();
  if (audioAsset) audioAsset->Play(SFX_FireStart);
  // Set before the flag is raised, so the path cannot end without its callback in place.
  fireStarter->onPathEndCallBack = [this] {
    if (particles) particles->Stop();
    AnnounceRewardFinished();
  };
  fireStarter->doFollowPath = true;
}

void BurningTree::Describe(Schema<BurningTree>& schema) {
  schema.Field("appearTime", &BurningTree::appearTime);
  schema.Field("disappearTime", &BurningTree::disappearTime);
}

void BurningTree::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  treeRenderer = GetComponent<Renderer>();
  // Cold flames draw nothing, so the tree does not pay for them until it burns.
  if (treeRenderer) treeRenderer->SetEnabled(false);
}

void BurningTree::OnTriggerEnter(const Ref<Collider>& other) {
  // The flame is recognised by its object's name alone, so renaming that object would leave the
  // trees cold.
  if (!other || other->Object()->Name() != FireStarterName) return;
  // A tree touched again while burning starts over. Without this, two FlashColor tasks would write
  // the same material, and the older one would switch the renderer off early.
  StopAllTasks();
  if (audioAsset) audioAsset->Play(SFX_Fire);
  StartTask(FlashColor());
}

Task BurningTree::FlashColor() {
  const Shared<Material> material = treeRenderer->OwnMaterial();
  treeRenderer->SetEnabled(true);
  // Both values are set before the first wait, because an earlier run leaves the amount at 1 and
  // the alpha at 0, and the new flame would otherwise stay invisible.
  material->SetFloat(kFireAmountId, 0);
  material->SetFloat(kFireAlphaId, 1);
  // Eases in and out: a quarter of the way gives about 0.16 and halfway gives 0.5. The fade-out
  // below is linear.
  const auto appear = [&material](float progress) { material->SetFloat(kFireAmountId, SmoothStep(0, 1, progress)); };
  co_await DoActionForDuration(appearTime, appear);
  const auto disappear = [&material](float progress) { material->SetFloat(kFireAlphaId, 1 - progress); };
  co_await DoActionForDuration(disappearTime, disappear);
  treeRenderer->SetEnabled(false);
}

}  // namespace Vantel::Playset::Thornwick
