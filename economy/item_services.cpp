/*
 * Creates the item services of the main scene, then builds the panels that use them, and places
 * the shop widgets in a separate step.
 */
#include "economy/item_services.h"

#include "economy/consum_system.h"
#include "economy/coupon_system.h"
#include "economy/craft_system.h"
#include "economy/daily_reward_system.h"
#include "economy/luckbox_manager.h"
#include "economy/rewarded_ads.h"
#include "economy/trade_shop.h"
#include "economy/gift_event.h"
#include "economy/items/item_action_hooks.h"
#include "economy/items/item_panels_builder.h"
#include "economy/items/shop_builder.h"
#include "economy/lucky_box_builder.h"
#include "economy/reward_panels_builder.h"
#include "economy/trade_shop_builder.h"

namespace game {

// Every service object is created before the first builder runs, so builders can count on them
// existing.
void BuildItemServices(engine::Game& game) {
  game.Create<GiftEvent>("GiftEvent");
  game.Create<CraftSystem>("CraftSystem");
  game.Create<Luckboxmanager>("Luckboxmanager");
  game.Create<DailyRewardSystem>("DailyRewardSystem");
  game.Create<CouponSystem>("CouponSystem");
  game.Create<RewardedAds>("RewardedAds");
  game.Create<addmob>("addmob");
  game.Create<TredeManager>("TredeManager");
  InstallConsumSystem(game);
  BuildItemPanels(game);
  BuildShop(game);
  BuildLuckyBox(game);
  BuildRewardPanels(game);
  BuildTradeShop(game);
}

// Needs BuildItemServices to have run, because its builders create the widgets placed here.
void LayOutShopPanels(engine::Game& game) {
  LayOutShop(game);
  LayOutLuckyBox(game);
  LayOutRewardPanels(game);
  LayOutTradeShop(game);
}

}  // namespace game
