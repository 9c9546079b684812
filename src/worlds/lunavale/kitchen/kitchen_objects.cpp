/*
 * Animates the kitchen's ingredients, dishes, pot and seats with tasks that write a transform once
 * a frame. In the pot, AddIngredient starts Rumble, and Cook ends it and starts Cooking, which
 * brings back the rest pose and clears the counters for the next round. A seat learns of its
 * sticker from the events of Slot; its munching and watching share the handle `routine`, so a new
 * one replaces the old. The tasks set `state`, and Update sways the sticker only while that is
 * CHEERING.
 */
#include "worlds/lunavale/kitchen/kitchen_objects.h"

#include <numbers>

#include "core/utils/utils.h"
#include "platform/base/names.h"
#include "platform/base/time.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/triggerable_effects.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::Lunavale {
namespace {

using Utils::DoActionForDuration;

constexpr float kEatWiden = 1.1f, kEatBob = 0.1f, kAfterEatSeconds = 1.5f;
constexpr float kCheerSeconds = 3, kWatchBackSeconds = 0.2f;
// The rumble's blend fraction grows by 0.5 a second, so it takes two seconds to reach 1. The pot
// settles at half the wobble's speed, so that stage takes twice as long per unit of progress.
constexpr float kRumbleEasing = 0.5f, kSettleSlowdown = 0.5f;

/// A squash ends where its curve leaves it; a jiggle ends at rest.
Task SquashOrJiggle(Ref<Transform> target, Vec3 rest, SquashSettings settings, int kind) {
  const bool squash = kind == 1;
  // The floor lets a duration of zero or less still run for at least one frame and keeps the
  // division below finite.
  const float duration = std::max(squash ? settings.squashDuration : settings.jiggleDuration, 0.001f);
  // A squash aims at squashedValue itself, a jiggle at a multiple of the rest scale. With a rest
  // of 2 and a squashed height of 0.9, the squash heads for 0.9 and the jiggle for 1.8.
  const Vec3 goal = squash ? settings.squashedValue : rest * settings.squashedValue;
  const Curve& curve = squash ? settings.squashAnimCurve : settings.jiggleAnimCurve;
  for (float elapsed = 0; elapsed < duration && target; elapsed += Time::Delta()) {
    target->SetLocalScale(glm::mix(rest, goal, curve.Evaluate(elapsed / duration)));
    co_await NextFrame();
  }
  if (!squash && target) target->SetLocalScale(rest);
}

float Sin(float radians) { return std::sin(radians); }

}  // namespace

// Ingredients.

void IngredientObject::Describe(Schema<IngredientObject>& schema) {
  DescribeSquash(schema);
  schema.Field("ingredientType", &IngredientObject::ingredientType);
  schema.Field("modifier", &IngredientObject::modifier);
  schema.Field("noBottom", &IngredientObject::noBottom);
  schema.Field("randomIngredientParent", &IngredientObject::randomIngredientParent);
}

void IngredientObject::Start() {
  TakeRestPose();
  meshRenderer = GetComponent<Renderer>();
  audioTrigger = GetComponent<TriggerableAudioSourceAsset>();
  if (randomIngredientParent) ChooseChild();
}

// Position and rotation are taken in world space but the scale is local, so the pose has to be
// taken again after a change of parent.
void IngredientObject::TakeRestPose() {
  const Ref<Transform> transform = GetTransform();
  startPosition = transform->Position();
  startRotation = transform->Rotation();
  startScale = transform->LocalScale();
}

void IngredientObject::ChooseChild() {
  const std::vector<Ref<SceneObject>> children = Object()->Children();
  // There is one outcome more than there are children, and it stands for the parent. With three
  // children, 0 to 2 pick a child and 3 keeps the parent; with none, the parent stays.
  const int index = Random().Range(0, static_cast<int>(children.size()) + 1);
  // This comes before the return below, so that no child shows beside a parent that was kept.
  for (const Ref<SceneObject>& child : children) child->SetActive(false);
  if (index == static_cast<int>(children.size())) return;

  // The chosen one stands alone in the room, which takes it away again when it closes.
  Ref<SceneObject> room = Object();
  while (room->Parent()) room = room->Parent();
  children[index]->SetActive(true);
  // Every child moves out, chosen or not, before the parent is switched off, so the chosen one
  // does not go dark with it.
  for (const Ref<SceneObject>& child : children) {
    child->SetParent(room);
    if (const Ref<IngredientObject> ingredient = child->GetComponent<IngredientObject>()) ingredient->TakeRestPose();
  }
  Object()->SetActive(false);
}

