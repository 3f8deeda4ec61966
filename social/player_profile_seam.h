#pragma once
// Opening another player's profile by nickname (UserInfo.GetUserData), for the
// lists that name players (guild members and applicants, rankings, friends,
// chat). Nothing opens until the profiles install theirs
// (game.Service<PlayerProfileSeam>().GetUserData = ...).
#include <functional>
#include <string>

namespace game {

struct PlayerProfileSeam {
  std::function<void(const std::string& nickname)> GetUserData = [](const std::string&) {};
};

}  // namespace game
