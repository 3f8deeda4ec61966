#pragma once
// The item catalogue: one row per item id; 10000, 10001 and 10002 are experience, gold and fire.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define ITEMDB_COLUMNS(C, F) \
  C(Id, 0) C(ItemName, 1) C(DisplayName_KOR, 2) C(DisplayName_ENG, 3) C(Title_KOR, 4)           \
  C(Title_ENG, 5) C(WeaponType, 6) C(Rare, 7) C(ItemType, 8) C(ItemSecondType, 9)               \
  C(CanEnchant, 10) C(Enhancement, 11) C(MaxEnhance, 12) C(SuccessPercent, 13)                  \
  C(SuccessReward, 14) C(FailsReward, 15) C(EnchantNeedItemID, 16) C(EnchantNeedItemCount, 17)  \
  C(DD, 18) C(HIT, 19) C(DV, 20) C(PV, 21) C(MonDD, 22) C(Description_KOR, 23)                  \
  C(Description_ENG, 24) C(DescriptionName, 25) C(Skill1, 26) C(Skill2, 27) C(Skill3, 28)       \
  C(Skill4, 29) C(Skill5, 30) C(ExtraExp, 31) C(BattlePoint, 32) C(ExtraMon, 33)                \
  C(UsingLevel, 34) C(CanStack, 35) C(MaxStack, 36) C(Str, 37) C(Dex, 38) C(Int, 39)            \
  C(CanSell, 40) C(buyPrice, 41) C(SellPrice, 42) C(CanDestroy, 43) C(ItemSprite, 44)           \
  C(EquipSprite, 45) C(Crit, 46) C(HealthUp, 47) C(ManaUp, 48) C(UsingEffect, 49)               \
  C(UsingCount, 50) C(UsingJob, 51) C(ISTwoHand, 52) C(ReturnNum, 53) C(DropPlace, 54)          \
  C(Leggingnum, 55) C(GatherAtk, 56) C(AttackEffect, 57) C(AttackSpeed, 58)                     \
  C(DestroyResultID, 59) C(EnchantMotherID, 60) C(EarnAlert, 61) C(SetLevel, 62)                \
  C(Set1Count, 63) C(Set1Skill, 64) C(Set2Count, 65) C(Set2Skill, 66) C(Set3Count, 67)          \
  C(Set3Skill, 68) C(MaxSetGearnum, 69) C(SetID, 70) C(Def_Ignore, 71) C(Add_Bloody, 72)        \
  C(CraftDown, 73) C(CritP, 74) C(PhyDmg, 75) C(MagDmg, 76) C(MaxAttackSpeed, 77)               \
  C(MaxCritdmg, 78) C(Atkpercent, 79) C(Matkpercent, 80) C(PotionPercent, 81)
GAME_CSV_TABLE(ITEMDB, "CSV/ItemDatabase", 82, ITEMDB_COLUMNS);

}  // namespace game
