#pragma once
// Real-time rankings and the rank rewards their settlements make. A ranking
// is fed from one number column of a table's rows: a put names the caller's
// own row and the score is taken from it, never from the caller. Standing is
// score descending, the earlier update first.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"

namespace backend {

class Database;
class RowStore;

// Which table and column a ranking's scores come from. A real-time ranking
// takes a score when its owner puts the row; one kept with its rows takes it
// from every write of the row.
struct RankingTable {
  std::string uuid;
  std::string table;
  std::string column;
  bool kept_with_rows = false;
};

// Ranks from..to (1-based, both included) receive count of the item.
struct RankReward {
  int from = 0;
  int to = 0;
  std::int64_t item = 0;
  std::int64_t count = 0;
};

struct Standing {
  std::string account;
  std::int64_t score = 0;
  int rank = 0;
  std::string nickname;
};

// How long a rank reward waits to be claimed.
inline constexpr std::int64_t kRankRewardKeptMs = std::int64_t{30} * 24 * 60 * 60 * 1000;

class RankingStore {
 public:
  explicit RankingStore(Database& db) : db_(db) {}
  // Makes sure the ranking tables exist (an existing database gains them).
  static void EnsureSchema(Database& db);

  // "403" for another's row, "404" for no such row or a row without a number in the column.
  void Put(RowStore& rows, const RankingTable& ranking, std::string_view caller, std::string_view row_id,
           std::int64_t now_ms);
  // {"rows": [...], "previousRank": {...}}; "404" when the caller is not ranked.
  Json Neighbours(std::string_view ranking, std::string_view caller, int gap);
  std::vector<Standing> Standings(std::string_view ranking);
  // The score of a row just written, for a ranking kept with its rows (its
  // column's number, its whole part); none changes nothing, and an
  // unchanged score keeps its earlier update time.
  void Keep(std::string_view ranking, std::string_view account, std::optional<double> score, std::int64_t now_ms);
  // {"rows": the first `limit` standings}.
  Json Top(std::string_view ranking, int limit);

  // Every account in a range gets its reward and its standing is kept as its
  // previous rank. Runs inside the caller's transaction.
  int Settle(std::string_view ranking, const std::vector<RankReward>& rewards, std::int64_t now_ms,
             const std::vector<std::string>& reward_ids);
  // The caller's unclaimed rewards before their end: "rows" of "inDate",
  // "title", "expirationDate", "item", "itemCount", "rank".
  Json Rewards(std::string_view caller, std::int64_t now_ms);
  // The reward's item; "404" when it is not the caller's, already claimed or past its end.
  Json Claim(std::string_view caller, std::string_view reward_id, std::int64_t now_ms);
  // A reward the operator sends one account (rank 0, of no ranking).
  void Send(std::string_view reward_id, std::string_view account, std::string_view title, std::int64_t item,
            std::int64_t count, std::int64_t now_ms);
  // Removes one of the caller's rewards, claimed or not; "404" when there is none.
  void Delete(std::string_view caller, std::string_view reward_id);

 private:
  std::optional<int> PreviousRank(std::string_view ranking, std::string_view account);
  std::int64_t NextSequence();
  std::vector<Standing> Select(std::string_view ranking, std::optional<int> limit);
  Database& db_;
};

// A reward table file: lines "from,to,item,count"; a first line that is not
// numbers is a header. Throws ServiceError "400" for anything else.
std::vector<RankReward> ParseRankRewards(std::string_view text);

}  // namespace backend
