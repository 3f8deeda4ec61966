// Using consumables from the item panel, in the main scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "economy/consum_system.h"
#include "economy/craft_system.h"
#include "economy/items/info_slot.h"
#include "player/change_job_manager.h"
#include "player/skill.h"
#include "shell/localization_terms.h"
#include "shell/time_manager.h"
#include "tests/economy/item_use_scene.h"

namespace game {
namespace {

using testing::ItemLine;

constexpr int kRecipeBook = 40101;  // recipe 2, which needs learning
constexpr int kJobBook = 21000;     // job 3000
constexpr int kSummonScroll = 40301;
constexpr int kAvatarTicket = 20001;
constexpr int kStarterBox = 90911;  // package 9001
constexpr int kLevelTicket = 40503;
constexpr int kRaidRefill = 20009;
constexpr int kGodRefill = 20010;
constexpr int kArenaRefill = 20011;

// Test items.
constexpr int kHighLevelBook = 72001;  // a recipe book for level 200
constexpr int kNoValueBoost = 72002;   // a boost item without skill values
constexpr int kSubType13 = 72003;      // a sub-type with no use
constexpr int kThreeSkillBook = 72004;
constexpr int kWeekBoost = 72005;      // Skill1 7

class ItemUseTest : public testing::ItemUseScene {
 protected:
  // Each entry gives the new id, the cells that differ and the shipped row to copy. Three of them
  // share row 40502, so their different outcomes come from the one changed cell.
  std::vector<ItemLine> TestItems() override {
    return {
        {kHighLevelBook, {{"UsingLevel", "200"}}, kRecipeBook},
        {kNoValueBoost, {{"Skill1", "0"}}, 40502},
        {kSubType13, {{"ItemSecondType", "13"}}, 40502},
        {kThreeSkillBook, {{"Skill1", "101"}, {"Skill2", "102"}, {"Skill3", "103"}}, 40001},
        {kWeekBoost, {{"Skill1", "7"}}, 40502},
    };
  }

