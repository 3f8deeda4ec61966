// Crafting in town: the gauge, repeats, the count buttons and refusals.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/craft_system.h"
#include "platform/engine/button.h"
#include "platform/engine/widget_tree.h"
#include "tests/economy/item_rows.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

// Runs crafts in the craft panel by advancing game time and compares the materials and potions
// held before and after. The fixture adds a ranged recipe, empties the bag and places the player
// in town, since a craft started elsewhere is refused. A test gives wood, selects a recipe and
// presses the start button, which also cancels a running craft. Materials are taken when a craft
// ends, so the tests can cancel it or fill the bag in the meantime.
constexpr int kWood = 1003;
constexpr int kRedPotion = 13101;
constexpr int kPotions = 1;   // shipped: five potions for three wood, 5 s
constexpr int kRanged = 90;   // one to two potions for one wood, 10 s

class CraftTest : public testing::BagSceneTest {
 protected:
  std::string EditTable(std::string_view path, std::string text) override {
    if (path != "CSV/Crafts") return text;
    // The product 13101 has a minimum of 1 and a maximum of 3, the material is one piece of 1003,
    // and the craft takes 10 s.
    return testing::AppendLines(std::move(text),
                                {"90,시험 제작,13101,1,3,0,0,0,1003,1,0,0,0,0,0,0,0,0,0,0,1,False,10,False,100"});
  }
  void SetUp() override {
    BagSceneTest::SetUp();
    Bag().ResetInventory();
    P().NowLocate = CraftSystem::kTown;
    T().Open("CraftPanel");
  }
  CraftSystem& C() { return CraftSystem::Instance(); }
  int Held(int id) { return static_cast<int>(Bag().CountHeld(id)); }
  void Pick(int recipe) { C().SelectCraftItem_Bt(recipe); }
  engine::Button& Button(std::string_view name) { return *T().Game().Ui().Find<engine::Button>(name); }
};

TEST_F(CraftTest, ACountOfThreeCraftsThreeTimesAndEndsAtOne) {
  Bag().AddtoInventory_Lobby(kWood, 10);
  Pick(kPotions);
  ASSERT_TRUE(T().Type("CraftCountInput", "3"));
  ASSERT_TRUE(T().Click("Bt_StartCraft"));
  EXPECT_EQ(T().TextOf("Bt_StartCraft"), "취소");
  // Three crafts of 5 s need 15 s and use 9 of the 10 wood for 15 potions.
  T().AdvanceGame(30);
  EXPECT_EQ(Held(kRedPotion), 15);
  EXPECT_EQ(Held(kWood), 1);
  EXPECT_EQ(T().TextOf("CraftCountInput"), "1");
  EXPECT_EQ(T().TextOf("Bt_StartCraft"), "제작");
}

TEST_F(CraftTest, APressDuringACraftCancelsItAndTakesNothing) {
  Bag().AddtoInventory_Lobby(kWood, 3);
  Pick(kPotions);
  ASSERT_TRUE(T().Click("Bt_StartCraft"));
  T().AdvanceGame(2);
  ASSERT_TRUE(T().Click("Bt_StartCraft"));
  // Long enough for the cancelled craft to have finished if its gauge were still running.
  T().AdvanceGame(10);
  EXPECT_EQ(Held(kWood), 3);
  EXPECT_EQ(Held(kRedPotion), 0);
  EXPECT_FALSE(C().startingCraft);
}

TEST_F(CraftTest, TheTimeIsCutByTheStatDownToHalfASecondAndShownAtEightyPercent) {
  P().Craftingtime = 0.97F;
  Bag().AddtoInventory_Lobby(kWood, 1);
  Pick(kRanged);
  // 10 s cut by 97% would be 0.3 s, so the lower limit of 0.5 s applies. The panel shows 80% of
  // that, 0.4 s.
  EXPECT_FLOAT_EQ(C().crafttime, 0.5F);
  EXPECT_EQ(T().TextOf("CraftTimeText"), "제작 시간:0.4초\n제작 확률:100%");
  // The name shows the maximum as written in the recipe, although a craft never gives that many.
  EXPECT_EQ(T().TextOf("CraftNameText")->substr(T().TextOf("CraftNameText")->size() - 3), " x3");
  ASSERT_TRUE(T().Click("Bt_StartCraft"));
  // Past the 0.4 s shown but short of the real 0.5 s, so nothing may be made yet.
  T().AdvanceGame(0.45);
  EXPECT_EQ(Held(kRedPotion), 0);
  T().AdvanceGame(0.1);
  EXPECT_GT(Held(kRedPotion), 0);
}

