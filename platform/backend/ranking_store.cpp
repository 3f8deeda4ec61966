/*
 * Keeps ranking scores and rank rewards in the database and builds the replies about them. Scores
 * come in through Put, which reads the caller's stored row, or Keep, which is given the number.
 * Ranks are not stored with the scores but counted from the sorted rows at each read; Settle turns
 * them into rewards and saves them as previous ranks. A reward then waits until it is claimed,
 * deleted or past its end. The methods open no transaction of their own, so steps that must hold
 * together rely on the caller's.
 */
#include "platform/backend/ranking_store.h"

#include <fmt/format.h>

#include "platform/backend/member_store.h"
#include "platform/backend/post_store.h"
#include "platform/backend/reply.h"
#include "platform/backend/row_store.h"
#include "platform/backend/server_clock.h"
#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

// The key allows one score per account and ranking, which the upserts below rely on. A null
// previous_rank means not yet settled, and a null claimed_at means the reward is still waiting.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ranking_scores(
  ranking TEXT NOT NULL,
  account TEXT NOT NULL REFERENCES accounts(account_id),
  score BIGINT NOT NULL,
  updated_at BIGINT NOT NULL,
  seq BIGINT NOT NULL,
  previous_rank BIGINT,
  PRIMARY KEY(ranking, account));
CREATE TABLE IF NOT EXISTS rank_rewards(
  reward_id TEXT PRIMARY KEY,
  account TEXT NOT NULL REFERENCES accounts(account_id),
  ranking TEXT NOT NULL,
  rank BIGINT NOT NULL,
  item BIGINT NOT NULL,
  item_count BIGINT NOT NULL,
  created_at BIGINT NOT NULL,
  claimed_at BIGINT);
CREATE INDEX IF NOT EXISTS rank_rewards_by_account ON rank_rewards(account, claimed_at);
)sql";

// A reward's end: its own, else the default span from its making.
constexpr const char* kEnd = "coalesce(expires_at, created_at + 2592000000)";
// The SQL text holds the span as a literal, so this stops the build if the constant changes alone:
// 30 days of 86400000 ms make 2592000000. A reward made at 1000 without an end of its own ends at
// 2592001000.
static_assert(kRankRewardKeptMs == 2592000000);

// The sequence number settles equal scores written in the same millisecond: of two scores of 90 at
// time 5, number 7 stands before number 8. Queries using this must name the scores table s.
constexpr const char* kOrder = "ORDER BY s.score DESC, s.updated_at ASC, s.seq ASC";

// The rank is passed apart from the standing because Neighbours also shows a standing with its
// previous rank.
Json Entry(const Standing& s, int rank) {
  Json row = Json::object();
  row["gamerInDate"] = WrapText(s.account);
  row["score"] = WrapNumber(s.score);
  row["rank"] = WrapNumber(static_cast<std::int64_t>(rank));
  row["nickname"] = WrapText(s.nickname);
  return row;
}

std::int64_t Whole(std::string_view cell) {
  const auto n = ParseInt(cell);
  if (!n) ThrowBadParameter(fmt::format("'{}' is not a whole number", cell));
  return *n;
}

}  // namespace

void RankingStore::EnsureSchema(Database& db) { db.Exec(kSchema); }

// The score is looked up among the caller's own rows, so a row id of someone else's can only lead
// to an error.
void RankingStore::Put(RowStore& rows, const RankingTable& ranking, std::string_view caller,
                       std::string_view row_id, std::int64_t now_ms) {
  std::optional<std::int64_t> score;
  bool found = false;
  for (const StoredRow& row : rows.OwnRows(caller, ranking.table)) {
    if (row.row_id != row_id) continue;
    found = true;
    score = ReadInt(Field(row.columns, ranking.column));
  }
  if (!found) {
    // Tell another's row from a missing one, as an update does.
    auto stmt = db_.Prepare("SELECT 1 FROM game_rows WHERE table_name = ?1 AND row_id = ?2");
    stmt.Bind(1, ranking.table).Bind(2, row_id);
    if (stmt.Step()) throw ServiceError("403", errors::kForbidden, "a ranking takes only the caller's own row");
    throw ServiceError("404", errors::kNotFound, "row not found");
  }
  if (!score) throw ServiceError("404", errors::kNotFound, fmt::format("the row has no number '{}'", ranking.column));
  // Taken after the checks, so a refused put uses no number. Unlike Keep, putting an unchanged
  // score still renews its time and number, which moves it behind equal scores.
  const std::int64_t next = NextSequence();
  auto stmt = db_.Prepare(
      "INSERT INTO ranking_scores(ranking, account, score, updated_at, seq) VALUES(?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT(ranking, account) DO UPDATE SET score = ?3, updated_at = ?4, seq = ?5");
  stmt.Bind(1, ranking.uuid).Bind(2, caller).Bind(3, *score).Bind(4, now_ms).Bind(5, next).Run();
}

