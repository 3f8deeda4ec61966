// The infinity field's level, its bonuses, its panel and its extra drop
// group, in the main scene.
#include <gtest/gtest.h>

#include <string>

#include "combat/new_battle_manager.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "modes/infinity_field.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/localization_terms.h"
#include "tests/modes/table_overrides.h"
#include "tests/shell/shell_services_fixture.h"

namespace game::testing {
namespace {

// Every band's group drops one item of its own, always.
std::string BandDrops() {
  // The ten rows cover levels 1 to 30 in bands of three. Band 0 gives item 30001 under
  // kFirstDropGroup and band 9 gives item 30010 nine groups later, so the item found in the bag
  // tells which group was rolled.
  std::string csv = "ID,Name,ItemName,Rate,ItemID,MinHowmnay,MaxHowmany,Num\n";
  for (int band = 0; band < 10; ++band) {
    csv += std::to_string(InfinityField::kFirstDropGroup + band) + ",구간,물건,100000000," +
           std::to_string(30001 + band) + ",1,1," + std::to_string(band) + "\n";
  }
  return csv;
}

class InfinityFieldTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Enter(ShippedWith({{"CSV/MonsterDropTable", BandDrops()}}));
    T().Settle();
  }
  InfinityField& F() { return InfinityField::Instance(); }
  // Only climbs: a level at or below the current one changes nothing, so callers must ask for
  // levels in rising order. The target may not pass 30, because Uplevel stops there and the loop
  // would never end.
  void StepTo(int level) {
    while (F().InfinityLevel < level) F().Uplevel();
  }
};

TEST_F(InfinityFieldTest, EachBandOfThreeRollsItsGroupAndOpensItsCollectionEntry) {
  struct Case {
    int level, group, entry;
  };
  // The levels sit on the edges of their bands, where an off-by-one would show. The band is (level
  // - 1) / 3 in whole numbers: level 28 gives 27 / 3 = 9, hence group 5097 + 9 = 5106 and entry 12
  // + 9 = 21, while level 3 still gives band 0.
  const std::vector<Case> cases = {{1, 5097, 12}, {3, 5097, 12}, {4, 5098, 13}, {6, 5098, 13},
                                   {7, 5099, 14}, {28, 5106, 21}, {30, 5106, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    StepTo(c.level);
    Inventory& bag = Inventory::Instance();
    const int item = 30001 + (c.group - InfinityField::kFirstDropGroup);
    // Two levels of one band roll the same item into the same bag, so the check compares with the
    // count just before the roll and not with 1.
    const int before = bag.isCheckHaveItem_findAll(item);
    F().InfiReward();
    EXPECT_EQ(bag.isCheckHaveItem_findAll(item), before + 1) << "group " << c.group;
    F().OpenDungeonCorrect();
    EXPECT_EQ(DungeonCorrectSystem::Instance().ChooseID, c.entry);
  }
}

TEST_F(InfinityFieldTest, TheLevelStaysBetweenOneAndThirtyAndSetsTheBonuses) {
  EXPECT_EQ(F().InfinityLevel, 1);
  EXPECT_FLOAT_EQ(F().Infi_HP, 0) << "no bonus before the first change";
  F().Downlevel();
  EXPECT_EQ(F().InfinityLevel, 1);
  // Going up to 2 and back ends on level 1 through a real change, which fills in the bonuses of
  // level 1 that were still 0 at the start.
  F().Uplevel();
  F().Downlevel();
  EXPECT_FLOAT_EQ(F().Infi_HP, 150'000);
  EXPECT_FLOAT_EQ(F().Infi_DD, 3'000);
  EXPECT_FLOAT_EQ(F().Infi_PV, 100);
  EXPECT_FLOAT_EQ(F().Infi_Resist, 0.02F);
  EXPECT_FLOAT_EQ(F().Infi_DotResist, 0.03F);
  EXPECT_EQ(F().Infi_EXP, core::Decimal(600));
  StepTo(30);
  // One step past the top is refused with a toast, and the level and its text stay at 30.
  F().Uplevel();
  EXPECT_EQ(F().InfinityLevel, 30);
  EXPECT_EQ(T().Toast(), "최고층 입니다.");
  EXPECT_EQ(T().TextOf("InfinityLvText"), "30");
  EXPECT_EQ(T().TextOf("MonsterLeveltext"), "몬스터 레벨:1050");
  EXPECT_EQ(T().TextOf("BonusLvText"), "항마력:" + std::to_string(Player::Instance().LevelBonus));
}

TEST_F(InfinityFieldTest, TheLevelButtonsWaitForTheFightAndItsCoolDown) {
  // Starting from level 2 leaves the last Downlevel a level to drop to, so the move to 1 shows
  // that clearing CantBattle lets the buttons work again.
  F().Uplevel();
  NewBattleManager::Instance().CantBattle = true;
  F().Uplevel();
  F().Downlevel();
  EXPECT_EQ(F().InfinityLevel, 2);
  NewBattleManager::Instance().CantBattle = false;
  F().Downlevel();
  EXPECT_EQ(F().InfinityLevel, 1);
}

TEST_F(InfinityFieldTest, TheInfoButtonShowsTheResistanceText) {
  F().ShowInfo();
  EXPECT_EQ(T().Toast(), Player::Localization("SystemMassage/항마력설명"));
  // Without this check a missing text would pass, since an empty toast equals an empty
  // localization.
  EXPECT_FALSE(T().Toast()->empty());
}

}  // namespace
}  // namespace game::testing
