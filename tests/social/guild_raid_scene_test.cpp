// The guild raid and guild quest in the real main scene: the boss set from
// the guild screen, a 20-second fight on the raid map booked on the service
// and redrawn in the meter, the claim's package and guild experience, the
// start after a death, and a quest's field kills counted in batches.
#include <gtest/gtest.h>

#include <string>

#include "combat/kill_reward_hooks.h"
#include "combat/locate_manager.h"
#include "combat/new_battle_manager.h"
#include "platform/backend/typed_value.h"
#include "player/inventory.h"
#include "shell/time_manager.h"
#include "social/guild/raid/guild_quest_manager.h"
#include "social/guild/raid/guild_raid_bosses.h"
#include "social/guild/raid/guild_raid_manager.h"
#include "tests/social/guild_scene.h"

namespace game::testing {
namespace {

class GuildRaidSceneTest : public GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    Other("mate01", "동료");
    T().Service().SeedGuild({.name = "달빛", .generation = backend::GuildGeneration::kCurrent, .level = 3,
                             .members = {std::string(kId), "mate01"}, .goods = {}});
    // Back in as a member: the scene's start knows the guild.
    Relaunch();
    T().Settle();
    mate_ = std::make_unique<backend::EmbeddedClient>(T().SharedService());
    ASSERT_TRUE(mate_->CustomLogin("mate01", "pw-mate01", "").success);
    TimeManager::Instance().DailyTimeCount[kGuildRaidCounter] = 3;
  }
  GuildRaidManager& Raid() { return GuildRaidManager::Instance(); }
  backend::Json Record() { return mate_->GetMyGuildInfo().body["guild"]; }
  std::string RecordText(const char* key) { return backend::ReadText(Record(), key).value_or("?"); }

  void OpenRaidPanel() {
    ASSERT_TRUE(T().Click("Bt_ButtonTab"));
    ASSERT_TRUE(T().Click("Bt_MyGuild"));
    T().Settle();
    ASSERT_TRUE(T().Click("Bt_OpenGuildRaid"));
    T().Frames(1);
  }
  void TravelToTheRaidMap() {
    LocateManager::Instance().GoAnotherMap(kGuildRaidMap);
    T().AdvanceGame(2);
    ASSERT_EQ(P().NowLocate, kGuildRaidMap);
  }
  // The fight's boss hits hard: the character outlasts the 20 seconds.
  void Outlast() {
    P().MaxHealth = 1e12F;
    P().CurHp = 1e12F;
  }

  std::unique_ptr<backend::EmbeddedClient> mate_;
};

TEST_F(GuildRaidSceneTest, SetFightBookAndClaimOnce) {
  TravelToTheRaidMap();
  OpenRaidPanel();
  EXPECT_EQ(T().TextOf("GuildRaidBossName"), "");
  ASSERT_TRUE(T().Click("Bt_GuildRaidChoose"));
  T().Frames(1);
  ASSERT_TRUE(T().Click("Bt_SetGuildRaid0"));
  EXPECT_EQ(Toast(), "길드레이드를 수락하였습니다.");
  EXPECT_EQ(RecordText("GuildRaidMonCurHP"), "0");
  EXPECT_EQ(T().TextOf("GuildRaidBossName"), "거대 골렘");
  ASSERT_TRUE(T().Click("Bt_SetGuildRaid1"));
  EXPECT_EQ(Toast(), "길드레이드를 이미 수행중입니다.");
  ASSERT_TRUE(T().Click("Bt_GuildRaidRewardList"));
  EXPECT_EQ(Toast(), "강화석 x 30\n보호의 오브 x 3\n");

  // One fight: 20 seconds on the virtual clock, booked when the boss falls.
  ASSERT_TRUE(T().Click("Bt_GuildRaidStart"));
  ASSERT_TRUE(Raid().isdoingraid);
  EXPECT_EQ(TimeManager::Instance().DailyTimeCount[kGuildRaidCounter], 2);
  Outlast();
  T().AdvanceGame(23);
  T().Settle();
  const std::string total = RecordText("GuildRaidMonCurHP");
  ASSERT_NE(total, "0");
  EXPECT_EQ(T().TextOf("GuildRaidDamage"), total);
  EXPECT_EQ(T().TextOf("GuildMyMeterName"), "가방주인");
  EXPECT_NE(T().TextOf("GuildMyMeterDmg")->find(total), std::string::npos);
  // The next start waits until the booking's lock has passed.
  ASSERT_TRUE(T().Click("Bt_GuildRaidStart"));
  EXPECT_EQ(Toast(), "잠시만 기다려주세요.");
  T().AdvanceGame(6);

  // Not defeated yet: nothing to claim. Then the guild passes the boss's HP,
  // this player holding well over 1%.
  ASSERT_TRUE(T().Click("Bt_GuildRaidClaim"));
  EXPECT_EQ(Toast(), "받을 보상이 없습니다.");
  const std::string day = RecordText("GuildRaidStartTime");
  ASSERT_TRUE(SecondDevice()->BookGuildRaid("160001", day, "5,000,000").success);
  ASSERT_TRUE(mate_->BookGuildRaid("160001", day, "100,000,000").success);
  Inventory& bag = Inventory::Instance();
  const int orbs = bag.GetInvenHowmanyItem(1014);
  ASSERT_TRUE(T().Click("Bt_GuildRaidClaim"));
  EXPECT_EQ(Toast(), "보상 지급이 완료되었습니다..");
  EXPECT_EQ(bag.GetInvenHowmanyItem(1014), orbs + 3);  // package 7001
  T().Settle();
  EXPECT_EQ(backend::ReadInt(Record(), "GuildEXP"), 10);  // the boss's level / 10
  EXPECT_EQ(T().TextOf("GuildMyMeterDmg"), "<color=orange>레이드 보상 수령 완료</color>");
  ASSERT_TRUE(T().Click("Bt_GuildRaidClaim"));
  EXPECT_EQ(Toast(), "보상 지급대상이 아닙니다.");
  EXPECT_EQ(bag.GetInvenHowmanyItem(1014), orbs + 3);
  ASSERT_TRUE(T().Click("Bt_GuildRaidStart"));
  EXPECT_EQ(Toast(), "이미 보상을 받았습니다.");
}

