/*
 * Turns stickers on two plates into a fruit fight. A slot's events reach two listeners:
 * DiningTableSlotController fits the sticker and animates the tableware, while FoodFightController
 * counts stickers and aims the launcher opposite. At two stickers the FoodFight task shows and
 * launches both fruits. A hit travels from ThrowableFood through its event to FoodLauncher, which
 * enters Recover after a delay, and FoodFightController::Update starts the next volley when both
 * launchers are there. A launcher needs its target set before Launch.
 */
#include "worlds/delphy_castle/food_fight.h"

#include <algorithm>
#include <cmath>

#include "core/utils/easing.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::DelphyCastle {
namespace {

/// How far a target may stand below the apex, when it stands higher than the drawn height allows.
constexpr float kApexClearance = 0.1f;

}  // namespace

void ThrowableFood::Describe(Schema<ThrowableFood>& schema) {
  schema.Field("fruitObject", &ThrowableFood::fruitObject);
  schema.Field("crackedFruit", &ThrowableFood::crackedFruit);
  schema.Field("FruitBody", &ThrowableFood::body);
}

void ThrowableFood::OnCreated() {
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  // A body assigned in the scene wins, and the object's own one is the fallback. Without either,
  // the error is logged and the two interaction methods skip the body.
  if (!body) body = GetComponent<Rigidbody>();
  if (!body) Log::Error("{}: a throwable fruit needs a rigid body on its own object", Object()->Path());
}

void ThrowableFood::OnEnabled() {
  if (std::exchange(enabledOnce, true)) return;
  boxCollider = GetComponent<BoxCollider>();
  HideFruit();
  DisableInteraction();
}

void ThrowableFood::HideFruit() {
  // A Grow still running would write a new scale in a later frame and undo the zero below.
  growing.Stop();
  fruitObject->SetActive(false);
  fruitObject->GetTransform()->SetLocalScale(Vec3(0));
}

void ThrowableFood::ShowFruit() {
  fruitObject->SetActive(true);
  growing.Stop();
  growing = StartTask(Grow());
}

Task ThrowableFood::Grow() {
  const Ref<Transform> fruit = fruitObject->GetTransform();
  for (float time = 0;;) {
    time += Time::Delta();
    if (time >= GrowTime) break;
    fruit->SetLocalScale(Vec3(Core::Tween::CubicOut(time, 0, ShownScale, GrowTime)));
    co_await NextFrame();
  }
  fruit->SetLocalScale(Vec3(ShownScale));
}

void ThrowableFood::DisableInteraction() {
  if (body) {
    body->useGravity = false;
    body->isKinematic = true;
    body->velocity = {};
    body->angularVelocity = {};
  }
  if (boxCollider) boxCollider->SetEnabled(false);
}

void ThrowableFood::EnableInteraction() {
  if (body) {
    body->useGravity = true;
    body->isKinematic = false;
  }
  if (boxCollider) boxCollider->SetEnabled(true);
}

void ThrowableFood::ResetPositionAndRotation() {
  // The fruit was spun in flight and the burst was moved to the point of the hit; both go back to
  // their local origin.
  for (const Ref<Transform>& part : {fruitObject->GetTransform(), crackedFruit->GetTransform()}) {
    part->SetLocalPosition({});
    part->SetLocalRotation({});
  }
}

void ThrowableFood::PlayLaunchSFX() {
  if (audioSourceAsset) audioSourceAsset->Play(sfxFruitLaunchKey);
}

void ThrowableFood::OnCollisionEnter(const Collision& collision) {
  if (!collision.object || !collision.object->GetComponent<StickerController>()) return;
  const Vec3 burstAt = fruitObject->GetTransform()->Position();
  // The fruit stops and vanishes before the burst plays in its place. The event comes last and
  // starts FoodLauncher::Recover.
  HideFruit();
  DisableInteraction();
  const Ref<Transform> burst = crackedFruit->GetTransform();
  burst->SetPosition(burstAt);
  burst->SetRotation(LookRotation(Normalized(GetTransform()->Position() - Vec3(1, 0, 0)), kUp));
  crackedFruit->Play();
  if (audioSourceAsset) audioSourceAsset->Play(sfxFruitCrackKey);
  collidedWithSticker.Trigger();
}

