/*
 * Fills a spread of recipe pages from the kitchen menu, fades the book and its pages, and uncovers
 * secret pictures with a timed swap. OnCreated copies the menu into recipes, and currentPage is an
 * index into that copy: the first recipe of the spread, not a page number. Opening and paging both
 * lead to ShowPage, which hands each page to SetupPage, and that places its pictures through
 * SetPicture. The book's fade, the page turn and the uncoverings keep their task handles, so that
 * a newer request can stop an older one.
 */
#include "worlds/lunavale/kitchen/recipe_book.h"

#include <algorithm>

#include "content/packages/asset_manager_interface.h"
#include "core/audio/audio_source_asset.h"
#include "core/services/service_container.h"
#include "platform/base/names.h"
#include "platform/base/time.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_component.h"
#include "platform/canvas/image.h"
#include "platform/graphics/sprite.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"
#include "worlds/lunavale/kitchen/kitchen_controller.h"

namespace Vantel::Playset::Lunavale {
namespace {

constexpr float kRevealHalfSeconds = 1;
constexpr char kPictures[] = "IPs/lunavale_kitchen/Pack1/Playsets/lunavale_kitchen/Textures/UI/";

Shared<Sprite> LoadPicture(const std::string& path) {
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  return assets ? assets->GetResource<Sprite>(KitchenController::kPackage, kPictures + path) : nullptr;
}

void SetAlpha(Image& image, float alpha) { image.color.a = alpha; }

}  // namespace

void RecipePage::Describe(Schema<RecipePage>& schema) {
  schema.Field("canvasGroup", &RecipePage::canvasGroup);
  schema.Field("Ingredients", &RecipePage::Ingredients);
  schema.Field("dish", &RecipePage::dish);
}

void KitchenRecipeBookUI::Describe(Schema<KitchenRecipeBookUI>& schema) {
  schema.Field("kitchenMenu", &KitchenRecipeBookUI::kitchenMenu);
  schema.Field("canvasGroup", &KitchenRecipeBookUI::canvasGroup);
  schema.Field("secret", &KitchenRecipeBookUI::secret);
  schema.Field("previousPageButton", &KitchenRecipeBookUI::previousPageButton);
  schema.Field("nextPageButton", &KitchenRecipeBookUI::nextPageButton);
  schema.Field("closeButton", &KitchenRecipeBookUI::closeButton);
  schema.Field("sfx", &KitchenRecipeBookUI::sfx);
  schema.Field("pages", &KitchenRecipeBookUI::pages);
  schema.Field("fadeDuration", &KitchenRecipeBookUI::fadeDuration);
  schema.Method("Show", &KitchenRecipeBookUI::Show);
  schema.Method("Hide", &KitchenRecipeBookUI::Hide);
  schema.Method("NextPage", &KitchenRecipeBookUI::NextPage);
  schema.Method("PreviousPage", &KitchenRecipeBookUI::PreviousPage);
}

void KitchenRecipeBookUI::OnCreated() {
  canvasGroup->alpha = 0;
  canvasGroup->interactable = false;
  canvasGroup->blocksPointer = false;
  // Hidden items are dropped once, here, so paging and the button limits count only recipes that
  // can be shown.
  if (kitchenMenu)
    std::ranges::copy_if(kitchenMenu->MenuItems, std::back_inserter(recipes),
                         [](const auto& item) { return !item.Hide; });
  if (nextPageButton) nextPageButton->onClick.Add({this, &KitchenRecipeBookUI::NextPage});
  if (previousPageButton) previousPageButton->onClick.Add({this, &KitchenRecipeBookUI::PreviousPage});
  if (closeButton) closeButton->onClick.Add({this, &KitchenRecipeBookUI::Hide});
}

void KitchenRecipeBookUI::Start() {
  Ref<SceneObject> room = Object();
  while (room->Parent()) room = room->Parent();
  if (const Ref<KitchenController> kitchen = room->GetComponentInChildren<KitchenController>()) {
    kitchen->FirstTimeCooked().AddListener({this, &KitchenRecipeBookUI::OnFirsTimeCooked});
  }
}

// Turns false as soon as Hide is called, while the book is still fading out, because it reads the
// input flag and not the alpha.
bool KitchenRecipeBookUI::IsOpen() const { return canvasGroup->interactable; }

void KitchenRecipeBookUI::Play(std::string_view sound) const {
  if (sfx) sfx->Play(sound);
}

void KitchenRecipeBookUI::Show() {
  canvasGroup->interactable = true;
  canvasGroup->blocksPointer = true;
  ShowPage(currentPage);
  // Show and Hide share this handle, as two fades running at once would both write the same alpha.
  bookFade.Stop();
  bookFade = StartTask(FadeCanvas(canvasGroup, 1));
  UpdateButtons();
  Play("open");
}

void KitchenRecipeBookUI::Hide() {
  canvasGroup->interactable = false;
  canvasGroup->blocksPointer = false;
  bookFade.Stop();
  bookFade = StartTask(FadeCanvas(canvasGroup, 0));
  Play("close");
}

// Moves by a whole spread unless the next one would begin past the last recipe. With 2 pages and 5
// recipes, currentPage goes 0, 2, 4; from 4 the test finds 4 + 2 >= 5 and returns without a sound.
void KitchenRecipeBookUI::NextPage() {
  const int step = static_cast<int>(pages.size());
  if (currentPage + step >= static_cast<int>(recipes.size())) return;
  currentPage += step;
  // A page turn still waiting for its fade would otherwise call ShowPage later with the older
  // index.
  paging.Stop();
  paging = StartTask(TransitionToPage(currentPage));
  UpdateButtons();
  Play("page_next");
}

void KitchenRecipeBookUI::PreviousPage() {
  if (currentPage <= 0) return;
  currentPage = std::max(currentPage - static_cast<int>(pages.size()), 0);
  paging.Stop();
  paging = StartTask(TransitionToPage(currentPage));
  UpdateButtons();
  Play("page_prev");
}

// Only records the recipe; the pictures change when ShowPage next runs. A repeated entry makes no
// difference, as the count is only compared with 0.
void KitchenRecipeBookUI::OnFirsTimeCooked(MenuItem menuItem) { revealedRecipes.push_back(std::move(menuItem)); }

void KitchenRecipeBookUI::UpdateButtons() {
  const int step = static_cast<int>(pages.size());
  if (nextPageButton) nextPageButton->SetInteractable(currentPage + step < static_cast<int>(recipes.size()));
  if (previousPageButton) previousPageButton->SetInteractable(currentPage > 0);
}

// The index has already moved when this starts. The wait is as long as the fades, so that the
// pictures change while the pages are invisible.
Task KitchenRecipeBookUI::TransitionToPage(int index) {
  for (const RecipePage& page : pages) StartTask(FadeCanvas(page.canvasGroup, 0));
  co_await Seconds(fadeDuration);
  ShowPage(index);
  for (const RecipePage& page : pages) StartTask(FadeCanvas(page.canvasGroup, 1));
}

// Page k takes recipe index + k. With 2 pages and 5 recipes, index 4 fills the first page; 4 + 1 =
// 5 is past the end, so the second page is switched off until SetupPage needs it again.
void KitchenRecipeBookUI::ShowPage(int index) {
  for (int k = 0; k < static_cast<int>(pages.size()); ++k) {
    const RecipePage& page = pages[k];
    const int at = index + k;
    if (at < static_cast<int>(recipes.size())) {
      SetupPage(page, recipes[at], std::ranges::count(revealedRecipes, recipes[at]) > 0);
    } else if (page.canvasGroup) {
      page.canvasGroup->Object()->SetActive(false);
    }
  }
}

// A plain entry shows its own picture. A secret one shows the secret sprite while cooked is 0 and
// its own picture afterwards, but with reveal set it gets the animated swap whatever the count.
void KitchenRecipeBookUI::SetPicture(const Ref<Image>& place, bool secretEntry, bool reveal, int cooked,
                                     const Shared<Sprite>& sprite) {
  // An uncovering that is still running belongs to the page as it was.
  if (const auto running = reveals.find(place.Get()); running != reveals.end()) {
    running->second.Stop();
    reveals.erase(running);
  }
  place->Object()->SetActive(true);
  SetAlpha(*place, 1);
  if (secretEntry && reveal) {
    place->sprite = secret;
    reveals[place.Get()] = StartTask(AnimatedReveal(place, sprite));
  } else {
    place->sprite = secretEntry && cooked <= 0 ? secret : sprite;
  }
}

// One stored count serves the dish and all its ingredients. With 4 images and 3 ingredients,
// places 0 to 2 are filled and place 3 is hidden.
void KitchenRecipeBookUI::SetupPage(const RecipePage& page, const MenuItem& recipe, bool reveal) {
  const int cooked = Preferences::GetInt(KitchenController::GetKeyForRecipe(recipe), 0);
  if (page.canvasGroup) page.canvasGroup->Object()->SetActive(true);
  for (size_t place = 0; place < page.Ingredients.size(); ++place) {
    const Ref<Image>& image = page.Ingredients[place];
    if (!image) continue;
    if (place >= recipe.Recipe.size()) {
      // The uncovering was started by the book and not by the image, so it is stopped here through
      // its handle.
      if (const auto running = reveals.find(image.Get()); running != reveals.end()) running->second.Stop();
      image->Object()->SetActive(false);
      continue;
    }
    const IngredientItem& entry = recipe.Recipe[place];
    SetPicture(image, entry.IsSecret, reveal, cooked, GetSpriteForIngredient(entry.ingredient));
  }
  if (page.dish) SetPicture(page.dish, recipe.IsSecret, reveal, cooked, GetSpriteForDish(recipe.Dish));
  if (page.canvasGroup) StartTask(FadeCanvas(page.canvasGroup, 1));
}

// The enumerator's name is part of the texture's path, so the two must be renamed together.
Shared<Sprite> KitchenRecipeBookUI::GetSpriteForIngredient(Ingredients ingredient) const {
  return LoadPicture("Ingredients/" + EnumName(ingredient));
}

Shared<Sprite> KitchenRecipeBookUI::GetSpriteForDish(Dishes dish) const {
  return LoadPicture("Dishes/" + EnumName(dish));
}

// Takes a second for each half: 0.25 s into the first the alpha is 0.75, and 0.25 s into the
// second it is 0.25. The arguments are values because the task goes on after SetPicture's
// references are gone.
Task KitchenRecipeBookUI::AnimatedReveal(Ref<Image> image, Shared<Sprite> sprite) {
  for (float elapsed = 0; elapsed < kRevealHalfSeconds; elapsed += Time::Delta()) {
    SetAlpha(*image, 1 - elapsed / kRevealHalfSeconds);
    co_await NextFrame();
  }
  // The loop ends without drawing its last value, so it is set here to keep the change of sprite
  // unseen.
  SetAlpha(*image, 0);
  image->sprite = sprite;
  Play("reveal");
  for (float elapsed = 0; elapsed < kRevealHalfSeconds; elapsed += Time::Delta()) {
    SetAlpha(*image, elapsed / kRevealHalfSeconds);
    co_await NextFrame();
  }
  SetAlpha(*image, 1);
}

// Starts from the present alpha, so replacing an unfinished fade causes no jump. From 0 to 1 over
// 0.25 s, 0.1 s in gives 0.4. A duration of 0 skips the loop, and with it the division, and sets
// the target at once.
Task KitchenRecipeBookUI::FadeCanvas(Ref<CanvasGroup> canvas, float targetAlpha) {
  if (!canvas) co_return;
  const float start = canvas->alpha;
  for (float elapsed = 0; elapsed < fadeDuration; elapsed += Time::Delta()) {
    canvas->alpha = Lerp(start, targetAlpha, elapsed / fadeDuration);
    co_await NextFrame();
  }
  canvas->alpha = targetAlpha;
}

void DustyBookshelf::Describe(Schema<DustyBookshelf>& schema) {
  schema.Field("particles1", &DustyBookshelf::particles1);
  schema.Field("particles2", &DustyBookshelf::particles2);
}

void DustyBookshelf::OnTapped() {
  TappableInteractable::OnTapped();
  if (particles1) particles1->Play();
  if (particles2) particles2->Play();
}

}  // namespace Vantel::Playset::Lunavale
