#pragma once
// The monster book: its index of sections (the monsters met on a map and
// what they drop) and its detail view of one monster's picture, stat texts,
// skills and drops, opened from an index tile or the fight's monster slot.
// MonsterBookManager::Instance().
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/town/monster_book_slots.h"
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
  // The book's own index: each section's monster tiles and drop tiles.
  engine::Widget* MonsterBookPanel = nullptr;
  std::vector<std::vector<std::unique_ptr<MonsterBookSlot>>> SectionMonsters;
  std::vector<std::vector<std::unique_ptr<MonsterBookDropSlot>>> SectionDrops;

  void ShowMonsterData(int Monnum, const std::string& MonImage);
  void Bt_Showmon(int monid);
  // Shows section num (its tiles redrawn), or none when it was the open one.
  void Button_OpenDungeonPanel(int num);
  void CloseAllDungeonPanel();
};

}  // namespace game