void FoodLauncher::Describe(Schema<FoodLauncher>& schema) {
  schema.Field("throwableFood", &FoodLauncher::throwableFood);
  schema.Field("height", &FoodLauncher::height);
  schema.Field("gravity", &FoodLauncher::gravity);
}

void FoodLauncher::OnEnabled() {
  if (std::exchange(enabledOnce, true)) return;
  throwableFood->CollidedWithSticker().AddListener({this, &FoodLauncher::OnFoodCollisionWithSticker});
  objectTransform = throwableFood->FruitObject()->GetTransform();
  // The fruit returns to the launcher's own place in the world as it was at the first enabling;
  // moving the launcher later does not change it.
  originalPosition = GetTransform()->Position();
}

void FoodLauncher::OnDestroyed() {
  if (throwableFood)
    throwableFood->CollidedWithSticker().RemoveListener({this, &FoodLauncher::OnFoodCollisionWithSticker});
}

void FoodLauncher::Update() {
  // Turns the fruit child and not the body, by a fixed angle a frame: 20 degrees make a full turn
  // in 18 frames, whatever the frame rate.
  if (state == State::Launching && objectTransform) objectTransform->Rotate({0, 0, SpinStep});
}

void FoodLauncher::SetTarget(const Ref<Transform>& newTarget) {
  target = newTarget;
  // Copied once, so a sticker that moves afterwards is not followed until SetTarget is called
  // again.
  targetPosition = target->Position() + AimAbove;
}

void FoodLauncher::Launch() {
  state = State::Launching;
  // CalculateLaunchData measures the arc from this position, so it must be current before the
  // velocity is asked for. The world then gets the same gravity that the arc is computed with.
  objectPosition = objectTransform->Position();
  Physics::SetGravity({0, gravity, 0});
  throwableFood->EnableInteraction();
  const Ref<Rigidbody>& body = throwableFood->FruitBody();
  body->velocity = CalculateLaunchData().launchVelocity;
  // Comes on top of the computed velocity; CalculateLaunchData and DrawPath do not count it.
  body->AddForce(LaunchPush, ForceMode::Acceleration);
  throwableFood->PlayLaunchSFX();
}

// Needs a gravity below 0 and splits the flight at the apex. For gravity -18, a height of 1.44 and
// a target 0.8 higher and 2 away, the way up takes sqrt(2.88 / 18) = 0.4 s and the way down
// sqrt(1.28 / 18) = 0.267 s. The fruit then moves 2 / 0.667 = 3 units a second across and starts
// upwards at sqrt(51.84) = 7.2.
FoodLauncher::LaunchData FoodLauncher::CalculateLaunchData() {
  height = Random().Range(MinHeight, MaxHeight);
  // Positive when the target is higher. With a rise of 2 the apex becomes 2.1; a drawn 1.75 would
  // make timeDown the root of a negative number.
  const float rise = targetPosition.y - objectPosition.y;
  // Above the apex there is no arc that comes down on the target, so the apex goes over it.
  height = std::max(height, rise + kApexClearance);
  const Vec3 across{targetPosition.x - objectPosition.x, 0, targetPosition.z - objectPosition.z};
  const float timeUp = std::sqrt(-2 * height / gravity);
  const float timeDown = std::sqrt(2 * (rise - height) / gravity);
  const float time = timeUp + timeDown;
  const Vec3 velocity = across / time + Vec3(0, std::sqrt(-2 * gravity * height), 0) * -Sign(gravity);
  return {velocity, time};
}

// Draws a fresh height through CalculateLaunchData and stores it, so the points belong to that
// draw and not to the last throw. They start at the position that Launch last recorded.
std::vector<Vec3> FoodLauncher::DrawPath() {
  const LaunchData data = CalculateLaunchData();
  std::vector<Vec3> points;
  for (int i = 0; i <= 30; ++i) {
    const float time = data.timeToTarget * static_cast<float>(i) / 30;
    points.push_back(objectPosition + data.launchVelocity * time + Vec3(0, gravity, 0) * time * time / 2.0f);
  }
  return points;
}

