/*
 * Checks how GiftEvent turns a package id into items, gold, fire and experience. The fixture
 * appends its own packages to the item package table, and the tests grant them by id through the
 * lobby, quest, doubled quest and plain calls, then look at the bag and the player. One
 * parameterized suite fills the bag to an exact number of entries to meet the limits, another
 * varies the gold rows of quest packages. Where the saved bag is checked, WaitForFlush has to come
 * before Flushed.
 */
#include "economy/gift_event.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "player/inventory.h"
#include "tests/economy/package_rows.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

using testing::PackageLine;

constexpr int kEnchantStone = 1001;  // stacks
constexpr int kIronOre = 1002;       // stacks
constexpr int kWood = 1003;          // stacks
constexpr int kOldSword = 30000;     // does not stack

// Ids of the packages added in EditTable; rows that share an id make up one package.
constexpr int kNewStackThenGold = 5101;
constexpr int kTwoNewStacks = 5102;
constexpr int kThreeSwordsThenOre = 5103;
constexpr int kOneSword = 5104;
constexpr int kStones = 5105;
constexpr int kQuestNoGold = 5201;
constexpr int kQuestTwoGold = 5202;
constexpr int kQuestOneExp = 5203;
constexpr int kQuestTwoExp = 5204;
constexpr int kLastRow = 5999;  // the table's last row

class GiftEventTest : public testing::BagSceneTest {
 protected:
  std::string EditTable(std::string_view path, std::string text) override {
    // Every other table passes through unchanged.
    if (path != "CSV/ItemPackageList") return text;
    // Row order matters here. The row of kLastRow has to stay at the end for its test to be about
    // the table's end, and within a package the earlier rows are granted first, which decides what
    // is lost at a limit.
    return testing::AppendPackages(std::move(text), {
        {kNewStackThenGold, kIronOre, 5}, {kNewStackThenGold, Inventory::kGoldItem, 300},
        {kTwoNewStacks, kIronOre, 5}, {kTwoNewStacks, kWood, 5},
        {kThreeSwordsThenOre, kOldSword, 3}, {kThreeSwordsThenOre, kIronOre, 5},
        {kOneSword, kOldSword, 1},
        {kStones, kEnchantStone, 4},
        {kQuestNoGold, kIronOre, 3},
        {kQuestTwoGold, Inventory::kGoldItem, 1}, {kQuestTwoGold, Inventory::kGoldItem, 1},
        {kQuestTwoGold, Inventory::kFireItem, 50}, {kQuestTwoGold, kIronOre, 3},
        {kQuestOneExp, Inventory::kExpItem, 1},
        {kQuestTwoExp, Inventory::kExpItem, 1}, {kQuestTwoExp, Inventory::kExpItem, 1},
        {kLastRow, kWood, 2},
    });
  }
  GiftEvent& Gifts() { return GiftEvent::Instance(); }
  // `n` single swords, as a bag that has filled up over time.
  void FillWithSwords(int n) {
    for (int i = 0; i < n; ++i) {
      // Appending to the id and count lists directly gets past the 112 single pieces at which a
      // lobby grant stops, which the case with 150 swords needs.
      Bag().AddtoInven(kOldSword);
      Bag().AddtoInvenStack(1);
    }
  }
};

// Every grant takes a package that starts at the table's last row.
TEST_F(GiftEventTest, EveryGrantFindsAPackageAtTheLastRowAndAnUnknownIdGrantsNothing) {
  const std::vector<std::pair<std::string, std::function<void(int)>>> grants = {
      {"lobby", [&](int id) { Gifts().GiveGiftToInvenTory_Lobby(id); }},
      {"quest", [&](int id) { Gifts().GiveGiftToInvenTory_LobbyQuest(id, 0, 0); }},
      {"doubled", [&](int id) { Gifts().GiveGiftToInvenTory_LobbyQuestDouble(id, 0, 0); }},
      {"plain", [&](int id) { Gifts().GiveGiftToInvenTory(id); }},
  };
  // Running totals: 2, then 2 more, then 4 for the doubled grant, then 2, which makes 10. A grant
  // for the unknown id 424242 would push a total off this list.
  const std::vector<int> expected = {2, 4, 8, 10};  // wood after each grant (the doubled grant gives 4)
  for (std::size_t k = 0; k < grants.size(); ++k) {
    SCOPED_TRACE(grants[k].first);
    grants[k].second(kLastRow);
    grants[k].second(424242);
    EXPECT_EQ(Bag().isCheckHaveItem_find(kWood), expected[k]);
    // The wood keeps stacking into one entry, which is why the saved counts below are the single
    // value "10,".
    EXPECT_EQ(Bag().GetInvenCount(), 1);
  }
  WaitForFlush();
  EXPECT_TRUE(Flushed("InvenH", "10,"));
}

TEST_F(GiftEventTest, AStackableRowGrowsOneEntryOfItsId) {
  // Two entries of the stones, as a sorted-in old save may hold them.
  for (int pieces : {3, 5}) {
    Bag().AddtoInven(kEnchantStone);
    Bag().AddtoInvenStack(pieces);
  }
  Gifts().GiveGiftToInvenTory_Lobby(kStones);
  // The four stones go to the first entry, 3 + 4 = 7; the second stays at 5, and no third entry
  // appears.
  EXPECT_EQ(Bag().GetInvenStackList(), (std::vector<int>{7, 5}));
}

