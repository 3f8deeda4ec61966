#pragma once
// Another player's profile and the friend request, opened from chat
// (UserInfo.GetUserData, FriendSystem's request). The players' side installs
// the real calls; until then they do nothing.
#include <functional>
#include <string>

namespace game {

struct UserInfoSeam {
  std::function<void(const std::string& nickname)> GetUserData = [](const std::string&) {};
};

}  // namespace game