void FoodLauncher::OnFoodCollisionWithSticker() { StartTask(Recover()); }

Task FoodLauncher::Recover() {
  // Gives the burst time to play where the fruit hit, since the reset moves it back.
  co_await Seconds(RecoverDelay);
  state = State::Recover;
  ResetThrowableTransformAndRotation();
}

void FoodLauncher::ResetThrowableTransformAndRotation() {
  throwableFood->DisableInteraction();
  const Ref<Transform> thrown = throwableFood->GetTransform();
  thrown->SetPosition(originalPosition);
  thrown->SetRotation({});
  throwableFood->ResetPositionAndRotation();
}

void DiningTableSlotController::Describe(Schema<DiningTableSlotController>& schema) {
  schema.Field("slot", &DiningTableSlotController::slot);
  schema.Field("dinningElements", &DiningTableSlotController::dinningElements);
  schema.Field("sparklesParticles", &DiningTableSlotController::sparklesParticles);
  schema.Field("scaleDownCurve", &DiningTableSlotController::scaleDownCurve);
  schema.Field("maxWidth", &DiningTableSlotController::maxWidth);
}

void DiningTableSlotController::OnAwake() {
  // A second awakening would take the hidden sizes for the real ones.
  if (std::exchange(awake, true)) return;
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  for (const Ref<Transform>& element : dinningElements) {
    objOriginalScales.push_back(element->LocalScale());
    element->SetLocalScale(Vec3(0));
  }
}

void DiningTableSlotController::OnStart() {
  if (std::exchange(listening, true)) return;
  slotInteractableHighlight = Object()->GetComponentInChildren<ISlotInteractableHighlight>(Inactive::Include);
  slot->StickerPlaced().AddListener({this, &DiningTableSlotController::OnStickerPlaced});
  slot->StickerLoadedInSlot().AddListener({this, &DiningTableSlotController::OnStickerLoadedInSlot});
  slot->StickerRemoved().AddListener({this, &DiningTableSlotController::OnStickerRemoved});
}

void DiningTableSlotController::OnDestroyed() {
  if (!listening || !slot) return;
  slot->StickerPlaced().RemoveListener({this, &DiningTableSlotController::OnStickerPlaced});
  slot->StickerLoadedInSlot().RemoveListener({this, &DiningTableSlotController::OnStickerLoadedInSlot});
  slot->StickerRemoved().RemoveListener({this, &DiningTableSlotController::OnStickerRemoved});
}

float DiningTableSlotController::GetWidthModifier(float stickerWidth) const {
  // Shrinks but never enlarges: with maxWidth 2 a sticker 2.5 wide gets 0.8 and one 1.5 wide gets
  // 1. A width of 0 also gives 1, without a division.
  return stickerWidth > maxWidth ? maxWidth / stickerWidth : 1;
}

void DiningTableSlotController::OnStickerPlaced(Ref<StickerController> sticker) {
  FitOnPlate(*sticker);
  StartScale(AnimateScaleUp());
}

// A sticker found on the plate again is fitted as it was when it was put there, or it would stand over the tableware.
void DiningTableSlotController::OnStickerLoadedInSlot(Ref<StickerController> sticker) {
  FitOnPlate(*sticker);
  StartScale(AnimateScaleUp());
}

void DiningTableSlotController::FitOnPlate(StickerController& sticker) const {
  sticker.TransformController().SetInteractableScale(Vec3(GetWidthModifier(sticker.GetWidth())));
}

void DiningTableSlotController::StartScale(Task animation) {
  // Growing and shrinking write the same scales, so one must end before the other starts.
  animateScaleCR.Stop();
  animateScaleCR = StartTask(std::move(animation));
}

void DiningTableSlotController::OnStickerRemoved() { StartScale(AnimateScaleDown()); }

