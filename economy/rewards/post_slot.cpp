/*
 * Draws one mailbox post and carries out its claim. Refresh keeps the server key and the post
 * type, and Claim uses the type to pick the server call. A claim first checks the listed item and
 * count against the bag, then stores the server's answer in bro, and GrantReply pays out from bro,
 * not from what the slot shows. A settled claim hides the slot; other failures leave it up for
 * another try.
 */
#include "economy/rewards/post_slot.h"

#include <array>

#include "core/date_time.h"
#include "core/text.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "economy/town/village_links.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "player/bag_fit.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/local_clock.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr std::string_view kReceived = "우편 수령 완료";
constexpr std::string_view kAlreadyReceived = "이미 수령한 우편입니다";
constexpr std::string_view kRankReceived = "랭크보상 수령 완료";
constexpr std::string_view kBadReward = "잘못된 보상정보 입니다.";

backend::BackendClient& Client() { return BackendLink::Client(engine::Game::Current()); }

}  // namespace

bool PostSlot::Refresh(std::string_view title, std::string_view Expiredate, std::string_view itemnum,
                       std::string_view howmany, std::string_view inDate, std::string_view info,
                       std::string_view PostType) {
  type = std::string(PostType);
  postinDate = std::string(inDate);
  if (Show(title, Expiredate, itemnum, howmany, info)) return true;
  Hide();
  return false;
}

bool PostSlot::Show(std::string_view title, std::string_view Expiredate, std::string_view itemnum,
                    std::string_view howmany, std::string_view info) {
  const auto id = core::TryParseInt(itemnum);
  const auto count = core::TryParseInt(howmany);
  const auto expires = core::DateTime::ParseIso8601(Expiredate);
  const ITEMDBRow* item = id ? ITEMDB::Instance().Find_Id(Key(*id)) : nullptr;
  // The checks come before the first write, so a post that fails here changes neither the item
  // fields nor the widgets.
  if (!count || !expires || item == nullptr) return false;
  ItemID = *id;
  ItemHowmany = *count;
  PostTitle = std::string(title);
  if (PostTitleText != nullptr) PostTitleText->SetText(PostTitle);
  const core::DateTime local = engine::CurrentService<LocalClock>().ToLocal(*expires);
  if (PostItemExpireTimeText != nullptr) PostItemExpireTimeText->SetText("만료 날짜 : " + local.ToString());
  // The number on the picture: the count above 1, else the enchant level in yellow.
  DrawItemIcon({PostItemImage, PostItemFrame, PostItemHowmanyText}, ItemID, ItemHowmany, 2);
  const std::string name = Inventory::ChangeItemNameColor(item->DisplayName_KOR, CellInt(*item, &ITEMDBRow::Rare));
  std::string line;
  // A count of 3 reads as the name followed by x 3; a single item keeps the prefix only when its
  // Enhancement is 0 or less.
  if (ItemHowmany > 1) {
    line = "받은 아이템: " + name + " x " + std::string(howmany);
  } else if (CellInt(*item, &ITEMDBRow::Enhancement) <= 0) {
    line = "받은 아이템: " + name;
  } else {
    line = name;
  }
  if (ItemHowmanyText != nullptr) ItemHowmanyText->SetText(line);
  if (Info != nullptr) Info->SetText(std::string(info));
  if (root != nullptr) root->SetActive(true);
  return true;
}

void PostSlot::Hide() {
  if (root != nullptr) root->SetActive(false);
}

bool PostSlot::Shown() const { return root != nullptr && root->ActiveSelf(); }

void PostSlot::Claim() {
  if (type == "Rank") {
    Bt_GetItem_Rank();
  } else {
    Bt_GetItem();
  }
}

// A full bag refuses any claim, even one of fire or of an item that would stack, before the fit is
// looked at. The fit is judged on the listed item and count because the server must not be asked
// to hand over a post that has no room.
bool PostSlot::MayClaim() const {
  if (!DeviceGuardPasses()) return false;
  const Inventory& bag = Inventory::Instance();
  if (bag.isInventoryFull()) return false;
  const std::array<ItemGrant, 1> grant{ItemGrant{ItemID, ItemHowmany}};
  return GrantFitsOrToast(bag, grant, GrantRule::Bag);
}

// Reads bro, so the claim must store its reply there first. Nothing is granted unless both the id
// and the count can be read.
bool PostSlot::GrantReply() const {
  const backend::Json* item = backend::ReadMap(bro.body, "item");
  const auto id = item == nullptr ? std::nullopt : backend::ReadInt(backend::Field(*item, "itemid"));
  const auto count = backend::ReadInt(bro.body, "itemCount");
  if (!id || !count) return false;
  EarnItem(static_cast<int>(*id), static_cast<int>(*count));
  return true;
}

void PostSlot::Bt_GetItem() {
  if (!MayClaim()) return;
  backend::BackendClient& client = Client();
  const bool user = type == "User";
  bro = AskPostServer([&] { return user ? client.ReceiveUserPost(postinDate) : client.ReceiveAdminPost(postinDate); });
  if (bro.success) {
    UIManager::Toast(kReceived, true);
    GrantReply();
  } else if (user && bro.status_code == "404") {
    UIManager::Toast(kAlreadyReceived, true);
  } else {
    // Any other failure leaves the post shown and undeleted, so the button can be pressed again.
    return;
  }
  // A user post is deleted after a success and after a 404 alike; an operator post gets no delete
  // call.
  if (user) AskPostServer([&] { return client.DeleteUserPost(postinDate); });
  Hide();
}

// Here the delete call follows only a 404; after a success the slot just hides, and after other
// failures it stays.
void PostSlot::Bt_GetItem_Rank() {
  if (!MayClaim()) return;
  backend::BackendClient& client = Client();
  bro = AskPostServer([&] { return client.ReceiveRankReward(postinDate); });
  if (bro.success) {
    UIManager::Toast(kRankReceived, true);
    GrantReply();
    Hide();
  } else if (bro.status_code == "404") {
    UIManager::Toast(kBadReward, false);
    Hide();
    AskPostServer([&] { return client.DeleteRankReward(postinDate); });
  }
}

void PostSlot::EarnItem(int id, int howmany) {
  if (id == kFireId) {
    Player::Instance().SetFire(howmany);
  } else {
    Inventory::Instance().AddtoInventory_Lobby(id, howmany);
  }
  // Saving here, for fire and items alike, puts the save ahead of the caller's delete call and
  // Hide.
  SaveAndLoad::Instance().SaveInven();
}

}  // namespace game
