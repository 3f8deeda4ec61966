// The arena's rating row, its weekly reset, the opponent search, the entry
// and the booking of results.
#include <cstdint>
#include <exception>
#include <string>

#include "core/date_time.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/avarta_db.h"
#include "data/tables/item_db.h"
#include "data/tables/job_db.h"
#include "modes/arena/arena_manager.h"
#include "modes/arena/arena_ranking_calls.h"
#include "modes/arena/arena_tier.h"
#include "platform/backend/async_caller.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/save_and_load.h"
#include "shell/time_manager.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

using backend::Json;

std::string Term(std::string_view key) { return Player::Localization(key); }

// The range is tested before the cast, so a value such as 3000000000 gives none instead of a
// wrapped int. Each caller picks its own default for none.
std::optional<int> WholeOf(const Json& row, std::string_view column) {
  const auto n = backend::ReadInt(row, column);
  if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
  return static_cast<int>(*n);
}

// A whole number of a row column, kept as a number or as number text.
std::optional<int> WholeText(const Json& row, std::string_view column) {
  if (auto n = WholeOf(row, column)) return n;
  // A score kept as the text "1200" reads as 1200 here; text that TryCellInt cannot read gives
  // none, as a missing column does.
  if (auto text = backend::ReadText(row, column)) return TryCellInt(*text);
  return std::nullopt;
}

backend::BackendClient& Client() { return BackendLink::Client(engine::Game::Current()); }

// The row's reset date; none when missing or unreadable.
std::optional<core::DateTime> ResetDateOf(const Json& row) {
  const auto text = backend::ReadText(row, "PVPRewardDate");
  if (!text) return std::nullopt;
  return core::DateTime::Parse(*text);
}

}  // namespace

// Moves on by 8 less the day of the week: a DayOfWeek of 3 adds 5 days, a DayOfWeek of 1 adds 7.
// The result must lie after today, because LoadRow uses it as the stand-by reset date.
core::DateTime ArenaManager::NextResetDate(const core::DateTime& today) {
  return today.Date().AddDays(8 - today.DayOfWeek());
}

void ArenaManager::Awake() {
  ResetRecords();
  BuildWidgets();
}

// Starts the insert count at 0. The outcome is dropped, so after a failed load the records are
// simply as ResetRecords left them.
void ArenaManager::GetRating() { LoadRow(0); }

// attempt: how many inserts this load has made; the insert is tried twice at most.
bool ArenaManager::LoadRow(int attempt) {
  // Runs ahead of every early return, so a failed load does not leave the previous load's numbers
  // standing.
  ResetRecords();
  const core::DateTime today = Player::Instance().GetServerTime().Date();
  const core::DateTime next = NextResetDate(today);
  BackendInGame* rows = BackendInGame::TryInstance();
  if (rows == nullptr || !rows->CheckUserGameInfo()) return false;
  backend::Reply reply;
  try {
    reply = Client().GetMyPrivateRows(kTable);
  } catch (const std::exception&) {
    return false;
  }
  if (!reply.success) return false;
  const Json found = reply.Rows();
  if (!found.is_array() || found.empty()) {
    // A missing row is inserted and then loaded again, because the row's inDate has to come from
    // the service. If no row ever shows up, attempts 0 and 1 insert and attempt 2 gives up.
    if (attempt >= 2) return false;
    MyRating = kStartRating;
    WinCount = 0;
    LoseCount = 0;
    PVPSeason = NowSeason;
    try {
      Client().Insert(kTable, backend::Param()
                                  .Add("PVPRATING2", kStartRating)
                                  .Add("PVPSEASON", NowSeason)
                                  .Add("PVPRewardDate", next.ToString())
                                  .Add("Win", 0)
                                  .Add("Lose", 0));
    } catch (const std::exception&) {
      // Counted as a try: the next load reads what the service kept.
    }
    return LoadRow(attempt + 1);
  }
  // next is later than today, so a row whose reset date is missing or unreadable does not set off
  // a reset below.
  core::DateTime reset = next;
  for (const Json& row : found) {
    // The later Update calls and ranking puts address the row by this inDate, so a load has to
    // come before them. With several rows the last one read wins.
    if (auto in_date = backend::ReadText(row, "inDate")) Player::Instance().GamePVPIndate = *in_date;
    if (auto rating = WholeOf(row, "PVPRATING2")) {
      MyRating = *rating;
      WinCount = WholeOf(row, "Win").value_or(0);
      LoseCount = WholeOf(row, "Lose").value_or(0);
      CheckWinLose();
      reset = ResetDateOf(row).value_or(next);
    }
  }
  // The reset is due on the reset date itself, not the day after. It moves the stored date on to
  // next, so a second load on the same day finds nothing due.
  if (today >= reset) ApplyWeeklyReset(next);
  GetTier(MyRating, tier, tierText);
  return true;
}

