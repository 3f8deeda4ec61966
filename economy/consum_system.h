#pragma once
// What a consumable does when it is used: from the item panel
// (InfoSlot::ConsumeUsing) and from the quick slots (through ItemPanelSeam).
// ConsumSystem::Instance().
#include <vector>

#include "platform/engine/game.h"
#include "platform/engine/scene_singleton.h"

namespace game {

class ConsumSystem : public engine::SceneSingleton<ConsumSystem> {
 public:
  static constexpr int kSummonAltarMap = 6001;
  static constexpr int kArenaRefillBelow = 120;

  // The item's non-zero Skill1..Skill5 cells, in order; empty without a row.
  static std::vector<int> Arguments(int itemID);
  // The item panel's use, dispatched by the consumable sub-type.
  void Use(int itemID);

  // Each answers whether it took effect.
  bool Consumed_Skill(int SkillID, int Itemid, int maxSkillnum);
  void Consumed_LearnRecipe(int SKilllID, int itemID);
  void Consumed_BoxOpen(int SkillID, int itemID);
  void Consumed_ChangeJob(int SKilllID, int itemID);
  void Consumed_SummonBoss(int SKilllID, int itemID);
  void Consumed_EarnCloth(int SKilllID, int itemID);
  void UsingBoostItem(int SkillID, int itemID);
  void UsingDailyCheckItem(int itemID);
  void ResetRaid(int itemID);
  void ResetGodRaid(int itemID);
  void ChargeArena(int itemID);
  // Sub-type 17: the level book; it leaves the bag only when the level rose.
  void UsingLevelBook(int level, int itemID);

 private:
  void UseSkillBook(const std::vector<int>& skills, int itemID);
  // One of the item out of the bag, then the bag saved.
  static void RemoveOneAndSave(int itemID);
};

// Installs the real effects into the seam the bag window and quick slots call.
void InstallConsumSystem(engine::Game& game);

}  // namespace game
