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

// Which table and column a ranking's scores come from.
struct RankingTable {
  std::string uuid;
  std::string table;
  std::string column;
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
};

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

  // Every account in a range gets its reward and its standing is kept as its
  // previous rank. Runs inside the caller's transaction.
  int Settle(std::string_view ranking, const std::vector<RankReward>& rewards, std::int64_t now_ms,
             const std::vector<std::string>& reward_ids);
  // The caller's unclaimed rewards: "rows" of "inDate", "item", "itemCount", "rank".
  Json Rewards(std::string_view caller);
  // The reward's item; "404" when it is not the caller's or already claimed.
  Json Claim(std::string_view caller, std::string_view reward_id, std::int64_t now_ms);

 private:
  std::optional<int> PreviousRank(std::string_view ranking, std::string_view account);
  Database& db_;
};

// A reward table file: lines "from,to,item,count"; a first line that is not
// numbers is a header. Throws ServiceError "400" for anything else.
std::vector<RankReward> ParseRankRewards(std::string_view text);

}  // namespace backend
