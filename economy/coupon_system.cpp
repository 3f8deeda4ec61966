/*
 * Spends a typed coupon code on the server and puts the answered item into the bag. The end of
 * editing stores the code in CouponWrite, and the redeem button sends that stored code, not the
 * field's current text. On success the order is grant, save, message, then clearing the code.
 */
#include "economy/coupon_system.h"

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "economy/gift_event.h"
#include "platform/backend/typed_value.h"
#include "player/inventory.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"

namespace game {

void CouponSystem::WriteCoupon(const std::string& CN) {
  if (CN.empty()) return;
  CouponWrite = CN;
  if (CouponInput != nullptr) CouponInput->SetTextWithoutNotify(CN);
}

void CouponSystem::UseCoupon() {
  if (!BackendInGame::Instance().CheckIsRealID()) return;
  // Tested before the redeem call, because a successful call spends the code.
  if (Inventory::Instance().isInventoryFull()) return;
  backend::Reply reply;
  try {
    reply = BackendLink::Client(GetGame()).RedeemCoupon(CouponWrite);
  } catch (const std::exception&) {
    return;
  }
  // A refusal returns with CouponWrite and the field untouched, so the player can correct the
  // code; a status other than these three shows no message.
  if (!reply.success) {
    if (reply.status_code == "404") UIManager::Toast("잘못된 쿠폰 번호입니다.", false);
    if (reply.status_code == "409") UIManager::Toast("이미 사용한 쿠폰 입니다.", false);
    if (reply.status_code == "410") UIManager::Toast("만료된 쿠폰 입니다.", false);
    return;
  }
  const std::optional<int> item = TryCellInt(backend::ReadText(reply.body, "Itemid").value_or(""));
  const std::optional<int> howmany = TryCellInt(backend::ReadText(reply.body, "howmany").value_or(""));
  if (!item || !howmany) return;
  GiftEvent::Instance().GiveItemToInvenTory_Lobby({*item, *howmany});
  // The code is spent on the server: the reward is written at once, locally and to the cloud row.
  BackendInGame::Instance().SaveALL();
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(Key(*item));
  if (CouponText != nullptr) {
    CouponText->SetText((row == nullptr ? std::string() : row->DisplayName_KOR) +
                        "\n<color=lime>쿠폰 보상 지급 완료</color>");
  }
  CouponWrite.clear();
  if (CouponInput != nullptr) CouponInput->SetTextWithoutNotify("");
}

}  // namespace game
