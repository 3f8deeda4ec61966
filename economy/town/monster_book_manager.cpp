/*
 * Fills the detail view from one monster's table row and switches the index between sections. A
 * call by id alone and a call with the picture name both end in ShowMonsterData, which reuses the
 * same widgets for each monster and so hides the old skill and drop tiles before showing new ones.
 */
#include "economy/town/monster_book_manager.h"

#include <fmt/format.h>

#include "core/number_format.h"
#include "core/text.h"
#include "combat/drop_roll.h"
#include "data/cell.h"
#include "data/tables/mon_db.h"
#include "player/item_icon.h"

namespace game {
namespace {

// A table fraction becomes a percentage: 0.25 is shown as "25%".
std::string Percent(float fraction) { return fmt::format("{}%", fraction * 100.0F); }

}  // namespace

void MonsterBookManager::Bt_Showmon(int monid) {
  const MonDB::Row* mon = MonDB::Instance().Find_Id(Key(monid));
  ShowMonsterData(monid, mon == nullptr ? std::string() : mon->MonSprite);
}

void MonsterBookManager::ShowMonsterData(int Monnum, const std::string& MonImage) {
  const MonDB::Row* mon = MonDB::Instance().Find_Id(Key(Monnum));
  // An unknown id leaves the view on the previous monster, NowmonID included.
  if (mon == nullptr) return;
  if (MonDetailIfoPanel != nullptr) MonDetailIfoPanel->SetActive(true);
  NowmonID = Monnum;
  if (NowMonImage != nullptr) NowMonImage->SetSprite(ItemSprite(MonImage));

  const double hp = CellInt(*mon, &MonDB::Row::HP);
  // The order here must match the widgets in MonDataText. HP is shown times 3.5 unless Title_KOR
  // is "Nohp", so 1000 reads as 3500; Exp is doubled after widening, so the doubling cannot
  // overflow an int.
  const std::array<std::string, kTexts> texts = {
      mon->DisplayName_KOR,
      mon->DD,
      mon->PV,
      mon->HIT + "%",
      mon->DV + "%",
      core::FormatN0(mon->Title_KOR == "Nohp" ? hp : hp * 3.5),
      std::to_string(static_cast<long long>(CellInt(*mon, &MonDB::Row::Exp)) * 2),
      mon->Crit + "%",
      mon->AttackSpeed,
      Percent(CellFloat(*mon, &MonDB::Row::ArmorResist)),
      Percent(CellFloat(*mon, &MonDB::Row::DotResist)),
      Percent(CellFloat(*mon, &MonDB::Row::AtkResist)),
      Percent(CellFloat(*mon, &MonDB::Row::MagicResist)),
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (MonDataText[i] != nullptr) MonDataText[i]->SetText(texts[i]);
  }

  // Skills: none unless the first is set; the set ones without gaps.
  const bool skilled = CellInt(*mon, &MonDB::Row::Skill1) != 0;
  if (MonSkillpanel != nullptr) MonSkillpanel->SetActive(skilled);
  if (skilled) {
    for (engine::Button* tile : MonSkillButtons) tile->SetActive(false);
    std::size_t shown = 0;
    for (auto column : {&MonDB::Row::Skill1, &MonDB::Row::Skill2, &MonDB::Row::Skill3, &MonDB::Row::Skill4,
                        &MonDB::Row::Skill5}) {
      const int id = CellInt(*mon, column);
      // With Skill1 and Skill3 set and Skill2 zero, the two skills take tiles 0 and 1. One index
      // serves both lists, so MonSkillButtons must be as long as MonSkillSlots.
      if (id == 0 || shown >= MonSkillSlots.size()) continue;
      MonSkillSlots[shown].RefreshSlot(id);
      MonSkillButtons[shown]->SetActive(true);
      ++shown;
    }
  }

  // Hidden before the DropID test, so a monster without drops does not keep the last one's tiles.
  for (ItemBookInfoSlot* tile : ItemDropPanel) tile->Tile->SetActive(false);
  const int dropId = CellInt(*mon, &MonDB::Row::DropID);
  if (dropId == 0) return;
  const auto rows = DropGroupRows(dropId, "MonsterBook");
  for (std::size_t i = 0; i < rows.size() && i < ItemDropPanel.size(); ++i) {
    ItemDropPanel[i]->ShowItem(CellInt(*rows[i], &MonDropDB::Row::ItemID), 0);
    ItemDropPanel[i]->Tile->SetActive(true);
  }
}

void MonsterBookManager::Button_OpenDungeonPanel(int num) {
  CloseAllDungeonPanel();
  // All panels are closed by now, so pressing the open section again, or passing a bad number,
  // only has to forget the number.
  if (num == isopeningnum || num < 0 || static_cast<std::size_t>(num) >= DungeonPanel.size()) {
    isopeningnum = kNoSection;
    return;
  }
  const auto at = static_cast<std::size_t>(num);
  DungeonPanel[at]->SetActive(true);
  if (at < SectionMonsters.size()) {
    for (auto& tile : SectionMonsters[at]) tile->OnEnable();
  }
  isopeningnum = num;
}

// Leaves isopeningnum alone, because Button_OpenDungeonPanel still compares against it after this
// call.
void MonsterBookManager::CloseAllDungeonPanel() {
  for (engine::Widget* panel : DungeonPanel) panel->SetActive(false);
}

}  // namespace game