// Cuts the rating, writes it with a cleared record and the new reset date, then passes it to the
// ranking. LoadRow calls this before GetTier, so the tier shown is that of the cut rating.
void ArenaManager::ApplyWeeklyReset(const core::DateTime& next) {
  // Keeps three tenths and drops the fraction: 1234 gives 370.2 and becomes 370.
  MyRating = static_cast<int>(static_cast<double>(MyRating) * 0.3);
  try {
    Client().Update(kTable, Player::Instance().GamePVPIndate,
                    backend::Param()
                        .Add("PVPRATING2", MyRating)
                        .Add("PVPRewardDate", next.ToString())
                        .Add("Win", 0)
                        .Add("Lose", 0));
  } catch (const std::exception&) {
    // The next load finds the reset still due.
  }
  WinCount = 0;
  LoseCount = 0;
  // Has to follow the Update above: the ranking takes its score from the row, so an earlier put
  // would send the rating from before the cut.
  PutRanking();
  CheckWinLose();
}

// Shows the local counts, so call it after each change of WinCount or LoseCount. Without the text
// widget it does nothing.
void ArenaManager::CheckWinLose() {
  if (WinloseText != nullptr) {
    WinloseText->SetText("승리: " + std::to_string(WinCount) + "  패배: " + std::to_string(LoseCount));
  }
}

void ArenaManager::CheckNewSeason() {
  if (PVPSeason != NowSeason) PVPSeason = NowSeason;
}

// Sends no score of its own; the rating row must already hold the value to be ranked. A refusal
// and an exception both answer false.
bool ArenaManager::PutRanking() {
  try {
    return PutArenaScore(Client(), Player::Instance().GamePVPIndate).success;
  } catch (const std::exception&) {
    return false;
  }
}

// Tests the account, then the ticket, then the fights left, and stops at the first that fails.
// Nothing is spent here: SetEnemy takes the ticket and the count once the entry is accepted.
void ArenaManager::Bt_StartMatching() {
  BackendInGame* rows = BackendInGame::TryInstance();
  if (rows == nullptr || !rows->CheckIsRealID()) return;
  if (Inventory::Instance().isCheckHaveItem_find(kTicket) <= 0) {
    UIManager::Toast(kNoTicket, false);
    return;
  }
  if (TimeManager::Instance().DailyTimeCount[kDailyCounter] <= 0) {
    UIManager::Toast(kNoFightsLeft, false);
    return;
  }
  if (auto enemy = GetEnemyIndate()) SetEnemy(*enemy);
}

// Asks the ranking for neighbours, turns the usable rows into indateList and draws one of them at
// random. Failure and an empty list show the same message and give none, so the caller needs no
// message of its own.
std::optional<EnemyPlayer> ArenaManager::GetEnemyIndate() {
  indateList.clear();
  backend::Reply reply;
  try {
    reply = ArenaNeighbours(Client(), kNeighbours);
    // A 404 is handled as a caller without a place in the ranking: the score is put and the
    // question asked once more. If the put fails, the 404 reply stays and ends in the message
    // below.
    if (reply.status_code == "404" && PutRanking()) reply = ArenaNeighbours(Client(), kNeighbours);
  } catch (const std::exception&) {
    reply = {};
  }
  if (!reply.success) {
    UIManager::Toast(Term("SystemMassage/아레나상대없음"), false);
    return std::nullopt;
  }
  Json candidates = reply.Rows();
  if (!candidates.is_array()) candidates = Json::array();
  if (candidates.empty()) {
    // With no neighbours listed, the entry under previousRank is the one candidate left. It goes
    // through the same checks as the others, so a null there is skipped.
    if (const Json* previous = backend::Field(reply.body, "previousRank"); previous != nullptr) {
      candidates.push_back(*previous);
    }
  }
  const std::string& me = Player::Instance().PlayerName;
  // The limit counts rows looked at, not rows kept, so skipped rows use it up too.
  for (std::size_t i = 0; i < candidates.size() && i < kMostCandidates; ++i) {
    const Json& row = candidates[i];
    if (!row.is_object()) continue;
    auto in_date = backend::ReadText(row, "gamerInDate");
    if (!in_date || *in_date == me) continue;
    indateList.push_back(EnemyPlayer{*in_date, backend::ReadText(row, "nickname").value_or(""),
                                     WholeText(row, "score").value_or(0), WholeText(row, "rank").value_or(0)});
  }
  if (indateList.empty()) {
    UIManager::Toast(Term("SystemMassage/아레나상대없음"), false);
    return std::nullopt;
  }
  // The upper end is not drawn: with 3 candidates the pick is 0, 1 or 2. The list is known to hold
  // at least one here.
  const int pick = GetGame().Service<engine::Random>().Range(0, static_cast<int>(indateList.size()));
  return indateList[static_cast<std::size_t>(pick)];
}

