#pragma once
// What other screens (the chat's popups, guild lists) ask of the players'
// screens: a profile by nickname (UserInfo.GetUserData) and a friend request
// to a nickname. A game service; the profile panel installs the real calls.
// Default: nothing.
#include <functional>
#include <string_view>

namespace game {

struct ProfileSeam {
  std::function<void(std::string_view nickname)> GetUserData = [](std::string_view) {};
  std::function<void(std::string_view nickname)> RequestFriend = [](std::string_view) {};
};

}  // namespace game
