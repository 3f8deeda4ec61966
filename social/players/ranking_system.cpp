/*
 * Asks the service for a ranking and draws the player's own row and the top rows. Three rankings
 * share one list and its slots, told apart by a Form; the arena has its own list and rows. Each
 * tab method first switches the visible list, then asks for the own row, then for the top rows.
 * The arena rank also picks the bonuses kept in the PVP_ fields, which REFRESHPVPBUFF works out
 * apart from the tabs.
 */
#include "social/players/ranking_system.h"

#include <fmt/format.h>

#include "data/cell.h"
#include "data/tables/pvp_rank_buff_db.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/game_settings.h"
#include "social/players/ask_service.h"
#include "social/players/player_rows.h"

namespace game {
namespace {

const GameSettings& Settings() {
  // Static because a reference is returned: the defaults must still exist after the call when
  // there is no game or it has no settings.
  static const GameSettings kDefaults;
  const engine::Game* game = engine::Game::TryCurrent();
  const GameSettings* settings = game != nullptr ? game->FindService<GameSettings>() : nullptr;
  return settings != nullptr ? *settings : kDefaults;
}

struct Entry {
  std::string rank;
  std::string nickname;
  std::string score;
};

// A missing or unreadable field becomes an empty text, so the entry is still drawn with what it
// has.
Entry EntryOf(const backend::Json& row) {
  return {AnyText(backend::Field(row, "rank")).value_or(""), AnyText(backend::Field(row, "nickname")).value_or(""),
          AnyText(backend::Field(row, "score")).value_or("")};
}

// The level ranking's score is a level row id, shown as its level.
std::string LevelText(const std::string& score) {
  const auto id = backend::ParseInt(score);
  const std::optional<int> lv = id ? LevelOfRow(*id) : std::nullopt;
  if (!lv) return "";
  // Levels above 1000 start again from 1 in red: 1012 shows as a red "LV.12", while 1000 is still
  // a white "LV.1000". An id that is no number or has no table row gives an empty text.
  if (*lv > 1000) return fmt::format("<color=red>LV.{}</color>", *lv - 1000);
  return fmt::format("<color=white>LV.{}</color>", *lv);
}

// A game must be current when this or TopRows runs.
backend::Reply OwnRank(const std::string& ranking) {
  engine::Game& game = *engine::Game::TryCurrent();
  return AskService([&] { return BackendLink::Client(game).GetMyRTRank(ranking, "0"); });
}

backend::Reply TopRows(const std::string& ranking, std::size_t count) {
  engine::Game& game = *engine::Game::TryCurrent();
  return AskService([&] { return BackendLink::Client(game).GetRankList(ranking, std::to_string(count)); });
}

}  // namespace

std::string RankingSystem::LevelRankUUID() { return Settings().level_ranking_uuid; }
std::string RankingSystem::DojungRankUUID() { return Settings().tower_ranking_uuid; }
std::string RankingSystem::BattlePointUUID() { return Settings().battle_point_ranking_uuid; }
std::string RankingSystem::ArenaUUIDRTR() { return Settings().arena_ranking_uuid; }

void RankingSystem::OpenRanking() {
  if (Panel != nullptr) Panel->SetActive(true);
  BtShowLevelRank();
}

void RankingSystem::ShowLvList(bool arena) {
  if (LvList != nullptr) LvList->SetActive(!arena);
  if (ArenaList != nullptr) ArenaList->SetActive(arena);
}

void RankingSystem::Draw(RankSlot& slot, Form form, const std::string& rank, const std::string& nickname,
                         const std::string& score) {
  switch (form) {
    case Form::kLevel: slot.RefreshLevel(rank, nickname, score); break;
    case Form::kDojun: slot.RefreshDojun(rank, nickname, score); break;
    case Form::kBP: slot.RefreshBP(rank, nickname, score); break;
  }
}

// Draws the player's own row for the three rankings that share the level list. The pointer first
// leads into reply.body, so reply has to stay in scope until the entry is copied out.
void RankingSystem::MyLvRow(const std::string& ranking, Form form) {
  if (!LvMyRankObj) return;
  const backend::Reply reply = OwnRank(ranking);
  const backend::Json* first = reply.success ? FirstRow(reply.body) : nullptr;
  if (first == nullptr) {
    // Not in the ranking yet: the tower's own row falls back in the level form.
    if (form == Form::kBP) {
      LvMyRankObj->RefreshBP("0", kNoEntry, "");
    } else {
      LvMyRankObj->RefreshLevel("0", kNoEntry, "");
    }
    return;
  }
  const Entry e = EntryOf(*first);
  if (form == Form::kLevel) {
    // The level form needs its score turned from a row id into a level before drawing; the other
    // forms take the score as sent.
    LvMyRankObj->RefreshLevel(e.rank, e.nickname, LevelText(e.score));
  } else {
    Draw(*LvMyRankObj, form, "", e.nickname, e.score);
  }
}

void RankingSystem::ShowLvRows(const std::string& ranking, Form form) {
  // Asks for as many rows as there are slots; the check on at still guards against an answer with
  // more.
  const backend::Reply reply = TopRows(ranking, LvRankObj.size());
  // Every list hides the rows first, so a shorter list never shows the
  // rows of the one before.
  for (auto& slot : LvRankObj) slot->ClosePaenl();
  if (!reply.success) return;
  std::size_t at = 0;
  for (const backend::Json& row : reply.Rows()) {
    if (at >= LvRankObj.size()) break;
    const Entry e = EntryOf(row);
    Draw(*LvRankObj[at++], form, e.rank, e.nickname, form == Form::kLevel ? LevelText(e.score) : e.score);
  }
}

void RankingSystem::MyRank() { MyLvRow(LevelRankUUID(), Form::kLevel); }
void RankingSystem::MyDojunRank() { MyLvRow(DojungRankUUID(), Form::kDojun); }
void RankingSystem::MyBPRank() { MyLvRow(BattlePointUUID(), Form::kBP); }

void RankingSystem::BtShowLevelRank() {
  ShowLvList(false);
  MyRank();
  ShowLvRows(LevelRankUUID(), Form::kLevel);
}

void RankingSystem::BtShowDojunRank() {
  ShowLvList(false);
  MyDojunRank();
  ShowLvRows(DojungRankUUID(), Form::kDojun);
}

void RankingSystem::BtShowBPRank() {
  ShowLvList(false);
  MyBPRank();
  ShowLvRows(BattlePointUUID(), Form::kBP);
}

void RankingSystem::MyArenaRank() {
  if (!ArenaMyRankObj) return;
  const backend::Reply reply = OwnRank(ArenaUUIDRTR());
  const backend::Json* first = reply.success ? FirstRow(reply.body) : nullptr;
  if (first == nullptr) {
    // The rating is "0" and not empty, because RefreshArena blanks the score for a text that isn't
    // a number. With "0" a player without an entry gets the tier of rating 0.
    ArenaMyRankObj->RefreshArena("0", kNoEntry, "0");
    return;
  }
  const Entry e = EntryOf(*first);
  ArenaMyRankObj->RefreshArena(e.rank, e.nickname, e.score);
}

void RankingSystem::BtShowArenaRank() {
  ShowLvList(true);
  MyArenaRank();
  const backend::Reply reply = TopRows(ArenaUUIDRTR(), kArenaRows);
  if (!reply.success) return;
  for (auto& slot : ArenaRankObj) slot->ClosePaenl();
  std::size_t at = 0;
  for (const backend::Json& row : reply.Rows()) {
    if (at >= ArenaRankObj.size()) break;
    const Entry e = EntryOf(row);
    ArenaRankObj[at++]->RefreshArena(e.rank, e.nickname, e.score);
  }
}

// Finds the buff band of the player's arena rank and keeps its bonuses. When the request fails or
// the answer has no row, it returns before touching the panel or the bonuses, so the earlier ones
// stay.
void RankingSystem::REFRESHPVPBUFF() {
  const backend::Reply reply = OwnRank(ArenaUUIDRTR());
  const backend::Json* first = reply.success ? FirstRow(reply.body) : nullptr;
  if (first == nullptr) return;
  if (PVPBUFFPANEL != nullptr) PVPBUFFPANEL->SetActive(false);
  // Cleared before the search, so a rank outside the bands ends with no bonus and a hidden panel.
  PVP_Atk = PVP_Exp = PVP_Drop = PVP_Potion = 0;
  const auto rank = backend::ParseInt(AnyText(backend::Field(*first, "rank")).value_or(""));
  if (!rank) return;
  const PVPRANKBUFFDB& bands = PVPRANKBUFFDB::Instance();
  // The walk stops one short of the row count, as the table's ids start at 0.
  for (int id = 1; id < bands.NumRows(); ++id) {
    const PVPRANKBUFFDB::Row* band = bands.Find_id(std::to_string(id));
    // Both ends belong to the band: one from 2 to 5 would take ranks 2, 3, 4 and 5. The first band
    // that fits wins, and ids without a row are passed over.
    if (band == nullptr || *rank < CellInt(*band, &PVPRANKBUFFDB::Row::rankmin) ||
        *rank > CellInt(*band, &PVPRANKBUFFDB::Row::rankmax)) {
      continue;
    }
    if (PVPBUFFPANEL != nullptr) PVPBUFFPANEL->SetActive(true);
    PVP_Atk = CellFloat(*band, &PVPRANKBUFFDB::Row::atk);
    PVP_Exp = CellFloat(*band, &PVPRANKBUFFDB::Row::exp);
    PVP_Drop = CellFloat(*band, &PVPRANKBUFFDB::Row::drop);
    PVP_Potion = CellFloat(*band, &PVPRANKBUFFDB::Row::potion);
    if (PVPBUFFTEXT != nullptr) PVPBUFFTEXT->SetText(band->info);
    return;
  }
}

}  // namespace game
