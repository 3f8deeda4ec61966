#pragma once
// What the guild service needs of the game's tables: the experience, funds
// and member limit of each guild level, each passive skill's cost and
// whether it has a next level, and the character level of each job row
// (a player's row names its job row, "레벨번호"), and the guild dungeon's
// rental price and span. The game fills them from
// its shipped data; a service without them refuses what needs them.
#include <cstdint>
#include <map>

namespace backend {

struct GuildLevelRule {
  std::int64_t need_exp = 0;  // experience for the next level
  std::int64_t cost = 0;      // funds for the next level (older records)
  std::int64_t member_count = 0;
};

struct GuildSkillRule {
  std::int64_t need_points = 0;
  bool has_upgrade = false;
};

struct GuildRules {
  std::map<std::int64_t, GuildLevelRule> levels;
  std::map<std::int64_t, GuildSkillRule> skills;
  std::map<std::int64_t, std::int64_t> job_levels;
  std::int64_t dungeon_rent_cost = 0;  // guild funds (goods counter 1); 0: no rental offered
  std::int64_t dungeon_rent_days = 3;
};

}  // namespace backend
