/*
 * Runs rounds in which one wanted fruit has to be found among others. The controller deals fruits
 * to shuffled slots and has them grow; a tap on a fruit's touch area reaches both the fruit, for
 * its sound, and the controller, which sends it flying or bursts it. The flight only moves the
 * touch area: the controller's Update notices the arrival and ends it, and the fruit's event then
 * starts the clearing task, which deals the next round. FruitState, shared by both classes,
 * decides whether a fruit may fly, arrive or burst.
 */
#include "worlds/sunmarrow/fruit_game.h"

#include <algorithm>

#include "core/utils/core_extensions.h"
#include "core/utils/easing.h"
#include "platform/base/time.h"
#include "platform/graphics/cutout.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::Sunmarrow {
namespace {

const PropertyId kColorId = "_Color";
const PropertyId kMainTexId = "_MainTex";
constexpr float kGrowSeconds = 0.5f;
constexpr float kShellReach = 1;  // how near the shell a flying fruit arrives
// Scales the curve's value, which is added at each step of the flight. The last step leaves the
// fruit on the shell plus one such hop, so a curve value of 1 ends 0.1 above it, well within
// kShellReach.
constexpr float kHopHeight = 0.1f;
constexpr int kBurstParticles = 10;

void SetStartColor(const Ref<ParticleSystem>& particles, const Color& color) {
  if (particles) particles->startColor = StartColor(color);
}

}  // namespace

void FruitSetting::Describe(Schema<FruitSetting>& schema) {
  schema.Field("fruitType", &FruitSetting::fruitType);
  schema.Field("fruitMesh", &FruitSetting::fruitMesh);
  schema.Field("fruitMaterial", &FruitSetting::fruitMaterial);
  schema.Field("waterColor", &FruitSetting::waterColor);
  schema.Field("fruitIndicator", &FruitSetting::fruitIndicator);
}

void HiddenFruit::Describe(Schema<HiddenFruit>& schema) {
  schema.Field("explosionSystem", &HiddenFruit::explosionSystem);
  schema.Field("crackedFruit", &HiddenFruit::crackedFruit);
  schema.Field("fruitYAnimation", &HiddenFruit::fruitYAnimation);
  schema.Field("fruitRenderer", &HiddenFruit::fruitRenderer);
}

