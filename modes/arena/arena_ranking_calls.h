#pragma once
// The arena's calls to the service's real-time ranking: a put names the
// caller's own rating row (the service takes the score from it), a read
// answers the caller's place with its neighbours; and the rank rewards a
// settlement made, listed and claimed by their owner.
#include <string_view>

#include "platform/backend/backend_client.h"

namespace game {

backend::Reply PutArenaScore(backend::BackendClient& client, std::string_view row_in_date);
backend::Reply ArenaNeighbours(backend::BackendClient& client, int neighbours);
backend::Reply ListRankRewards(backend::BackendClient& client);
backend::Reply ClaimRankReward(backend::BackendClient& client, std::string_view reward_in_date);

}  // namespace game
