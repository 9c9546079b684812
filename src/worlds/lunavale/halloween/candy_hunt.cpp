/*
 * Runs the hunt as two phases split by gameActive, which decides what a tap means: first it
 * collects a hidden candy, later it offers one to the cauldron. Collecting counts up
 * candiesCollected, and the last candy starts the game, which shuffles the colours and lines the
 * candies up. From then on candySortIndex is the progress: it moves only when a drop animation
 * ends, and that step either asks for the next colour or ends the game with the reward. Most of
 * the motion is left to tweens, whose callbacks carry the game on.
 */
#include "worlds/lunavale/halloween/candy_hunt.h"

#include <algorithm>

#include "content/data/playset_save_manager.h"
#include "platform/animation/tweens.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/canvas/image.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "playset/interactables/user_drawings.h"
#include "playset/scene/camera_controller.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_factory.h"
#include "worlds/lunavale/halloween/halloween_pack.h"

namespace Vantel::Playset::Lunavale {
namespace {

constexpr std::string_view CandyPrefix = "candies_";

// The moves of the game, in seconds.
constexpr float RiseShakeTime = 0.5f, RiseTime = 2;
// LineUpStep is both a candy's move and the pause after it, so six candies are in place after 2 +
// 6 * 0.5 = 5 seconds.
constexpr float LineUpWait = 2, LineUpStep = 0.25f;
// DropShrinkAt is two DropLegs, the moment the last move into the pot begins. Change the two
// together, or the shrinking no longer goes with that move.
constexpr float DropLeg = 0.25f, DropShrinkAt = 0.5f, DroppedScale = 0.25f;
constexpr float WrongShakeTime = 0.75f, ReturnTime = 2, BubblingDelay = 2;
constexpr float CandySpinTime = 2;  // a turn about each axis
constexpr float CameraMoveTime = 1.2f;
constexpr float PuffLife = 2;  // seconds, longer than a puff's particles live

// One strength serves all three axes, in the unit of what is shaken: 0.25 or 1 for a scale, 90 for
// a rotation.
ShakeSettings Shake(float strength, bool fadeOut = true) { return {Vec3(strength), 10, 90, fadeOut}; }

}  // namespace

void HalloweenCandy::Describe(Schema<HalloweenCandy>& schema) {
  schema.Field("tappableInteractable", &HalloweenCandy::tappableInteractable);
  schema.Field("color", &HalloweenCandy::color);
}

std::string HalloweenCandy::colorName() const {
  // The name is lowered before the prefix is taken off, as the prefix is matched in lower case:
  // "Candies_Blue" gives "blue". The result has to equal an entry of candyColors, or the candy is
  // never the one asked for.
  return obj() ? ReplaceAll(ToLower(obj()->Name()), CandyPrefix, "") : std::string();
}

Ref<Transform> HalloweenCandy::transform() const { return obj() ? obj()->GetTransform() : nullptr; }

void Cauldron::Describe(Schema<Cauldron>& schema) {
  schema.Field("cookingSmoke", &Cauldron::cookingSmoke);
  schema.Field("stinkyLines", &Cauldron::stinkyLines);
  schema.Field("cauldronMat", &Cauldron::cauldronMat);
  schema.Field("cauldronMesh", &Cauldron::cauldronMesh);
  schema.Field("riseHeight", &Cauldron::riseHeight);
  schema.Field("tilt", &Cauldron::tilt);
  schema.Field("spinTime", &Cauldron::spinTime);
}

Ref<Transform> Cauldron::transform() const { return obj() ? obj()->GetTransform() : nullptr; }

void Cauldron::SetCauldronColor(const std::string& color) {
  const Shared<Texture> texture = HalloweenPack::CauldronTexture(color);
  // All three are needed, and nothing is changed before the check, so a colour without a picture
  // leaves the pot as it is.
  if (!texture || !cauldronMat || !cauldronMesh) return;
  cauldronMat->SetTexture(kMainTextureId, texture);
  cauldronMesh->SetMaterial(cauldronMat);
}

void Cauldron::SetLineColor(const Color& col) {
  if (!stinkyLines) return;
  // The colour is set before the lines are played, so that they start in the new one.
  stinkyLines->startColor = StartColor(col);
  PlayLines();
}

void Cauldron::PlayLines() {
  if (stinkyLines) stinkyLines->Play();
}

void Cauldron::PlaySmoke() {
  if (cookingSmoke) cookingSmoke->Play();
}

void Cauldron::ActivateGameAnim() {
  const Ref<Transform> pot = transform();
  if (!pot) return;
  Tweens::ShakeScale(pot, RiseShakeTime, Shake(0.25f));
  // The way home is recorded before any move begins. A second call while the pot is raised would
  // take the raised place for its home; the controller calls this once, when the last candy is
  // found.
  startPos = pot->Position();
  startRot = pot->Euler();
  const Ref<Transform> spinning = pot;
  const float turn = spinTime;
  TweenSequence rise(obj());
  // Tilt and climb run side by side for RiseTime. The spin waits for both, because it turns the
  // same rotation that the tilt is still changing.
  rise.Append(Tweens::Rotate(pot, FromEuler({tilt, startRot.y, startRot.z}), RiseTime))
      .Join(Tweens::MoveAlong(pot, 1, riseHeight, RiseTime))
      .AppendCallback({obj(), [spinning, turn] {
                         Tweens::Turn(spinning, {0, 360, 0}, turn)
                             .SetEase(Ease::Linear)
                             .SetLoops(TweenHandle::kForever, LoopKind::Incremental);
                       }});
}

void Cauldron::EndGameAnimation() {
  const Ref<Transform> pot = transform();
  if (!pot) return;
  // The spin loops for ever, so running tweens are ended before those that bring the pot home are
  // made. In the other order the kill could take the new ones too.
  Tweens::Kill(obj());
  if (stinkyLines) stinkyLines->Stop();
  Tweens::ShakeScale(pot, ReturnTime, Shake(1));
  Tweens::ShakeRotation(pot, ReturnTime, Shake(90));
  Tweens::Move(pot, startPos, ReturnTime);
  Tweens::Rotate(pot, FromEuler(startRot), ReturnTime);
}

void CandyHuntUI::Describe(Schema<CandyHuntUI>& schema) { schema.Field("candySprites", &CandyHuntUI::candySprites); }

void CandyHuntUI::AcquireCandy(const HalloweenCandy& candy) {
  // Once every place is filled, further candies leave the counter unchanged. An empty entry in the
  // list still uses up its turn, as the index moves on before the entry is checked.
  if (collectedIndex >= static_cast<int>(candySprites.size())) return;
  const Ref<Image>& slot = candySprites[collectedIndex++];
  if (!slot) return;
  // Without the pack's picture, the empty place takes the candy's colour.
  if (Shared<Sprite> found = HalloweenPack::CounterSprite(candy.colorName())) {
    slot->sprite = std::move(found);
  } else {
    slot->color = candy.color;
  }
  Tweens::PunchScale(slot->GetTransform(), Vec3(0.3f), 0.4f);
}

void CandyHuntController::Describe(Schema<CandyHuntController>& schema) {
  // This field is the path of the effect inside the pack, not the effect itself, which Puff loads
  // when first needed.
  schema.Field("poofFX", &CandyHuntController::poofFXPath);
  schema.Field("endGameSmoke", &CandyHuntController::endGameSmoke);
  schema.Field("cauldron", &CandyHuntController::cauldron);
  schema.Field("Candies", &CandyHuntController::Candies);
  schema.Field("spawnPositions", &CandyHuntController::spawnPositions);
  schema.Field("acquiredCandyPositions", &CandyHuntController::acquiredCandyPositions);
  schema.Field("stickerIDs", &CandyHuntController::stickerIDs);
  schema.Field("audioSourceAsset", &CandyHuntController::audioSourceAsset);
  schema.Field("sfxLoopSource", &CandyHuntController::sfxLoopSource);
  schema.Field("lineUpOffset", &CandyHuntController::lineUpOffset);
  schema.Field("lineUpSpacing", &CandyHuntController::lineUpSpacing);
  schema.Field("lineUpDip", &CandyHuntController::lineUpDip);
  schema.Field("dropApproach", &CandyHuntController::dropApproach);
  schema.Field("rewardOffset", &CandyHuntController::rewardOffset);
  schema.Field("gameCameraPosition", &CandyHuntController::gameCameraPosition);
  // Registered under the same name that ActivateGame passes to Invoke and EndGame to CancelInvoke;
  // a rename has to reach all three.
  schema.Method("StartBubbling", &CandyHuntController::StartBubbling);
}

void CandyHuntController::OnCreated() {
  candyHuntUI = FindComponent<CandyHuntUI>();
  for (const std::string& name : candyColors) {
    // Builds the colour of the stink lines for each name. The first candy of a colour counts, and
    // a name without a candy gets no entry, for which NextGameStep falls back to white.
    const auto candy = std::ranges::find(Candies, name, &HalloweenCandy::colorName);
    if (candy != Candies.end()) colorDict[name] = candy->color;
  }
  // The cauldron's picture changes with the colour asked for; the template's material stays as it was drawn.
  if (cauldron.cauldronMat) cauldron.cauldronMat = cauldron.cauldronMat->Copy();
}

void CandyHuntController::Start() {
  // Looks again for a counter that was not there yet at creation.
  if (!candyHuntUI) candyHuntUI = FindComponent<CandyHuntUI>();
  for (const HalloweenCandy& candy : Candies) {
    if (!candy.obj()) continue;
    // Each candy is switched off here, and HideCandies switches on those that get a place.
    candy.obj()->SetActive(false);
    candy.tappableInteractable->Tapped().AddListener(
        Delegate<Ref<SceneObject>>{this, &CandyHuntController::CandyTapped});
  }
  HideCandies();
}

void CandyHuntController::HideCandies() {
  // Works on a copy, so that taking places out leaves spawnPositions whole. Each place is erased
  // once used, so no two candies share one: with eight places the first candy draws from eight,
  // the second from seven.
  std::vector<Ref<Transform>> free = spawnPositions;
  std::erase(free, nullptr);
  for (const HalloweenCandy& candy : Candies) {
    if (!candy.obj()) continue;
    if (free.empty()) {
      Log::Warning("CandyHuntController: no hiding place is left for {}", candy.obj()->Name());
      continue;
    }
    const auto place = free.begin() + Random().Range(0, static_cast<int>(free.size()));
    candy.transform()->SetPosition((*place)->Position());
    candy.transform()->SetRotation((*place)->Rotation());
    free.erase(place);
    candy.obj()->SetActive(true);
  }
}

void CandyHuntController::CandyTapped(Ref<SceneObject> candyObj) {
  const auto candy = std::ranges::find(Candies, candyObj, &HalloweenCandy::obj);
  if (candy == Candies.end()) return;
  // The phase is checked before found, because in the game every candy has been found already and
  // a tap must still reach the cauldron.
  if (gameActive) {
    TryDropCandy(*candy);
  } else if (!candy->found) {
    CollectCandy(*candy);
  }
}

void CandyHuntController::CollectCandy(HalloweenCandy& candy) {
  candy.found = true;
  if (candyHuntUI) candyHuntUI->AcquireCandy(candy);
  ++candiesCollected;

  // This puff belongs to the hiding place, so it is made before ParkCandy moves the candy away.
  PlayPuff(Puff(candy.transform()->Position()));
  ParkCandy(candy);
  Puff(candy.transform()->Position(), candy.obj());

  if (candiesCollected >= static_cast<int>(Candies.size())) ActivateGame();
  // The number is the count after this candy, so the first one plays "candy_collected_1".
  PlaySound(fmt::format("candy_collected_{}", candiesCollected));
}

void CandyHuntController::ParkCandy(HalloweenCandy& candy) {
  std::vector<int> free;
  for (int index = 0; index < static_cast<int>(acquiredCandyPositions.size()); ++index) {
    // A place is free if it is set and no candy has its index as foundPos; candies not yet parked
    // hold -1 and block none. With candies at 0 and 3 of six places, the draw is from 1, 2, 4 and
    // 5.
    if (acquiredCandyPositions[index] && std::ranges::count(Candies, index, &HalloweenCandy::foundPos) == 0) {
      free.push_back(index);
    }
  }
  // With no free place the candy stays where it was found. It is switched off either way, and
  // LineUpCandies later moves it from there.
  if (!free.empty()) {
    candy.foundPos = free[Random().Range(0, static_cast<int>(free.size()))];
    const Ref<Transform>& place = acquiredCandyPositions[candy.foundPos];
    candy.transform()->SetPosition(place->Position());
    candy.transform()->SetRotation(place->Rotation());
  }
  candy.obj()->SetActive(false);
}

void CandyHuntController::ActivateGame() {
  gameActive = true;
  // The shuffle has to come before the first step, which reads the first colour of the list.
  Shuffle(candyColors);
  NextGameStep();
  Log::Info("STARTING GAME");
  cauldron.ActivateGameAnim();
  LineUpCandies();
  Invoke("StartBubbling", BubblingDelay);
  StartTask(ShowCauldron());
}

Task CandyHuntController::ShowCauldron() {
  const Ref<CameraController> camera = FindComponent<CameraController>();
  // Leaves before touch movement is paused, so that no path ends with it still paused for want of
  // a position.
  if (!camera || !gameCameraPosition) co_return;
  camera->PauseTouchMovement();
  const Ref<Transform> view = camera->GetTransform();
  const Vec3 start = view->Position();
  // The camera may go away with its scene during a wait, so it is tested again after each frame.
  // Smoothing starts and ends the move gently: after 0.3 of 1.2 seconds it has gone about 0.16 of
  // the way, after 0.6 half.
  for (float elapsed = 0; elapsed < CameraMoveTime && camera; elapsed += Time::Delta()) {
    view->SetPosition(Lerp(start, *gameCameraPosition, SmoothStep(0, 1, elapsed / CameraMoveTime)));
    co_await NextFrame();
  }
  if (!camera) co_return;
  // The loop ends once the time is up, with the last step still short of the goal, so the exact
  // position is set here.
  view->SetPosition(*gameCameraPosition);
  camera->ResetInputVariables();
  camera->ResumeTouchMoevement();
}

void CandyHuntController::LineUpCandies() {
  const Ref<Transform> pot = cauldron.transform();
  if (!pot) return;
  const float count = static_cast<float>(Candies.size());
  // The row is laid out from where the pot stands at this call. Six candies 3 apart start 9 to the
  // left, at x -9, -6, -3, 0, 3 and 6 from the pot.
  const Vec3 first = pot->Position() + lineUpOffset + Vec3(-lineUpSpacing * count / 2, 0, 0);
  TweenSequence lineUp(Object());
  lineUp.AppendInterval(LineUpWait);
  std::vector<Ref<Transform>> candies;
  for (size_t i = 0; i < Candies.size(); ++i) {
    const Ref<Transform> candy = Candies[i].transform();
    // The index still counts a skipped candy, so its place in the row stays open and the others
    // keep theirs.
    if (!candy) continue;
    candy->Object()->SetActive(true);
    // Goes up to half the count and back, which makes the V: for six candies the dips are 0, 1, 2,
    // 3, 2, 1, or 0 to 6 units down at a lineUpDip of 2.
    const float dip = PingPong(static_cast<float>(i), count / 2);
    lineUp.Append(Tweens::Move(candy, first + Vec3(lineUpSpacing * i, -lineUpDip * dip, 0), LineUpStep))
        .AppendInterval(LineUpStep);
    candies.push_back(candy);
  }
  // One callback after the last move starts all the spins together, so the candies turn in step.
  lineUp.AppendCallback({this, [candies] {
                           for (const Ref<Transform>& candy : candies) {
                             if (!candy) continue;
                             Tweens::Turn(candy, Vec3(360), CandySpinTime)
                                 .SetEase(Ease::Linear)
                                 .SetLoops(TweenHandle::kForever, LoopKind::Incremental);
                           }
                         }});
}

void CandyHuntController::Shuffle(std::vector<std::string>& colors) {
  const int count = static_cast<int>(colors.size());
  // Each entry swaps with one from itself onwards. For three colours the draws are from 3, 2 and 1
  // entries, which gives each of the 6 orders one way to come about.
  for (int i = 0; i < count; ++i) std::swap(colors[i], colors[Random().Range(i, count)]);
}

std::string CandyHuntController::NextCauldronColor() const {
  return candySortIndex < static_cast<int>(candyColors.size()) ? candyColors[candySortIndex] : std::string(NoColor);
}

void CandyHuntController::NextGameStep() {
  const std::string color = NextCauldronColor();
  cauldron.SetCauldronColor(color);
  const auto lines = colorDict.find(color);
  cauldron.SetLineColor(lines != colorDict.end() ? lines->second : Color(kWhite));
}

void CandyHuntController::TryDropCandy(HalloweenCandy& candy) {
  // A candy on its way into the pot has been given already: a second tap would give it twice.
  if (candy.dropping) return;
  // The colour asked for changes only when the drop has ended, so a candy of another colour tapped
  // meanwhile still counts as wrong.
  if (candy.colorName() == NextCauldronColor()) {
    candy.dropping = true;
    DropCandyAnim(candy);
    PlaySound("candy_dropped");
  } else {
    Tweens::ShakeScale(candy.transform(), WrongShakeTime, Shake(1));
    PlaySound("candy_wrong");
  }
}

void CandyHuntController::DropCandyAnim(HalloweenCandy& candy) {
  const Ref<Transform> pot = cauldron.transform();
  const Ref<Transform> sweet = candy.transform();
  const Vec3 into = pot ? pot->Position() : sweet->Position();
  // Made now but played only when the candy lands, one unit above the point it falls to.
  const Ref<SceneObject> puff = Puff(into + Vec3(0, 1, 0));

  TweenSequence drop(candy.obj());
  // The moves fill 0 to 0.25 and 0.5 to 0.75 seconds, with a rest between; the shrinking is
  // inserted at 0.5 beside the second move, so the whole drop takes 0.75.
  drop.Append(Tweens::Move(sweet, into + dropApproach, DropLeg).SetEase(Ease::InOutQuad))
      .AppendInterval(DropLeg)
      .Append(Tweens::Move(sweet, into, DropLeg).SetEase(Ease::InOutQuad))
      .Insert(DropShrinkAt, Tweens::Scale(sweet, Vec3(DroppedScale), DropLeg))
      .OnComplete({this, [this, sweet, puff] {
                     cauldron.PlaySmoke();
                     if (sweet) sweet->Object()->SetActive(false);
                     PlayPuff(puff);
                     // Comes last, as it may end the game, and by then this candy is off the
                     // screen.
                     CandyAnimEnd();
                   }});
}

void CandyHuntController::CandyAnimEnd() {
  const int count = static_cast<int>(Candies.size());
  // The count is of Candies while the colours come from candyColors, so the two lists need the
  // same length. With six, the last drop moves the index from 5 to 6 and ends the game.
  if (candySortIndex < count) ++candySortIndex;
  if (candySortIndex < count) {
    NextGameStep();
  } else {
    EndGame();
  }
}

void CandyHuntController::EndGame() {
  // The reward is placed from the pot's raised position, so it is given before the pot starts for
  // home.
  GiveReward();
  cauldron.EndGameAnimation();
  if (const Ref<Transform> pot = cauldron.transform()) {
    PlayPuff(Puff(pot->Position()));
  }
  if (endGameSmoke) endGameSmoke->Play();
  // Cancelled before the loop is stopped, so that a start still waiting cannot set it off
  // afterwards.
  CancelInvoke("StartBubbling");
  if (sfxLoopSource) sfxLoopSource->Stop();
  PlaySound("completed");
}

void CandyHuntController::GiveReward() {
  if (stickerIDs.empty() || !cauldron.transform()) return;
  const std::string& id = stickerIDs[Random().Range(0, static_cast<int>(stickerIDs.size()))];
  const Ref<Data::PlaysetSaveManager> saves = Data::PlaysetSaveManager::Instance();
  const auto unit = saves->AddStickerToCurrent(id, true);
  if (!unit) return Log::Error("CandyHuntController: no save is open for the reward {}", id);
  // The position is written before the sticker is built, as the unit is all that the factory is
  // given.
  unit->position = cauldron.transform()->Position() + rewardOffset;
  const Ref<SceneObject> sticker = StickerFactory::CreateSticker(unit);
  const Ref<StickerController> figure = sticker ? sticker->GetComponent<StickerController>() : nullptr;
  if (!figure) {
    // The unit is already in the save at this point, so it is taken out again rather than left
    // there without a figure.
    saves->RemoveStickerFromCurrent(unit);
    return Log::Error("CandyHuntController: the reward {} could not be built", id);
  }
  CustomizablePlaysetStickerController::SetupCustomizableSticker(*figure);
}

void CandyHuntController::StartBubbling() {
  if (sfxLoopSource) sfxLoopSource->Play();
}

Ref<SceneObject> CandyHuntController::Puff(const Vec3& position, const Ref<SceneObject>& parent) {
  // A load that fails leaves this null, so the next puff tries again; callers get null, which
  // PlayPuff accepts.
  if (!poofFX) poofFX = HalloweenPack::Effect(poofFXPath);
  return poofFX ? Instantiate(poofFX, position, Quat(), parent) : nullptr;
}

void CandyHuntController::PlayPuff(const Ref<SceneObject>& puff) {
  if (!puff) return;
  if (const auto particles = puff->GetComponent<ParticleSystem>()) particles->Play();
  // The copy is removed after PuffLife even if it has no particle system to play.
  Destroy(puff, PuffLife);
}

void CandyHuntController::PlaySound(std::string_view id) const {
  if (audioSourceAsset) audioSourceAsset->Play(id);
}

}  // namespace Vantel::Playset::Lunavale