void IngredientObject::MakeDecoration() {
  // Start reads this flag, so the call must come before Start to keep the copy from choosing a
  // child.
  randomIngredientParent = false;
  canTap = false;
  // Inactive children are included, so that one switched on later brings no live collider with it.
  for (const Ref<Collider>& collider : Object()->GetComponentsInChildren<Collider>(Inactive::Include)) {
    collider->SetEnabled(false);
  }
}

void IngredientObject::TriggerSquash(int animationType) {
  // A squash that is still running is left to finish, and a kind other than 1 or 2 does nothing.
  // Each new one starts from startScale, whatever scale the last one left.
  if (squashing.IsRunning() || (animationType != 1 && animationType != 2)) return;
  squashing = StartTask(SquashOrJiggle(GetTransform(), startScale, *this, animationType));
}

// Has no effect until Start has found the renderer, nor on an object without one.
void IngredientObject::Hide() {
  if (meshRenderer) meshRenderer->SetEnabled(false);
}

void IngredientObject::Show() {
  if (meshRenderer) meshRenderer->SetEnabled(true);
}

void IngredientObject::TriggerCustomSound() {
  if (audioTrigger) audioTrigger->Trigger();
}

// Dishes.

void DishObject::Describe(Schema<DishObject>& schema) {
  DescribeSquash(schema);
  schema.Field("dishType", &DishObject::dishType);
  schema.Field("modifier", &DishObject::modifier);
}

std::string DishObject::name() const { return std::string(EnumName(dishType)); }

void DishObject::TriggerSquash(int animationType) {
  // The guard also protects the rest scale: read in the middle of a jiggle, a passing scale would
  // become the one the next animation returns to.
  if (squashing.IsRunning() || (animationType != 1 && animationType != 2)) return;
  // Dishes move and grow, so their rest is where they are now.
  squashing = StartTask(SquashOrJiggle(GetTransform(), GetTransform()->LocalScale(), *this, animationType));
}

// The pot.

void KitchenPotInteractable::Describe(Schema<KitchenPotInteractable>& schema) {
  schema.Field("poof", &KitchenPotInteractable::poof);
  schema.Field("badPoof", &KitchenPotInteractable::badPoof);
  schema.Field("curve", &KitchenPotInteractable::curve);
  schema.Field("thisTransform", &KitchenPotInteractable::thisTransform);
  schema.Field("scaleOffset", &KitchenPotInteractable::scaleOffset);
  schema.Field("wobbleSpeed", &KitchenPotInteractable::wobbleSpeed);
  schema.Field("disableXWobble", &KitchenPotInteractable::disableXWobble);
  schema.Field("disableYWobble", &KitchenPotInteractable::disableYWobble);
  schema.Field("disableZWobble", &KitchenPotInteractable::disableZWobble);
  schema.Field("maxIngredients", &KitchenPotInteractable::maxIngredients);
  schema.Field("startScale", &KitchenPotInteractable::startScale);
}

void KitchenPotInteractable::Start() {
  // Rumble offsets the position from startPos, and Cooking returns to both values at its end. The
  // rest scale is not read here: it is the field startScale.
  startRot = GetTransform()->LocalEuler();
  startPos = GetTransform()->LocalPosition();
  if (!thisTransform) thisTransform = GetTransform();
}

// The first ingredient starts the rumble; later ones raise its target until maxIngredients is
// reached, after which more change nothing. Setting rumbleTimer to 0 makes the climb to each new
// target begin gently.
void KitchenPotInteractable::AddIngredient() {
  if (!rumbling) {
    ResetRotation();
    ingredientCount = 1;
    rumbleTimer = 0;
    rumbling = true;
    StartTask(Rumble());
  } else if (ingredientCount < maxIngredients) {
    ingredientCount += 1;
    rumbleTimer = 0;
  }
}

