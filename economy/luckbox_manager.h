#pragma once
// The lucky box: a bag item whose panel lists its prizes and spends one box
// per press for one prize, drawn by tier and then within the tier.
// Luckboxmanager::Instance().
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class ItemBookInfoSlot;

class Luckboxmanager : public engine::SceneSingleton<Luckboxmanager> {
 public:
  static constexpr int kTopTier = 4;

  int nowboxid = 0;
  int nowitemid = 0;
  std::vector<int> items_Box;      // the box's row positions, in table order
  std::vector<int> TotalEarnItem;  // the drawn tier's row positions
  int lastPrize = 0;               // the prize item just paid (the result tile)

  engine::Widget* LuckyBoxPanel = nullptr;
  engine::Button* LuckyBoxEarnButton = nullptr;
  engine::Text* BoxNametext = nullptr;
  engine::Text* Buttontext = nullptr;
  std::vector<ItemBookInfoSlot*> itemslot;  // the prize list; a box with more rows shows its first ones
  ItemBookInfoSlot* itemresultslot = nullptr;

  // A whole number from min up to max - 1; the game's random source unless a test scripts it.
  std::function<int(int min, int max)> Draw;

  // The tier of a draw of 0..99: 0 is the rarest (4), 56 and above the commonest (0).
  static int TierOf(int roll);

  void OpenLuckyPanel(int itemid, int boxid);
  void Bt_OpenBOx();
  bool EarnLuckItem(int luckyboxid);
  std::vector<int> Setluckitem(int ID, int probability) const;
  void RefreshButton();

 protected:
  void Awake() override;
};

}  // namespace game
