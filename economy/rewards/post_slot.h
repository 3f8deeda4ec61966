#pragma once
// One post of the mailbox: what it grants and its key on the server, the
// widgets that show it, and its claim. A claim asks the server to hand the
// post over and grants exactly the item and count of the server's reply,
// saving the bag at once; a claim that would not fit the bag asks nothing.
#include <exception>
#include <string>
#include <string_view>

#include "platform/backend/reply.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// A mailbox call; one that throws answers as a failed reply, so the post stays.
template <class F>
backend::Reply AskPostServer(F&& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    return backend::Reply::Fail("", backend::errors::kClient, e.what());
  }
}

class PostSlot {
 public:
  static constexpr int kFireId = 10002;

  std::string postinDate;
  std::string type;  // "Admin", "User" or "Rank"
  int ItemID = 0;
  int ItemHowmany = 0;
  std::string PostTitle;

  engine::Widget* root = nullptr;
  engine::Text* PostTitleText = nullptr;
  engine::Image* PostItemImage = nullptr;
  engine::Image* PostItemFrame = nullptr;
  engine::Text* PostItemHowmanyText = nullptr;
  engine::Text* PostItemExpireTimeText = nullptr;
  engine::Text* Info = nullptr;
  engine::Text* ItemHowmanyText = nullptr;

  backend::Reply bro;  // the reply of the last claim

  // Shows one post; a post whose item, count or date cannot be read hides the
  // slot instead (false).
  bool Refresh(std::string_view title, std::string_view Expiredate, std::string_view itemnum,
               std::string_view howmany, std::string_view inDate, std::string_view info, std::string_view PostType);
  void Hide();
  bool Shown() const;
  // The claim button: an operator or user post, or a rank reward.
  void Claim();
  void Bt_GetItem();
  // A rank reward the server no longer knows is told in red and deleted.
  void Bt_GetItem_Rank();
  // Fire goes to the balance, anything else into the bag.
  static void EarnItem(int id, int howmany);

 private:
  bool Show(std::string_view title, std::string_view Expiredate, std::string_view itemnum, std::string_view howmany,
            std::string_view info);
  // The guard, the full bag and whether the listed grant fits; false shows why.
  bool MayClaim() const;
  // Grants the reply's item and count and saves the bag; false when the reply names none.
  bool GrantReply() const;
};

}  // namespace game
