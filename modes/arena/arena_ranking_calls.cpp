/*
 * Passes the arena's ranking and reward requests to the backend client and returns its replies
 * unchanged, leaving error handling to the caller. The score and neighbour calls look up the
 * ranking id afresh each time.
 */
#include "modes/arena/arena_ranking_calls.h"

#include <string>

#include "platform/engine/game.h"
#include "shell/game_settings.h"

namespace game {
namespace {

// RankingSystem.ArenaUUIDRTR.
std::string ArenaRanking() {
  // Without a running game or a settings service, the id falls back to the default in
  // GameSettings.
  const engine::Game* game = engine::Game::TryCurrent();
  const GameSettings* settings = game != nullptr ? game->FindService<GameSettings>() : nullptr;
  return settings != nullptr ? settings->arena_ranking_uuid : GameSettings().arena_ranking_uuid;
}

}  // namespace

backend::Reply PutArenaScore(backend::BackendClient& client, std::string_view row_in_date) {
  return client.UpdateRTRankTable(ArenaRanking(), row_in_date);
}

backend::Reply ArenaNeighbours(backend::BackendClient& client, int neighbours) {
  return client.GetMyRTRank(ArenaRanking(), std::to_string(neighbours));
}

backend::Reply ListRankRewards(backend::BackendClient& client) { return client.GetRankRewardList(); }

backend::Reply ClaimRankReward(backend::BackendClient& client, std::string_view reward_in_date) {
  return client.ReceiveRankReward(reward_in_date);
}

}  // namespace game