// Raises and reads the counter in one statement, so two writers cannot get the same number. The
// row must already exist; it is not created here.
std::int64_t RankingStore::NextSequence() {
  auto stmt = db_.Prepare("UPDATE sequences SET value = value + 1 WHERE name = 'ranking' RETURNING value");
  if (!stmt.Step()) throw ServiceError("503", errors::kServiceUnavailable, "the ranking counter is missing");
  return stmt.Int(0);
}

std::vector<Standing> RankingStore::Standings(std::string_view ranking) { return Select(ranking, std::nullopt); }

std::vector<Standing> RankingStore::Select(std::string_view ranking, std::optional<int> limit) {
  std::vector<Standing> out;
  auto stmt = db_.Prepare(fmt::format(
      "SELECT s.account, s.score, a.nickname FROM ranking_scores s JOIN accounts a ON a.account_id = s.account "
      "WHERE s.ranking = ?1 {}{}",
      kOrder, limit ? " LIMIT ?2" : ""));
  stmt.Bind(1, ranking);
  if (limit) stmt.Bind(2, std::int64_t{*limit});
  while (stmt.Step()) {
    // The rank is the row's position, counted before it is added: the first gets 0 + 1. Equal
    // scores thus get different ranks, and a limit leaves the ranks right because it cuts only the
    // end.
    out.push_back({stmt.Text(0), stmt.Int(1), static_cast<int>(out.size()) + 1, stmt.OptionalText(2).value_or("")});
  }
  return out;
}

void RankingStore::Keep(std::string_view ranking, std::string_view account, std::optional<double> score,
                        std::int64_t now_ms) {
  // A number past the range is no score.
  if (!score || !(*score > -9.2e18 && *score < 9.2e18)) return;
  // The range check above also turns away NaN, which fails both comparisons, and keeps the value
  // within 64 bits. The cast cuts toward zero: 12.9 becomes 12 and -3.7 becomes -3, so a change in
  // the fraction alone counts as no change.
  const auto whole = static_cast<std::int64_t>(*score);
  // Most writes leave the score as it was: they take no number from the counter.
  auto current = db_.Prepare("SELECT score FROM ranking_scores WHERE ranking = ?1 AND account = ?2");
  current.Bind(1, ranking).Bind(2, account);
  if (current.Step() && current.Int(0) == whole) return;
  auto stmt = db_.Prepare(
      "INSERT INTO ranking_scores(ranking, account, score, updated_at, seq) VALUES(?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT(ranking, account) DO UPDATE SET score = excluded.score, updated_at = excluded.updated_at, "
      "seq = excluded.seq WHERE ranking_scores.score <> excluded.score");
  stmt.Bind(1, ranking).Bind(2, account).Bind(3, whole).Bind(4, now_ms);
  stmt.Bind(5, NextSequence()).Run();
}

Json RankingStore::Top(std::string_view ranking, int limit) {
  Json rows = Json::array();
  for (const Standing& s : Select(ranking, limit)) rows.push_back(Entry(s, s.rank));
  Json body = Json::object();
  body["rows"] = std::move(rows);
  return body;
}