TEST_F(CraftTest, AMinimumOfOneAndMaximumOfThreeGivesOneOrTwo) {
  std::set<int> seen;
  // The count is drawn anew in each round; forty rounds give both values ample chance to appear,
  // and the bag is emptied so that each count comes from one craft.
  for (int i = 0; i < 40; ++i) {
    Bag().ResetInventory();
    Bag().AddtoInventory_Lobby(kWood, 1);
    Pick(kRanged);
    C().StartCraft();
    T().AdvanceGame(11);
    seen.insert(Held(kRedPotion));
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST_F(CraftTest, OutsideTownOrShortOfMaterialsNothingStarts) {
  Bag().AddtoInventory_Lobby(kWood, 3);
  Pick(kPotions);
  P().NowLocate = 1001;
  ASSERT_TRUE(T().Click("Bt_StartCraft"));
  EXPECT_EQ(Toast(), "제작은 마을에서만 가능합니다.");
  EXPECT_FALSE(C().startingCraft);
  P().NowLocate = CraftSystem::kTown;
  Bag().removeSelectItem_Find(kWood, 1);
  // Selected again so that the material row shows the bag after the removal.
  Pick(kPotions);
  EXPECT_EQ(T().TextOf("CraftMaterialText0"), "나무 2 / 3");
  ASSERT_TRUE(T().Click("Bt_StartCraft"));
  EXPECT_EQ(T().TextOf("CraftAlertText"), "재료가 부족합니다");
  T().AdvanceGame(CraftSystem::kAlertSeconds + 0.1);
  EXPECT_EQ(T().TextOf("CraftAlertText"), "");
}

// A product that would not fit is refused at the end, before anything is taken.
TEST_F(CraftTest, AProductThatWouldNotFitTakesNothing) {
  Bag().AddtoInventory_Lobby(kWood, 3);
  Pick(kPotions);
  ASSERT_TRUE(T().Click("Bt_StartCraft"));
  while (Bag().GetInvenCount() < Bag().MaxInventoryNum - 1) Bag().AddtoInventory_Lobby(30000, 1);
  Bag().AddtoInventory_Lobby(30000, 1);  // full: the potions would need a new entry
  // The 5 s craft ends here. Taking all three wood would free an entry, but the fit is judged on
  // the bag as it stands, so the craft is refused.
  T().AdvanceGame(6);
  EXPECT_EQ(Held(kWood), 3);
  EXPECT_EQ(Held(kRedPotion), 0);
}

TEST_F(CraftTest, AHeldCountButtonRepeatsAfterOneSecondEveryStep) {
  Bag().AddtoInventory_Lobby(kWood, 3);
  Pick(kPotions);
  engine::Button& up = Button("Bt_CraftCountUp");
  // Pressed without a release, which keeps the button held while time passes.
  ASSERT_TRUE(up.Press());
  T().AdvanceGame(0.95);
  EXPECT_EQ(C().CraftCount, 1);
  T().AdvanceGame(0.1);
  EXPECT_EQ(C().CraftCount, 2);
  T().AdvanceGame(0.07 * 10);
  // Ten steps of 0.07 s after the first rise to 2 give about 12; one step either way is allowed
  // for frame timing. The three wood held do not limit the count.
  EXPECT_NEAR(C().CraftCount, 12, 1);
  up.Release();
  const float held = C().CraftCount;
  T().AdvanceGame(2);
  EXPECT_EQ(C().CraftCount, held);
  EXPECT_EQ(T().TextOf("CraftCountInput"), std::to_string(static_cast<int>(held)));
}

}  // namespace
}  // namespace game
