#pragma once
// The friends screen: the friend list and the requests sent to the player,
// each row drawn from that player's public "character" row; and the
// profile's request and remove buttons.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "platform/backend/json.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"
#include "social/players/friend_slot.h"

namespace game {

class FriendSystem : public engine::SceneSingleton<FriendSystem> {
 public:
  static constexpr std::size_t kFriendRows = 20;
  static constexpr std::size_t kRequestRows = 20;

  std::vector<std::string> friend_list;  // as last loaded; empty until the list is first opened
  std::vector<std::unique_ptr<FriendSlot>> FriendSlots;
  std::vector<std::unique_ptr<FriendInvitedSlot>> FriendReceiveSlots;
  core::DateTime NowDate;
  engine::Widget* Panel = nullptr;
  engine::Widget* FriendListView = nullptr;
  engine::Widget* RequestListView = nullptr;

  // The panel, opened on the friend list.
  void OpenFriends();
  void Bt_ShowFrinedList();
  void ShowReceivedRequestList();
  // The profile's buttons, for the player it shows.
  void Bt_InviteFriend();
  void RemoveFriend();
  bool isHaveFriend(std::string_view inDate) const;
  // A request to the player of a nickname (the chat's popup).
  void InviteByNickname(std::string_view nickname);

  // The texts of a friend row from that player's public row (none: the read
  // failed or held no row).
  struct FriendRow {
    std::string nickname;
    std::string level_and_name;
    std::string guild;
    std::string date;
    std::string weapon;
  };
  static FriendRow FriendRowOf(const backend::Json* row, std::string_view listed_nickname, core::DateTime now);

 private:
  void ShowList(bool requests);
  void Invite(const std::string& inDate);
};

// The weapon picture of a gear list: its main weapon's, or the empty one.
std::string MainWeaponSprite(const std::vector<std::int64_t>& gears);

}  // namespace game
