#pragma once
// The monster book's detail view: one monster's picture, stat texts, skills
// and the items it can drop, opened from the fight's monster slot or a book
// tile. MonsterBookManager::Instance().
#include <array>
#include <string>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "player/item_book_info_slot.h"
#include "player/mon_skill_slot.h"

namespace game {

class MonsterBookManager : public engine::SceneSingleton<MonsterBookManager> {
 public:
  static constexpr int kTexts = 13;
  static constexpr int kSkillTiles = 5;
  static constexpr int kNoSection = 100;

  int NowmonID = 0;
  engine::Widget* MonDetailIfoPanel = nullptr;
  engine::Image* NowMonImage = nullptr;
  std::array<engine::Text*, kTexts> MonDataText{};
  engine::Widget* MonSkillpanel = nullptr;
  std::vector<MonSkillSlot> MonSkillSlots;
  std::vector<engine::Button*> MonSkillButtons;
  std::vector<ItemBookInfoSlot*> ItemDropPanel;
  std::vector<engine::Widget*> DungeonPanel;
  int isopeningnum = kNoSection;

  void ShowMonsterData(int Monnum, const std::string& MonImage);
  void Bt_Showmon(int monid);
  void Button_OpenDungeonPanel(int num);
  void CloseAllDungeonPanel();
};

}  // namespace game