Task DiningTableSlotController::AnimateScaleUp() {
  if (audioSourceAsset) audioSourceAsset->Play(sfxSparklesKey);
  for (const Ref<ParticleSystem>& sparkles : sparklesParticles) sparkles->Play();
  if (audioSourceAsset) audioSourceAsset->Play(sfxPropsSpawnKey);
  for (const Ref<Transform>& element : dinningElements) element->Object()->SetActive(true);
  for (float time = 0; time < GrowTime; time += Time::Delta()) {
    // The curve wants u to run from -1 to 0, which time - 1 gives because GrowTime is 1. It starts
    // at 0, is already past full size with 1.125 at half a second, and settles at 1.
    const float u = time - 1;
    const float eased = u * u * ((Overshoot + 1) * u + Overshoot) + 1;
    for (size_t i = 0; i < dinningElements.size(); ++i) {
      const Ref<Transform>& element = dinningElements[i];
      // The factor is 0 in the first frame, so a growth that interrupts a shrink starts again from
      // nothing. Later frames build on the scale of the frame before, and the loop at the end sets
      // the exact sizes.
      element->SetLocalScale(eased * SlerpUnclamped(element->LocalScale(), objOriginalScales[i], eased));
    }
    co_await NextFrame();
  }
  for (size_t i = 0; i < dinningElements.size(); ++i) dinningElements[i]->SetLocalScale(objOriginalScales[i]);
}

Task DiningTableSlotController::AnimateScaleDown() {
  for (float time = 0; time < ShrinkTime; time += Time::Delta()) {
    // The blend starts from the already shrunken scale of the frame before, so the sizes fall
    // faster than the curve alone says.
    const float amount = scaleDownCurve.Evaluate(time / ShrinkTime);
    for (const Ref<Transform>& element : dinningElements)
      element->SetLocalScale(Lerp(element->LocalScale(), Vec3(0), amount));
    co_await NextFrame();
  }
  // Hides whatever size is left. The highlight is reset after the full shrink, so a sticker put
  // back sooner, which stops this task, leaves it as it is.
  for (const Ref<Transform>& element : dinningElements) element->Object()->SetActive(false);
  if (slotInteractableHighlight) slotInteractableHighlight->ResetSlotTrigger();
}

void FoodFightController::Describe(Schema<FoodFightController>& schema) {
  schema.Field("leftGoldenware", &FoodFightController::leftGoldenware);
  schema.Field("rightGoldenware", &FoodFightController::rightGoldenware);
  schema.Field("leftFoodLauncher", &FoodFightController::leftFoodLauncher);
  schema.Field("rightFoodLauncher", &FoodFightController::rightFoodLauncher);
}

// Taken before this hall can throw, as Launch overwrites the value.
void FoodFightController::OnCreated() { gravityBefore = Physics::Gravity(); }

void FoodFightController::OnStart() {
  if (std::exchange(listening, true)) return;
  const Ref<SlotInteractable>& left = leftGoldenware->DiningTableSlotInteractable();
  const Ref<SlotInteractable>& right = rightGoldenware->DiningTableSlotInteractable();
  left->StickerPlaced().AddListener({this, &FoodFightController::OnLeftStickerPlaced});
  left->StickerRemoved().AddListener({this, &FoodFightController::OnStickerRemoved});
  // A sticker found in its slot on loading counts like a placed one, so two of them start a fight
  // by themselves.
  left->StickerLoadedInSlot().AddListener({this, &FoodFightController::OnLeftStickerPlaced});
  right->StickerPlaced().AddListener({this, &FoodFightController::OnRightStickerPlaced});
  right->StickerRemoved().AddListener({this, &FoodFightController::OnStickerRemoved});
  right->StickerLoadedInSlot().AddListener({this, &FoodFightController::OnRightStickerPlaced});
  launchers = {leftFoodLauncher, rightFoodLauncher};
}