  // Settles after the use, so the checks that follow see the finished result rather than a pending
  // upload.
  void Use(int item) {
    InfoSlot::Instance().ConsumeUsing(item);
    T().Settle();
  }
  // Returns a reference, so a test can set a daily counter as well as read it; at() throws on a
  // slot outside the container.
  int& Count(int slot) { return TimeManager::Instance().DailyTimeCount.at(static_cast<std::size_t>(slot)); }
};

// One use, and what shows it took effect: the toast and whether the item left the bag.
struct UseCase {
  const char* name;
  int item;
  std::optional<std::string> toast;
  bool leaves;
};

// The cases run in one scene and share its bag and player, so their order matters: the level-200
// book comes before the recipe book it copies.
TEST_F(ItemUseTest, EachSubTypeReachesItsEffect) {
  const UseCase cases[] = {
      {"level too low", kHighLevelBook, "사용 가능한 레벨이 아닙니다.", false},
      {"recipe", kRecipeBook, "새로운 레시피 습득!!", true},
      {"job book", kJobBook, "신규 직업이 추가 되었습니다.", true},
      {"summon scroll away from the altar", kSummonScroll, "소환의 제단에서만 사용이 가능 합니다.", false},
      {"avatar ticket", kAvatarTicket, "위장복 교환 성공", true},
      {"box", kStarterBox, std::nullopt, true},
      {"boost without a value", kNoValueBoost, std::nullopt, false},
      {"sub-type without a use", kSubType13, std::nullopt, false},
  };
  for (const UseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Give(c.item);
    // Counted after Give, so a used item shows as before - 1 and a refused one as before.
    const int before = Held(c.item);
    Use(c.item);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(Held(c.item), c.leaves ? before - 1 : before);
    T().AdvanceGame(10);  // the toast goes
  }
  // Exactly one entry: the level-200 book is a copy of the same recipe row, and its refusal must
  // not have taught recipe 2.
  EXPECT_EQ(P().Recipes, std::vector<int>{2});
  const std::vector<int>& jobs = ChangeJobManager::Instance().HaveJobID;
  EXPECT_NE(std::ranges::find(jobs, 3000), jobs.end());
}

TEST_F(ItemUseTest, AKnownRecipeKeepsItsBook) {
  P().Recipes = {2};
  Give(kRecipeBook);
  Use(kRecipeBook);
  EXPECT_EQ(Toast(), "이미 배운 레시피 입니다.");
  EXPECT_EQ(Held(kRecipeBook), 1);
}

TEST_F(ItemUseTest, AThreeSkillBookWithOneOwnedTeachesTheOtherTwoAndGoes) {
  Skill& skills = Skill::Instance();
  // Owning 102 first leaves 101 and 103 to learn, so the book still has a use and is spent.
  skills.AddSkillToS_Inventory(102);
  Give(kThreeSkillBook);
  Use(kThreeSkillBook);
  EXPECT_TRUE(skills.CheckSameSkill(101));
  EXPECT_TRUE(skills.CheckSameSkill(103));
  EXPECT_EQ(Held(kThreeSkillBook), 0);
}

TEST_F(ItemUseTest, ABookThatTeachesNothingStaysInTheBag) {
  Skill::Instance().AddSkillToS_Inventory(101);
  Give(40001);
  Use(40001);
  EXPECT_EQ(Toast(), Player::Localization("SystemMassage/이미배운스킬"));
  EXPECT_EQ(Held(40001), 1);
}

TEST_F(ItemUseTest, ALevelTicketGoesOnlyWhenTheLevelRose) {
  // Two tickets, so the second use has one to spend: 2 falls to 1 on the first use and stays at 1
  // on the second.
  Give(kLevelTicket, 2);
  Use(kLevelTicket);
  EXPECT_EQ(Held(kLevelTicket), 1);
  const int raised = P().JobID;
  Use(kLevelTicket);  // already at that level
  EXPECT_EQ(P().JobID, raised);
  EXPECT_EQ(Held(kLevelTicket), 1);
}

TEST_F(ItemUseTest, ABoostItemOfSevenAddsSevenDaysLessAMinute) {
  Give(kWeekBoost);
  // Read before the use, because the expected end time counts from that moment: 7 days are 7 *
  // 1440 = 10080 minutes, less one is 10079.
  const core::DateTime now = P().GetServerTime();
  Use(kWeekBoost);
  EXPECT_TRUE(P().isPremium);
  EXPECT_EQ(P().PremiumDeleteTime, now.AddMinutes(10079));
  EXPECT_EQ(Held(kWeekBoost), 0);
}

// A refill item against the counters it reads.
struct RefillCase {
  const char* name;
  int item;
  int slot;
  int before;
  int refills;  // the refill counter's value (10 or 11)
  std::optional<std::string> toast;
  bool refills_ok;
};

// Covers both sides of the arena limit: 119 is still refilled, 120 is refused. A refusal must
// leave the item, the refill counter and the tries counter as they were.
TEST_F(ItemUseTest, RefillsRefuseByTheirCounters) {
  const RefillCase cases[] = {
      {"arena at 119", kArenaRefill, 9, 119, 1, "횟수 충전 완료", true},
      {"arena at 120", kArenaRefill, 9, 120, 1, "남은 아레나 횟수가 120회 미만이여야 합니다.", false},
      {"arena without refills", kArenaRefill, 9, 0, 0, "아레나 충전 가능 횟수 초과\n밤0시 횟수 초기화 됩니다.", false},
      {"god road with tries left", kGodRefill, 6, 1, 1, "신의길 횟수가 남아있습니다.", false},
      {"god road without refills", kGodRefill, 6, 0, 0, "신의 길 초기화 가능 횟수 초과\n밤0시 횟수 초기화 됩니다.", false},
      {"god road", kGodRefill, 6, 0, 1, "횟수 충전 완료", true},
  };
  for (const RefillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Slot 9 spends its refills from slot 11, slot 6 from slot 10.
    const int refillSlot = c.slot == 9 ? 11 : 10;
    Count(c.slot) = c.before;
    Count(refillSlot) = c.refills;
    Give(c.item);
    const int before = Held(c.item);
    Use(c.item);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(Held(c.item), c.refills_ok ? before - 1 : before);
    EXPECT_EQ(Count(refillSlot), c.refills_ok ? c.refills - 1 : c.refills);
    // Only refusals check the tries counter here; what a successful refill adds to it is not part
    // of this table.
    if (!c.refills_ok) {
      EXPECT_EQ(Count(c.slot), c.before);
    }
    T().AdvanceGame(10);
  }
}

TEST_F(ItemUseTest, AFailedRefillGivesBackTheRefillItSpent) {
  // Each tuple is the item, the counter it refills and the counter that pays for it.
  for (const auto& [item, slot, refillSlot] : {std::tuple{kGodRefill, 6, 10}, std::tuple{kArenaRefill, 9, 11}}) {
    SCOPED_TRACE(slot);
    Count(slot) = 0;
    Count(refillSlot) = 1;
    Give(item);
    // The spent refill is written, the refill itself is refused.
    updateFates_["RaidCount"] = {false, true};
    Use(item);
    EXPECT_EQ(Toast(), "아이템 사용 실패");
    EXPECT_EQ(Count(slot), 0);
    EXPECT_EQ(Count(refillSlot), 1);
    EXPECT_EQ(Held(item), 1);
    // The checks above read the running game's counters; after a relaunch the same values must
    // come from what was saved.
    Relaunch();  // what the server kept
    // Goes past the first counter check again, as SetUp does, so the counters are loaded before
    // they are compared.
    T().AdvanceGame(TimeManager::kFirstCheckDelay + 1);
    T().Settle();
    EXPECT_EQ(Count(refillSlot), 1);
    EXPECT_EQ(Count(slot), 0);
  }
}

// The god-boss screen shows a refill at once, and a refused one taken back,
// without reading the counters back over the refill before its upload lands.
TEST_F(ItemUseTest, AGodRoadRefillRedrawsItsTriesAtOnceAndARefusedOneTakesThemBack) {
  const auto tries = [this] { return T().TextOf("GodCountText"); };
  Count(6) = 0;
  Count(10) = 1;
  Give(kGodRefill);
  // Called directly instead of through Use, which would settle and hide whether the text changes
  // before the upload finishes.
  InfoSlot::Instance().ConsumeUsing(kGodRefill);
  EXPECT_EQ(tries(), "남은 하루 제한 1/2") << "before the upload lands";
  T().Settle();
  EXPECT_EQ(Toast(), "횟수 충전 완료");
  EXPECT_EQ(Count(6), 1);
  EXPECT_EQ(tries(), "남은 하루 제한 1/2");

  // Back to no tries and one refill, so the second use starts like the first and differs only in
  // its refused write.
  Count(6) = 0;
  Count(10) = 1;
  Give(kGodRefill);
  updateFates_["RaidCount"] = {false, true};
  Use(kGodRefill);
  EXPECT_EQ(Toast(), "아이템 사용 실패");
  // The text must fall back to 0/2 along with the failure toast, not keep the 1/2 drawn early.
  EXPECT_EQ(tries(), "남은 하루 제한 0/2");
}

TEST_F(ItemUseTest, ARaidRefillWithTriesLeftIsRefused) {
  // One try left in slot 0 is enough for the refusal, and the item stays in the bag.
  Count(0) = 1;
  Give(kRaidRefill);
  Use(kRaidRefill);
  EXPECT_EQ(Toast(), "레이드를 횟수가 남아있습니다.");
  EXPECT_EQ(Held(kRaidRefill), 1);
}

}  // namespace
}  // namespace game
