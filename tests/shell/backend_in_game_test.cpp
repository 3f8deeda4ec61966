/*
 * Tests how the game's state is written to the account's character row and read back from it. The
 * game runs against an embedded backend through a client whose calls can be made to fail, while a
 * second client on the same service reads and edits the row directly. A typical case adds a row,
 * edits it, starts the game and then compares the row with the game's objects. The row has to
 * exist before the start, and later edits are seen by readers of the cached reply only after it
 * has been refreshed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/battle_state_holder.h"
#include "core/decimal.h"
#include "economy/slot_enchant_holder.h"
#include "economy/village_holder.h"
#include "modes/pvp_content.h"
#include "modes/quest_manager.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/typed_value.h"
#include "player/altar_level_holder.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/localization_terms.h"
#include "shell/main_scene.h"
#include "shell/start_up_seams.h"
#include "shell/ui_manager.h"
#include "tests/support/hooked_client.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

std::vector<std::string> Names(const backend::Param& p) {
  std::vector<std::string> names;
  for (const auto& [name, value] : p.Entries()) names.push_back(name);
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// An account on the main scene, and a second client of the same account that
// edits its row behind the game's back.
class BackendInGameTest : public testing::TestGameTest {
 protected:
  // The lambda looks up hook_ at each call instead of copying it, so a test can swap the hook in
  // the middle of a run and the client already in use obeys the new one.
  testing::TestGameOptions Options() override {
    testing::TestGameOptions options;
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      auto client = std::make_shared<testing::HookedClient>(std::move(inner));
      client->before = [this](std::string_view call) { return hook_(call); };
      return client;
    };
    return options;
  }
  void SetUp() override {
    T().CreateAccount("rowtest", "pw1234", "행");
    // Shares the service with the game, so each side sees the other's writes. It is built outside
    // the wrapper, so an injected failure never hits the checks themselves.
    editor_ = std::make_unique<backend::EmbeddedClient>(T().SharedService());
    editor_->CustomLogin("rowtest", "pw1234", "");
  }
  // Call it after the row has been added and edited, since the whole load happens on the way to
  // the main scene. The cloud panel is opened so that its save and load buttons can be clicked.
  void Start() {
    testing::ReachMainScene(T(), "rowtest", "pw1234");
    T().Open("CloudPanel");
  }
  // Asks the service anew each time, so a check sees what is stored now and not what the game has
  // cached. Without a row it returns an empty value.
  backend::Json Row() {
    const backend::Reply reply = editor_->GetMyPrivateRows("character");
    return reply.Rows().empty() ? backend::Json() : reply.Rows().front();
  }
  // Needs an existing row: the id is dereferenced without a check.
  std::string RowId() { return *backend::ReadText(Row(), "inDate"); }
  void Edit(const backend::Param& p) { ASSERT_TRUE(editor_->Update("character", RowId(), p).success); }

  // An empty optional lets the call through to the real client, and a reply is returned in place
  // of the call. By default nothing is intercepted.
  std::function<std::optional<backend::Reply>(std::string_view)> hook_ = [](std::string_view) {
    return std::optional<backend::Reply>();
  };
  std::unique_ptr<backend::EmbeddedClient> editor_;
};

// Goes through the character selection, because the row has to be made by the game here and not by
// the test's helper.
TEST_F(BackendInGameTest, ANewCharacterIsInsertedWithTheFixedColumnsAndNoBag) {
  std::vector<std::string> inserted;
  testing::LogInDirect(T(), "rowtest", "pw1234");
  T().LoadScene("2.SelectCharacter");
  T().Frames(1);
  T().Click("Button_Finish");
  testing::PassLoading(T());
  const backend::Json row = Row();
  for (const auto& [name, value] : row.items()) inserted.push_back(name);
  const std::vector<std::string> expected = {"Name",
                                             "CloudCount",
                                             "CloudTime",
                                             "레벨번호",
                                             "종족",
                                             "성별",
                                             "머리",
                                             "수염",
                                             "골드",
                                             "불꽃",
                                             "경험치",
                                             "장착아이템",
                                             "전투력",
                                             "장착스킬",
                                             "패시브",
                                             "장착아바타",
                                             "수집",
                                             "제단",
                                             "제단경험치",
                                             "인벤스킬",
                                             "아바타인벤",
                                             "프리미엄구매시간",
                                             "프리미엄만료시간",
                                             "반복퀘스트번호",
                                             "반복퀘스트개수",
                                             "반복퀘스트끝",
                                             "메인퀘스트번호",
                                             "메인퀘스트개수",
                                             "배너광고없애기",
                                             "보상광고없애기"};
  std::vector<std::string> columns;
  // Keeps only the expected names, in the order they were stored. Comparing that list finds both a
  // missing column and a changed order, while columns added by the service or by later steps do no
  // harm.
  for (const std::string& name : inserted) {
    if (std::find(expected.begin(), expected.end(), name) != expected.end()) columns.push_back(name);
  }
  EXPECT_EQ(columns, expected);
  // A new character has no items, and the bag column is left out instead of being written as an
  // empty list.
  EXPECT_FALSE(row.contains("인벤토리"));
  // The text of the lowest possible date, which stands for a premium never bought.
  EXPECT_EQ(backend::ReadText(row, "프리미엄구매시간"), "01/01/0001 00:00:00");
  EXPECT_EQ(backend::ReadInt(row, "제단"), 1000);
  EXPECT_EQ(backend::ReadText(row, "LoadDevice"), std::nullopt);
}

TEST_F(BackendInGameTest, UploadColumnsFollowTheState) {
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // The cases run on one game and build on each other: the second setup adds to the state the
  // first one left. Their order matters, as the first one needs the empty bag and the untouched
  // loadouts.
  const std::vector<Case> cases = {
      {"empty bag, no quests, altar unset",
       [] {},
       {"Name", "레벨번호", "종족", "성별", "골드", "불꽃", "경험치", "프리미엄구매시간", "프리미엄만료시간",
        "장착아이템", "전투력", "장착스킬", "패시브", "장착아바타", "수집", "제단", "제단경험치", "인벤스킬",
        "아바타인벤", "PVPSpec0"},  // the start gives every arena loadout eight empty slots
       {"인벤토리", "인벤토리개수", "반복퀘스트번호", "메인퀘스트번호", "메인퀘스트개수", "머리", "수염",
        "배너광고없애기", "보상광고없애기", "PVESpec0", "CloudTime", "CloudCount"}},
      {"bag, running quests and one arena loadout",
       [] {
         Inventory::Instance().AddtoInventory_Lobby(1001, 3);
         QuestManager& q = QuestManager::Instance();
         q.NowReapeatQuestID[0] = 101;
         // The panel has to take the quest as well as the id list, since the repeat quest's
         // number, count and finish columns are all expected below.
         q.RepeatQuestPanel[0]->GetQuest(101);
         q.NowMainQuestID[0] = 2;
         // An empty loadout text leaves its column out. PVPSpec0 therefore disappears although the
         // first case had it, and only PVPSpec1 is uploaded.
         PVPContent::Instance().PlayerSpec = {"", "1,0,0,0,0,0,0,0", ""};
       },
       {"인벤토리", "인벤토리개수", "반복퀘스트번호", "반복퀘스트개수", "반복퀘스트끝", "메인퀘스트번호",
        "메인퀘스트개수", "PVPSpec1"},
       {"PVPSpec0", "PVPSpec2", "머리", "수염"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup();
    const std::vector<std::string> names = Names(BackendInGame::UploadColumns());
    for (const auto& name : c.present) EXPECT_TRUE(Has(names, name)) << name;
    for (const auto& name : c.absent) EXPECT_FALSE(Has(names, name)) << name;
  }
  const backend::Param p = BackendInGame::UploadColumns();
  EXPECT_EQ(backend::ReadInt(p.Find("제단")), 1000);
  EXPECT_EQ(Names(p).front(), "Name");
}

TEST_F(BackendInGameTest, WholeLoadOfARowMissingMostColumnsKeepsDefaults) {
  T().AddCharacterRow("rowtest", "pw1234");  // only "레벨번호"
  // Creates the player and clears its experience before the load, so that a missing column finds a
  // known value to leave alone.
  Player::Ensure(T().Game()).EXP = core::Decimal(0);
  Start();
  ASSERT_EQ(T().Scene(), kMainScene);
  const Player& p = Player::Instance();
  EXPECT_EQ(p.JobID, 1000);
  EXPECT_EQ(Inventory::Instance().GetInvenCount(), 0);
  EXPECT_FALSE(p.isAdsSkip_Reward);
  // No "CloudTime": the row gets 0, the local number stays.
  EXPECT_EQ(backend::ReadInt(Row(), "CloudTime"), 0);
  EXPECT_EQ(p.CloudTime, 0);
  // The load marks the row with the id of the device that read it.
  EXPECT_EQ(backend::ReadText(Row(), "LoadDevice"), std::string(engine::Device::kTestId));
}

TEST_F(BackendInGameTest, WholeLoadReadsWhatIsThereAndSkipsWhatDoesNotRead) {
  T().AddCharacterRow("rowtest", "pw1234");
  backend::Param p;
  p.Add("종족", 2).Add("골드", "12345").Add("경험치", 42).Add("CloudTime", 6);
  // Three ids against two counts, to see how the load treats lists of different length.
  p.Add("인벤토리", std::vector<int>{1001, 30000, 30001}).Add("인벤토리개수", std::vector<int>{4, 1});
  p.Add("PVPSpec0", "a").Add("PVPSpec2", "c").Add("PVESpec0", "p0");
  // The two flags are read separately: "True" counts as set, and "maybe" does not read, so that
  // flag keeps its default of false.
  p.Add("보상광고없애기", "True").Add("배너광고없애기", "maybe");
  p.Add("제단", 1003).Add("제단경험치", 2.5);
  Edit(p);
  Start();
  const Player& player = Player::Instance();
  EXPECT_EQ(player.Racenum, 2);
  EXPECT_EQ(player.GetMoney(), core::Decimal(12345));
  EXPECT_EQ(player.EXP, core::Decimal(42));  // a number is read as well as a text
  EXPECT_EQ(player.CloudTime, 6);            // the row's own number, not one less
  EXPECT_TRUE(player.isAdsSkip_Reward);
  EXPECT_FALSE(player.isAdsSkip);
  // The third id has no count: left out, the two lists stay side by side.
  EXPECT_EQ(Inventory::Instance().GetInvenList(), (std::vector<int>{1001, 30000}));
  EXPECT_EQ(Inventory::Instance().GetInvenStackList(), (std::vector<int>{4, 1}));
  // The start's loadout set-up comes after the load; the cloud load button reads them again.
  PVPContent& arena = PVPContent::Instance();
  // Clears what the start put in, so whatever is found afterwards can only come from the row.
  arena.PlayerSpec = {"", "", ""};
  ASSERT_TRUE(BackendInGame::Instance().GetPlayerMainStat());
  EXPECT_EQ(arena.PlayerSpec[0], "a");
  // Loadouts are read in order until one is missing. The "c" stored for loadout 2 is never
  // reached, because there is no column for loadout 1.
  EXPECT_EQ(arena.PlayerSpec[2], "");  // stops at the missing loadout 1
  EXPECT_EQ(T().Game().Service<AltarLevelHolder>().TotemLvID, 1003);
  EXPECT_FLOAT_EQ(T().Game().Service<AltarLevelHolder>().curExp, 2.5F);
}

TEST_F(BackendInGameTest, AFailedBookkeepingUpdateIsAFailedSave) {
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  Player::Instance().SetMoney(core::Decimal(321));
  // The update right after the backup log is the save number's.
  bool logged = false;
  // A save makes more than one update: first the upload of the columns, then, after the backup
  // log, the save number. Failing every update would stop the first one and never reach the case
  // meant here, so the hook waits for the log.
  hook_ = [&logged](std::string_view call) -> std::optional<backend::Reply> {
    if (call == "InsertLog") logged = true;
    if (call == "Update" && logged)
      return backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "down");
    return std::nullopt;
  };
  T().Click("Bt_SaveToCloud");
  // The save does its work about a second after the click, so the result can be checked only once
  // that time has passed.
  T().AdvanceGame(1.1);
  EXPECT_EQ(T().Toast(), "저장실패");
  EXPECT_EQ(UIManager::Instance().AlertText->GetColor(), UIManager::kAlertRed);
  // The number must stay at 0 both in the game and in the row. If only one of them moved, the two
  // would disagree about which save is the newer one.
  EXPECT_EQ(Player::Instance().CloudTime, 0);
  EXPECT_EQ(backend::ReadInt(Row(), "CloudTime"), 0);
  EXPECT_EQ(backend::ReadText(Row(), "골드"), "321");  // the upload itself went through
  // The panel that covers the screen during a save has to close after a failure too.
  EXPECT_FALSE(T().IsActive("savepanel"));
}

TEST_F(BackendInGameTest, TheRaidClearTimeIsTheWholeFightInSeconds) {
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  BattleStateHolder& battle = T().Game().Service<BattleStateHolder>();
  battle.RaidStartTime = core::DateTime::FromUnixSeconds(1'700'000'000);
  battle.RaidEndTime = battle.RaidStartTime.AddSeconds(3 * 60 + 5);
  BackendInGame::Instance().SaveRaidClearTime();
  // The fight lasts 3 minutes and 5 seconds, and the column holds 3 * 60 + 5 = 185. Taking only
  // the seconds part of the duration would store 5.
  EXPECT_EQ(backend::ReadInt(Row(), "RaidClearSecond"), 185);
}

TEST_F(BackendInGameTest, SaveRefusedInAFight) {
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  T().Game().Service<BattleStateHolder>().isFight = true;
  T().Click("Bt_SaveToCloud");
  EXPECT_EQ(T().Toast(), "전투 중 사용이 불가능합니다.");
  T().Click("Bt_LoadCloud");
  EXPECT_EQ(T().Toast(), "전투 중 사용이 불가능합니다.");
  // Waits as long as a real save would need, so the missing column proves that none was started
  // behind the refusal.
  T().AdvanceGame(1.1);
  EXPECT_EQ(backend::ReadInt(Row(), "CloudCount"), std::nullopt);
}

TEST_F(BackendInGameTest, SlotEngravingsFromTheCachedRow) {
  T().AddCharacterRow("rowtest", "pw1234");
  Edit(backend::Param().Add("SlotE1", std::vector<int>{0, 5, 3}).Add("SlotE2", std::vector<int>{0, 6, 4}));
  Start();
  BackendInGame& row = BackendInGame::Instance();
  const SlotEnchantHolder& slots = T().Game().Service<SlotEnchantHolder>();
  // Stops the test here if the lists are too short, because the checks below index them directly.
  ASSERT_GE(slots.E1.size(), 3U);
  EXPECT_EQ(slots.E1[1], 5);
  EXPECT_EQ(slots.E2[2], 4);
  int refreshed = 0;
  // The redraw is reached through a replaceable callback, and counting its calls tells a
  // successful read from a rejected one.
  T().Game().Service<StartUpSeams>().SlotEnchantRefreshAll = [&refreshed] { ++refreshed; };
  row.GetSlotEnchant();
  EXPECT_EQ(refreshed, 1);
  // A second list shorter than the first cannot be read: all zeros, no redraw.
  Edit(backend::Param().Add("SlotE2", std::vector<int>{0}));
  row.CheckLocalSave();  // refreshes the cached reply
  row.GetSlotEnchant();
  // The old engraving must not survive the failed read: the slots are zeroed, and the counter
  // stays at 1 because the redraw is skipped.
  EXPECT_EQ(slots.E1[1], 0);
  EXPECT_EQ(refreshed, 1);
  EXPECT_TRUE(row.SaveSlotEnchant());
  // Saving writes the zeroed slots as a list, so the column is present even when nothing is
  // engraved.
  EXPECT_NE(backend::ReadList(Row(), "SlotE1"), nullptr);
}

TEST_F(BackendInGameTest, SavePanelShowsTheNumberAndTheLastSaveTime) {
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  BackendInGame::Instance().ShowSaveNum();
  // Before the first save the number is 0, and the date line falls back to a fixed text because
  // the row has no CloudDate yet.
  EXPECT_EQ(T().TextOf("SaveNumText"), "저장번호: 0");
  EXPECT_EQ(T().TextOf("SaveDateText"), "마지막 저장 시간:\n<color=cyan>저장없음</color>");
  T().Click("Bt_SaveToCloud");
  // The panel is up right after the click and gone once the delayed save has finished, so both
  // sides of the wait are checked.
  EXPECT_TRUE(T().IsActive("savepanel"));
  T().AdvanceGame(1.1);
  EXPECT_FALSE(T().IsActive("savepanel"));
  EXPECT_EQ(T().TextOf("SaveNumText"), "저장번호: 1");
  const std::string date = *backend::ReadText(Row(), "CloudDate");
  // The panel shows the very text stored in the row, which must also parse as a date so that it
  // can be read again later.
  EXPECT_EQ(T().TextOf("SaveDateText"), "마지막 저장 시간:\n<color=cyan>" + date + "</color>");
  EXPECT_TRUE(core::DateTime::Parse(date).has_value());
}

TEST_F(BackendInGameTest, SingleColumnReadsAndTheirFallbacks) {
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  BackendInGame& row = BackendInGame::Instance();
  // A new row: the default is written and is the value read.
  EXPECT_EQ(row.GetDataInt_MakeParam("DojunLevel", 1), 1);
  EXPECT_EQ(backend::ReadInt(backend::Field(Row(), "DojunLevel")), 1);
  EXPECT_EQ(row.GetDataInt_MakeParam("DojunLevel", 1), 1);
  // With no such column the plain read returns the caller's fallback.
  EXPECT_EQ(row.GetDataInt("NoSuchColumn", -7), -7);
  EXPECT_TRUE(row.ChangeDataInt("DojunLevel", 12));
  EXPECT_EQ(row.GetDataInt("DojunLevel", 0), 12);
  EXPECT_EQ(row.GetDataString("CloudDate", "저장없음"), "저장없음");
  // Single columns are read through GetPublicRows, so failing that one call is enough to reach the
  // error path of all three readers.
  hook_ = [](std::string_view call) -> std::optional<backend::Reply> {
    if (call == "GetPublicRows")
      return backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "down");
    return std::nullopt;
  };
  EXPECT_EQ(row.GetDataInt("DojunLevel", -1), -1);
  // On a failed call this reader returns 0 and not the default of 1, unlike GetDataInt just above,
  // which returns its fallback. A caller can therefore tell a failure from a new row only if 0 is
  // no valid value.
  EXPECT_EQ(row.GetDataInt_MakeParam("DojunLevel", 1), 0);
  EXPECT_EQ(row.GetDataString("CloudDate", "저장없음"), "저장없음");
}

TEST_F(BackendInGameTest, RaidResetDateAllowsOneUsePerServerDay) {
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  BackendInGame& row = BackendInGame::Instance();
  // Each call returns one date and may store the next. The first returns the present moment and
  // stores today's midnight, the second returns that midnight and stores tomorrow's, and the third
  // returns tomorrow's. Calling it just to look therefore changes the row.
  const core::DateTime first = row.getRaidResetDate();  // no column: now, and today's midnight written
  const core::DateTime today = Player::Instance().GetServerTime().Date();
  // Strictly later than midnight shows that the first call returned the time of day and not the
  // date it stored.
  EXPECT_GT(first, today);
  const core::DateTime second = row.getRaidResetDate();
  EXPECT_EQ(second, today);
  const core::DateTime third = row.getRaidResetDate();
  EXPECT_EQ(third, today.AddDays(1));
}

TEST_F(BackendInGameTest, RaidDateIsWrittenOnceAndThenRead) {
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  BackendInGame& row = BackendInGame::Instance();
  // The start's daily check has written today's date: make it unreadable.
  Edit(backend::Param().Add("RaidDate", ""));
  const core::DateTime now = Player::Instance().GetServerTime();
  EXPECT_EQ(row.getRaidDate(), now);  // none readable: now, and today's midnight written
  // Unlike the reset date, this one does not move on when read: the second call returns the
  // midnight written by the first.
  EXPECT_EQ(row.getRaidDate(), now.Date());
}

TEST_F(BackendInGameTest, VillageSlotsThatDoNotReadAreMendedAndWrittenBack) {
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  BackendInGame& row = BackendInGame::Instance();
  // Used as the exact expected text further down, which works because the server time stands still
  // while the test runs its calls.
  const std::string now = Player::Instance().GetServerTime().ToString();
  // Neither column exists yet, so all slots are filled with the current time and level 1, and the
  // lists are written to the row.
  row.GetDataDateTimeArray_MakeParam("character", "Vilage", "VilageLevel");
  const VillageHolder& village = T().Game().Service<VillageHolder>();
  for (int i = 0; i < VillageHolder::kSlots; ++i) {
    EXPECT_EQ(village.VillageStartTime[static_cast<std::size_t>(i)], now);
    EXPECT_EQ(village.VillageLevel[static_cast<std::size_t>(i)], 1);
  }
  ASSERT_NE(backend::ReadList(Row(), "Vilage"), nullptr);
  std::vector<std::string> times(VillageHolder::kSlots, "03/04/2024 05:06:07");
  // One bad entry among good ones, to show that slots are mended singly and a bad one does not
  // throw away its neighbours.
  times[3] = "not a date";
  Edit(backend::Param().Add("Vilage", times).Add("VilageLevel", std::vector<int>(VillageHolder::kSlots, 4)));
  row.CheckLocalSave();  // refreshes the cached reply
  row.GetDataDateTimeArray_MakeParam("character", "Vilage", "VilageLevel");
  EXPECT_EQ(village.VillageStartTime[0], "03/04/2024 05:06:07");
  EXPECT_EQ(village.VillageLevel[0], 4);
  EXPECT_EQ(village.VillageStartTime[3], now);
  // The stored level 4 is valid, yet it falls back to 1 together with the unreadable time: a
  // slot's time and level are kept or reset as a pair.
  EXPECT_EQ(village.VillageLevel[3], 1);
}

TEST_F(BackendInGameTest, NicknameChangeSaysWhatHappened) {
  // A second account owns the nickname, so the "taken" case gets its refusal from the service and
  // needs no injected reply.
  T().CreateAccount("other", "pw1234", "남의이름");
  T().AddCharacterRow("rowtest", "pw1234");
  Start();
  LocalizationTerms& terms = T().Game().Service<LocalizationTerms>();
  // The toast texts come from the term table, so the terms used here are set first.
  terms.Set("SystemMassage/닉네임변경성공", "닉네임 변경 성공");
  terms.Set("SystemMassage/이미존재하는닉네임", "이미 존재하는 닉네임");
  struct Case {
    const char* name;
    const char* nickname;
    std::optional<backend::Reply> injected;
    bool ok;
    const char* toast;
  };
  // The order matters: the last case asks for the same name as the failed one before it, so an
  // attempt that failed must not leave the name taken.
  const std::vector<Case> cases = {
      {"taken", "남의이름", std::nullopt, false, "이미 존재하는 닉네임"},
      {"service down", "새이름", backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "down"),
       false, "The server is unavailable. Please try again later."},  // the term, in the test's language
      {"accepted", "새이름", std::nullopt, true, "닉네임 변경 성공"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hook_ = [&c](std::string_view call) -> std::optional<backend::Reply> {
      // Without an injected reply this passes on an empty optional, and the real service decides.
      if (call == "UpdateNickname") return c.injected;
      return std::nullopt;
    };
    EXPECT_EQ(BackendInGame::Instance().ChangeNickname(c.nickname), c.ok);
    EXPECT_EQ(T().Toast(), c.toast);
  }
}

}  // namespace
}  // namespace game
