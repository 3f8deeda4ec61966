/*
 * Checks the logs the game sends to the backend: which log type each event is filed under, and
 * which fields it carries in which order. Calls on BackendInGame queue a send, Settle lets it
 * finish, and the stored logs are then read back from the test service. The hourly snapshot and
 * the login backup are also built directly through their static field builders, without sending.
 * Currency and progress are set on the shared game objects beforehand, because the logs read them
 * from there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/decimal.h"
#include "modes/tower/infinity_tower_system.h"
#include "player/altar_level_holder.h"
#include "platform/backend/typed_value.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/game_managers.h"
#include "shell/ranking_seam.h"
#include "shell/time_manager.h"
#include "tests/shell/shell_services_fixture.h"

namespace game {
namespace {

using backend::Json;
using backend::WrapText;
using Fields = std::vector<std::pair<std::string, Json>>;

// These two fix the argument type, so that an int literal such as 3 is wrapped as a whole number
// and 1234.0 as a real one.
Json WrapNumber(std::int64_t n) { return backend::WrapNumber(n); }
Json WrapReal(double n) { return backend::WrapNumber(n); }

// Works on a player already in the main scene; the helpers turn stored logs into forms that can be
// compared in order.
class EventLogTest : public testing::MainSceneTest {
 protected:
  void SetUp() override {
    Enter();
    // Past the hourly snapshot's first send, so each case sees only its own log.
    T().AdvanceGame(BackendInGame::kTimeSaveFirst);
    T().Settle();
    // These amounts come back as the texts "1234" and "56" in the remaining gold and fire fields
    // of the cases below.
    Player::Instance().Money = 1234;
    Player::Instance().Cash_fire2 = 56;
  }
  BackendInGame& Rows() { return BackendInGame::Instance(); }
  std::vector<backend::StoredLog> Logs() { return T().Service().LogsOfAccount(kId); }
  std::vector<backend::StoredLog> LogsOf(std::string_view type) {
    std::vector<backend::StoredLog> out;
    for (auto& log : Logs()) {
      if (log.log_type == type) out.push_back(log);
    }
    return out;
  }
  // Keeps the order in which the fields were written, which the tests treat as part of the format.
  static std::vector<std::string> Names(const Json& fields) {
    std::vector<std::string> names;
    for (const auto& [name, value] : fields.items()) names.push_back(name);
    return names;
  }
  // As a list of pairs, the fields compare by position as well as by name and value, so a swapped
  // pair fails the test.
  static Fields AsFields(const Json& fields) {
    Fields out;
    for (const auto& [name, value] : fields.items()) out.emplace_back(name, value);
    return out;
  }
};

TEST_F(EventLogTest, EachLogTypeWithItsFieldsInOrder) {
  const Json fire = WrapText("56");
  const Json gold = WrapText("1234");
  // State that later cases read: floor 37 for the tower log, cloud time 4 as the save number "4"
  // of the slot engraving, and three of item 20011 as the count in the box log.
  InfinityTowerSystem::Instance().INFITOWERLEVEL = 37;
  Player::Instance().CloudTime = 4;
  Inventory::Instance().AddtoInventory(20011, 3);
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* type;  // nullptr: nothing is written
    Fields fields;
  };
  // The stored type and the type named in the first field are separate and often differ, as in
  // "RandomBox" and "랜덤박스". Amounts left over are texts while counts are numbers, and the sale
  // price 1500.9 is sent as the whole number 1500. An unknown box id or ad name writes nothing,
  // nor do the guild raid and check-in calls.
  const std::vector<Case> cases = {
      {"enchant failed", [&] { Rows().Log_Enchant(false, "강철 검"); }, "강화",
       {{"로그타입", WrapText("강화")}, {"강화한 아이템:", WrapText("강철 검")},
        {"강화 실패 여부:", WrapText("강화실패")}, {"남은 불꽃:", fire}, {"남은 골드:", gold}}},
      {"enchant succeeded", [&] { Rows().Log_Enchant(true, "강철 검"); }, "강화",
       {{"로그타입", WrapText("강화")}, {"강화한 아이템:", WrapText("강철 검")},
        {"강화 실패 여부:", WrapText("강화석공")}, {"남은 불꽃:", fire}, {"남은 골드:", gold}}},
      {"sale", [&] { Rows().Log_Sellitem("강철 검", 3, *core::Decimal::Parse("1500.9")); }, "아이템판매",
       {{"로그타입", WrapText("아이템판매")}, {"판매한 아이템:", WrapText("강철 검")}, {"개수:", WrapNumber(3)},
        {"판매 금액:", WrapNumber(1500)}, {"남은 불꽃:", fire}, {"남은 골드:", gold}}},
      {"exchange", [&] { Rows().Log_BuyInjang("인장", 2, "강철", 7); }, "인장소교환",
       {{"로그타입", WrapText("인장 구입")}, {"구매한 아이템:", WrapText("인장")}, {"개수:", WrapNumber(2)},
        {"바꾼아이템:", WrapText("강철")}, {"바꾼아이템남은개수:", WrapNumber(7)}, {"남은 불꽃:", fire},
        {"남은 골드:", gold}}},
      {"lucky box", [&] { Rows().Log_BuyRandomBOx("행운 상자", "검", 4); }, "RandomBox",
       {{"로그타입", WrapText("랜덤박스")}, {"상자이름:", WrapText("행운 상자")}, {"나온아이템:", WrapText("검")},
        {"남은상자개수:", WrapNumber(4)}, {"남은 불꽃:", fire}, {"남은 골드:", gold}}},
      {"altar", [&] { Rows().Log_LVUPTotem(); }, "TotemLv",
       {{"로그타입", WrapText("제단레벨업")}, {"남은 불꽃:", fire}, {"남은 골드:", gold}}},
      {"raid", [&] { Rows().Log_RaidStart(); }, "SingleRaid",
       {{"로그타입", WrapText("레이드 토벌")}, {"여부:", WrapText("토벌 시도")}}},
      {"fire purchase", [&] { Rows().Log_usingFire("부스트", 2); }, "Fireuse",
       {{"로그타입", WrapText("불꽃 아이템 구입")}, {"구매한 아이템:", WrapText("부스트")}, {"개수:", WrapNumber(2)},
        {"남은 불꽃:", fire}}},
      {"box", [&] { Rows().Log_OpenBox(20011); }, "BoxOpen",
       {{"로그타입", WrapText("Boxopen")}, {"닉네임", WrapText(GameManagers::Instance().getnickname())},
        {"이름", WrapText("아레나 충전권")}, {"가지고있는개수", WrapNumber(3)}}},
      {"unknown box", [&] { Rows().Log_OpenBox(987654); }, nullptr, {}},
      {"coupon", [&] { Rows().Log_Ads_Coupon("ABCD-1234"); }, "Coupon",
       {{"로그타입", WrapText("쿠폰입력")}, {"쿠폰번호", WrapText("ABCD-1234")},
        {"시간:", WrapText("05/01/2024 19:00:00")}}},
      {"tower", [&] { Rows().Log_DojunTower(); }, "Dojun",
       {{"로그타입", WrapText("도전타워")}, {"층번호", WrapNumber(37)}}},
      {"restoration", [&] { Rows().Log_Chowol("신화 검"); }, "초월",
       {{"로그타입", WrapText("초월")}, {"초월 아이템:", WrapText("신화 검")}}},
      {"slot engraving", [&] { Rows().Log_SlotEnchant(true); }, "SlotChange",
       {{"로그타입", WrapText("슬릇각인")}, {"저장번호", WrapText("4")}, {"사용재화:", WrapText("불꽃")}}},
      {"ad", [&] { Rows().Log_Ads("main"); }, "Ads_Main",
       {{"로그타입", WrapText("메인 광고")}, {"시간:", WrapText("05/01/2024 19:00:00")}}},
      {"unknown ad", [&] { Rows().Log_Ads("other"); }, nullptr, {}},
      {"guild raid", [&] { Rows().Log_FinishGuildRaid("x"); }, nullptr, {}},
      {"check-in", [&] { Rows().Log_DailyCheck("x", 1, 2); }, nullptr, {}},
      {"recharge",
       [&] {
         // The recharge log is not called directly: it comes out of IncreaseCount, which is given
         // the counter's index and the item id. The counter starts from 0 so that the case does
         // not depend on earlier use.
         TimeManager::Instance().DailyTimeCount[9] = 0;
         TimeManager::Instance().IncreaseCount(9, 20011);
       },
       "Charge",
       {{"로그타입", WrapText("횟수 충전")}, {"충전한 것", WrapText("아레나 충전권")}, {"남은 불꽃:", fire}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets anything still on its way arrive before the count is taken, or it would be blamed on
    // this case.
    T().Settle();
    const std::size_t before = Logs().size();
    c.call();
    T().Settle();
    const auto logs = Logs();
    // A case without a type must leave the number of logs unchanged; there is no new entry to look
    // at.
    if (c.type == nullptr) {
      EXPECT_EQ(logs.size(), before);
      continue;
    }
    // Exactly one new log also rules out an event that is sent twice, and stops here before back()
    // could return an older entry.
    ASSERT_EQ(logs.size(), before + 1);
    EXPECT_EQ(logs.back().log_type, c.type);
    EXPECT_EQ(AsFields(logs.back().fields), c.fields);
  }
}

TEST_F(EventLogTest, HourlySnapshotsOverTwoGameHours) {
  // A fresh scene: the snapshot starts 0.2 seconds in and repeats every hour.
  Enter();
  int refreshes = 0;
  // Hooked in after Enter and before any step, so the first snapshot's refresh is counted too.
  T().Game().Service<RankingSeam>().REFRESHPVPBUFF = [&refreshes] { ++refreshes; };
  // Measured from here because the game clock need not stand at 0 after entering. The loop then
  // walks through 7200 game seconds in steps of 30.
  const double start = T().Game().GameTime();
  while (T().Game().GameTime() - start < 7200) T().Game().Step(30);
  T().Settle();
  const auto snaps = LogsOf("TimeSave");
  // One snapshot near the start and one for each hour. The one already sent during SetUp must not
  // show up, so this also relies on Enter starting with a fresh log.
  ASSERT_EQ(snaps.size(), 3U);
  for (std::size_t i = 0; i < snaps.size(); ++i) {
    EXPECT_EQ(backend::ReadText(snaps[i].fields, "로그타입"), "시간체크");
    // The field holds the count before this snapshot is added: 0, 1, 2, which leaves savecount at
    // 3.
    EXPECT_EQ(backend::ReadInt(snaps[i].fields, "세이브 카운트"), static_cast<std::int64_t>(i));
  }
  EXPECT_EQ(refreshes, 3) << "each snapshot refreshes the arena-rank buff";
  EXPECT_EQ(BackendInGame::Instance().savecount, 3);
}

TEST_F(EventLogTest, SnapshotFieldsFollowTheBag) {
  const std::vector<std::string> with_bag = {
      "로그타입", "세이브 카운트", "Name", "레벨번호", "종족", "성별", "골드", "불꽃", "경험치",
      "프리미엄구매시간", "프리미엄만료시간", "인벤토리", "인벤토리개수", "장착아이템", "장착스킬", "패시브",
      "장착아바타", "수집", "제단", "제단경험치", "인벤스킬", "아바타인벤"};
  std::vector<std::string> without_bag = with_bag;
  // Drops positions 11 and 12, the bag and its item count; the end of the range, 13, is not
  // erased. An empty bag leaves both fields out instead of sending them empty.
  without_bag.erase(without_bag.begin() + 11, without_bag.begin() + 13);

  // Level id 0 stands for no altar level yet. The snapshot still sends the field, as 1000, whereas
  // the login backup leaves it out.
  T().Game().Service<AltarLevelHolder>().TotemLvID = 0;
  Inventory::Instance().ResetInventory();
  EXPECT_EQ(Names(BackendInGame::TimeSaveFields(0).ToJson()), without_bag);
  Inventory::Instance().AddtoInventory(20011, 2);
  const Json fields = BackendInGame::TimeSaveFields(5).ToJson();
  EXPECT_EQ(Names(fields), with_bag);
  EXPECT_EQ(fields["세이브 카운트"], WrapNumber(5));
  EXPECT_EQ(fields["골드"], WrapText("1234"));
  EXPECT_EQ(fields["제단"], WrapNumber(1000)) << "altar level id 0 is sent as the first row";
}

// The backup has its own field list and its own types: gold is a real number here but a text in
// the snapshot. The altar level appears only once there is one.
TEST_F(EventLogTest, LoginBackupFields) {
  Inventory::Instance().ResetInventory();
  AltarLevelHolder& altar = T().Game().Service<AltarLevelHolder>();
  altar.TotemLvID = 0;
  const Json fields = BackendInGame::UserDataBackUpFields().ToJson();
  const std::vector<std::string> expected = {
      "Name", "플레이 버전", "레벨번호", "종족", "성별", "머리", "수염", "골드", "불꽃", "경험치",
      "프리미엄구매시간", "프리미엄만료시간", "장착아이템", "장착스킬", "패시브", "장착아바타", "수집",
      "제단경험치", "인벤스킬", "아바타인벤", "반복퀘스트번호", "반복퀘스트개수", "반복퀘스트끝",
      "메인퀘스트번호", "메인퀘스트개수", "배너광고없애기", "보상광고없애기"};
  EXPECT_EQ(Names(fields), expected);
  EXPECT_EQ(fields["골드"], WrapReal(1234.0));
  EXPECT_EQ(fields["반복퀘스트끝"], WrapNumber(0)) << "no quest runs: whole-number zeros";
  EXPECT_EQ(fields["플레이 버전"], WrapText("1.0"));

  // With an altar level the copy carries it, before the altar's experience.
  altar.TotemLvID = 1003;
  const Json with_altar = BackendInGame::UserDataBackUpFields().ToJson();
  std::vector<std::string> names = expected;
  // Position 17 is the altar's experience in the list above, so the new name lands directly before
  // it and the rest moves back by one.
  names.insert(names.begin() + 17, "제단");
  EXPECT_EQ(Names(with_altar), names);
  EXPECT_EQ(with_altar["제단"], WrapNumber(1003));
}

TEST_F(EventLogTest, ASendThatFailsIsSilent) {
  // Makes the log call throw inside the backend client, standing in for a lost connection.
  Faulty().Inject("InsertLog", backend::Fault::Throw());
  Rows().Log_RaidStart();
  Rows().Log_DojunTower();
  // The sends finish during Settle, so this is where an unhandled failure would surface. Losing a
  // log must not disturb play; the raid log is simply absent afterwards.
  EXPECT_NO_THROW(T().Settle());
  EXPECT_TRUE(LogsOf("SingleRaid").empty());
}

}  // namespace
}  // namespace game
