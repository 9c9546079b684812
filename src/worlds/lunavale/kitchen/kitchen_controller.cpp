/*
 * Runs the kitchen as a loop of taps and coroutines. Tapped ingredients fly into the pot and wait
 * in a queue; a tap on the pot turns the queue into a dish, and CookingCoroutine serves it and
 * then sends the ingredients home. MunchCoroutine clears a tapped dish and frees its seat. The
 * flags for cooking and eating keep each of those two from overlapping itself, while the state
 * only decides what Update nudges the child towards. Objects can vanish while a coroutine waits,
 * so references are tested again after a wait before they are used.
 */
#include "worlds/lunavale/kitchen/kitchen_controller.h"

#include <algorithm>
#include <numbers>

#include "content/packages/asset_manager_interface.h"
#include "core/audio/audio_source_asset.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "core/utils/utils.h"
#include "platform/base/names.h"
#include "platform/base/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/music/music_per_region.h"
#include "playset/scene/camera_bounds.h"
#include "playset/scene/camera_controller.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/kit/path_following_critter.h"
#include "worlds/lunavale/kitchen/kitchen_objects.h"
#include "worlds/lunavale/kitchen/magic_mop.h"
#include "worlds/lunavale/kitchen/recipe_book.h"

namespace Vantel::Playset::Lunavale {
namespace {

using Utils::DoActionForDuration;

constexpr float kIngredientPromptSeconds = 3, kDishPromptSeconds = 5;
constexpr float kDropSeconds = 0.7f, kDropArc = 4, kInPotScale = 0.1f;
constexpr float kCookSeconds = 2, kServeSeconds = 0.7f, kServeArc = 6, kServeSwell = 0.5f;
constexpr float kLandedWait = 0.5f, kReturnWait = 0.4f, kReturnSparkle = 0.1f;
constexpr float kEatWait = 1;
constexpr int kMaxDecorations = 5;
constexpr float kDecorationScale = 0.4f;
constexpr float kEffectLinger = 3;  // seconds an effect that ends lives after its last emission
constexpr float kCameraSeconds = 1, kCameraNearOffset = -25, kCameraAwayDistance = 20;
// The first two are subtracted from the pot's position and the third is added. With the pot at
// height 5, ingredients end their fall at 4 and a dish starts its flight at 3.
const Vec3 kBelowPot{0, 1, 0}, kDishStart{0, 2, 0}, kBesidePot{2, 0, 0};

// Gives null for an empty path or when there is no asset service, so an effect left unset in the
// data is simply not played.
Shared<Template> LoadPrefab(const std::string& path) {
  if (path.empty()) return nullptr;
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  return assets ? assets->GetResource<Template>(KitchenController::kPackage, path) : nullptr;
}

}  // namespace

void DishDescription::Describe(Schema<DishDescription>& schema) {
  schema.Field("dishType", &DishDescription::dishType);
  schema.Field("path", &DishDescription::path);
}

void KitchenController::Describe(Schema<KitchenController>& schema) {
  schema.Field("dishDescriptions", &KitchenController::dishDescriptions);
  schema.Field("kitchenMenu", &KitchenController::kitchenMenu);
  schema.Field("kitchenRecipeBookUI", &KitchenController::kitchenRecipeBookUI);
  schema.Field("pot", &KitchenController::pot);
  schema.Field("book", &KitchenController::book);
  schema.Field("exitDoor", &KitchenController::exitDoor);
  schema.Field("kitchenSlots", &KitchenController::kitchenSlots);
  schema.Field("kitchenCamPosition", &KitchenController::kitchenCamPosition);
  schema.Field("mopController", &KitchenController::mopController);
  schema.Field("poofFXPath", &KitchenController::poofFXPath);
  schema.Field("badPoofFXPath", &KitchenController::badPoofFXPath);
  schema.Field("coinFXPath", &KitchenController::coinFXPath);
  schema.Field("noteFXPath", &KitchenController::noteFXPath);
  schema.Field("dishSparklePath", &KitchenController::dishSparklePath);
  schema.Field("ingredientTrailPath", &KitchenController::ingredientTrailPath);
  schema.Field("ingredientSparklePath", &KitchenController::ingredientSparklePath);
  schema.Field("freshLinesPath", &KitchenController::freshLinesPath);
  schema.Field("stinkyLinesPath", &KitchenController::stinkyLinesPath);
  schema.Field("spookyLinesPath", &KitchenController::spookyLinesPath);
  schema.Field("rainbowLinesPath", &KitchenController::rainbowLinesPath);
  schema.Field("prepSFX", &KitchenController::prepSFX);
  schema.Field("cookSFX", &KitchenController::cookSFX);
  schema.Field("munchSFX", &KitchenController::munchSFX);
  schema.Field("music", &KitchenController::music);
  schema.Method("OnFocus", &KitchenController::OnFocus);
}

KitchenController::~KitchenController() = default;

void KitchenController::OnCreated() {
  table = GetComponent<Music::ObservableRenderer>();
  regionMusic = FindComponent<Music::MusicPerRegion>();
  if (regionMusic && table && music) mprIdx = regionMusic->AddRegion(music, table);

  ingredientObjects = Object()->GetComponentsInChildren<IngredientObject>();
  for (const Ref<IngredientObject>& ingredient : ingredientObjects) {
    ingredient->Tapped().AddListener({this, [this, ingredient](Ref<SceneObject>) { OnIngredientTapped(ingredient); }});
  }
  if (pot) pot->Tapped().AddListener({this, [this](Ref<SceneObject>) { OnCookTapped(); }});
  if (book) book->Tapped().AddListener({this, [this](Ref<SceneObject>) { OnBookTapped(); }});
  if (exitDoor) exitDoor->Tapped().AddListener({this, [this](Ref<SceneObject>) { AddonRoom::Leave(Object()); }});

  mouse = Object()->GetComponentInChildren<WrennasCastle::PathFollowingCritter>(Inactive::Include);
  if (mouse) mouse->canMakeSound = false;
}

// Nudges an idle child: after 3 seconds a random visible ingredient squashes, and once a dish is
// cooked, the dishes on the table do so after 5. In the Prepped state neither branch runs. The
// list of visible ingredients is tested for being empty before one is drawn from it.
void KitchenController::Update() {
  inactivityTimer += Time::Delta();
  if ((state == KitchenState::None || state == KitchenState::Eaten) && inactivityTimer > kIngredientPromptSeconds) {
    std::vector<Ref<IngredientObject>> shown;
    std::ranges::copy_if(ingredientObjects, std::back_inserter(shown),
                         [](const auto& ingredient) { return ingredient && ingredient->IsActiveAndEnabled(); });
    if (!shown.empty()) shown[Random().Range(0, static_cast<int>(shown.size()))]->TriggerSquash(1);
    inactivityTimer = 0;
  } else if (state == KitchenState::Cooked && inactivityTimer > kDishPromptSeconds) {
    for (const Ref<DishObject>& dish : cookedDishes) {
      if (dish) dish->TriggerSquash(1);
    }
    inactivityTimer = 0;
  }
}

void KitchenController::PlayCook(std::string_view sound) const {
  if (cookSFX) cookSFX->Play(sound);
}

// Ingredients into the pot.

void KitchenController::OnIngredientTapped(Ref<IngredientObject> ingredient) {
  if (!ingredient) return;
  // One dish on the table still lets the child prepare another, but with two there new ingredients
  // are refused until one is eaten. An ingredient that lies in the pot has canTap off until
  // ReturnIngredient puts it back. A refusal still answers with a squash and a sound.
  if (isCooking || cookedDishes.size() > 1 || !ingredient->canTap) {
    ingredient->TriggerSquash(1);
    if (prepSFX) prepSFX->Play("ingredient error");
    return;
  }
  queuedIngredientObjects.push_back(ingredient);
  StartTask(DropIntoPotCoroutine(ingredient));
  inactivityTimer = 0;
  state = KitchenState::Prepped;
}

// Flies the ingredient along a straight line with a sine arc on top, which is zero at both ends
// and 4 units high halfway. At t = 0.5 the turn is already complete, since it runs at double
// speed, and the scale is 0.55 of the resting one on its way to 0.1.
Task KitchenController::DropIntoPotCoroutine(Ref<IngredientObject> ingredient) {
  const Ref<Transform> moving = ingredient->GetTransform();
  const Vec3 target = pot->GetTransform()->Position() - kBelowPot;
  const Vec3 start = moving->Position();
  const Quat startRotation = moving->LocalRotation();
  const Quat targetRotation = ingredient->noBottom ? FromEuler({55, 0, -30}) : Random().Rotation();
  const Vec3 rest = ingredient->RestScale();
  if (prepSFX) prepSFX->Play("ingredient launch");
  AttachMeshFX(ingredientTrailPath, ingredient->Object());

  for (float elapsed = 0; elapsed < kDropSeconds; elapsed += Time::Delta()) {
    if (!ingredient) co_return;
    const float t = elapsed / kDropSeconds;
    moving->SetPosition(glm::mix(start, target, t) + Vec3(0, kDropArc * std::sin(std::numbers::pi_v<float> * t), 0));
    moving->SetLocalRotation(glm::slerp(startRotation, targetRotation, std::min(2 * t, 1.f)));
    moving->SetLocalScale(glm::mix(rest, kInPotScale * rest, t));
    co_await NextFrame();
  }
  if (!ingredient) co_return;
  // The resting rotation is restored here, out of sight, because ReturnIngredient resets only
  // position and scale.
  moving->SetRotation(ingredient->RestRotation());
  if (prepSFX) prepSFX->Play("splash");
  ingredient->Hide();
  ingredient->canTap = false;
  pot->AddIngredient();
}

// Undoes the drop: the ingredient reappears where the fall left it, sparkles for a tenth of a
// second and then jumps to its resting place and size. Only then can it be tapped again.
Task KitchenController::ReturnIngredient(Ref<IngredientObject> ing) {
  if (!ing) co_return;
  ing->Show();
  if (prepSFX) prepSFX->Play("ingredient return");
  AttachMeshFX(ingredientSparklePath, ing->Object());
  co_await Seconds(kReturnSparkle);
  if (!ing) co_return;
  ing->GetTransform()->SetPosition(ing->RestPosition());
  ing->GetTransform()->SetLocalScale(ing->RestScale());
  ing->TriggerSquash(2);
  ing->canTap = true;
}

// Cooking.

void KitchenController::OnCookTapped() {
  if (isCooking || queuedIngredientObjects.empty()) {
    PlayCook("can't cook");
    return;
  }
  isCooking = true;
  // The recipe is read from the queue, so this has to come before the queue is cleared. The copy
  // in ingredientsToReturn lets Serve look at the ingredients and CookingCoroutine send them back.
  const Dishes dish = CheckForRecipe();
  ingredientsToReturn = queuedIngredientObjects;
  queuedIngredientObjects.clear();
  StartTask(CookingCoroutine(LoadDish(dish)));
}

// Picks the dish by precedence: one spooky ingredient decides at once, then one stinky one, and
// only then is the menu asked. A mix the menu doesn't know becomes a Burrito. Only a menu match
// counts as a cook, so calling this has a lasting effect and must happen once per cooking.
Dishes KitchenController::CheckForRecipe() {
  std::vector<Ingredients> kinds;
  for (const Ref<IngredientObject>& ingredient : queuedIngredientObjects) {
    if (!ingredient) continue;
    if (ingredient->modifier == DishModifier::Spooky) return Dishes::Spooky;
    kinds.push_back(ingredient->ingredientType);
  }
  if (std::ranges::any_of(queuedIngredientObjects, [](const auto& ing) { return ing && ing->isStinky(); })) {
    return Dishes::Stinky;
  }
  const std::optional<MenuItem> item = kitchenMenu ? kitchenMenu->GetDish(kinds) : std::nullopt;
  if (!item) return Dishes::Burrito;
  if (IsFirstTimeCooked(*item)) firstTimeCooked.Trigger(*item);
  return item->Dish;
}

std::string KitchenController::GetKeyForRecipe(const MenuItem& menuItem) {
  std::string key = PlayerPrefKeys::PlaysetLunavaleRecipeCooked;
  // Each ingredient adds a dot and its name, in the order of the recipe. Reordering a recipe's
  // entries therefore makes a new key, and its next cook counts as a first one again.
  for (const IngredientItem& entry : menuItem.Recipe) key += "." + EnumName(entry.ingredient);
  return key;
}

bool KitchenController::IsFirstTimeCooked(const MenuItem& menuItem) {
  const std::string key = GetKeyForRecipe(menuItem);
  const int cooked = Preferences::GetInt(key, 0);
  // The count is stored before the answer is given: a missing key reads as 0, becomes 1 and
  // returns true, and the next cook reads 1 and returns false.
  Preferences::SetInt(key, cooked + 1);
  return cooked == 0;
}

// A dish without a description leaves the path empty and the result null. Cooking then goes on
// without a dish, and the ingredients still come back.
Shared<Template> KitchenController::LoadDish(Dishes dish) const {
  const auto description = std::ranges::find(dishDescriptions, dish, &DishDescription::dishType);
  const std::string path = description == dishDescriptions.end() ? std::string() : description->path;
  Shared<Template> loaded = LoadPrefab(path);
  Log::Info("Dish {} from [{}]: {}", EnumName(dish), path, loaded ? "loaded" : "missing");
  return loaded;
}

Ref<DishObject> KitchenController::InstantiateDish(const Shared<Template>& dishPrefab) {
  if (!dishPrefab) return nullptr;
  // Made in the room, which takes it away when it closes.
  const Ref<SceneObject> made = Instantiate(dishPrefab, pot->GetTransform()->Position() - kDishStart, Quat(), Object());
  made->SetActive(true);
  const Ref<DishObject> dish = made->GetComponent<DishObject>();
  if (dish) dish->Tapped().AddListener({this, [this, dish](Ref<SceneObject>) { OnDishTapped(dish); }});
  return dish;
}

// Holds isCooking from the tap on the pot until the last ingredient is home, which blocks new
// ingredients and a second cooking. Serve is awaited, not started alongside, because it reads
// ingredientsToReturn, which is emptied right after it.
Task KitchenController::CookingCoroutine(Shared<Template> dishPrefab) {
  Ref<DishObject> newDish = InstantiateDish(dishPrefab);
  pot->Cook(newDish && newDish->isStinky());
  PlayCook("cooking");
  co_await Seconds(kCookSeconds);
  if (cookSFX) cookSFX->Stop();
  // A dish can be eaten, or vanish, while it is still in the air; the ingredients come back all the same.
  if (newDish) co_await Serve(newDish);

  co_await Seconds(kReturnWait);
  // The exchange empties the member and leaves the loop its own list, which stays valid across the
  // waits. Three ingredients take about 0.4 + 3 × (0.1 + 0.4) = 1.9 seconds to come back.
  for (const Ref<IngredientObject>& ingredient : std::exchange(ingredientsToReturn, {})) {
    co_await ReturnIngredient(ingredient);
    co_await Seconds(kReturnWait);
  }
  isCooking = false;
  // The table can be empty here, because no dish was made or because it was eaten before the
  // ingredients were back; the prompts then go to the ingredients.
  state = cookedDishes.empty() ? KitchenState::Eaten : KitchenState::Cooked;
}

// Dresses the dish, gives it a seat and flies it there, then plays its landing effects. The caller
// passes a dish that exists and leaves ingredientsToReturn filled until this ends.
Task KitchenController::Serve(Ref<DishObject> newDish) {
  AttachMeshFX(ingredientTrailPath, newDish->Object());
  const auto spooky = [](const auto& ing) { return ing && ing->modifier == DishModifier::Spooky; };
  if (std::ranges::any_of(ingredientsToReturn, spooky)) newDish->modifier = DishModifier::Spooky;

  if (newDish->dishType == Dishes::Stinky || newDish->dishType == Dishes::Spooky) {
    int decorations = 0;
    for (const Ref<IngredientObject>& ingredient : ingredientsToReturn) {
      // Ingredients marked noBottom are skipped and don't use up the limit: of seven ingredients
      // with one so marked, the first five of the other six are copied onto the dish.
      if (!ingredient || ingredient->noBottom || decorations == kMaxDecorations) continue;
      ++decorations;
      const Ref<SceneObject> copy = Instantiate(Original(ingredient->Object()), newDish->GetTransform()->Position(),
                                                Random().Rotation(), newDish->Object());
      copy->GetComponent<IngredientObject>()->MakeDecoration();
      copy->GetTransform()->SetLocalScale(Vec3(kDecorationScale));
      copy->GetTransform()->SetLocalPosition(
          {Random().Range(-0.4f, 0.4f), Random().Range(0.4f, 0.7f), Random().Range(-0.2f, 0.3f)});
      copy->GetComponent<IngredientObject>()->Show();
    }
  }

  // The dish is listed and edible before it takes off, so a tap can have it eaten in mid-air. That
  // is why the flight below tests it after each frame.
  cookedDishes.push_back(newDish);
  newDish->edible = true;
  const bool plain = newDish->modifier == DishModifier::None || newDish->modifier == DishModifier::Magical;
  PlayCook(plain ? "cookingComplete" : "stink launch");
  PlayCook(plain ? "dish success" : "cookingComplete");

  const Vec3 potPosition = pot->GetTransform()->Position();
  Vec3 target = potPosition + kBesidePot;
  // The first free seat is claimed before the flight begins. With none free the dish lands 2 units
  // beside the pot. The slotIndex stored in the dish is later used as an index into kitchenSlots,
  // so it must match the seat's position in that list.
  for (const Ref<KitchenSlot>& seat : kitchenSlots) {
    if (!seat || seat->dishOccupied) continue;
    target = seat->dishSlot ? seat->dishSlot->Position() : seat->GetTransform()->Position();
    newDish->stickerSlot = seat->slotIndex;
    seat->dishOccupied = true;
    break;
  }
  if (mopController) mopController->DirtyFloor();
  PlayCook("splat");

  const Ref<Transform> flying = newDish->GetTransform();
  const Vec3 start = potPosition - kDishStart;
  const Vec3 size = flying->LocalScale();
  const Quat startRotation = FromEuler({-105, 0, -15});
  if (newDish->isStinky()) {
    Poof(badPoofFXPath, potPosition);
  } else {
    Poof(poofFXPath, flying->Position());
  }
  // The dish grows from a tenth of its size to full size, with a swell that peaks halfway: a size
  // of 1 gives 0.55 + 0.5 = 1.05 at t = 0.5. The loop ends before t reaches 1, so the exact final
  // values are set after it.
  for (float elapsed = 0; elapsed < kServeSeconds; elapsed += Time::Delta()) {
    if (!newDish) co_return;
    const float t = elapsed / kServeSeconds;
    const float arc = std::sin(std::numbers::pi_v<float> * t);
    flying->SetPosition(glm::mix(start, target, t) + Vec3(0, kServeArc * arc, 0));
    flying->SetLocalScale(glm::mix(kInPotScale * size, size, t) + Vec3(kServeSwell * arc));
    flying->SetRotation(glm::slerp(startRotation, Quat(), t));
    co_await NextFrame();
  }
  if (!newDish) co_return;
  flying->SetPosition(target);
  flying->SetLocalScale(size);
  flying->SetRotation(Quat());
  co_await EndOfFrame();
  if (!newDish) co_return;

  AttachMeshFX(dishSparklePath, newDish->Object());
  switch (newDish->modifier) {
    case DishModifier::None:
      AttachMeshFX(freshLinesPath, newDish->Object());
      break;
    case DishModifier::Magical:
      AttachMeshFX(rainbowLinesPath, newDish->Object());
      break;
    case DishModifier::Spooky:
      AttachMeshFX(spookyLinesPath, newDish->Object());
      break;
    default:
      AttachMeshFX(stinkyLinesPath, newDish->Object());
      PlayCook("stink land");
  }
  PlayCook("dish lands on table");
  newDish->TriggerSquash(2);
  for (const Ref<IngredientObject>& ingredient : ingredientsToReturn) {
    if (!ingredient) continue;
    Log::Info("Cooked with {}", EnumName(ingredient->ingredientType));
    if (ingredient->ingredientType == Ingredients::Piggy) AttachMeshFX(coinFXPath, newDish->Object());
    if (ingredient->ingredientType == Ingredients::Ukelele) AttachMeshFX(noteFXPath, newDish->Object());
    ingredient->TriggerCustomSound();
  }
  co_await Seconds(kLandedWait);
}

// Eating.

void KitchenController::OnDishTapped(Ref<DishObject> dish) {
  Log::Info("DISH TAPPED");
  if (dish && dish->edible) StartTask(MunchCoroutine(dish));
}

void KitchenController::SetAllEdible(bool edible) {
  for (const Ref<DishObject>& dish : cookedDishes) {
    if (dish) dish->edible = edible;
  }
}

// Takes the dish off the list and frees its seat. An index outside the list of seats, such as -1,
// frees none.
void KitchenController::TakeOffTable(const Ref<DishObject>& dish) {
  std::erase(cookedDishes, dish);
  const int seat = dish ? dish->stickerSlot : -1;
  if (seat >= 0 && seat < static_cast<int>(kitchenSlots.size()) && kitchenSlots[seat]) {
    kitchenSlots[seat]->dishOccupied = false;
  }
}

Task KitchenController::MunchCoroutine(Ref<DishObject> dish) {
  // The edible flags alone would not keep a second meal out, since Serve can mark a new dish
  // edible while this one is being eaten.
  if (isEating) co_return;
  isEating = true;
  dish->edible = false;
  SetAllEdible(false);

  const int index = dish->stickerSlot;
  const Ref<KitchenSlot> seat =
      index >= 0 && index < static_cast<int>(kitchenSlots.size()) ? kitchenSlots[index] : nullptr;
  const Vec3 at = dish->GetTransform()->Position();
  // With no sticker in the seat, or no seat at all, nobody eats: the dish just goes up in a puff.
  if (!seat || !seat->stickerOccupied()) {
    Poof(poofFXPath, at);
    if (prepSFX) prepSFX->Play("dish_disappear");
    std::erase(cookedDishes, dish);
    co_await NextFrame();
    if (dish) Destroy(dish->Object());
    TakeOffTable(dish);
  } else {
    // What the dish is and who sits there are read before the wait, so the reactions after it rest
    // on these copies and not on the dish.
    const bool stinky = dish->isStinky();
    const DishModifier modifier = dish->modifier;
    const Ref<StickerController> eater = seat->SeatedSticker();
    if (munchSFX) munchSFX->Play("munch");
    seat->Munch(stinky);
    for (const Ref<KitchenSlot>& other : kitchenSlots) {
      if (other && other->stickerOccupied()) other->WatchEating(seat, stinky);
    }
    co_await Seconds(kEatWait);

    const auto play = [this](std::string_view sound) {
      if (munchSFX) munchSFX->Play(sound);
    };
    if (eater) {
      if (modifier == DishModifier::Spooky) {
        play("stinky");
      } else if (IsStinky(modifier)) {
        Poof(badPoofFXPath, at);
        play("stinky");
      } else {
        play("success");
        play("success_cheer");
        Poof(poofFXPath, at);
      }
    }
    if (modifier == DishModifier::Magical) {
      play("success_magic");
      play("success_cheer");
    } else if (modifier == DishModifier::None) {
      play("success");
      play("success_cheer");
      Poof(poofFXPath, at);
    } else {
      play("stinky");
    }
    TakeOffTable(dish);
    co_await NextFrame();
    if (dish) Destroy(dish->Object());
  }
  isEating = false;
  // The other dishes were locked when this meal began and open again here, on both paths.
  SetAllEdible(true);
  if (cookedDishes.empty()) state = KitchenState::Eaten;
}

// Effects.

void KitchenController::Poof(const std::string& path, const Vec3& position) const {
  const Shared<Template> effect = LoadPrefab(path);
  if (!effect) return;
  const Ref<SceneObject> made = Instantiate(effect, position, Quat(), Object());
  if (const Ref<ParticleSystem> particles = made->GetComponent<ParticleSystem>()) particles->Play();
  // The puff belongs to the room, not to the dish, so it outlives a dish that is destroyed. It
  // goes 3 seconds after it was made.
  Destroy(made, kEffectLinger);
}

// Makes the effect a child of the object, so it moves and disappears with it. If the object has a
// mesh, the particles take it as their shape. A looping effect stays as long as its object; one
// that ends is removed later, so a duration of 2 seconds means removal after 5.
void KitchenController::AttachMeshFX(const std::string& prefabPath, const Ref<SceneObject>& obj) const {
  const Shared<Template> effect = obj ? LoadPrefab(prefabPath) : nullptr;
  if (!effect) return;
  const Ref<SceneObject> made = Instantiate(effect, obj->GetTransform()->Position(), Quat(), obj);
  made->GetTransform()->SetLocalScale(Vec3(1));
  const Ref<ParticleSystem> particles = made->GetComponent<ParticleSystem>();
  if (!particles) return;
  if (const Ref<MeshRenderer> shape = obj->GetComponent<MeshRenderer>()) particles->shape.SetMesh(shape->mesh);
  particles->Play();
  if (!particles->loop) Destroy(made, particles->duration + kEffectLinger);
}

void KitchenController::SetModifier(const Ref<KitchenSlot>& kslot, DishModifier newMod) const {
  if (!kslot) return;
  // The seat keeps the modifier even when it is empty; the lines are shown only on a sticker
  // sitting there now.
  kslot->modifier = newMod;
  const Ref<StickerController> seated = kslot->SeatedSticker();
  if (!seated) return;
  if (newMod == DishModifier::Spooky) AttachMeshFX(spookyLinesPath, seated->Object());
  if (IsStinky(newMod)) AttachMeshFX(stinkyLinesPath, seated->Object());
}

void KitchenController::OnBookTapped() {
  if (kitchenRecipeBookUI) kitchenRecipeBookUI->Show();
}

// The room's own camera and music, for a template that binds them.

void KitchenController::OnFocus(bool focus) {
  const Ref<CameraController> camera = FindComponent<CameraController>();
  if (focus) {
    if (camera) {
      // The offset and the pause last for the whole visit. MoveAwayFromKitchen takes both back,
      // and only once its move is over.
      camera->bounds->nearOffset = kCameraNearOffset;
      camera->PauseTouchMovement();
      StartTask(MoveToKitchenPosition(camera));
    }
    // The index is still -1 if OnCreated had no region music, table renderer or clip to register,
    // and then there is no song to switch to.
    if (regionMusic && mprIdx >= 0) regionMusic->OverridePlayRegionSong(mprIdx);
    if (mouse) mouse->canMakeSound = true;
  } else {
    if (camera) StartTask(MoveAwayFromKitchen(camera));
    if (regionMusic) regionMusic->DisableOverride();
    if (mouse) mouse->canMakeSound = false;
  }
}

Task KitchenController::MoveToKitchenPosition(Ref<CameraController> cameraController) {
  co_await NextFrame();
  if (!kitchenCamPosition || !cameraController) co_return;
  isMovingCamera = true;
  const Ref<Camera> camera = cameraController->GetComponent<Camera>();
  const Vec3 start = camera->GetTransform()->Position();
  const float startFov = camera->fieldOfView;
  // The lambda refers to this coroutine's locals, which stay alive because the move is awaited
  // here.
  co_await DoActionForDuration(kCameraSeconds, [&](float way) {
    camera->GetTransform()->SetPosition(Slerp(start, kitchenCamPosition->Position(), way));
    camera->fieldOfView = Lerp(startFov, cameraController->bounds->fovMin, way);
  });
  camera->GetTransform()->SetPosition(kitchenCamPosition->Position());
  isMovingCamera = false;
}

Task KitchenController::MoveAwayFromKitchen(Ref<CameraController> cameraController) {
  co_await NextFrame();
  if (!cameraController) co_return;
  isMovingCamera = true;
  const Ref<Transform> camera = cameraController->GetTransform();
  const Vec3 start = camera->Position();
  co_await DoActionForDuration(kCameraSeconds, [&](float way) {
    // The depth of the goal is fixed at 20 less than at the start, so -30 leads to -50, while x
    // and y are read afresh at each step.
    camera->SetPosition(Slerp(start, Vec3(Vec2(camera->Position()), start.z - kCameraAwayDistance), way));
  });
  isMovingCamera = false;
  cameraController->bounds->nearOffset = 0;
  cameraController->ResumeTouchMoevement();
}

// The door.

void KitchenRoomAddonController::OnCreated() {
  // Both values are set before the base's OnCreated runs, so it finds the room's package and path
  // filled in.
  bundleId = KitchenController::kPackage;
  prefabPath = "IPs/lunavale_kitchen/Pack1/Playsets/lunavale_kitchen/KitchenRoom";
  AddonRoom::OnCreated();
}

}  // namespace Vantel::Playset::Lunavale
