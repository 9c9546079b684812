#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/data_asset.h"

// What the kitchen can cook: the kinds of ingredient and dish, and the menu that matches one to the other.

namespace Vantel::Playset::Lunavale {

// The values are fixed: the menu stores them, and the cook counts are kept under the names.
enum class Ingredients : std::int32_t {
  Stinky,
  Basil,
  Blueberry,
  Apples,
  Lemons,
  Tomatoes,
  Carrots,
  Cheese,
  Eggs,
  Flour,
  Garlic,
  Ham,
  Lettuce,
  Oranges,
  Pineapple,
  Potion,
  Spinach,
  Cobwebs,
  OldBoot,
  Piggy,
  Ukelele
};

enum class Dishes : std::int32_t {
  Stinky,
  Spooky,
  Burrito,
  Vegetable,
  BakedCheese,
  BakedHam,
  Bread,
  Cake,
  Cupcake,
  FriedEgg,
  FruitSalad,
  Hamburger,
  Pie,
  Pizza,
  Salad,
  Sandwich,
  Soup,
  Spaghetti,
  CupcakeBlueberry,
  CakeLemon,
  CakeCarrot,
  Quiche
};

/// What a dish or an ingredient does to the one who eats. The three stinky kinds count alike.
enum class DishModifier : std::int32_t { None, Magical, Spooky, Stinky1, Stinky2, Stinky3 };

constexpr bool IsStinky(DishModifier modifier) { return modifier > DishModifier::Spooky; }

struct IngredientItem {
  static void Describe(Schema<IngredientItem>& schema);

  Ingredients ingredient = Ingredients::Stinky;
  bool IsSecret = false;  // The book hides its picture until the recipe is cooked.

  bool operator==(const IngredientItem&) const = default;
};

struct MenuItem {
  static void Describe(Schema<MenuItem>& schema);

  Dishes Dish = Dishes::Burrito;
  DishModifier Modifier = DishModifier::None;
  std::string AudioPath;
  bool IsSecret = false;  // The book hides the dish until it is cooked.
  bool Hide = false;      // The book leaves it out.
  std::vector<IngredientItem> Recipe;

  bool operator==(const MenuItem&) const = default;
};

/// The recipes, in the order that settles ties.
class KitchenMenu final : public DataAsset {
 public:
  static void Describe(Schema<KitchenMenu>& schema);

  /// The first item with as many ingredients as were tapped, each of which is among them. Neither order nor repeats
  /// are compared.
  std::optional<MenuItem> GetDish(const std::vector<Ingredients>& ingredients) const;
  /// Empty for a dish that the menu has not.
  std::vector<IngredientItem> GetRecipe(Dishes dish) const;

  std::vector<MenuItem> MenuItems;
};

}  // namespace Vantel::Playset::Lunavale