// Prepares both sides, asks for entry, and only then takes the ticket, the stake and one daily
// fight before the battle starts. A return before the entry is accepted costs the player none of
// these.
void ArenaManager::SetEnemy(const EnemyPlayer& enemyplayer) {
  minuspoint = 0;
  SetMyPlayer();
  RemoveDmg();
  backend::Reply reply;
  try {
    reply = Client().GetPublicRows("character", enemyplayer.inDate);
  } catch (const std::exception&) {
    reply = {};
  }
  if (!reply.success || !reply.Rows().is_array() || reply.Rows().empty()) {
    UIManager::Toast(Term("SystemMassage/아레나상대정보없음"), false);
    return;
  }
  // ShowOpponent reads the opponent's columns from this member, so it must be set before that
  // call.
  data = reply.Rows().front();
  ShowOpponent(enemyplayer);
  SetPVPStat();
  minuspoint = kStake;
  backend::Reply entry;
  try {
    // The put also serves as the gate: when the service refuses it, the player sees the message
    // about the arena's hours and no duel starts.
    entry = PutArenaScore(Client(), Player::Instance().GamePVPIndate);
  } catch (const std::exception&) {
    entry = {};
  }
  if (!entry.success) {
    UIManager::Toast(Term("SystemMassage/아레나시간불가"), false);
    return;
  }
  if (PVPPanel != nullptr) PVPPanel->SetActive(true);
  ispvpastart = true;
  UIManager::Toast(Term("SystemMassage/5초뒤전투시작"), true);
  Inventory::Instance().removeSelectItem_Find(kTicket, 1);
  // The stake is taken before the fight, so a duel left half way has already cost it. A win adds
  // kWinPoints on top; a loss takes nothing more.
  MyRating -= minuspoint;
  try {
    Client().Update(kTable, Player::Instance().GamePVPIndate, backend::Param().Add("PVPRATING2", MyRating));
  } catch (const std::exception&) {
    // The stake stays taken locally; the next load shows the service's value.
  }
  TimeManager& counts = TimeManager::Instance();
  counts.ConSumeCount(kDailyCounter);
  counts.RefreshCount(ArenaCount, kDailyCounter);
  StartBattle();
}