// The swing grows with rumbleT: none at 0, and up to 5, 70 and 5 degrees about x, y and z at 1.
void KitchenPotInteractable::ResetRotation() {
  const float t = static_cast<float>(Time::Now());
  GetTransform()->SetLocalEuler({rumbleT * 5 * Sin(6 * t), rumbleT * 70 * Sin(2 * t), rumbleT * 5 * Sin(7 * t)});
}

Task KitchenPotInteractable::Rumble() {
  const Ref<Transform> transform = GetTransform();
  const float z = transform->LocalPosition().z;
  while (rumbling) {
    // Both are floats, so three of six ingredients give 0.5. At that strength a startScale of 0.7
    // has grown to 0.85, half-way to full size.
    const float full = ingredientCount / maxIngredients;
    if (rumbleT < full) {
      // The blend starts from the present strength, not from a stored start, so it speeds up as
      // rumbleTimer grows. The min keeps it from passing the target.
      rumbleT = std::min(Lerp(rumbleT, full, rumbleTimer), full);
      rumbleTimer += Time::Delta() * kRumbleEasing;
    }
    const float t = static_cast<float>(Time::Now());
    transform->SetLocalScale(glm::mix(startScale, Vec3(1), rumbleT));
    transform->SetLocalEuler(
        {rumbleT * 5 * Sin(6 * t), rumbleT * 70 * Sin(2 * t) + rumbleT * 7 + 3, rumbleT * 5 * Sin(7 * t)});
    transform->SetLocalPosition({startPos.x + rumbleT * 0.1f, startPos.y + rumbleT * 0.2f, z});
    co_await NextFrame();
  }
}

void KitchenPotInteractable::Cook(bool isStinky) {
  // Rumble tests this flag after its wait and ends without another write, which leaves the
  // transform to Cooking. Stopping an earlier cook likewise keeps two tasks from posing the pot at
  // once.
  rumbling = false;
  cooking.Stop();
  cooking = StartTask(Cooking());
  if (const Ref<ParticleSystem>& effect = isStinky ? badPoof : poof) effect->Play();
}

Task KitchenPotInteractable::Cooking() {
  const Ref<Transform> transform = GetTransform();
  // An axis with its wobble disabled keeps the scale of thisTransform. By default that is this
  // same transform, so it keeps the 1 set here.
  transform->SetLocalScale(Vec3(1));
  // wobbleSpeed must be above 0, or w never reaches 1. At a speed of 1 the wobble lasts about 0.9
  // seconds and the settling two.
  for (float w = 0.1f; w < 1;) {
    w += Time::Delta() * wobbleSpeed;
    // A curve value of 0.5 gives the plain scale of 1. With a scaleOffset of 0.2, a curve value of
    // 1 gives c = 1.2 and a height of 2 - 1.2 = 0.8, so the pot flattens as it widens.
    const float c = 1 - scaleOffset + 2 * curve.Evaluate(w) * scaleOffset;
    const Vec3 kept = thisTransform->LocalScale();
    transform->SetLocalScale(
        {disableXWobble ? kept.x : c, disableYWobble ? kept.y : 2 - c, disableZWobble ? kept.z : c});
    const float t = static_cast<float>(Time::Now());
    transform->SetLocalEuler({15 * Sin(10 * t), transform->LocalEuler().y + (w + 0.5f) * 10, 25 * Sin(15 * t)});
    co_await NextFrame();
  }
  for (float w = 0; w < 1;) {
    w += Time::Delta() * wobbleSpeed * kSettleSlowdown;
    const float way = std::min(w, 1.f);
    // Each step blends from where the pot is now, so it closes in quickly and arrives when `way`
    // is 1.
    transform->SetLocalRotation(glm::slerp(transform->LocalRotation(), FromEuler(startRot), way));
    transform->SetLocalPosition(glm::mix(transform->LocalPosition(), startPos, way));
    transform->SetLocalScale(glm::mix(transform->LocalScale(), startScale, way));
    co_await NextFrame();
  }
  transform->SetLocalEuler(startRot);
  transform->SetLocalScale(startScale);
  transform->SetLocalPosition(startPos);
  // Cleared only at the end, so RumbleStrength keeps its last value all through the cooking.
  ingredientCount = 0;
  rumbleT = 0;
}