// Empty both for an account that is not ranked and for one whose ranking has not been settled
// since it joined.
std::optional<int> RankingStore::PreviousRank(std::string_view ranking, std::string_view account) {
  auto stmt = db_.Prepare("SELECT previous_rank FROM ranking_scores WHERE ranking = ?1 AND account = ?2");
  stmt.Bind(1, ranking).Bind(2, account);
  if (!stmt.Step()) return std::nullopt;
  const auto text = stmt.OptionalText(0);
  if (!text) return std::nullopt;
  return static_cast<int>(Whole(*text));
}

Json RankingStore::Neighbours(std::string_view ranking, std::string_view caller, int gap) {
  const std::vector<Standing> all = Standings(ranking);
  // The size stands for "not found", which also covers an empty ranking, so the subtraction of 1
  // below never starts from zero.
  std::size_t mine = all.size();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].account == caller) mine = i;
  }
  if (mine == all.size()) throw ServiceError("404", errors::kNotFound, "not ranked");
  // Compared before subtracting, since an unsigned index would wrap below zero. With 10 standings
  // and a gap of 2, index 1 gives 0 to 3, index 4 gives 2 to 6 and index 9 gives 7 to 9.
  const std::size_t first = mine > static_cast<std::size_t>(gap) ? mine - static_cast<std::size_t>(gap) : 0;
  const std::size_t last = std::min(all.size() - 1, mine + static_cast<std::size_t>(gap));
  Json rows = Json::array();
  for (std::size_t i = first; i <= last; ++i) rows.push_back(Entry(all[i], all[i].rank));
  Json body = Json::object();
  body["rows"] = std::move(rows);
  // Pairs the current score with the rank of the last settlement, or with the current rank when
  // there is none.
  body["previousRank"] = Entry(all[mine], PreviousRank(ranking, caller).value_or(all[mine].rank));
  return body;
}

