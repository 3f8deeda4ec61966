#pragma once
// A friend row and a received-request row of the friends screen.
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// What a row shows when the player's public row could not be read.
inline constexpr const char* kUnknownPlayer = "알수없음";
inline constexpr const char* kNoWeaponSprite = "Item/Weapon/Main/none";

class FriendSlot {
 public:
  enum { 레벨및이름, 길드이름, 마지막접속날짜 };
  engine::Widget* root = nullptr;
  std::array<engine::Text*, 3> texts{};
  engine::Image* FriendMainWeaponImage = nullptr;
  std::string Nickname;

  // Texts by index, already made (level-and-name, guild, date).
  void ReFreshSlot(std::string_view nickname, std::string_view level_and_name, std::string_view guild,
                   std::string_view date, std::string_view weapon_sprite);
  // The row's tap: the friend's profile.
  void BtSetFriend();
  void ClosePanel();
  bool Shown() const;
};

class FriendInvitedSlot {
 public:
  engine::Widget* root = nullptr;
  std::array<engine::Text*, 2> texts{};
  engine::Image* FriendMainWeaponImage = nullptr;
  std::string ThisFriendIndate;

  void AcceptFriend();
  void RejectFriend();
  void ClosePanel();
  bool Shown() const;
};

}  // namespace game