// Seats.

void KitchenSlot::Describe(Schema<KitchenSlot>& schema) {
  schema.Field("Slot", &KitchenSlot::Slot);
  schema.Field("dishSlot", &KitchenSlot::dishSlot);
  schema.Field("confetti", &KitchenSlot::confetti);
  schema.Field("slotIndex", &KitchenSlot::slotIndex);
  schema.Field("def_stickerScale", &KitchenSlot::def_stickerScale);
}

void KitchenSlot::OnCreated() {
  // Slot is used untested here, so it must be set before the seat is created.
  Slot->StickerPlaced().AddListener({this, &KitchenSlot::OnStickerPlaced});
  Slot->StickerLoadedInSlot().AddListener({this, &KitchenSlot::OnStickerLoadedInSlot});
  Slot->StickerRemoved().AddListener({this, &KitchenSlot::OnStickerRemoved});
  Reset();
}

void KitchenSlot::OnDestroyed() {
  if (!Slot) return;
  Slot->StickerPlaced().RemoveListener({this, &KitchenSlot::OnStickerPlaced});
  Slot->StickerLoadedInSlot().RemoveListener({this, &KitchenSlot::OnStickerLoadedInSlot});
  Slot->StickerRemoved().RemoveListener({this, &KitchenSlot::OnStickerRemoved});
}

bool KitchenSlot::stickerOccupied() const { return Slot && Slot->IsOccupied(); }

// The factor applies to each axis of startScale(), so Vec3(1) brings back the seated size. The
// default sticker scale of 2, 2, 1 gives about 1.33, 1.33, 0.67.
void KitchenSlot::SetSeatedScale(const Vec3& factor) const {
  if (sticker) sticker->TransformController().SetInteractableScale(startScale() * factor);
}

void KitchenSlot::PlayConfetti(bool on) const {
  if (!confetti) return;
  if (on) {
    confetti->Play();
  } else {
    confetti->Stop();
  }
}

void KitchenSlot::OnStickerPlaced(Ref<StickerController> placed) {
  // The sticker is stored first because Reset straightens and scales whatever `sticker` holds.
  sticker = placed;
  Reset();
}

void KitchenSlot::OnStickerLoadedInSlot(Ref<StickerController> placed) {
  sticker = placed;
  Reset();
}

void KitchenSlot::OnStickerRemoved() {
  // It leaves as it sat.
  routine.Stop();
  // `routine` covers only munching and watching. ClearFX is started without a handle, so it takes
  // this call to end it.
  StopAllTasks();
  PlayConfetti(false);
  state = StickerState::IDLE;
  if (sticker) sticker->TransformController().SetInteractableRotation({});
  Slot->ResetSlotHighlight(true);
  sticker = nullptr;
}

void KitchenSlot::Reset() {
  spinTime = 0;
  accumTime = 0;
  // The wobble interval and the sway's width are drawn anew on each reset, so stickers that cheer
  // together can differ.
  timeToPivot = Random().Range(1.5f, 2.f);
  state = StickerState::IDLE;
  spinSpeed = 5;
  maxSpinRotation = static_cast<float>(Random().Range(20, 50));
  stickerRotation = {};
  if (sticker) {
    sticker->TransformController().SetInteractableRotation({});
    SetSeatedScale(Vec3(1));
  }
}

void KitchenSlot::Update() {
  if (!sticker || state != StickerState::CHEERING) return;
  // With a spinSpeed of 5 a full sway takes about 1.26 seconds. accumTime runs on from cheer to
  // cheer, while spinTime starts over at each wobble.
  stickerRotation.y = Sin(accumTime * spinSpeed) * maxSpinRotation;
  sticker->TransformController().SetInteractableRotation(stickerRotation);
  spinTime += Time::Delta();
  accumTime += Time::Delta();
  if (spinTime > timeToPivot) {
    sticker->TransformController().Wobble();
    spinTime = 0;
    PlayConfetti(true);
  }
}

