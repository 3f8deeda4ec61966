// Disassembly and extraction from the item panel, one item or a marked list.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/items/info_slot.h"
#include "economy/quest_progress_hooks.h"
#include "platform/engine/random.h"
#include "tests/economy/item_rows.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

// Breaks and extracts items through the item panel, and compares the bag, the result rows and the
// quest reports. The fixture adds a test item with its own result row, records the ids passed to
// the two quest hooks, and empties the bag. A single item goes through a dialog that breaking and
// extraction share. A marked list is worked off in timed steps, with the bag saved after the last
// one.
constexpr int kStone = 1001;
constexpr int kIronOre = 1002;
constexpr int kWood = 1003;
constexpr int kOldSword = 30000;
constexpr int kStaff = 30100;
constexpr int kGreatSword = 30200;
constexpr int kSwordPlus2 = 30002;  // extracts to the old sword
constexpr int kTestGear = 74001;    // breaks by the test row

// The test row's results: (item, min, max, chance).
struct Result {
  // A result passes when its chance is at least a draw from 0 to 99, so 100 always passes and 0
  // passes on a draw of 0. The maximum is exclusive when it is above the minimum; otherwise the
  // minimum is given.
  int item;
  int min;
  int max;
  int chance;
};
// Covers a fixed count (stone, always 2), a drawn count (ore, 1 or 2) and a chance of 0 (wood).
constexpr Result kResults[] = {{kStone, 2, 2, 100}, {kIronOre, 1, 3, 100}, {kWood, 1, 1, 0}};

class DisassemblyTest : public testing::BagSceneTest {
 protected:
  std::string EditTable(std::string_view path, std::string text) override {
    if (path == "CSV/ItemDatabase") {
      return testing::AppendItems(std::move(text), {{kTestGear, {{"DestroyResultID", "901"}}}});
    }
    if (path != "CSV/Destroyitem") return text;
    std::string row = "901,시험 분해";
    // Built from kResults, so the table and the replay in the test use the same numbers.
    for (const Result& r : kResults) {
      row += "," + std::to_string(r.item) + "," + std::to_string(r.min) + "," + std::to_string(r.max) + "," +
             std::to_string(r.chance);
    }
    return testing::AppendLines(std::move(text), {row + ",0,0,0,0,3"});
  }
  void SetUp() override {
    BagSceneTest::SetUp();
    T().Open("InventoryManager");
    QuestProgressHooks& quests = T().Game().Service<QuestProgressHooks>();
    quests.Quest_DestroyCheck = [this](int item) { destroyed_.push_back(item); };
    quests.Quest_ExtractionCheck = [this](int item) { extracted_.push_back(item); };
    // The new player's gift out of the way: the bag holds only what a test gives.
    Bag().ResetInventory();
  }
  // The item's current cell, or -1 when the bag does not hold it. Cells can change as items come
  // and go, so Tap looks it up each time.
  int Cell(int id) { return Bag().GetInvenIndexItem(id); }
  void Tap(int id) { ASSERT_TRUE(T().Click("InvenSlotButton" + std::to_string(Cell(id)))); }
  void Give(int id, int n = 1) { Bag().AddtoInventory_Lobby(id, n); }
  InfoSlot& Panel() { return InfoSlot::Instance(); }

  std::vector<int> destroyed_;
  std::vector<int> extracted_;
};

TEST_F(DisassemblyTest, EachResultPassesOnItsChanceAndDrawsItsCountBelowTheMaximum) {
  Give(kTestGear);
  Tap(kTestGear);
  ASSERT_TRUE(T().Click("InfoDestroyButton"));
  // The rows show the range as written, and the chance.
  EXPECT_EQ(T().TextOf("DestroyResultCount0"), "2");
  EXPECT_EQ(T().TextOf("DestroyResultCount1"), "1 ~ 3");
  EXPECT_EQ(T().TextOf("DestroyResultChance2"), "0%");
  bool woodSeen = false;
  // Wood needs one particular draw out of a hundred, so 200 seeds are tried to let it turn up.
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE(seed);
    Bag().ResetInventory();
    Give(kTestGear);
    Panel().GiveComponenttoButton_Destroy();
    // Seeded after the dialog is prepared and right before the confirmation, so that the panel and
    // the replay start from the same draw.
    T().Game().Service<engine::Random>().Seed(seed);
    engine::Random replay(seed);
    std::map<int, int> expected;
    for (const Result& r : kResults) {
      // The draws must follow the panel's order: one for the chance, then one for the count only
      // if the result passed and its range is open. Stone takes one draw, ore two and wood one; a
      // draw too many or too few would shift all that follow.
      if (r.chance < replay.Range(0, 100)) continue;
      expected[r.item] = r.min >= r.max ? r.min : replay.Range(r.min, r.max);
    }
    Panel().Buttonyes_Destroy();
    std::map<int, int> got;
    for (const Result& r : kResults) {
      if (const int n = Bag().isCheckHaveItem_find(r.item); n > 0) got[r.item] = n;
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got[kStone], 2);
    EXPECT_NE(got[kIronOre], 3);  // the maximum itself is never drawn
    // Uses contains because reading got[kWood] would insert an entry and make wood look granted.
    woodSeen = woodSeen || got.contains(kWood);
    EXPECT_EQ(Cell(kTestGear), -1);
  }
  // A chance of 0 still passes on a draw of 0.
  EXPECT_TRUE(woodSeen);
}

