/*
 * Answers two questions about the menu, which dish the tapped ingredients make and what a dish
 * needs, by scanning MenuItems from the front, so the first match wins.
 */
#include "worlds/lunavale/kitchen/kitchen_menu.h"

#include <algorithm>

#include "platform/scene/schema.h"

namespace Vantel::Playset::Lunavale {

void IngredientItem::Describe(Schema<IngredientItem>& schema) {
  schema.Field("ingredient", &IngredientItem::ingredient);
  schema.Field("IsSecret", &IngredientItem::IsSecret);
}

void MenuItem::Describe(Schema<MenuItem>& schema) {
  schema.Field("Dish", &MenuItem::Dish);
  schema.Field("Modifier", &MenuItem::Modifier);
  schema.Field("AudioPath", &MenuItem::AudioPath);
  schema.Field("IsSecret", &MenuItem::IsSecret);
  schema.Field("Hide", &MenuItem::Hide);
  schema.Field("Recipe", &MenuItem::Recipe);
}

void KitchenMenu::Describe(Schema<KitchenMenu>& schema) { schema.Field("MenuItems", &KitchenMenu::MenuItems); }

std::optional<MenuItem> KitchenMenu::GetDish(const std::vector<Ingredients>& ingredients) const {
  for (const MenuItem& item : MenuItems) {
    // With the sizes equal, only the recipe's entries are looked up among the taps. A recipe of
    // Eggs and Flour accepts Flour, Eggs but not Eggs, Eggs, as Flour is not found. An empty
    // recipe matches an empty list.
    if (item.Recipe.size() != ingredients.size()) continue;
    const bool all = std::ranges::all_of(item.Recipe, [&](const IngredientItem& entry) {
      return std::ranges::count(ingredients, entry.ingredient) > 0;
    });
    if (all) return item;
  }
  return std::nullopt;
}

std::vector<IngredientItem> KitchenMenu::GetRecipe(Dishes dish) const {
  const auto item = std::ranges::find(MenuItems, dish, &MenuItem::Dish);
  return item == MenuItems.end() ? std::vector<IngredientItem>{} : item->Recipe;
}

}  // namespace Vantel::Playset::Lunavale