// Fills the opponent's side from the row in data: looks, battle point, loadout, health and tier.
// The row may lack any column, so each read has a fallback. In this class player and Playertext
// are the opponent's widgets.
void ArenaManager::ShowOpponent(const EnemyPlayer& enemyplayer) {
  enemyname = enemyplayer.Nickname;
  if (Playertext[이름] != nullptr) Playertext[이름]->SetText(enemyname);
  const int avatar = WholeText(data, "장착아바타").value_or(0);
  const AvartaDB::Row* avatar_row = avatar != 0 ? AvartaDB::Instance().Find_id(Key(avatar)) : nullptr;
  if (player[몸] != nullptr) {
    if (avatar_row != nullptr) {
      player[몸]->SetSprite(avatar_row->spriteimage);
    } else {
      // Both parsed as numbers: the row is another player's and not trusted.
      const int race = WholeText(data, "종족").value_or(0);
      const int sex = WholeText(data, "성별").value_or(0);
      player[몸]->SetSprite("Race/" + std::to_string(race) + "/" + std::to_string(sex));
    }
  }
  // Worn items: only ids the item table knows.
  std::vector<const ITEMDB::Row*> worn;
  if (const Json* list = backend::ReadList(data, "장착아이템")) {
    for (const Json& entry : *list) {
      const auto id = backend::ReadInt(&entry);
      const ITEMDB::Row* row = id && *id != 0 && *id <= INT32_MAX && *id >= INT32_MIN
                                   ? ITEMDB::Instance().Find_Id(Key(*id))
                                   : nullptr;
      // An unknown or empty id is pushed as null, not skipped, because the position in worn is the
      // equipment slot. Skipping one would shift the later items into the wrong slots.
      worn.push_back(row);
    }
  }
  for (int slot : {무기, 보조무기}) {
    engine::Image* image = player[static_cast<std::size_t>(slot)];
    if (image == nullptr) continue;
    // 무기 and 보조무기 index both the widgets and the worn list. A list too short for the slot counts
    // as nothing worn, and the picture is hidden.
    const ITEMDB::Row* row = static_cast<std::size_t>(slot) < worn.size() ? worn[static_cast<std::size_t>(slot)] : nullptr;
    image->SetActive(row != nullptr);
    if (row != nullptr) image->SetSprite(row->EquipSprite);
  }
  // Sums the worn items and one job row: items of 100 and 50 with a job of 10 give 160. Unreadable
  // cells count as 0.
  float bp = 0;
  for (const ITEMDB::Row* row : worn) {
    if (row != nullptr) bp += TryCellFloat(row->BattlePoint).value_or(0);
  }
  // As the game has it: the job row of the player's own level, not the opponent's.
  if (const JobDB::Row* job = JobDB::Instance().Find_ID(Key(Player::Instance().JobID))) {
    bp += TryCellFloat(job->BattlePoint).value_or(0);
  }
  enemybp = bp;
  if (enemybptext != nullptr) enemybptext->SetText("전투력 " + core::FormatN0(enemybp));
  // Loadout: PVPSpec0 or PVPSpec1; a text not of eight ids gives a random one.
  const int column = GetGame().Service<engine::Random>().Range(0, 2);
  std::optional<Loadout> loadout;
  if (auto text = backend::ReadText(data, "PVPSpec" + std::to_string(column))) loadout = ReadLoadout(*text);
  stringdata = loadout ? *loadout : MakeRanSpec(GetGame().Service<engine::Random>());
  ShowLoadout(stringdata, EnemySpecImage);
  // Health scales with the battle point: 160 with a 최대체력 of 0 gives 160 times PVPPercent. The
  // current health starts equal to it, which matches the full bar set below.
  enemymaxhp = enemybp * PVPPercent * (1 + enemyplayerfloat[최대체력]);
  enemyplayerfloat[체력] = enemymaxhp;
  if (player[체력바] != nullptr) player[체력바]->SetFillAmount(1);
  if (player[씨씨게이지] != nullptr) player[씨씨게이지]->SetFillAmount(0);
  if (Playertext[씨씨종류] != nullptr) Playertext[씨씨종류]->SetText("");
  enemyplayerfloat[스턴시간] = 0;
  enemyrating = enemyplayer.Score;
  GetTier(enemyrating, player[티어], Playertext[티어텍스트]);
  RefreshHP();
}

// Books a win: tokens go to the inventory and are saved first, so they are kept even if the
// service call throws.
void ArenaManager::WinGame() {
  WinCount += 1;
  Inventory::Instance().AddtoInventory_Lobby(kToken, kWinTokens);
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
  try {
    // The service adds to its own values instead of taking totals from here. If the entry left the
    // row at 990, the win makes it 1015, the same sum the screen reaches below.
    Client().UpdateWithAddition(kTable, Player::Instance().GamePVPIndate,
                                backend::Param().Add("PVPRATING2", kWinPoints).Add("Win", 1));
  } catch (const std::exception&) {
    // The next load shows what the service kept.
  }
  // The service added 25 to the rating written at the entry; so does the screen.
  MyRating += kWinPoints;
  GetTier(MyRating, tier, tierText);
  CheckWinLose();
  UIManager::Toast(Term("SystemMassage/아레나승리") + "\n +" + std::to_string(kWinPoints) +
                       Term("SystemMassage/점수") + "\n" + Term("SystemMassage/아레나토큰") + " " +
                       std::to_string(kWinTokens) + Term("SystemMassage/획득2"),
                   true);
}

// Books a loss without touching the rating, since the stake went at the entry. The count on screen
// rises at once, while the loss tokens wait for the service's answer.
void ArenaManager::LoseGame() {
  LoseCount += 1;
  const std::string row = Player::Instance().GamePVPIndate;
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  // The work holds a client pointer and its own copy of the row id, so it reads no Player state
  // when it runs. The client must outlive the call.
  BackendLink::Async(game).Run(
      [client, row] { return client->UpdateWithAddition(kTable, row, backend::Param().Add("Lose", 1)); },
      [](const backend::Reply& reply) {
        // The game or the inventory may be gone when the answer arrives, so both are looked up
        // again. A failed call gives neither message nor tokens.
        if (!reply.success || engine::Game::TryCurrent() == nullptr) return;
        Inventory* bag = Inventory::TryInstance();
        if (bag == nullptr) return;
        UIManager::Toast(Term("SystemMassage/아레나전투에서패배"), false);
        bag->AddtoInventory_Lobby(kToken, kLossTokens);
        if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
      });
  CheckWinLose();
}

}  // namespace game
