/*
 * Builds a GuildSeed from the words of guild-seed and has the service store it. The words are
 * checked from left to right, and a bad one returns 2 before the service is called.
 */
#include "app/backend_admin/guild_commands.h"

#include <ostream>

#include <fmt/format.h>

#include "platform/backend/embedded_service.h"
#include "platform/backend/guild_service.h"
#include "platform/backend/typed_value.h"

namespace backend::admin {
namespace {

// "N=AMOUNT": a goods counter and its total.
bool ParseGoods(const std::string& text, GuildSeed& seed) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) return false;
  auto counter = ParseInt(std::string_view(text).substr(0, equals));
  auto amount = ParseInt(std::string_view(text).substr(equals + 1));
  // The counter's range is tested before its cast to int. An amount of 0 is allowed: "3=0" sets
  // counter 3 to 0. A counter named twice keeps the last amount.
  if (!counter || !amount || *counter < 1 || *counter > kGuildGoodsCounters || *amount < 0) return false;
  seed.goods[static_cast<int>(*counter)] = *amount;
  return true;
}

}  // namespace

std::optional<int> RunGuildCommand(EmbeddedService& service, const std::vector<std::string>& cmd, std::ostream& out,
                                   std::ostream& err) {
  if (cmd.empty() || cmd[0] != "guild-seed") return std::nullopt;
  // Five words are the command, name, generation, level and master, so cmd[1] to cmd[4] can be
  // read below.
  if (cmd.size() < 5 || (cmd[2] != "current" && cmd[2] != "previous")) {
    err << "usage: guild-seed NAME current|previous LEVEL MASTER [MEMBER...] [--goods N=AMOUNT...]\n";
    return 2;
  }
  GuildSeed seed;
  seed.name = cmd[1];
  seed.generation = cmd[2] == "current" ? GuildGeneration::kCurrent : GuildGeneration::kPrevious;
  auto level = ParseInt(cmd[3]);
  if (!level || *level < 1) {
    err << fmt::format("backend_admin: level '{}' is not a whole number of 1 or more\n", cmd[3]);
    return 2;
  }
  seed.level = *level;
  bool goods = false;
  // Starts at the master, which puts it first in members. After --goods the rest of the line is
  // counters: "A B --goods 1=50 2=7" gives two members and two counters.
  for (std::size_t i = 4; i < cmd.size(); ++i) {
    if (cmd[i] == "--goods") {
      goods = true;
    } else if (goods) {
      if (!ParseGoods(cmd[i], seed)) {
        err << fmt::format("backend_admin: '{}' is not COUNTER=AMOUNT (counter 1 to {})\n", cmd[i], kGuildGoodsCounters);
        return 2;
      }
    } else {
      seed.members.push_back(cmd[i]);
    }
  }
  const std::string id = service.SeedGuild(std::move(seed));
  // seed has been moved from, so this line uses the command words and the parsed level.
  out << fmt::format("guild {} {} ({} generation, level {})\n", cmd[1], id, cmd[2], *level);
  return 0;
}

}  // namespace backend::admin