TEST_F(DisassemblyTest, BreakingAndExtractingEachReportTheirOwnQuestCheck) {
  Give(kOldSword);
  Tap(kOldSword);
  ASSERT_TRUE(T().Click("InfoDestroyButton"));
  EXPECT_EQ(T().TextOf("DestroyAndExtractTitleText"), "아이템을 분해 하시겠습니까?");
  ASSERT_TRUE(T().Click("Buttonyes_Destroy"));
  EXPECT_EQ(T().TextOf("DestroyResultTitle"), "완료");
  EXPECT_EQ(destroyed_, (std::vector<int>{kOldSword}));
  EXPECT_TRUE(extracted_.empty());

  Give(kSwordPlus2);
  Tap(kSwordPlus2);
  ASSERT_TRUE(T().Click("InfoExtractButton"));
  EXPECT_EQ(T().TextOf("DestroyAndExtractTitleText"), "아이템을 추출 하시겠습니까?");
  // The same button confirms both actions; the one pressed in the item panel decides which is
  // carried out and which quest hook is called.
  ASSERT_TRUE(T().Click("Buttonyes_Destroy"));
  EXPECT_EQ(extracted_, (std::vector<int>{kSwordPlus2}));
  EXPECT_EQ(destroyed_.size(), 1U);
  EXPECT_EQ(Bag().isCheckHaveItem_findAll(kOldSword), 1);  // exactly one base item
  EXPECT_EQ(Cell(kSwordPlus2), -1);
  WaitForFlush();
  EXPECT_FALSE(Flushed("Inven", ""));
}

TEST_F(DisassemblyTest, ExtractionPassesTheSingleDeviceGuard) {
  Give(kSwordPlus2);
  Tap(kSwordPlus2);
  ASSERT_TRUE(T().Click("InfoExtractButton"));
  // The device is lost after the dialog opened, so the confirmation has to check the guard itself.
  LoseTheDevice();
  Panel().Buttonyes_Destroy();
  EXPECT_NE(Cell(kSwordPlus2), -1);
  EXPECT_TRUE(extracted_.empty());
  // Opening the extraction again is refused as well and lists no results.
  Panel().GiveComponenttoButton_Extract();
  EXPECT_TRUE(Panel().DestroyResultsID.empty());
}

TEST_F(DisassemblyTest, AfterACancelOnlyTheItemsMarkedAgainBreakAndTheBagIsSavedOnceAtTheEnd) {
  for (int id : {kOldSword, kStaff, kGreatSword}) Give(id);
  // Puts all three items in the store first, so that the later check can tell a bag not yet saved
  // from a saved one.
  SaveAndLoad::Instance().SaveInven();
  ASSERT_TRUE(T().Click("Bt_DestroyedAll"));
  EXPECT_EQ(T().TextOf("Bt_DestroyedAll"), "분해 시작");
  // In this mode a tap marks the item for breaking.
  Tap(kOldSword);
  Tap(kStaff);
  EXPECT_EQ(Panel().DestroyAllItemIDs, (std::vector<int>{kOldSword, kStaff}));
  ASSERT_TRUE(T().Click("DestroyAllCancelButton"));
  EXPECT_EQ(T().TextOf("Bt_DestroyedAll"), "복수 분해");
  EXPECT_FALSE(T().IsActive("InvenSlotDisable0"));
  ASSERT_TRUE(T().Click("Bt_DestroyedAll"));
  Tap(kGreatSword);
  // A second press while the mode is on starts on the marked list.
  ASSERT_TRUE(T().Click("Bt_DestroyedAll"));
  T().AdvanceGame(InfoSlot::kDestroyStepSeconds + 0.01);
  // Broken, and not yet saved: the step leaves the save to the end.
  EXPECT_EQ(Cell(kGreatSword), -1);
  EXPECT_NE(Stored("Inven").find(std::to_string(kGreatSword)), std::string::npos);
  // The next step finds nothing left, saves the bag and ends the mode.
  T().AdvanceGame(InfoSlot::kDestroyStepSeconds);
  EXPECT_EQ(Stored("Inven").find(std::to_string(kGreatSword)), std::string::npos);
  EXPECT_EQ(destroyed_, (std::vector<int>{kGreatSword}));
  EXPECT_NE(Cell(kOldSword), -1);
  EXPECT_NE(Cell(kStaff), -1);
  EXPECT_FALSE(Panel().isChooseDestroyAll);
}

TEST_F(DisassemblyTest, AStepThatSkipsItsItemShowsNoEarlierResults) {
  Give(kOldSword);
  Give(kStaff);
  Tap(kOldSword);
  ASSERT_TRUE(T().Click("InfoDestroyButton"));
  ASSERT_TRUE(T().Click("Buttonyes_Destroy"));
  // Makes sure a row from the sword is showing, so that its absence later means it was cleared.
  ASSERT_TRUE(T().IsActive("DestroyGranted0"));
  // The staff is marked, then leaves the bag before its step.
  ASSERT_TRUE(T().Click("Bt_DestroyedAll"));
  Tap(kStaff);
  Bag().removeSelectItem_Find(kStaff, 1);
  ASSERT_TRUE(T().Click("Bt_DestroyedAll"));
  // Time for two steps: one that skips the missing staff and one that ends the run.
  T().AdvanceGame(2 * InfoSlot::kDestroyStepSeconds + 0.01);
  EXPECT_FALSE(T().IsActive("DestroyGranted0"));
  EXPECT_EQ(destroyed_, (std::vector<int>{kOldSword}));
}

TEST_F(DisassemblyTest, ModeWithNothingMarkedEndsWithTheToast) {
  ASSERT_TRUE(T().Click("Bt_DestroyedAll"));
  // With nothing marked, the second press leaves the mode at once instead of starting a step.
  ASSERT_TRUE(T().Click("Bt_DestroyedAll"));
  EXPECT_EQ(Toast(), "분해 할 아이템이 없습니다.");
  EXPECT_FALSE(Panel().isChooseDestroyAll);
}

}  // namespace
}  // namespace game
