#pragma once
// The dungeon guide: one page per row of DungeonInfoDB with the dungeon's
// boss, levels, entry cost, grade, collection entry, the boss's drops and the
// dungeon's monsters, and a button that travels there.
#include <array>
#include <vector>

#include "modes/dungeon/collection_tiles.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class ItemBookInfoSlot;

class DungonInfoManager : public engine::SceneSingleton<DungonInfoManager> {
 public:
  static constexpr std::string_view kNoCollection = "<color=red>수집 불가</color>";

  int Index = 0;
  engine::Panel* DungeonInfoPanel = nullptr;
  engine::Image* DungeonBossImage = nullptr;
  engine::Image* BackgroundColor = nullptr;
  std::array<engine::Text*, 5> Texts{};
  ItemBookInfoSlot* NeedPassID = nullptr;
  DungeonCorrectSlot Dungeoncorrect;
  std::vector<ItemBookInfoSlot*> EarnIteminfoID;
  std::vector<engine::Image*> MonsterinfoID;

  void RefreshDungeonInfo();
  void Bt_ChangeDungeonNum(int index);
  void NextDungeon();
  void PrevDungeon();
  void GoMap() const;

 protected:
  void Awake() override;
};

}  // namespace game
