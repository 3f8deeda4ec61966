// The server event logs of the row layer and the hourly snapshot.
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "modes/tower/infinity_tower_system.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "player/altar_level_holder.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/event_log_sender.h"
#include "shell/game_clock.h"
#include "shell/game_managers.h"
#include "shell/ranking_seam.h"

namespace game {
namespace {

// Builds field lists about the player's state and actions and hands them to the event log sender.
// The Log_ methods give Guarded a log type and a lambda; Guarded runs the lambda at once, then
// passes the list to one of two send routes, chosen by its async flag. The two state copies start
// from UploadColumns, so they reuse the values the whole upload would write, and take the rest
// from the live player and services. The timer set by StartTimeSave drives Log_CheckTime, which
// numbers its snapshots with savecount.
constexpr std::string_view kLogType = "로그타입";
constexpr std::string_view kFire = "남은 불꽃:";
constexpr std::string_view kGold = "남은 골드:";

// Reads the balance at the moment the list is built, so an event shows what is left after a
// purchase only if the caller has already charged the player.
std::string FireText() { return Player::Instance().GetFire().ToString(); }
std::string GoldText() { return Player::Instance().GetMoney().ToString(); }

// A column the source lacks is skipped without a sign, so the copy can hold fewer fields than the
// names asked for. The names must match the upload's spelling exactly, or the field vanishes from
// the log.
void CopyField(const backend::Param& from, std::string_view name, backend::Param& to) {
  if (const backend::Json* value = from.Find(name)) to.AddWrapped(name, *value);
}

// Sends a list built by `build`; a failure while building sends nothing.
template <class Build>
void Guarded(engine::Game& game, std::string log_type, bool async, Build build) {
  // The build runs before this function returns, which is why callers may capture their arguments
  // and locals by reference. The try also covers the send calls, so a std::exception thrown there
  // ends here too; other exception types pass through.
  try {
    backend::Param fields = build();
    if (async) {
      EventLogSender::Async(game, std::move(log_type), std::move(fields));
    } else {
      EventLogSender::WithCompletion(game, std::move(log_type), std::move(fields));
    }
  } catch (const std::exception&) {
    // Logs are silent: a list that cannot be built is not sent.
  }
}

}  // namespace

// ---- State copies ----------------------------------------------------------------------

backend::Param BackendInGame::TimeSaveFields(int count) {
  // The snapshot is the upload's state without the battle point, the quests and the specs.
  static constexpr std::array<std::string_view, 20> kNames = {
      "Name",     "레벨번호", "종족",       "성별",     "골드",       "불꽃",       "경험치",
      "프리미엄구매시간", "프리미엄만료시간", "인벤토리", "인벤토리개수", "장착아이템", "장착스킬", "패시브",
      "장착아바타", "수집",     "제단",       "제단경험치", "인벤스킬",   "아바타인벤"};
  // Built once and then searched by name, so the copied fields all come from the same reading of
  // the player.
  const backend::Param upload = UploadColumns();
  backend::Param fields;
  fields.Add(kLogType, "시간체크");
  fields.Add("세이브 카운트", count);
  for (std::string_view name : kNames) CopyField(upload, name, fields);
  return fields;
}

// Unlike the hourly snapshot, this list carries no kLogType field; only the log type given to the
// sender tells what it is.
backend::Param BackendInGame::UserDataBackUpFields() {
  // The function is static and has no GetGame() to call on an object, so it takes the current game
  // instead.
  engine::Game& game = engine::Game::Current();
  const Player& player = Player::Instance();
  const backend::Param upload = UploadColumns();
  const AltarLevelHolder& altar = game.Service<AltarLevelHolder>();
  backend::Param fields;
  CopyField(upload, "Name", fields);
  fields.Add("플레이 버전", game.Service<engine::Device>().Version());
  fields.Add("레벨번호", player.JobID);
  fields.Add("종족", player.Racenum);
  fields.Add("성별", player.SexNum);
  fields.Add("머리", player.hairNum);
  fields.Add("수염", player.BeardNum);
  // Both balances go in as doubles here, not as the text the single events use. A double holds
  // whole numbers exactly up to 9,007,199,254,740,992; larger balances may be rounded.
  fields.Add("골드", player.GetMoney().ToDouble());
  fields.Add("불꽃", player.GetFire().ToDouble());
  for (std::string_view name : {"경험치", "프리미엄구매시간", "프리미엄만료시간", "인벤토리", "인벤토리개수", "장착아이템",
                                "장착스킬", "패시브", "장착아바타", "수집"}) {
    CopyField(upload, name, fields);
  }
  // Level id 0 leaves the field out instead of writing a zero, unlike the quest columns below.
  if (altar.TotemLvID != 0) fields.Add("제단", altar.TotemLvID);
  CopyField(upload, "제단경험치", fields);
  CopyField(upload, "인벤스킬", fields);
  CopyField(upload, "아바타인벤", fields);
  // The quest columns as the upload has them; zeros where it has none.
  if (upload.Find("반복퀘스트번호") != nullptr) {
    // The first column decides for the whole group: when it is present, the three are copied one
    // by one, and a missing one among the others gets no zero.
    for (std::string_view name : {"반복퀘스트번호", "반복퀘스트개수", "반복퀘스트끝"}) CopyField(upload, name, fields);
  } else {
    fields.Add("반복퀘스트번호", 0).Add("반복퀘스트개수", 0).Add("반복퀘스트끝", 0);
  }
  // Tested apart from the repeat quests, so one group may hold real values while the other holds
  // zeros.
  if (upload.Find("메인퀘스트번호") != nullptr) {
    for (std::string_view name : {"메인퀘스트번호", "메인퀘스트개수"}) CopyField(upload, name, fields);
  } else {
    fields.Add("메인퀘스트번호", 0).Add("메인퀘스트개수", 0);
  }
  // Written as the words "True" and "False", not as booleans; whoever reads the logs has to
  // compare text.
  fields.Add("배너광고없애기", player.isAdsSkip ? "True" : "False");
  fields.Add("보상광고없애기", player.isAdsSkip_Reward ? "True" : "False");
  return fields;
}

void BackendInGame::StartTimeSave() {
  // With these constants the runs come 0.2, 3600.2 and 7200.2 seconds after the start. The
  // callback keeps a bare pointer to this object, so the timer must not outlive it.
  InvokeRepeating(std::string(kTimeSaveTimer), kTimeSaveFirst, kTimeSavePeriod, [this] { Log_CheckTime(); });
}

void BackendInGame::Log_CheckTime() {
  // A snapshot that cannot be built is skipped; the timer and the buff refresh go on.
  Guarded(GetGame(), "TimeSave", true, [this] {
    backend::Param fields = TimeSaveFields(savecount);
    // Raised only after the list is built: the first snapshot carries 0 if the count starts there,
    // and a build that throws leaves its number for the next one.
    ++savecount;
    return fields;
  });
  GetGame().Service<RankingSeam>().REFRESHPVPBUFF();
}

void BackendInGame::Log_UserDataBackUp() {
  Guarded(GetGame(), "로그인유저백업", true, [] { return UserDataBackUpFields(); });
}

// ---- Single events -----------------------------------------------------------------------

void BackendInGame::Log_Enchant(bool issuccess, std::string_view ItemName) {
  Guarded(GetGame(), "강화", true, [&] {
    backend::Param p;
    p.Add(kLogType, "강화");
    p.Add("강화한 아이템:", ItemName);
    p.Add("강화 실패 여부:", issuccess ? "강화석공" : "강화실패");
    p.Add(kFire, FireText());
    p.Add(kGold, GoldText());
    return p;
  });
}

void BackendInGame::Log_Sellitem(std::string_view ItemName, int Howmany, const core::Decimal& gold) {
  Guarded(GetGame(), "아이템판매", true, [&] {
    backend::Param p;
    p.Add(kLogType, "아이템판매");
    p.Add("판매한 아이템:", ItemName);
    p.Add("개수:", Howmany);
    // The price is sent as a 64-bit integer, while the balances after it are text.
    p.Add("판매 금액:", gold.ToInt64());
    p.Add(kFire, FireText());
    p.Add(kGold, GoldText());
    return p;
  });
}

// Two int parameters differ only in the case of one letter: Howmany is the amount bought, howmany
// what remains of the item given in exchange. Swapping them still compiles and logs wrong counts.
void BackendInGame::Log_BuyInjang(std::string_view ItemName, int Howmany, std::string_view changename, int howmany) {
  Guarded(GetGame(), "인장소교환", true, [&] {
    backend::Param p;
    p.Add(kLogType, "인장 구입");
    p.Add("구매한 아이템:", ItemName);
    p.Add("개수:", Howmany);
    p.Add("바꾼아이템:", changename);
    p.Add("바꾼아이템남은개수:", howmany);
    p.Add(kFire, FireText());
    p.Add(kGold, GoldText());
    return p;
  });
}

void BackendInGame::Log_BuyRandomBOx(std::string_view ItemName, std::string_view changename, int howmany) {
  Guarded(GetGame(), "RandomBox", true, [&] {
    backend::Param p;
    p.Add(kLogType, "랜덤박스");
    p.Add("상자이름:", ItemName);
    p.Add("나온아이템:", changename);
    p.Add("남은상자개수:", howmany);
    p.Add(kFire, FireText());
    p.Add(kGold, GoldText());
    return p;
  });
}

void BackendInGame::Log_LVUPTotem() {
  Guarded(GetGame(), "TotemLv", true, [] {
    backend::Param p;
    p.Add(kLogType, "제단레벨업");
    p.Add(kFire, FireText());
    p.Add(kGold, GoldText());
    return p;
  });
}

void BackendInGame::Log_RaidStart() {
  Guarded(GetGame(), "SingleRaid", true, [] {
    backend::Param p;
    p.Add(kLogType, "레이드 토벌");
    p.Add("여부:", "토벌 시도");
    return p;
  });
}

void BackendInGame::Log_usingFire(std::string_view ItemName, int Howmany) {
  Guarded(GetGame(), "Fireuse", true, [&] {
    backend::Param p;
    p.Add(kLogType, "불꽃 아이템 구입");
    p.Add("구매한 아이템:", ItemName);
    p.Add("개수:", Howmany);
    p.Add(kFire, FireText());
    return p;
  });
}

void BackendInGame::Log_OpenBox(int id) {
  Guarded(GetGame(), "BoxOpen", true, [id] {
    const ITEMDBRow& item = ITEMDB::Instance().Get_Id(Key(id));  // an unknown item throws: nothing is sent
    const GameManagers* hub = GameManagers::TryInstance();
    const Inventory* bag = Inventory::TryInstance();
    backend::Param p;
    p.Add(kLogType, "Boxopen");
    p.Add("닉네임", hub != nullptr ? hub->getnickname() : std::string());
    p.Add("이름", item.DisplayName_KOR);
    // Without an inventory the count is 0, so a zero in the log does not prove that the player has
    // none left.
    p.Add("가지고있는개수", bag != nullptr ? bag->isCheckHaveItem_find(id) : 0);
    return p;
  });
}

void BackendInGame::Log_Ads_Coupon(std::string_view name) {
  Guarded(GetGame(), "Coupon", true, [&] {
    backend::Param p;
    p.Add(kLogType, "쿠폰입력");
    p.Add("쿠폰번호", name);
    p.Add("시간:", GameClock::ServerNowOrToday(GetGame()).ToString());
    return p;
  });
}

void BackendInGame::Log_DojunTower() {
  Guarded(GetGame(), "Dojun", false, [] {
    const InfinityTowerSystem* tower = InfinityTowerSystem::TryInstance();
    backend::Param p;
    p.Add(kLogType, "도전타워");
    // Level 0 also stands for a tower system that does not exist at this moment.
    p.Add("층번호", tower != nullptr ? tower->INFITOWERLEVEL : 0);
    return p;
  });
}

void BackendInGame::Log_Chowol(std::string_view ItemName) {
  Guarded(GetGame(), "초월", false, [&] {
    backend::Param p;
    p.Add(kLogType, "초월");
    p.Add("초월 아이템:", ItemName);
    return p;
  });
}

void BackendInGame::Log_SlotEnchant(bool type) {
  Guarded(GetGame(), "SlotChange", false, [type] {
    backend::Param p;
    p.Add(kLogType, "슬릇각인");
    p.Add("저장번호", std::to_string(Player::Instance().CloudTime));
    // True means the engraving was paid with 불꽃, false with 골드.
    p.Add("사용재화:", type ? "불꽃" : "골드");
    return p;
  });
}

void BackendInGame::Log_Ads(std::string_view type) {
  struct Network {
    std::string_view word;
    std::string_view log_type;
    std::string_view name;
  };
  static constexpr std::array<Network, 2> kNetworks = {
      Network{"main", "Ads_Main", "메인"}, Network{"sub", "Ads_Sub", "서브"}};
  for (const Network& network : kNetworks) {
    // A word that matches neither row falls through the loop, so nothing is built or sent.
    if (network.word != type) continue;
    Guarded(GetGame(), std::string(network.log_type), false, [&] {
      backend::Param p;
      // The name becomes a std::string first because a string_view cannot be joined to a literal
      // with + here. For "sub" the field reads "서브 광고" and the log type is "Ads_Sub".
      p.Add(kLogType, std::string(network.name) + " 광고");
      p.Add("시간:", GameClock::ServerNowOrToday(GetGame()).ToString());
      return p;
    });
  }
}

}  // namespace game
