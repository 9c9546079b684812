#pragma once

#include <map>

#include "playset/interactables/tappable_interactable.h"
#include "worlds/lunavale/kitchen/kitchen_menu.h"

inline namespace Engine {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Vantel::Audio {
class AudioSourceAsset;
}

namespace Vantel::Playset::Lunavale {

/// One page of the book: a dish and what goes into it.
struct RecipePage {
  static void Describe(Schema<RecipePage>& schema);

  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<Image>> Ingredients;
  Ref<Image> dish;
};

/// The kitchen's recipe book, a spread of pages at a time. A secret dish or ingredient shows a question until its
/// recipe is cooked; one cooked for the first time during this visit is uncovered every time its page is shown.
class KitchenRecipeBookUI final : public Component {
 public:
  static void Describe(Schema<KitchenRecipeBookUI>& schema);

  void Show();
  void Hide();
  void NextPage();
  void PreviousPage();
  void OnFirsTimeCooked(MenuItem menuItem);

  bool IsOpen() const;
  int CurrentPage() const { return currentPage; }

 private:
  void OnCreated() override;
  void Start() override;

  void ShowPage(int index);
  void SetupPage(const RecipePage& page, const MenuItem& recipe, bool reveal);
  Task TransitionToPage(int index);
  void UpdateButtons();
  Shared<Sprite> GetSpriteForIngredient(Ingredients ingredient) const;
  Shared<Sprite> GetSpriteForDish(Dishes dish) const;
  /// Shows the picture as it is now, or starts uncovering it.
  void SetPicture(const Ref<Image>& place, bool secret, bool reveal, int cooked, const Shared<Sprite>& sprite);
  Task AnimatedReveal(Ref<Image> image, Shared<Sprite> sprite);
  Task FadeCanvas(Ref<CanvasGroup> canvas, float targetAlpha);
  void Play(std::string_view sound) const;

  Shared<KitchenMenu> kitchenMenu;
  Ref<CanvasGroup> canvasGroup;
  Shared<Sprite> secret;
  Ref<Button> previousPageButton, nextPageButton, closeButton;
  Ref<Audio::AudioSourceAsset> sfx;
  std::vector<RecipePage> pages;
  int currentPage = 0;
  float fadeDuration = 0.25f;

  std::vector<MenuItem> recipes;
  std::vector<MenuItem> revealedRecipes;
  std::map<const Image*, TaskHandle> reveals;
  TaskHandle bookFade, paging;
};

/// A shelf of old books that puffs dust when tapped.
class DustyBookshelf final : public TappableInteractable {
 public:
  static void Describe(Schema<DustyBookshelf>& schema);

  void OnTapped() override;

 private:
  Ref<ParticleSystem> particles1, particles2;
};

}  // namespace Vantel::Playset::Lunavale