TEST_F(GuildRaidSceneTest, AFallenPlayerMayStartAgain) {
  TravelToTheRaidMap();
  OpenRaidPanel();
  ASSERT_TRUE(T().Click("Bt_GuildRaidStart"));
  EXPECT_EQ(Toast(), "길드 레이드를 진행 중이지 않습니다.");
  ASSERT_TRUE(T().Click("Bt_GuildRaidRewardList"));
  EXPECT_EQ(Toast(), "길드 레이드를 진행 중이지 않습니다.");
  ASSERT_TRUE(SecondDevice()->SetGuildRaid("160001").success);
  ASSERT_TRUE(T().Click("Bt_GuildRaidRefresh"));
  ASSERT_TRUE(T().Click("Bt_GuildRaidRefresh"));
  EXPECT_EQ(Toast(), "아직 기달려주세요");
  ASSERT_TRUE(T().Click("Bt_GuildRaidStart"));
  ASSERT_TRUE(Raid().isdoingraid);
  // The boss's blows fell a fresh character well within the 20 seconds.
  T().AdvanceGame(15);
  NewBattleManager& battle = NewBattleManager::Instance();
  ASSERT_TRUE(battle.isPlayerDie);
  EXPECT_FALSE(battle.BattleState);
  EXPECT_EQ(RecordText("GuildRaidMonCurHP"), "0");  // nothing booked
  T().AdvanceGame(6);
  EXPECT_FALSE(Raid().isdoingraid);
  ASSERT_TRUE(T().Click("Bt_GuildRaidStart"));
  EXPECT_TRUE(Raid().isdoingraid);
  EXPECT_EQ(TimeManager::Instance().DailyTimeCount[kGuildRaidCounter], 1);
}

TEST_F(GuildRaidSceneTest, FieldKillsCountInBatchesOfTenTowardTheQuest) {
  ASSERT_EQ(mate_->AcceptGuildQuest("1").status_code, "204");  // hunting, 100
  GuildQuestManager& quest = GuildQuestManager::Instance();
  ASSERT_TRUE(quest.haveguild);
  // The tracker learns of the quest at its next half-hourly refresh.
  T().AdvanceGame(GuildQuestManager::kRefreshPeriod);
  T().Settle();
  EXPECT_EQ(quest.guildquestID, "1");
  KillRewardHooks& kills = T().Game().Service<KillRewardHooks>();
  for (int i = 0; i < 9; ++i) kills.CountGuildQuest("사냥");
  for (const char* other : {"던전", "레이드"}) kills.CountGuildQuest(other);  // other kinds add nothing
  T().Settle();
  EXPECT_EQ(backend::ReadInt(Record(), "Guild_QuestCount"), 0);
  kills.CountGuildQuest("사냥");
  T().Settle();
  EXPECT_EQ(backend::ReadInt(Record(), "Guild_QuestCount"), 10);
  EXPECT_EQ(quest.CurMonCount, 0);
  // The panel shows the new count after the refresh.
  EXPECT_EQ(T().TextOf("MyGuildText11"), "길드원이 함께 사냥터의 몬스터를 처치하세요.\n(10/100)");
}

// The start's guild check refreshes at once: kills before the first
// half-hourly refresh count toward a quest that was already running.
TEST_F(GuildRaidSceneTest, KillsRightAfterTheStartCountTowardARunningQuest) {
  ASSERT_EQ(mate_->AcceptGuildQuest("1").status_code, "204");
  Relaunch();
  T().Settle();
  EXPECT_EQ(GuildQuestManager::Instance().guildquestID, "1");
  KillRewardHooks& kills = T().Game().Service<KillRewardHooks>();
  for (int i = 0; i < 10; ++i) kills.CountGuildQuest("사냥");
  T().Settle();
  EXPECT_EQ(backend::ReadInt(Record(), "Guild_QuestCount"), 10);
}

TEST_F(GuildRaidSceneTest, TheQuestPanelAcceptsAQuestFittingTheGuild) {
  ASSERT_TRUE(T().Click("Bt_ButtonTab"));
  ASSERT_TRUE(T().Click("Bt_MyGuild"));
  T().Settle();
  ASSERT_TRUE(T().Click("Bt_OpenGuildQuest"));
  T().Frames(1);
  EXPECT_EQ(T().TextOf("GuildQuestName"), "현재 퀘스트를 진행 중이지 않습니다.");
  ASSERT_TRUE(T().Click("Bt_SetGuildQuest"));
  EXPECT_EQ(Toast(), "길드퀘스트를 수락하셨습니다.");
  const std::int64_t id = backend::ReadInt(Record(), "Guild_QuestID").value_or(0);
  EXPECT_TRUE(id == 1 || id == 2) << id;  // the two quests of a two-member guild
  EXPECT_EQ(T().TextOf("GuildQuestProgress"), id == 1 ? "0 / 100" : "0 / 10");
  ASSERT_TRUE(T().Click("Bt_SetGuildQuest"));
  EXPECT_EQ(Toast(), "길드퀘스트를 이미 수행중입니다.");
}

}  // namespace
}  // namespace game::testing