void HiddenFruit::OnCreated() {
  touchArea = Object()->GetComponentInChildren<TappableInteractable>(Inactive::Include);
  if (touchArea) touchArea->Tapped().AddListener({this, &HiddenFruit::OnFruitTapped});
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  if (explosionSystem)
    explosions = explosionSystem->Object()->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void HiddenFruit::OnDestroyed() {
  if (touchArea) touchArea->Tapped().RemoveListener({this, &HiddenFruit::OnFruitTapped});
}

void HiddenFruit::OnFruitTapped(Ref<SceneObject> object) {
  if (audioSourceAsset) audioSourceAsset->Play(tapSfxID);
}

void HiddenFruit::SetFruitSettings(const FruitSetting& value) {
  setting = value;
  // A setting without a sprite or material leaves the renderer with what it has at that point.
  if (fruitRenderer) {
    if (setting.fruitMesh) fruitRenderer->sprite = setting.fruitMesh;
    if (setting.fruitMaterial) fruitRenderer->SetMaterial(setting.fruitMaterial);
  }
  SetStartColor(crackedFruit, setting.waterColor);
}

void HiddenFruit::SpawnFruit() { StartTask(GrowIn()); }

Task HiddenFruit::GrowIn() {
  co_await EndOfFrame();
  if (!touchArea) co_return;
  const Ref<Transform> touch = touchArea->GetTransform();
  for (float t = 0; t < kGrowSeconds;) {
    // Capped so that a long frame can't read the easing past its end: at 0.48 s, a frame of 0.05 s
    // gives 0.5, not 0.53.
    t = std::min(t + Time::Delta(), kGrowSeconds);
    touch->SetLocalScale(Vec3(Core::Tween::CubicOut(t, 0.0f, 1.0f, kGrowSeconds)));
    co_await NextFrame();
  }
  touch->SetLocalScale(Vec3(1));
  FruitState = State::Idle;
}

void HiddenFruit::MoveToShell() {
  // Keeps a second tap from starting another flight while the first is under way.
  if (FruitState != State::Idle) return;
  FruitState = State::Falling;
  moveFruitToShellCR = StartTask(Fly());
}

Task HiddenFruit::Fly() {
  const Ref<Transform> touch = touchArea->GetTransform();
  Vec3 p = touch->Position();
  for (float t = 0; t < 1;) {
    t += Time::Delta();
    // Blends from where the fruit is now, not from where it began, so the steps compound. With
    // frames of 0.25 s the weights are 0.06, 0.25, 0.56 and 1, leaving about 0.94, 0.70, 0.31 and
    // then none of the distance. The final weight of 1 also drops the hops gathered on the way.
    p = glm::mix(p, ShellPosition, std::min(t * t, 1.0f));
    p.y += fruitYAnimation.Evaluate(t) * kHopHeight;
    touch->SetPosition(p);
    co_await NextFrame();
  }
}

void HiddenFruit::ExplodeInPlace() {
  // ClearRound calls this on the whole deal and relies on this check to pass over the fruit in the
  // shell and those that have burst already.
  if (FruitState != State::Idle) return;
  FruitState = State::ExplodeInPlace;
  if (crackedFruit) crackedFruit->Play();
  if (audioSourceAsset) audioSourceAsset->Play(crackSfxID);
  if (touchArea) touchArea->Object()->SetActive(false);
}

void HiddenFruit::FruitReachedShell() {
  // Update calls this within reach of the shell, often before the flight has run out, so the task
  // has to be stopped or it would go on moving the touch area.
  moveFruitToShellCR.Stop();
  if (touchArea) touchArea->Object()->SetActive(false);
  if (audioSourceAsset) audioSourceAsset->Play(crackSfxID);
  fruitInShell.Trigger(Ref<HiddenFruit>(this));
}

void HiddenFruit::ResetFruit() {
  Object()->SetActive(false);
  if (!touchArea) return;
  const Ref<SceneObject> touch = touchArea->Object();
  if (const auto hint = touch->GetComponentInChildren<TappableInteractableHighlight>(Inactive::Include)) {
    hint->ResetTriggers();
  }
  const Ref<Transform> place = touch->GetTransform();
  // The flight moved the touch area and not the fruit's own transform, so clearing the local
  // position brings it back to the fruit, wherever that is dealt next.
  place->SetLocalPosition({});
  place->SetLocalRotation({});
  // GrowIn first waits for the end of the frame; a scale of zero keeps the fruit from showing at
  // full size until then.
  place->SetLocalScale(Vec3(0));
  touch->SetActive(true);
}

void HiddenFruit::PlayExplosionVFX() {
  // Without an explosionSystem the list is empty and nothing is emitted.
  for (const Ref<ParticleSystem>& particles : explosions) {
    if (particles) particles->Emit(kBurstParticles);
  }
}

void HiddenFruit::SetupWaterDrops() {
  for (const Ref<ParticleSystem>& particles : explosions) SetStartColor(particles, setting.waterColor);
}

void FruitGameController::Describe(Schema<FruitGameController>& schema) {
  schema.Field("fruitSettings", &FruitGameController::fruitSettings);
  schema.Field("slotPositions", &FruitGameController::slotPositions);
  schema.Field("turtleShell", &FruitGameController::turtleShell);
  schema.Field("turtleShellWaterRend", &FruitGameController::turtleShellWaterRend);
  schema.Field("waterStartColor", &FruitGameController::waterStartColor);
  schema.Field("waterDrops", &FruitGameController::waterDrops);
  schema.Field("boardSpriteRend", &FruitGameController::boardSpriteRend);
}

Shared<Texture> FruitGameController::BoardPicture() const {
  return boardSpriteMat ? boardSpriteMat->GetTexture(kMainTexId) : nullptr;
}

Color FruitGameController::WaterColor() const { return turtleShellMat ? turtleShellMat->GetColor(kColorId) : kWhite; }

Color FruitGameController::DropColor() const { return drops.empty() ? kWhite : drops.front()->startColor.First(); }

void FruitGameController::OnAwake() {
  fruits = Object()->GetComponentsInChildren<HiddenFruit>(Inactive::Include);
  drops = waterDrops ? waterDrops->Object()->GetComponentsInChildren<ParticleSystem>(Inactive::Include)
                     : std::vector<Ref<ParticleSystem>>{};
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  // Taken here because the first deal, in OnStart, already puts a picture on it.
  if (boardSpriteRend) boardSpriteMat = boardSpriteRend->OwnMaterial();
}

void FruitGameController::OnStart() {
  // A second start would add every listener again and deal over the running round.
  if (listening) return;
  listening = true;
  for (const Ref<HiddenFruit>& fruit : fruits) {
    if (fruit->Touch()) fruit->Touch()->Tapped().AddListener({this, &FruitGameController::OnFruitTapped});
    fruit->FruitInShell().AddListener({this, &FruitGameController::OnFruitInShell});
    // Read once: Fly heads for this point, while Update measures to the shell's current position.
    if (turtleShell) fruit->ShellPosition = turtleShell->Position();
    fruit->Object()->SetActive(false);
  }
  fruitsThisTurn.clear();
  CheckForNewRound();
  if (turtleShellWaterRend) {
    turtleShellMat = turtleShellWaterRend->OwnMaterial();
    turtleShellMat->SetColor(kColorId, waterStartColor);
  }
}

void FruitGameController::OnDestroyed() {
  for (const Ref<HiddenFruit>& fruit : fruits) {
    if (!fruit) continue;
    if (fruit->Touch()) fruit->Touch()->Tapped().RemoveListener({this, &FruitGameController::OnFruitTapped});
    fruit->FruitInShell().RemoveListener({this, &FruitGameController::OnFruitInShell});
  }
}

void FruitGameController::CheckForNewRound() {
  // Steps before dealing, so the first round uses entry 1, three fruits. Entry 0, two fruits,
  // comes up after entry 7, as (7 + 1) % 8 is 0.
  currentLevel = (currentLevel + 1) % static_cast<int>(fruitPerLevel.size());
  ShuffleFruitOutCome();
  for (const Ref<HiddenFruit>& fruit : fruitsThisTurn) fruit->SpawnFruit();
}

void FruitGameController::ShuffleFruitOutCome() {
  CoreExtensions::Shuffle(fruitWantedOutcome);
  currentFruitWanted = fruitWantedOutcome[0];
  CoreExtensions::Shuffle(slotPositions);
  // A copy, so that taking the wanted kind out below leaves fruitSettings whole for later rounds.
  std::vector<FruitSetting> pool = fruitSettings;
  // The settings must be listed in the order of FruitType from Yellow on: a wanted 2 picks entry
  // 1, and OnFruitTapped then expects that entry's fruitType to be Green, which is 2.
  const size_t wanted = static_cast<size_t>(currentFruitWanted - 1);
  if (wanted >= pool.size()) return;
  const FruitSetting wantedSetting = pool[wanted];
  fruitsThisTurn.clear();
  const int count =
      std::min({fruitPerLevel[currentLevel], static_cast<int>(fruits.size()), static_cast<int>(slotPositions.size())});
  for (int k = 0; k < count; ++k) {
    const Ref<HiddenFruit>& fruit = fruits[k];
    // Off and on again, so that OnEnabled puts the state back to Idle.
    fruit->Object()->SetActive(false);
    // The first fruit is the wanted one in every round; the shuffled slots are what hide it. Its
    // kind then leaves the pool, so the others are drawn from the rest and may repeat.
    if (k == 0) {
      fruit->SetFruitSettings(wantedSetting);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(wanted));
    } else {
      fruit->SetFruitSettings(pool[Random().Range(0, static_cast<int>(pool.size()))]);
    }
    fruit->Object()->SetActive(true);
    fruit->GetTransform()->SetPosition(slotPositions[k]);
    fruitsThisTurn.push_back(fruit);
  }
  for (const Ref<ParticleSystem>& particles : drops) SetStartColor(particles, wantedSetting.waterColor);
  if (boardSpriteMat && wantedSetting.fruitIndicator)
    boardSpriteMat->SetTexture(kMainTexId, wantedSetting.fruitIndicator);
}

