#pragma once

#include "core/events/event_slot.h"
#include "playset/scene/addon_room.h"
#include "worlds/lunavale/kitchen/kitchen_menu.h"

inline namespace Engine {
class AudioClip;
class Template;
}  // namespace Engine

// The kitchen room: the child taps ingredients, which fly into the pot, and taps the pot, which cooks them into the
// dish of the menu that they make. The dish flies to a seat's place at the table, where a seated sticker eats it.

namespace Vantel::Audio {
class AudioSourceAsset;
}

namespace Vantel::Playset {
class CameraController;
class TappableInteractable;
}  // namespace Vantel::Playset

namespace Vantel::Playset::Music {
class MusicPerRegion;
class ObservableRenderer;
}  // namespace Vantel::Playset::Music

namespace Vantel::Playset::WrennasCastle {
class PathFollowingCritter;
}

namespace Vantel::Playset::Lunavale {

class DishObject;
class IngredientObject;
class KitchenPotInteractable;
class KitchenRecipeBookUI;
class KitchenSlot;
class MagicMopController;

enum class KitchenState { None, Prepped, Cooked, Eaten };

struct DishDescription {
  static void Describe(Schema<DishDescription>& schema);

  Dishes dishType = Dishes::Burrito;
  std::string path;  // of the dish's template in the kitchen's package
};

/// The root of the kitchen room.
class KitchenController final : public Component {
 public:
  static constexpr char kPackage[] = "playset_lunavale_kitchen";

  static void Describe(Schema<KitchenController>& schema);
  ~KitchenController() override;

  /// Once a recipe per device, when it is first cooked.
  IEventRegister<MenuItem>& FirstTimeCooked() { return firstTimeCooked; }

  void OnIngredientTapped(Ref<IngredientObject> ingredient);
  void OnCookTapped();
  void OnDishTapped(Ref<DishObject> dish);
  void OnBookTapped();

  /// The dish for the queued ingredients. A first cook of a recipe is counted and announced.
  Dishes CheckForRecipe();
  Shared<Template> LoadDish(Dishes dish) const;
  Ref<DishObject> InstantiateDish(const Shared<Template>& dishPrefab);
  /// The preference that counts the cooks of a recipe: its ingredients in the menu's order.
  static std::string GetKeyForRecipe(const MenuItem& menuItem);
  /// Counts one cook, and tells whether it was the first.
  static bool IsFirstTimeCooked(const MenuItem& menuItem);
  /// Plays an effect of the package that streams from the object.
  void AttachMeshFX(const std::string& prefabPath, const Ref<SceneObject>& obj) const;
  void SetModifier(const Ref<KitchenSlot>& kslot, DishModifier newMod) const;
  void OnFocus(bool focus);

  KitchenState State() const { return state; }
  bool IsCooking() const { return isCooking; }
  const std::vector<Ref<DishObject>>& CookedDishes() const { return cookedDishes; }
  const std::vector<Ref<KitchenSlot>>& Seats() const { return kitchenSlots; }
  Ref<KitchenPotInteractable> Pot() const { return pot; }

 private:
  void OnCreated() override;
  void Update() override;

  Task DropIntoPotCoroutine(Ref<IngredientObject> ingredient);
  Task ReturnIngredient(Ref<IngredientObject> ing);
  Task CookingCoroutine(Shared<Template> dishPrefab);
  Task Serve(Ref<DishObject> newDish);
  Task MunchCoroutine(Ref<DishObject> dish);
  Task MoveToKitchenPosition(Ref<CameraController> cameraController);
  Task MoveAwayFromKitchen(Ref<CameraController> cameraController);
  void Poof(const std::string& path, const Vec3& position) const;
  void TakeOffTable(const Ref<DishObject>& dish);
  void SetAllEdible(bool edible);
  void PlayCook(std::string_view sound) const;

  std::vector<DishDescription> dishDescriptions;
  Shared<KitchenMenu> kitchenMenu;
  Ref<KitchenRecipeBookUI> kitchenRecipeBookUI;
  Ref<KitchenPotInteractable> pot;
  Ref<TappableInteractable> book;
  Ref<TappableInteractable> exitDoor;  // back out to the park
  std::vector<Ref<KitchenSlot>> kitchenSlots;
  Ref<Transform> kitchenCamPosition;
  Ref<MagicMopController> mopController;
  std::string poofFXPath, badPoofFXPath, coinFXPath, noteFXPath, dishSparklePath, ingredientTrailPath,
      ingredientSparklePath, freshLinesPath, stinkyLinesPath, spookyLinesPath, rainbowLinesPath;
  Ref<Audio::AudioSourceAsset> prepSFX, cookSFX, munchSFX;
  Shared<AudioClip> music;

  std::vector<Ref<IngredientObject>> ingredientObjects;
  std::vector<Ref<IngredientObject>> queuedIngredientObjects;
  std::vector<Ref<IngredientObject>> ingredientsToReturn;
  std::vector<Ref<DishObject>> cookedDishes;
  Ref<Music::ObservableRenderer> table;
  Ref<Music::MusicPerRegion> regionMusic;
  int mprIdx = -1;
  KitchenState state = KitchenState::None;
  float inactivityTimer = 0;
  bool isCooking = false, isEating = false, isMovingCamera = false;
  EventSlot<MenuItem> firstTimeCooked;
  Ref<WrennasCastle::PathFollowingCritter> mouse;
};

/// The kitchen's door in the park.
class KitchenRoomAddonController final : public PlaysetAddonController<KitchenController> {
 private:
  void OnCreated() override;
};

}  // namespace Vantel::Playset::Lunavale
