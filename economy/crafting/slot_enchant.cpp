/*
 * Gives equipment slots two random effects each, for gold or fire. getSkill sizes the effect lists
 * and collects the ids to draw from, and RefreshAll shows the stored effects and updates the
 * stats. ShowSlotPanel picks the slot that ChangeEnchat then rerolls. E1 and E2 run parallel to
 * Slots, with 0 meaning no effect. A reroll stands only if the cloud write succeeds; otherwise the
 * old pair is put back.
 */
#include "economy/crafting/slot_enchant.h"

#include <string>

#include "core/decimal.h"
#include "data/cell.h"
#include "data/tables/mon_item_skill_db.h"
#include "data/tables/slot_enchant_db.h"
#include "economy/slot_enchant_holder.h"
#include "economy/town/village_links.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "player/player_visual_manager.h"
#include "shell/backend_in_game.h"
#include "shell/player_seams.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr const char* kNoEffect = "효과 없음";

// Id 0 means no effect and skips the table search.
const SlotEnchantDB::Row* Effect(int id) { return id == 0 ? nullptr : SlotEnchantDB::Instance().Find_id(Key(id)); }

std::string EffectName(int id) {
  const SlotEnchantDB::Row* row = Effect(id);
  return row == nullptr ? kNoEffect : std::string(row->name);
}

// Goes from the effect's row to the skill it names, whose text is shown. A gap in either table
// gives an empty description.
std::string EffectDescription(int id) {
  const SlotEnchantDB::Row* row = Effect(id);
  if (row == nullptr) return {};
  const MonItemSkillDB::Row* skill = MonItemSkillDB::Instance().Find_Id(row->skillid);
  return skill == nullptr ? std::string() : skill->Description;
}

}  // namespace

void SlotEnchantSlot::ChangeSlot(int E1, int E2) {
  E = {E1, E2};
  for (std::size_t i = 0; i < E.size(); ++i) {
    if (Etext[i] != nullptr) Etext[i]->SetText(EffectName(E[i]));
  }
}

SlotEnchant::SlotEnchant()
    : E1(engine::Game::Current().Service<SlotEnchantHolder>().E1),
      E2(engine::Game::Current().Service<SlotEnchantHolder>().E2) {}

// Slots must be filled beforehand, since their number sizes both lists. Existing effects are
// wiped, so stored ones have to be put in after this call.
void SlotEnchant::getSkill() {
  E1.assign(Slots.size(), 0);
  E2.assign(Slots.size(), 0);
  skilllist.clear();
  const SlotEnchantDB& table = SlotEnchantDB::Instance();
  for (int n = 0; n < table.NumRows(); ++n) {
    // A number without a row is skipped, so gaps in the table add no id to the draw.
    if (const SlotEnchantDB::Row* row = table.Find_num(Key(n))) {
      skilllist.push_back(CellInt(*row, &SlotEnchantDB::Row::id));
    }
  }
}

void SlotEnchant::RefreshAll() {
  // A stored id the table no longer holds is no effect.
  for (std::vector<int>* list : {&E1, &E2}) {
    for (int& id : *list) {
      if (Effect(id) == nullptr) id = 0;
    }
  }
  // Stops at the shortest of the three lists, so stored lists of another length are not read past
  // their end.
  for (std::size_t i = 0; i < Slots.size() && i < E1.size() && i < E2.size(); ++i) Slots[i].ChangeSlot(E1[i], E2[i]);
  if (PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) visual->CheckSetItem();
  GetGame().Service<PlayerSeams>().SetStat();
}

void SlotEnchant::ShowSlotPanel(int slotsarraynum) {
  // The pick is stored only after this range check; ShowEffects indexes the lists with it and does
  // no check of its own.
  if (slotsarraynum < 0 || static_cast<std::size_t>(slotsarraynum) >= E1.size()) return;
  nowEnchantPick = slotsarraynum;
  if (ChangePanel != nullptr) ChangePanel->SetActive(true);
  ShowEffects();
}

void SlotEnchant::ShowEffects() {
  const auto at = static_cast<std::size_t>(nowEnchantPick);
  const std::array<int, 2> ids = {E1[at], E2[at]};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (NameText[i] != nullptr) NameText[i]->SetText(EffectName(ids[i]));
    if (DescText[i] != nullptr) DescText[i]->SetText(EffectDescription(ids[i]));
  }
}

void SlotEnchant::ChangeEnchat(bool isfire) {
  // CanChange is true while a finished reroll still blocks the next one, so true here means
  // refuse. An empty id list would leave nothing to draw.
  if (!DeviceGuardPasses() || CanChange || skilllist.empty()) return;
  const auto at = static_cast<std::size_t>(nowEnchantPick);
  if (at >= E1.size() || at >= E2.size()) return;
  Player& player = Player::Instance();
  // The button that passes true pays gold.
  const bool gold = isfire;
  if (gold && !player.HaveGold(core::Decimal(GoldCost))) {
    UIManager::Toast("골드가 부족합니다", false);
    return;
  }
  if (!gold && !player.HaveFire(core::Decimal(FireCost))) {
    UIManager::Toast("불꽃이 부족합니다", false);
    return;
  }
  engine::Random& random = GetGame().Service<engine::Random>();
  const int size = static_cast<int>(skilllist.size());
  // The two draws are independent, so a slot can get the same effect twice.
  const int first = skilllist[static_cast<std::size_t>(random.Range(0, size))];
  const int second = skilllist[static_cast<std::size_t>(random.Range(0, size))];

  // The effect and its price reach the cloud row in one write.
  const std::array<int, 2> before = {E1[at], E2[at]};
  // The new pair goes into the lists before the save, which is passed just the balances. The old
  // pair is kept in before for a failed write.
  E1[at] = first;
  E2[at] = second;
  // The currency not used is lowered by 0. Paying 500 of 2000 gold writes 1500 gold and an
  // unchanged amount of fire.
  const core::Decimal goldAfter = player.GetMoney() - core::Decimal(gold ? GoldCost : 0);
  const core::Decimal fireAfter = player.GetFire() - core::Decimal(gold ? 0 : FireCost);
  BackendInGame* row = BackendInGame::TryInstance();
  // No cloud row counts as a failed write. The player has not been charged yet, so restoring the
  // two effects undoes the whole attempt.
  if (row == nullptr || !row->SaveSlotEnchant(goldAfter, fireAfter)) {
    E1[at] = before[0];
    E2[at] = before[1];
    UIManager::Toast("슬릇각인 변경 실패", false);
    return;
  }
  // Charged after the write succeeded, by the same amount that was subtracted for it.
  if (gold) {
    player.UsingGold(core::Decimal(GoldCost));
  } else {
    player.UsingFire(FireCost);
  }
  // Saved here at once, so no later load pairs the new effect with the old balance.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveMoney();

  ShowEffects();
  if (at < Slots.size()) Slots[at].ChangeSlot(first, second);
  if (ani != nullptr) ani->SetTrigger("Start");
  // Blocks further rerolls until OnChanged runs after kLatchSeconds.
  CanChange = true;
  Invoke("OnChanged", kLatchSeconds, [this] { OnChanged(); });
  if (PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) visual->CheckSetItem();
  GetGame().Service<PlayerSeams>().SetStat();
}

void SlotEnchant::OnChanged() { CanChange = false; }

void SlotEnchant::CheckSlotLv() {
  // The panel is active below kUnlockLevel and hidden from exactly that level on.
  if (LvPanel != nullptr) LvPanel->SetActive(Player::Instance().Lv < kUnlockLevel);
}

}  // namespace game
