#include "modes/arena/arena_ranking_calls.h"

namespace game {

backend::Reply PutArenaScore(backend::BackendClient&, std::string_view) {
  return backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "no ranking yet");
}

backend::Reply ArenaNeighbours(backend::BackendClient&, int) {
  return backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "no ranking yet");
}

backend::Reply ListRankRewards(backend::BackendClient&) {
  return backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "no ranking yet");
}

backend::Reply ClaimRankReward(backend::BackendClient&, std::string_view) {
  return backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "no ranking yet");
}

}  // namespace game
