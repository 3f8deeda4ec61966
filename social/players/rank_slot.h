#pragma once
// One row of a ranking list: rank, nickname and score texts, the arena tier
// picture, and the nickname whose profile a tap opens.
#include <string>
#include <string_view>

#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class RankSlot {
 public:
  engine::Widget* root = nullptr;
  engine::Text* Rank = nullptr;
  engine::Text* Nickname = nullptr;
  engine::Text* Score = nullptr;
  engine::Image* ArenaTier = nullptr;  // arena rows only
  std::string PlayerNickname;

  // rank + "위", the score text as given.
  void RefreshLevel(std::string_view rank, std::string_view nickname, std::string_view score);
  // No rank; the score is one more than the floor: (score - 1) + "층".
  void RefreshDojun(std::string_view rank, std::string_view nickname, std::string_view score);
  // No rank; "BP: " + score.
  void RefreshBP(std::string_view rank, std::string_view nickname, std::string_view score);
  // The rank alone; the rating's tier picture and label.
  void RefreshArena(std::string_view rank, std::string_view nickname, std::string_view rating);
  // The row's tap: the profile of the row's player.
  void ShowInfo();
  void ClosePaenl();
  bool Shown() const;

 private:
  void Show(std::string_view nickname);
};

}  // namespace game