struct FillCase {
  const char* name;
  int entries;  // single swords already in the 200-entry bag
  int package;
  // False as soon as part of the package would be lost, even if its first rows still go in.
  bool fits;
  std::vector<int> added;  // the ids the grant appended, in order
  int gold;
};
// googletest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class GiftEventFillTest : public GiftEventTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(GiftEventFillTest, TheLobbyLimitsEndTheGrantAndTheFitQuestionForeseesIt) {
  const FillCase& c = GetParam();
  // The entry counts in the cases are chosen against a capacity of 200; with another capacity they
  // would no longer sit at the limit.
  ASSERT_EQ(Bag().MaxInventoryNum, 200);
  FillWithSwords(c.entries);
  // Has to be asked before the grant, which changes the very bag the answer is about.
  EXPECT_EQ(Gifts().LobbyGiftFits(c.package), c.fits);
  Gifts().GiveGiftToInvenTory_Lobby(c.package);
  const std::vector<int> list = Bag().GetInvenList();
  // Skips the swords put in beforehand, so only what the grant appended is compared.
  EXPECT_EQ(std::vector<int>(list.begin() + c.entries, list.end()), c.added);
  EXPECT_EQ(P().GetMoney(), core::Decimal(c.gold));
}

// The limit of 112 concerns single pieces: with 150 swords a new ore stack still fits. The case
// names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Bags, GiftEventFillTest,
    ::testing::Values(FillCase{"new_stack_at_150", 150, kNewStackThenGold, true, {kIronOre}, 300},
                      // The new stack makes 200 entries in a bag of 200: the wood is lost.
                      FillCase{"second_stack_at_199", 199, kTwoNewStacks, false, {kIronOre}, 0},
                      // One sword reaches the single-piece limit of 112; the rest is lost.
                      FillCase{"swords_at_111", 111, kThreeSwordsThenOre, false, {kOldSword}, 0},
                      FillCase{"one_sword_at_111", 111, kOneSword, true, {kOldSword}, 0},
                      FillCase{"sword_at_112", 112, kOneSword, false, {}, 0}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

struct QuestCase {
  const char* name;
  bool doubled;
  int package;
  int gold;  // the quest's gold
  int money;  // gold afterwards
  int fire;
  int ore;
};
void PrintTo(const QuestCase& c, std::ostream* os) { *os << c.name; }

class GiftEventQuestTest : public GiftEventTest, public ::testing::WithParamInterface<QuestCase> {};

// Each gold row pays the quest's gold, whatever amount the row itself holds: two rows of 1 pay 2 x
// 500 = 1000, doubled 2000, and without a gold row the 500 is not paid at all. Fire and items do
// follow the row amounts.
TEST_P(GiftEventQuestTest, GoldIsPaidPerGoldRowAndTheBagIsSaved) {
  const QuestCase& c = GetParam();
  if (c.doubled) {
    Gifts().GiveGiftToInvenTory_LobbyQuestDouble(c.package, 0, c.gold);
  } else {
    Gifts().GiveGiftToInvenTory_LobbyQuest(c.package, 0, c.gold);
  }
  EXPECT_EQ(P().GetMoney(), core::Decimal(c.money));
  EXPECT_EQ(P().GetFire(), core::Decimal(c.fire));
  EXPECT_EQ(Bag().isCheckHaveItem_find(kIronOre), c.ore);
  // The test itself never asks for a save, so the flushed value shows that the grant did.
  WaitForFlush();
  EXPECT_TRUE(Flushed("InvenH", std::to_string(c.ore) + ","));
}

INSTANTIATE_TEST_SUITE_P(
    Packages, GiftEventQuestTest,
    ::testing::Values(QuestCase{"no_gold_row", false, kQuestNoGold, 500, 0, 0, 3},
                      QuestCase{"two_gold_rows", false, kQuestTwoGold, 500, 1000, 50, 3},
                      QuestCase{"doubled", true, kQuestTwoGold, 500, 2000, 100, 6}),
    [](const ::testing::TestParamInfo<QuestCase>& info) { return std::string(info.param.name); });

TEST_F(GiftEventTest, QuestExperienceIsPaidPerExperienceRowAndDoubled) {
  // Measures the gain as a difference, so experience left from earlier grants does not count.
  auto gainOf = [&](const std::function<void()>& grant) {
    const core::Decimal before = P().EXP;
    grant();
    return P().EXP - before;
  };
  const core::Decimal one = gainOf([&] { Gifts().GiveGiftToInvenTory_LobbyQuest(kQuestOneExp, 3, 0); });
  // Without this check a grant that paid nothing would pass the comparisons below, since twice
  // zero is zero.
  ASSERT_GT(one, core::Decimal(0));
  EXPECT_EQ(gainOf([&] { Gifts().GiveGiftToInvenTory_LobbyQuest(kQuestTwoExp, 3, 0); }), one * 2);
  EXPECT_EQ(gainOf([&] { Gifts().GiveGiftToInvenTory_LobbyQuestDouble(kQuestOneExp, 3, 0); }), one * 2);
}

// The first grant has two experience rows and raises the toast. The second has none and still pays
// its two gold rows, 2 x 10 = 20, and 3 ore.
TEST_F(GiftEventTest, AtTheLastLevelTheQuestGrantToastsAndStillGrantsTheRest) {
  P().Lv = Player::kMaxLevel;
  Gifts().GiveGiftToInvenTory_LobbyQuest(kQuestTwoExp, 3, 0);
  Gifts().GiveGiftToInvenTory_LobbyQuest(kQuestTwoGold, 3, 10);
  EXPECT_EQ(Toast(), "\n현재 레벨에선 경험치를 획득할수없습니다.");
  EXPECT_EQ(P().GetMoney(), core::Decimal(20));
  WaitForFlush();
  EXPECT_TRUE(Flushed("InvenH", "3,"));
}

}  // namespace
}  // namespace game