void FruitGameController::OnFruitTapped(Ref<SceneObject> object) {
  const Ref<HiddenFruit> fruit = object->GetComponentInParent<HiddenFruit>();
  if (!fruit) return;
  if (static_cast<int>(fruit->Setting().fruitType) != currentFruitWanted) return fruit->ExplodeInPlace();
  if (audioSourceAsset) audioSourceAsset->Play(fruitToShellSfxID);
  fruit->MoveToShell();
}

void FruitGameController::Update() {
  if (!turtleShell) return;
  const Vec3 shell = turtleShell->Position();
  for (const Ref<HiddenFruit>& fruit : fruits) {
    // Only a flying fruit can arrive. OnFruitInShell moves the state on, so one arrival isn't
    // counted again in the next frame.
    if (fruit->FruitState != HiddenFruit::State::Falling || !fruit->Touch()) continue;
    if (glm::distance(fruit->Touch()->GetTransform()->Position(), shell) > kShellReach) continue;
    for (const Ref<ParticleSystem>& particles : drops) particles->Play();
    fruit->FruitReachedShell();
  }
}

void FruitGameController::OnFruitInShell(Ref<HiddenFruit> fruit) {
  fruit->FruitState = HiddenFruit::State::ReadyForRecover;
  clearing = StartTask(ClearRound(fruit));
}

Task FruitGameController::FadeWater(Color to) {
  // With no water material the fade ends at once and ClearRound goes straight on to its next wait.
  if (!turtleShellMat) co_return;
  const Color from = turtleShellMat->GetColor(kColorId);
  for (float w = 0; w < 1;) {
    w += Time::Delta();
    turtleShellMat->SetColor(kColorId, Lerp(from, to, w));
    co_await NextFrame();
  }
}

// Takes about 3.5 s up to the next deal: a fade of 1, a wait of 0.5, the bursts, 0.5, a fade back
// of 1, the reset and 0.5.
Task FruitGameController::ClearRound(Ref<HiddenFruit> fruit) {
  co_await FadeWater(fruit->Setting().waterColor);
  co_await Seconds(0.5);
  for (const Ref<HiddenFruit>& each : fruitsThisTurn) each->ExplodeInPlace();
  co_await Seconds(0.5);
  co_await FadeWater(waterStartColor);
  // Has to come before CheckForNewRound, which refills fruitsThisTurn and starts the fruits
  // growing.
  for (const Ref<HiddenFruit>& each : fruitsThisTurn) each->ResetFruit();
  co_await Seconds(0.5);
  CheckForNewRound();
  if (audioSourceAsset) {
    audioSourceAsset->Play(spawnSfxID);
    audioSourceAsset->Play(fruitIndicatorSfxId);
  }
}

}  // namespace Vantel::Playset::Sunmarrow
