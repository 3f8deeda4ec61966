/*
 * Fills and hides the rows of the friends screen and handles their taps. A friend row keeps the
 * nickname it was filled with and opens the profile by it, while a request row answers by the
 * stored ThisFriendIndate.
 */
#include "social/players/friend_slot.h"

#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"
#include "social/players/ask_service.h"
#include "social/players/user_info.h"

namespace game {

void FriendSlot::ReFreshSlot(std::string_view nickname, std::string_view level_and_name, std::string_view guild,
                             std::string_view date, std::string_view weapon_sprite) {
  Nickname = std::string(nickname);
  // The order must match the indices of texts, which has the same three places.
  const std::string_view values[] = {level_and_name, guild, date};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i] != nullptr) texts[i]->SetText(std::string(values[i]));
  }
  if (FriendMainWeaponImage != nullptr) FriendMainWeaponImage->SetSprite(std::string(weapon_sprite));
  if (root != nullptr) root->SetActive(true);
}

void FriendSlot::BtSetFriend() {
  // The name is empty until ReFreshSlot has filled the row.
  if (Nickname.empty()) return;
  if (UserInfo* info = UserInfo::TryInstance()) info->GetUserData(Nickname);
}

void FriendSlot::ClosePanel() {
  if (root != nullptr) root->SetActive(false);
}

bool FriendSlot::Shown() const { return root != nullptr && root->ActiveSelf(); }

void FriendInvitedSlot::AcceptFriend() {
  engine::Game& game = *engine::Game::TryCurrent();
  const backend::Reply reply = AskService([&] { return BackendLink::Client(game).AcceptFriend(ThisFriendIndate); });
  // At the friend limit the row stays, so the request can still be answered later. Other replies
  // close it.
  if (reply.status_code == "412") {
    UIManager::Toast("가능 친구 수가 최대입니다.", false);
    return;
  }
  ClosePanel();
}

void FriendInvitedSlot::RejectFriend() {
  engine::Game& game = *engine::Game::TryCurrent();
  // The reply is not looked at; the row closes either way.
  AskService([&] { return BackendLink::Client(game).RejectFriend(ThisFriendIndate); });
  ClosePanel();
}

void FriendInvitedSlot::ClosePanel() {
  if (root != nullptr) root->SetActive(false);
}

bool FriendInvitedSlot::Shown() const { return root != nullptr && root->ActiveSelf(); }

}  // namespace game
