#pragma once
// The trade-goods market: one standing offer per player (goods, a price level
// of 120 to 249 % of the sell price, the units still taken, due for renewal
// an hour after its draw), kept in the player's row of the public table
// "lifesystem". The row is created only when a read finds none; a read that
// fails changes nothing.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/decimal.h"
#include "platform/backend/param.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class TradingContent : public engine::SceneSingleton<TradingContent> {
 public:
  static constexpr std::string_view kTable = "lifesystem";
  static constexpr int kRenewalFire = 150;
  static constexpr int kFirstId = 1000;
  static constexpr int kLowestPercent = 120;
  static constexpr int kPercentEnd = 250;  // exclusive

  std::array<engine::Image*, 1> tradeImages{};
  std::array<engine::Text*, 8> tradetexts{};
  engine::Widget* Tradingpanel = nullptr;
  engine::InputField* ItemCountInput = nullptr;

  std::string gameindate;
  int nowtradingitemnum = 0;
  std::string itemnum;
  int nowpercentnum = 0;
  int nowsellcount = 0;
  core::DateTime nowselltime;
  core::Decimal totalmoney;
  std::vector<int> tradinglist;

  void OpenTrading();
  void InitTrading();
  void SetTradingItem();
  void Bt_ChangeTrade();
  void ChangeString(const std::string& count);
  void RefreshTradeMoney();
  void refreshUI();
  void Bt_SellITem();

 private:
  int GoodsId() const;
  backend::Param OfferColumns(bool withTime) const;
  void UpdateRow(bool withTime);
  void SetCount(const std::string& text);
};

}  // namespace game
