#pragma once
// Summon-scroll dismantling (village slot 2): each stack of summoning scrolls
// in the bag is a line; the picked stack turns into experience (a share of
// the summoned monsters' that grows with the level) and summon stones. The
// stack dismantled is the listed one, and exactly the count it pays for.
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "player/item_icon.h"

namespace game {

// A line of the list: its button, icon widgets and the bag entry it shows.
struct DestroySpawnslot {
  engine::Button* button = nullptr;
  ItemIcon items;
  int invennum = -1;
  int id = 0;
  int howmany = 0;
};

class SpawnDestroyManager : public engine::SceneSingleton<SpawnDestroyManager> {
 public:
  static constexpr int kSlot = 2;
  static constexpr int kStoneItem = 1013;

  std::vector<DestroySpawnslot> items;
  engine::Widget* panel = nullptr;
  engine::Text* LV_TEXT = nullptr;
  engine::Text* CostText = nullptr;
  engine::Text* Resulttext = nullptr;
  ItemIcon resultitem;

  int cost = 0;
  int itemid = 0;
  int howmanys = 0;
  int invennum = -1;  // the bag entry picked
  float totalexp = 0;
  int totalitem = 0;
  bool candestroy = false;

  static bool IsSummonScroll(int id);
  void OpenPanel();
  void RefreshCost();
  // The tap on line `line`.
  void Bt_SelectItem(int line);
  void ShowItemResult(int id, int howmany);
  void Bt_StartDestroy();
  void bt_levelUp();

 private:
  void ClearSelection();
};

}  // namespace game
