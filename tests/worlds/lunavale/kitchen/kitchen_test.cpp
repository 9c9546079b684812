#include "content/data/user_images.h"
#include "journey/app_test.h"
#include "platform/canvas/image.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "worlds/lunavale/kitchen/kitchen_controller.h"
#include "worlds/lunavale/kitchen/kitchen_objects.h"
#include "worlds/lunavale/kitchen/magic_mop.h"
#include "worlds/lunavale/kitchen/recipe_book.h"

namespace Vantel::Playset::Lunavale {
namespace {

using Ingredient = Ingredients;

TEST(LunavaleKitchenMenuTest, MatchesBySizeAndMembershipAndTheEarlierWins) {
  KitchenMenu menu;
  const auto item = [](Dishes dish, std::vector<Ingredients> recipe) {
    MenuItem made{.Dish = dish};
    for (Ingredients ingredient : recipe) made.Recipe.push_back({.ingredient = ingredient});
    return made;
  };
  using enum Ingredients;
  menu.MenuItems = {item(Dishes::FriedEgg, {Eggs, Eggs}), item(Dishes::Bread, {Eggs, Flour}),
                    item(Dishes::Cake, {Flour, Eggs}), item(Dishes::Pizza, {Flour, Tomatoes, Cheese})};
  const struct {
    std::vector<Ingredients> tapped;
    std::optional<Dishes> dish;
  } cases[] = {
      {{Eggs, Flour}, Dishes::FriedEgg},  // two eggs need only an egg among two
      {{Flour, Flour}, std::nullopt},     // but flour twice has no egg
      {{Cheese, Flour, Tomatoes}, Dishes::Pizza},
      {{Cheese, Flour}, std::nullopt},
      {{Eggs}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& [tapped, dish] : cases) {
    const auto found = menu.GetDish(tapped);
    EXPECT_EQ(found ? std::optional(found->Dish) : std::nullopt, dish) << tapped.size();
  }
  EXPECT_EQ(KitchenController::GetKeyForRecipe(menu.MenuItems[3]),
            "Vantel.Playset.Lunavale.RecipeCooked.Flour.Tomatoes.Cheese");
}

/// The park with its kitchen open, from the kitchen's own package.
class LunavaleKitchenTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play(R"(include past_tutorial.steps
            clock "2026-04-20 17:30:00"
            pref Vantel.Playset.Lunavale.LastDayPlayed 100
            start SCN_MainMenu
            include open_lunavale.steps
            until touchable KitchenDoor/Lock
              drag 700,540 to 1300,540 in 0.3 hold 0.2
            end
            tap KitchenDoor/Lock
            expect object KitchenDoor/Door
            wait 2
            tap KitchenDoor/Door
            expect object KitchenRoom
            wait 1.2)");
    kitchen = FindComponent<KitchenController>();
    ASSERT_TRUE(kitchen);
  }

  static Ref<IngredientObject> Find(std::string_view name) {
    for (const Ref<IngredientObject>& ingredient : FindComponents<IngredientObject>()) {
      if (ingredient->Object()->Name() == name) return ingredient;
    }
    return nullptr;
  }

  void Cook(std::initializer_list<std::string_view> ingredients) {
    for (std::string_view name : ingredients) kitchen->OnIngredientTapped(Find(name));
    Pass(0.8);
    kitchen->OnCookTapped();
  }

  static bool Shown(const Ref<IngredientObject>& ingredient) {
    return ingredient->GetComponent<Renderer>()->IsEnabled();
  }