void FoodFightController::OnDestroyed() {
  // Every throw sets the gravity of the whole physics world, which the other playsets share.
  Physics::SetGravity(gravityBefore);
  if (!listening) return;
  for (const Ref<DiningTableSlotController>& plate : {leftGoldenware, rightGoldenware}) {
    if (!plate || !plate->DiningTableSlotInteractable()) continue;
    const Ref<SlotInteractable>& slot = plate->DiningTableSlotInteractable();
    slot->StickerPlaced().RemoveListener({this, &FoodFightController::OnLeftStickerPlaced});
    slot->StickerPlaced().RemoveListener({this, &FoodFightController::OnRightStickerPlaced});
    slot->StickerLoadedInSlot().RemoveListener({this, &FoodFightController::OnLeftStickerPlaced});
    slot->StickerLoadedInSlot().RemoveListener({this, &FoodFightController::OnRightStickerPlaced});
    slot->StickerRemoved().RemoveListener({this, &FoodFightController::OnStickerRemoved});
  }
}

void FoodFightController::OnLeftStickerPlaced(Ref<StickerController> sticker) {
  // The sticker on the left is the right launcher's target. It is set before the count, which may
  // start the fight.
  rightFoodLauncher->SetTarget(sticker->GetTransform());
  StickerAddedToSlot();
}

void FoodFightController::OnRightStickerPlaced(Ref<StickerController> sticker) {
  leftFoodLauncher->SetTarget(sticker->GetTransform());
  StickerAddedToSlot();
}

void FoodFightController::StickerAddedToSlot() {
  if (++stickersPlaced == maxStickerCount) StartFoodFight();
}

void FoodFightController::OnStickerRemoved() {
  if (stickersPlaced > 0) --stickersPlaced;
  // The fight ends first, or its task could launch a fruit that has just been put back and hidden.
  StopFight();
  for (const Ref<FoodLauncher>& launcher : launchers) {
    launcher->ResetThrowableTransformAndRotation();
    launcher->HideFruit();
  }
}

// An engaged foodFightCR means that a volley is under way, even after the FoodFight task has run
// to its end. Update needs it to tell a finished volley from a cancelled fight.
void FoodFightController::StopFight() {
  if (!foodFightCR) return;
  foodFightCR->Stop();
  foodFightCR.reset();
}

void FoodFightController::StartFoodFight() {
  if (foodFightCR) return;
  // A Recover left from the last volley would make Update end the new one at once.
  leftFoodLauncher->state = FoodLauncher::State::Idle;
  rightFoodLauncher->state = FoodLauncher::State::Idle;
  foodFightCR = StartTask(FoodFight());
}

Task FoodFightController::FoodFight() {
  co_await Seconds(0.5);
  co_await NextFrame();
  leftFoodLauncher->ShowFruit();
  rightFoodLauncher->ShowFruit();
  // As long as ThrowableFood::GrowTime, so the fruits are about full size when the first one
  // flies, some 1 s after the start. The second follows 0.8 to 1.2 s later.
  co_await Seconds(0.5);
  const float wait = Random().Range(0.8f, 1.2f);
  const bool leftFirst = Random().Value() > 0.5f;
  (leftFirst ? leftFoodLauncher : rightFoodLauncher)->Launch();
  co_await Seconds(wait);
  (leftFirst ? rightFoodLauncher : leftFoodLauncher)->Launch();
  co_await NextFrame();
}

void FoodFightController::Update() {
  if (launchers.empty()) return;
  const bool recovered = std::ranges::all_of(
      launchers, [](const Ref<FoodLauncher>& launcher) { return launcher->state == FoodLauncher::State::Recover; });
  if (!recovered) return;
  for (const Ref<FoodLauncher>& launcher : launchers) {
    launcher->ResetThrowableTransformAndRotation();
    launcher->state = FoodLauncher::State::Idle;
  }
  // When a sticker was taken in the meantime, the recovered fruits are put back and no volley
  // follows.
  if (!foodFightCR) return;
  // StartFoodFight returns while a fight is held, so the old one is cleared first.
  StopFight();
  if (ShouldStartFight()) StartFoodFight();
}

}  // namespace Vantel::Playset::DelphyCastle
