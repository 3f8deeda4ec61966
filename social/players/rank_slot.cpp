/*
 * Writes one ranking entry into a row's widgets, in one of four forms. Each Refresh method goes
 * through Show, which stores the nickname and makes the row visible, and then sets the rank and
 * score its own way. The stored nickname is what a later tap opens.
 */
#include "social/players/rank_slot.h"

#include <string>

#include "modes/arena/arena_tier.h"
#include "platform/backend/typed_value.h"
#include "social/players/rich_literal.h"
#include "social/players/user_info.h"

namespace game {

void RankSlot::Show(std::string_view nickname) {
  // Kept as received, since ShowInfo looks the player up by it; the label gets the RichLiteral
  // form.
  PlayerNickname = std::string(nickname);
  if (Nickname != nullptr) Nickname->SetText(RichLiteral(nickname));
  if (root != nullptr) root->SetActive(true);
}

void RankSlot::RefreshLevel(std::string_view rank, std::string_view nickname, std::string_view score) {
  Show(nickname);
  if (Rank != nullptr) Rank->SetText(std::string(rank) + "위");
  // Set without RichLiteral because the level ranking's score arrives with colour tags.
  if (Score != nullptr) Score->SetText(std::string(score));
}

void RankSlot::RefreshDojun(std::string_view /*rank*/, std::string_view nickname, std::string_view score) {
  Show(nickname);
  if (Rank != nullptr) Rank->SetText("");
  const auto floor = backend::ParseInt(score);
  // A score of "13" shows as "12층"; one that isn't a number shows nothing.
  if (Score != nullptr) Score->SetText(floor ? std::to_string(*floor - 1) + "층" : "");
}

void RankSlot::RefreshBP(std::string_view /*rank*/, std::string_view nickname, std::string_view score) {
  Show(nickname);
  if (Rank != nullptr) Rank->SetText("");
  if (Score != nullptr) Score->SetText("BP: " + std::string(score));
}

void RankSlot::RefreshArena(std::string_view rank, std::string_view nickname, std::string_view rating) {
  Show(nickname);
  if (Rank != nullptr) Rank->SetText(std::string(rank));
  const auto value = backend::ParseInt(rating);
  if (!value) {
    if (Score != nullptr) Score->SetText("");
    return;
  }
  // The tier code fills both the picture and the score text.
  GetTier(static_cast<int>(*value), ArenaTier, Score);
}

void RankSlot::ShowInfo() {
  if (PlayerNickname.empty()) return;
  if (UserInfo* info = UserInfo::TryInstance()) info->GetUserData(PlayerNickname);
}

void RankSlot::ClosePaenl() {
  if (root != nullptr) root->SetActive(false);
}

bool RankSlot::Shown() const { return root != nullptr && root->ActiveSelf(); }

}  // namespace game