// Ranges may overlap, and an account gets one reward for each range it falls in. With five
// standings and the ranges 1 to 1 and 1 to 3, rank 1 gets two rewards and ranks 2 and 3 one each,
// so four ids are used, in that order.
int RankingStore::Settle(std::string_view ranking, const std::vector<RankReward>& rewards, std::int64_t now_ms,
                         const std::vector<std::string>& reward_ids) {
  const std::vector<Standing> all = Standings(ranking);
  int made = 0;
  for (const Standing& s : all) {
    for (const RankReward& r : rewards) {
      if (s.rank < r.from || s.rank > r.to) continue;
      // Running out of ids throws after earlier rewards were inserted, so the caller's transaction
      // has to undo them.
      if (static_cast<std::size_t>(made) >= reward_ids.size()) ThrowBadParameter("too few reward ids");
      auto stmt = db_.Prepare(
          "INSERT INTO rank_rewards(reward_id, account, ranking, rank, item, item_count, created_at) "
          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
      stmt.Bind(1, reward_ids[static_cast<std::size_t>(made)]).Bind(2, s.account).Bind(3, ranking);
      stmt.Bind(4, static_cast<std::int64_t>(s.rank)).Bind(5, r.item).Bind(6, r.count).Bind(7, now_ms).Run();
      ++made;
    }
    // Done for every standing, rewarded or not, so Neighbours can show a previous rank to all who
    // were ranked.
    auto keep = db_.Prepare("UPDATE ranking_scores SET previous_rank = ?3 WHERE ranking = ?1 AND account = ?2");
    keep.Bind(1, ranking).Bind(2, s.account).Bind(3, static_cast<std::int64_t>(s.rank)).Run();
  }
  return made;
}

Json RankingStore::Rewards(std::string_view caller, std::int64_t now_ms) {
  Json rows = Json::array();
  auto stmt = db_.Prepare(fmt::format(
      "SELECT reward_id, item, item_count, rank, title, {} FROM rank_rewards WHERE account = ?1 AND claimed_at IS NULL "
      "AND {} > ?2 ORDER BY created_at, reward_id",
      kEnd, kEnd));
  // The end must be later than now: a reward whose end equals now is no longer listed, and Claim
  // draws the same line.
  stmt.Bind(1, caller).Bind(2, now_ms);
  while (stmt.Step()) {
    Json row = Json::object();
    row["inDate"] = WrapText(stmt.Text(0));
    row["title"] = WrapText(stmt.Text(4));
    row["expirationDate"] = WrapText(FormatUnixMillis(stmt.Int(5)));
    Json item = Json::object();
    item["itemid"] = WrapNumber(stmt.Int(1));
    row["item"] = WrapMap(std::move(item));
    row["itemCount"] = WrapNumber(stmt.Int(2));
    row["rank"] = WrapNumber(stmt.Int(3));
    rows.push_back(std::move(row));
  }
  Json body = Json::object();
  body["rows"] = std::move(rows);
  return body;
}

Json RankingStore::Claim(std::string_view caller, std::string_view reward_id, std::int64_t now_ms) {
  auto stmt = db_.Prepare(fmt::format(
      "SELECT item, item_count FROM rank_rewards WHERE reward_id = ?1 AND account = ?2 AND claimed_at IS NULL "
      "AND {} > ?3",
      kEnd));
  stmt.Bind(1, reward_id).Bind(2, caller).Bind(3, now_ms);
  // Another's reward answers as a missing one: nothing tells that it exists.
  if (!stmt.Step()) throw ServiceError("404", errors::kNotFound, "no such reward waiting");
  Json body = GrantBody(stmt.Int(0), stmt.Int(1));
  // The row stays, marked with the time, so a second claim finds nothing waiting and gets the 404.
  auto claim = db_.Prepare("UPDATE rank_rewards SET claimed_at = ?2 WHERE reward_id = ?1 AND claimed_at IS NULL");
  claim.Bind(1, reward_id).Bind(2, now_ms).Run();
  return body;
}

void RankingStore::Send(std::string_view reward_id, std::string_view account, std::string_view title,
                        std::int64_t item, std::int64_t count, std::int64_t now_ms) {
  auto stmt = db_.Prepare(
      "INSERT INTO rank_rewards(reward_id, account, ranking, rank, item, item_count, created_at, title) "
      "VALUES(?1, ?2, '', 0, ?3, ?4, ?5, ?6)");
  stmt.Bind(1, reward_id).Bind(2, account).Bind(3, item).Bind(4, count).Bind(5, now_ms).Bind(6, title).Run();
}

void RankingStore::Delete(std::string_view caller, std::string_view reward_id) {
  auto stmt = db_.Prepare("DELETE FROM rank_rewards WHERE reward_id = ?1 AND account = ?2");
  stmt.Bind(1, reward_id).Bind(2, caller).Run();
  // Changes() tells of the latest write, so no other statement may come between. Another account's
  // reward matches no row and answers like a missing one.
  if (db_.Changes() == 0) throw ServiceError("404", errors::kNotFound, "no such reward");
}

// Reads line by line and throws at the first bad one, so a caller gets the whole table or nothing.
// Empty text gives an empty table.
std::vector<RankReward> ParseRankRewards(std::string_view text) {
  std::vector<RankReward> out;
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::vector<std::string_view> cells;
    for (std::size_t at = 0;;) {
      const std::size_t comma = line.find(',', at);
      // Without a further comma the count is npos, which takes the rest of the line. A trailing
      // comma yields an empty last cell, so "1,3,7," has four cells.
      cells.push_back(line.substr(at, comma == std::string_view::npos ? comma : comma - at));
      if (comma == std::string_view::npos) break;
      at = comma + 1;
    }
    // Only the first line that is not blank can be a header, and only with four cells:
    // "from,to,item,count" is skipped, while "from,to" is refused by the cell count below.
    const bool header = first && cells.size() == 4 && !ParseInt(cells[0]);
    first = false;
    if (header) continue;
    if (cells.size() != 4) ThrowBadParameter(fmt::format("reward line '{}' is not from,to,item,count", line));
    const RankReward r{static_cast<int>(Whole(cells[0])), static_cast<int>(Whole(cells[1])), Whole(cells[2]),
                       Whole(cells[3])};
    if (r.from < 1 || r.to < r.from || r.item <= 0 || r.count <= 0) {
      ThrowBadParameter(fmt::format("reward line '{}' is out of range", line));
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace backend
