// The progress hooks as combat, the bag and the item services call them,
// through the real main scene on the quest fixture.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/kill_reward_hooks.h"
#include "player/bag_window_seams.h"
#include "tests/modes/quest_scene.h"

namespace game::testing {
namespace {

using namespace quest_fixture;

class QuestHooksTest : public QuestSceneTest {
 protected:
  KillRewardHooks& Kills() { return T().Game().Service<KillRewardHooks>(); }
  void KillAt(int map, int monster) {
    // The location is set first because a hunt quest counts by where the player stands, while the
    // hook itself is given only the monster and the number.
    P().NowLocate = map;
    Kills().Quest_KillCheck(monster, 1);
  }
  // A dungeon kill reports both, in the order combat does.
  void DungeonKillAt(int map, int monster) {
    KillAt(map, monster);
    Kills().Quest_KillCheck_Dungeon(monster, 1);
  }
};

TEST_F(QuestHooksTest, EachKindCountsItsOwnEventOnly) {
  struct Case {
    const char* name;
    int repeat;  // the repeatable slot's quest
    int main;    // the main slot's quest number
    std::function<void()> event;
    float repeatCount;
    float mainCount;
    // When one event advances both quests, the toast that came last is the one seen. In the first
    // case that is the main quest's. In the dungeon case the hunt is reported first, so the
    // dungeon quest's text remains.
    std::optional<std::string> toast;
  };
  const std::vector<Case> cases = {
      {"a kill on the hunt's map counts whatever died", kHunt, 1,
       [this] { KillAt(1001, 999999); }, 1, 1, "[메인] 첫 사냥 퀘스트\n1/2"},
      {"a kill elsewhere counts nothing, even of a monster of that map", kHunt, 1,
       [this] { KillAt(1002, 100001); }, 0, 0, std::nullopt},
      {"a dungeon kill counts for the dungeon quest and the hunt on that map", kDungeon, 4,
       [this] { DungeonKillAt(2001, kGoblinKing); }, 1, 1, "왕의 몰락 퀘스트\n1/1"},
      {"a dungeon kill of another monster counts only the hunt", kDungeon, 4,
       [this] { DungeonKillAt(2001, 120001); }, 0, 1, "[메인] 동굴 퀘스트\n1/1"},
      {"a gathered item counts its gather quest", kGather, 3,
       [this] {
         // The hook's amount and the bag's content agree here, as they do for a real drop. The
         // collect case below relies on this order, since it counts what the bag holds when the
         // hook runs.
         Bag().AddtoInventory_Lobby(kWood, 2);
         Kills().Quest_GatherCheck(kWood, 2);
       },
       2, 2, "[메인] 나무 퀘스트\n2/2"},
      {"a drop of another item counts no gather quest", kGather, 3,
       [this] { Kills().Quest_GatherCheck(kIronOre, 2); }, 0, 0, std::nullopt},
      {"a drop of the collect item recounts the bag", kCollect, 2,
       [this] {
         Bag().AddtoInventory_Lobby(kIronOre, 2);
         Kills().Quest_GatherCheck(kIronOre, 2);
       },
       2, 2, "[메인] 광석 퀘스트\n2/3"},
      {"a craft counts what it made", kCraft, 1,
       [this] { Q().Quest_CraftCheck(kRedPotion, 2); }, 2, 0, "약사 퀘스트\n2/2"},
      {"an enchant takes the last cell holding the result", kEnchant, 1,
       [this] {
         // The first cell holds 3 of the result and the last holds 1. The count becomes 1, which
         // shows that the last matching cell is read, not the first and not the total of 4.
         Bag().SetInven({kEnchanted, kOldSword, kEnchanted}, {3, 1, 1});
         Q().Quest_EnchantCheck(kEnchanted);
       },
       1, 0, "첫 강화 퀘스트\n1/2"},
      {"an enchant whose result the bag lacks counts nothing", kEnchant, 1,
       [this] { Q().Quest_EnchantCheck(kEnchanted); }, 0, 0, std::nullopt},
      {"a disassembly counts the destroy quest, not the extraction", kDestroy, 1,
       [this] { Q().Quest_DestroyCheck(kOldSword); }, 1, 0, "분해 퀘스트\n1/1"},
      {"an extraction confirmation reports both; the extraction quest counts once", kExtraction, 1,
       [this] {
         // The destroy hook must leave an extraction quest alone. If both calls counted, the
         // result would be 2 and not 1.
         Q().Quest_DestroyCheck(kEnchanted);
         Q().Quest_ExtractionCheck(kEnchanted);
       },
       1, 0, "추출 퀘스트\n1/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty bag, because collect and enchant quests read it. The enchant
    // case that expects no result would otherwise find the cells left by the case before it.
    Bag().ResetInventory();
    HoldRepeat(c.repeat);
    HoldMain(c.main);
    ClearToast();
    c.event();
    EXPECT_EQ(Repeat().Nowcount, c.repeatCount);
    EXPECT_EQ(Main().Nowcount, c.mainCount);
    EXPECT_EQ(Toast(), c.toast);
  }
}

TEST_F(QuestHooksTest, TheToastShowsForTheCountThatReachesTheTargetAndNotAfter) {
  HoldRepeat(kHunt);
  HoldMain(4);  // not on this map
  const struct {
    std::optional<std::string> toast;
    std::string bar;
  } kills[] = {{"들판 정리 퀘스트\n1/3", "1/3"},
               {"들판 정리 퀘스트\n2/3", "2/3"},
               {"들판 정리 퀘스트\n3/3", "완료!"},
               {std::nullopt, "완료!"}};
  for (const auto& k : kills) {
    // Cleared before each kill, so that nullopt on the fourth means no new toast and not that an
    // old one was read. That kill still raises the count to 4, but it no longer crosses the target
    // of 3.
    ClearToast();
    KillAt(1001, 100001);
    EXPECT_EQ(Toast(), k.toast);
    EXPECT_EQ(T().TextOf("RepeatQuestBarText0"), k.bar);
    EXPECT_EQ(T().TextOf("Con_RepeatQuestBarText0"), k.bar);
  }
  EXPECT_EQ(Repeat().Nowcount, 4) << "counts pass the target";
  // The count is saved with the kill.
  EXPECT_EQ(EncryptedPlayerPrefs::GetFloat(SaveAndLoad::Key("ReQuestH")), 4);
}

TEST_F(QuestHooksTest, SellingTheWholeStackOfACollectItemRecountsToZero) {
  HoldRepeat(kCollect);
  Bag().AddtoInventory_Lobby(kIronOre, 5);
  // Adding to the bag doesn't by itself stand for a reported drop, so the bag check is called to
  // bring the count to 5 of 5. The sale then starts from a finished quest.
  T().Game().Service<BagWindowSeams>().Quest_BagCheck(0);
  ASSERT_EQ(T().TextOf("RepeatQuestBarText0"), "완료!");
  T().Open("InventoryManager");
  Window().OpenInventory();
  // Slot buttons are numbered by bag cell, so the cell of the ore is looked up first. The tap also
  // sets NowselectInvennum, which the removal below uses.
  ASSERT_TRUE(T().Click("InvenSlotButton" + std::to_string(Bag().GetInvenIndexItem(kIronOre))));
  Window().RemovefromInventory(Window().NowselectInvennum);
  ASSERT_TRUE(T().Click("InvenremoveCal9"));  // the whole stack
  ASSERT_TRUE(T().Click("RemoveStackItemfromInventory_remove_Button"));
  ASSERT_EQ(Bag().isCheckHaveItem_find(kIronOre), 0);
  EXPECT_EQ(Repeat().Nowcount, 0);
  // A recount can take a finished quest back: once the stack is gone the count drops from 5 to 0
  // and the quest is no longer clear.
  EXPECT_FALSE(Repeat().Isclear);
  EXPECT_EQ(T().TextOf("RepeatQuestBarText0"), "0/5");
}

TEST_F(QuestHooksTest, BreakingTheTargetThroughTheItemPanelCountsTheDestroyQuest) {
  Bag().ResetInventory();
  Bag().AddtoInventory_Lobby(kOldSword, 1);
  HoldRepeat(kDestroy);
  T().Open("InventoryManager");
  // No hook is called by hand here. The item is selected, its destroy button pressed and the
  // question confirmed, and the count must come from that path alone.
  ASSERT_TRUE(T().Click("InvenSlotButton" + std::to_string(Bag().GetInvenIndexItem(kOldSword))));
  ASSERT_TRUE(T().Click("InfoDestroyButton"));
  ASSERT_TRUE(T().Click("Buttonyes_Destroy"));
  EXPECT_EQ(Repeat().Nowcount, 1);
  EXPECT_EQ(T().TextOf("RepeatQuestBarText0"), "완료!");
}

TEST_F(QuestHooksTest, AFractionalCountIsShownInItsShortestText) {
  HoldRepeat(kCollect);
  // Counts are floats, so the text must keep a real fraction and still print a whole target as "5"
  // without decimals.
  Repeat().Nowcount = 2.5F;
  Repeat().RefreshBar();
  EXPECT_EQ(T().TextOf("RepeatQuestBarText0"), "2.5/5");
  EXPECT_EQ(Repeat().CountText(), "2.5/5");
}

}  // namespace
}  // namespace game::testing
