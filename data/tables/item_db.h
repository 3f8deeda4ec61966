/*
 * Lists the 82 columns of the item table and hands the list to GAME_CSV_TABLE, which makes ITEMDB
 * from it. An entry gives a field its cell number and its kind, so a field reads the cell with
 * that number wherever the entry stands in the list. The numbers must follow the columns of
 * CSV/ItemDatabase, since a header out of place is a DataFault under TableSet::LoadChecked.
 * ConsumSystem decides what using an item does from UsingLevel, ItemType, ItemSecondType and
 * Skill1 to Skill5.
 */
#pragma once
// The item catalogue: one row per item id; 10000, 10001 and 10002 are experience, gold and fire.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define ITEMDB_COLUMNS(C, F) \
  C(Id, 0, Int) C(ItemName, 1, Text) C(DisplayName_KOR, 2, Text) C(DisplayName_ENG, 3, Text)     \
  C(Title_KOR, 4, Text) C(Title_ENG, 5, Text) C(WeaponType, 6, Text) C(Rare, 7, Int)             \
  C(ItemType, 8, Int) C(ItemSecondType, 9, Int) C(CanEnchant, 10, Bool) C(Enhancement, 11, Int)  \
  C(MaxEnhance, 12, Int) C(SuccessPercent, 13, Float) C(SuccessReward, 14, Int)                    \
  C(FailsReward, 15, Int) C(EnchantNeedItemID, 16, Int) C(EnchantNeedItemCount, 17, Int)         \
  C(DD, 18, Float) C(HIT, 19, Float) C(DV, 20, Float) C(PV, 21, Float) C(MonDD, 22, Int)         \
  C(Description_KOR, 23, Text) C(Description_ENG, 24, Text) C(DescriptionName, 25, Text)         \
  C(Skill1, 26, Int) C(Skill2, 27, Int) C(Skill3, 28, Int) C(Skill4, 29, Int) C(Skill5, 30, Int) \
  C(ExtraExp, 31, Float) C(BattlePoint, 32, Float) C(ExtraMon, 33, Int) C(UsingLevel, 34, Int)   \
  C(CanStack, 35, Bool) C(MaxStack, 36, Int) C(Str, 37, Float) C(Dex, 38, Float)                 \
  C(Int, 39, Float) C(CanSell, 40, Bool) C(buyPrice, 41, Int) C(SellPrice, 42, Int)              \
  C(CanDestroy, 43, Bool) C(ItemSprite, 44, Text) C(EquipSprite, 45, Text) C(Crit, 46, Float)    \
  C(HealthUp, 47, Float) C(ManaUp, 48, Float) C(UsingEffect, 49, Int) C(UsingCount, 50, Int)     \
  C(UsingJob, 51, Int) C(ISTwoHand, 52, Bool) C(ReturnNum, 53, Int) C(DropPlace, 54, Int)        \
  C(Leggingnum, 55, Int) C(GatherAtk, 56, Float) C(AttackEffect, 57, Text)                       \
  C(AttackSpeed, 58, Float) C(DestroyResultID, 59, Int) C(EnchantMotherID, 60, Int)              \
  C(EarnAlert, 61, Bool) C(SetLevel, 62, Int) C(Set1Count, 63, Int) C(Set1Skill, 64, Int)        \
  C(Set2Count, 65, Int) C(Set2Skill, 66, Int) C(Set3Count, 67, Int) C(Set3Skill, 68, Int)        \
  C(MaxSetGearnum, 69, Int) C(SetID, 70, Int) C(Def_Ignore, 71, Float) C(Add_Bloody, 72, Float)  \
  C(CraftDown, 73, Float) C(CritP, 74, Float) C(PhyDmg, 75, Float) C(MagDmg, 76, Float)          \
  C(MaxAttackSpeed, 77, Float) C(MaxCritdmg, 78, Float) C(Atkpercent, 79, Float)                 \
  C(Matkpercent, 80, Float) C(PotionPercent, 81, Float)
// The count is the last cell number plus one: PotionPercent reads cell 81, so 82. A column
// appended to the file takes cell 82 and raises the count to 83. The list uses C throughout, so a
// lookup by any field has both forms.
GAME_CSV_TABLE(ITEMDB, "CSV/ItemDatabase", 82, ITEMDB_COLUMNS);

}  // namespace game