  Ref<KitchenController> kitchen;
};

TEST_F(LunavaleKitchenTest, CooksTheMenusDishOrABurritoAndCountsOnlyRecipes) {
  Cook({"Tomatoes", "Lettuce"});
  EXPECT_TRUE(kitchen->IsCooking());
  Pass(6);
  ASSERT_EQ(kitchen->CookedDishes().size(), 1u);
  EXPECT_EQ(kitchen->CookedDishes()[0]->dishType, Dishes::Salad);
  EXPECT_EQ(kitchen->CookedDishes()[0]->stickerSlot, 0);
  EXPECT_EQ(Preferences::GetInt("Vantel.Playset.Lunavale.RecipeCooked.Lettuce.Tomatoes"), 1);
  EXPECT_FALSE(kitchen->IsCooking());
  EXPECT_EQ(kitchen->State(), KitchenState::Cooked);

  Cook({"Cheese"});
  Pass(6);
  ASSERT_EQ(kitchen->CookedDishes().size(), 2u);
  EXPECT_EQ(kitchen->CookedDishes()[1]->dishType, Dishes::Burrito);
  EXPECT_EQ(kitchen->CookedDishes()[1]->stickerSlot, 1);
  EXPECT_FALSE(kitchen->Seats()[0]->stickerOccupied());

  // Two on the table: no ingredient is taken until one goes.
  kitchen->OnIngredientTapped(Find("Eggs"));
  EXPECT_EQ(kitchen->State(), KitchenState::Cooked);
  EXPECT_TRUE(Find("Eggs")->canTap);
  kitchen->OnDishTapped(kitchen->CookedDishes()[0]);
  Pass(0.2);
  EXPECT_EQ(kitchen->CookedDishes().size(), 1u) << "a dish without a sticker at its seat vanishes";
  EXPECT_FALSE(kitchen->Seats()[0]->dishOccupied);
  EXPECT_TRUE(kitchen->Seats()[1]->dishOccupied);
  kitchen->OnIngredientTapped(Find("Eggs"));
  EXPECT_EQ(kitchen->State(), KitchenState::Prepped);
}

TEST_F(LunavaleKitchenTest, SpookyBeatsStinkyAndStinkyBeatsTheMenu) {
  Cook({"Eggs", "OldBoot", "Cobwebs"});
  Pass(6);
  Cook({"Eggs", "OldBoot"});
  Pass(6);
  ASSERT_EQ(kitchen->CookedDishes().size(), 2u);
  EXPECT_EQ(kitchen->CookedDishes()[0]->dishType, Dishes::Spooky);
  EXPECT_EQ(kitchen->CookedDishes()[1]->dishType, Dishes::Stinky);
  EXPECT_EQ(Preferences::GetInt("Vantel.Playset.Lunavale.RecipeCooked.Eggs"), 0);
}

// A dish eaten while it still flies, at a seat without a sticker, is gone before the cook ends: the cook ends all the
// same, the ingredients come back, and the kitchen takes taps again.
TEST_F(LunavaleKitchenTest, ACookSurvivesItsDishVanishingInTheAir) {
  Cook({"Eggs", "Flour"});
  Pass(2.2);
  ASSERT_EQ(kitchen->CookedDishes().size(), 1u);
  kitchen->OnDishTapped(kitchen->CookedDishes()[0]);
  Pass(4);
  EXPECT_TRUE(kitchen->CookedDishes().empty());
  EXPECT_FALSE(kitchen->IsCooking());
  for (const char* name : {"Eggs", "Flour"}) {
    EXPECT_TRUE(Shown(Find(name))) << name;
    EXPECT_TRUE(Find(name)->canTap) << name;
  }
  kitchen->OnIngredientTapped(Find("Apples"));
  EXPECT_EQ(kitchen->State(), KitchenState::Prepped);
}

// Dishes, and whatever a random shelf place chose, go with the room: a room opened again has only its own.
TEST_F(LunavaleKitchenTest, NothingOfTheRoomOutlivesIt) {
  const auto loose = [] {
    int count = 0;
    for (const Ref<IngredientObject>& ingredient : FindComponents<IngredientObject>(Inactive::Include)) {
      if (!ingredient->Object()->Parent() || !ingredient->Object()->IsInside(*FindObject("KitchenRoom"))) ++count;
    }
    return count + static_cast<int>(FindComponents<DishObject>(Inactive::Include).size());
  };
  Cook({"Eggs"});
  Pass(6);
  ASSERT_EQ(kitchen->CookedDishes().size(), 1u);
  EXPECT_EQ(loose(), 1) << "only the dish stands outside the shelves";
  for (int visit = 0; visit < 4; ++visit) {
    Play(
        "wait 1\n tap ExitDoor\n expect no object KitchenRoom\n wait 1.5\n tap KitchenDoor/Door\n expect object "
        "KitchenRoom\n wait 1.2");
    EXPECT_EQ(FindComponents<DishObject>(Inactive::Include).size(), 0u) << visit;
    EXPECT_EQ(loose(), 0) << visit;
  }
}

// A copy of a shelf place that stands for itself, on a spooky dish, chooses nothing: nothing new stands loose.
TEST_F(LunavaleKitchenTest, ADecorationDoesNotChooseAgain) {
  for (int tries = 0; tries < 20 && !Find("Potion"); ++tries) {
    Random() = RandomSource(tries);
    Play(
        "wait 1\n tap ExitDoor\n expect no object KitchenRoom\n wait 1.5\n tap KitchenDoor/Door\n expect object "
        "KitchenRoom\n wait 1.2");
    kitchen = FindComponent<KitchenController>();
  }
  ASSERT_TRUE(Find("Potion")) << "no seed kept the place for itself";
  const size_t before = FindComponents<IngredientObject>().size();
  Cook({"Potion", "Cobwebs"});
  Pass(6);
  ASSERT_EQ(kitchen->CookedDishes().size(), 1u);
  EXPECT_EQ(kitchen->CookedDishes()[0]->dishType, Dishes::Spooky);
  const auto decorations = kitchen->CookedDishes()[0]->Object()->GetComponentsInChildren<IngredientObject>();
  ASSERT_EQ(decorations.size(), 1u) << "the cobweb has no bottom";
  EXPECT_EQ(FindComponents<IngredientObject>().size(), before + 1) << "only the decoration is new";
  EXPECT_FALSE(decorations[0]->randomIngredientParent);
}

// A seat's sticker eats; the kitchen frees the seat when the dish goes, and a dish that lands there meanwhile keeps it.
TEST_F(LunavaleKitchenTest, OnlyTheKitchenFreesASeat) {
  Play(R"(tap OpenBook
          wait 0.5
          drag 126,820 to 126,600 to Table/Seat1 in 0.3 hold 0.2
          wait 1
          tap CloseBook
          wait 0.5)");
  ASSERT_TRUE(kitchen->Seats()[0]->stickerOccupied());
  Cook({"Eggs"});
  Pass(6);
  ASSERT_EQ(kitchen->CookedDishes().size(), 1u);
  kitchen->OnIngredientTapped(Find("Apples"));
  Pass(1);
  kitchen->OnCookTapped();  // Its dish picks a seat 2 s from now.
  Pass(0.5);
  kitchen->OnDishTapped(kitchen->CookedDishes()[0]);
  Pass(2.5);
  ASSERT_EQ(kitchen->CookedDishes().size(), 1u);
  EXPECT_EQ(kitchen->CookedDishes()[0]->stickerSlot, 0);
  EXPECT_TRUE(kitchen->Seats()[0]->dishOccupied) << "the apple's dish stands there";
}

// A recipe cooked for the first time is uncovered on its page; paging on at once shows the next recipe, whose picture
// the uncovering that was still running no longer replaces.
TEST_F(LunavaleKitchenTest, PagingOnStopsAnUncoveringOnThePage) {
  Cook({"Flour", "Blueberry"});
  Pass(6);
  const Ref<KitchenRecipeBookUI> book = FindComponent<KitchenRecipeBookUI>();
  const Ref<Image> dish = FindObject("PageLeft/Dish")->GetComponent<Image>();
  book->Show();
  for (int spread = 0; spread < 3; ++spread) {
    book->NextPage();
    Pass(0.3);
  }
  ASSERT_EQ(book->CurrentPage(), 6) << "the cupcake's spread";
  book->PreviousPage();
  Pass(0.4);
  const Shared<Sprite> pizza = dish->sprite;
  Pass(2.5);
  EXPECT_EQ(dish->sprite, pizza);
  EXPECT_FLOAT_EQ(dish->color.a, 1);

  book->NextPage();
  Pass(2.5);
  EXPECT_NE(dish->sprite, pizza) << "back on its page, the cupcake is uncovered again";
}

// Each visit lays at most three layers of dirt, and keeps them as the floor's painting.
TEST_F(LunavaleKitchenTest, FourCooksLayThreeLayersOfDirt) {
  const Ref<MagicMopController> mop = FindComponent<MagicMopController>();
  for (int cook = 0; cook < 4; ++cook) {
    Cook({"Eggs"});
    Pass(6);
    kitchen->OnDishTapped(kitchen->CookedDishes()[0]);
    Pass(0.5);
  }
  EXPECT_EQ(mop->dirtIndex(), 3);
  EXPECT_TRUE(Files::Exists(Data::DataServiceExtensions::GetFullUserImagePath(MagicMopController::kFloorPage,
                                                                              Data::StickerImageType::UserComposite)));
  Play("wait 1\n tap ExitDoor\n wait 2.5\n tap KitchenDoor/Door\n expect object KitchenRoom\n wait 1.2");
  EXPECT_EQ(FindComponent<MagicMopController>()->dirtIndex(), 0) << "a new visit starts counting afresh";
}

}  // namespace
}  // namespace Vantel::Playset::Lunavale