Task KitchenSlot::MunchCoroutine(bool isStinky) {
  state = StickerState::EATING;
  for (float t = 0; t < 0.5f && sticker; t += Time::Delta()) {
    // In half a second the width grows steadily to 1.1, while the height rises to 1.1 at a quarter
    // second and is back at 1 by the end. The width is then held through the wait below.
    const float widen = Lerp(1, kEatWiden, 2 * t);
    SetSeatedScale({widen, 1 + kEatBob * Sin(2 * std::numbers::pi_v<float> * t), widen});
    co_await NextFrame();
  }
  co_await Seconds(kAfterEatSeconds);
  SetSeatedScale(Vec3(1));
  state = StickerState::IDLE;
  // The kitchen frees the dish's place when the dish goes, and only then.
  if (isStinky) co_return;
  co_await CheerFor(kCheerSeconds);
}

Task KitchenSlot::CheerFor(float seconds) {
  // Update does the swaying while it sees this state; the task only keeps the time and then
  // straightens the sticker.
  state = StickerState::CHEERING;
  PlayConfetti(true);
  co_await Seconds(seconds);
  PlayConfetti(false);
  state = StickerState::IDLE;
  if (sticker) sticker->TransformController().SetInteractableRotation({});
}

void KitchenSlot::Munch(bool isStinky) {
  routine.Stop();
  routine = StartTask(MunchCoroutine(isStinky));
}

void KitchenSlot::WatchEating(const Ref<KitchenSlot>& eater, bool stinky) {
  // An eating sticker is not interrupted, and the eater does not watch itself, so a caller may
  // pass the same eater to each seat.
  if (state == StickerState::EATING || eater.Get() == this || !sticker) return;
  routine.Stop();
  routine = StartTask(Watch(eater, stinky));
}

Task KitchenSlot::Watch(Ref<KitchenSlot> eater, bool stinky) {
  Log::Info("{}", eater->Object()->Name());
  const Ref<Transform> me = sticker->GetTransform();
  // A turn half-way towards the one who eats, and back while cheering.
  const float towards = eater->GetTransform()->Position().x < me->Position().x ? -35.f : 35.f;
  for (float t = 0; t < 0.5f && sticker; t += Time::Delta()) {
    sticker->TransformController().SetInteractableRotation({0, Lerp(0, towards, t), 0});
    co_await NextFrame();
  }
  co_await Seconds(0.5);
  // accumTime stands still outside a cheer, so this is the angle at which Update will take up the
  // sway. Turning back to it avoids a jump. For a turn towards 35, the way back starts at 17.5,
  // where the loop above left off.
  stickerRotation.y = Sin(accumTime * spinSpeed) * maxSpinRotation;
  const float from = towards * 0.5f;
  co_await DoActionForDuration(kWatchBackSeconds, [this, from](float way) {
    if (sticker) sticker->TransformController().SetInteractableRotation({0, Lerp(from, stickerRotation.y, way), 0});
  });
  if (stinky) co_return;
  co_await CheerFor(kCheerSeconds);
}

// Sets no time limit, unlike CheerFor. Confetti is not started here: it comes with the first
// wobble in Update.
void KitchenSlot::Cheer(bool enable) {
  if (enable) {
    state = StickerState::CHEERING;
    return;
  }
  PlayConfetti(false);
  state = StickerState::IDLE;
}

void KitchenSlot::ClearStickerFX() { StartTask(ClearFX()); }

Task KitchenSlot::ClearFX() {
  const auto stop = [this] {
    if (!sticker) return;
    for (const Ref<ParticleSystem>& effect : sticker->Object()->GetComponentsInChildren<ParticleSystem>())
      effect->Stop();
  };
  stop();
  co_await Seconds(1);
  // The second pass catches effects that began during the wait. It looks the sticker up again,
  // since it may have changed or gone.
  stop();
}

}  // namespace Vantel::Playset::Lunavale
