// Learning recipes, in the main scene on the shipped recipes.
#include <gtest/gtest.h>

#include "economy/craft_system.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

// Checks that GetRecipe adds a recipe to the player's list at most once, and only if it has to be
// learned.
constexpr int kFreeRecipe = 1;     // NeedRecipe False
constexpr int kLearnedRecipe = 2;  // NeedRecipe True
constexpr int kNoRecipe = 999;

using CraftSystemTest = testing::BagSceneTest;

TEST_F(CraftSystemTest, GetRecipeLearnsOnceAndSaysWhenKnownBefore) {
  CraftSystem& craft = CraftSystem::Instance();
  P().Recipes.clear();

  EXPECT_FALSE(craft.GetRecipe(kFreeRecipe));
  EXPECT_FALSE(craft.GetRecipe(kNoRecipe));
  EXPECT_TRUE(P().Recipes.empty()) << "only a recipe that needs learning is kept";

  // The result means "known before", not "success": a free recipe, an unknown id and a recipe
  // learned just now all give false.
  EXPECT_FALSE(craft.GetRecipe(kLearnedRecipe)) << "learned now, not before";
  EXPECT_EQ(P().Recipes, std::vector<int>{kLearnedRecipe});
  EXPECT_TRUE(craft.GetRecipe(kLearnedRecipe));
  EXPECT_EQ(P().Recipes, std::vector<int>{kLearnedRecipe}) << "never twice";
}

}  // namespace
}  // namespace game
