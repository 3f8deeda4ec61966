// The skill bag as the player meets it: learning from a book, the skill
// shop's three prices, equipping into a cell, swapping, unequipping, the
// weapon check and the saved lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/player/skill_scenario_fixture.h"

namespace game {
namespace {

using testing::SkillScenarioTest;

// The ids are looked up in the tables the fixture loads, and they also appear literally in the
// saved strings below, such as "101," for this one. Changing an id here means changing those
// strings as well.
constexpr int kSmash = 101;     // 물리, needs a physical weapon
constexpr int kFireball = 102;  // 마법, needs a magic weapon
constexpr int kHeal = 103;
constexpr int kShield = 104;
constexpr int kPassive = 106;

using SkillBagTest = SkillScenarioTest;

// Learning the same id twice must leave one entry. The saved text puts a comma after the id, so a
// bag holding one skill is "101," and not "101".
TEST_F(SkillBagTest, BookAddsAnUnknownSkillOnceAndSavesTheBag) {
  ASSERT_FALSE(Sk().CheckSameSkill(kSmash));
  Sk().AddSkillToS_Inventory(kSmash);
  Sk().AddSkillToS_Inventory(kSmash);
  EXPECT_EQ(Sk().InventorySkills, (std::vector<int>{kSmash}));
  // One drawn icon and a dark second cell show that the refused duplicate did not reach the panel
  // either.
  EXPECT_TRUE(T().IsActive("InvenSkillImage0"));
  EXPECT_FALSE(T().IsActive("InvenSkillImage1"));
  EXPECT_EQ(Local("Skillinven"), "101,");

  // Owned in an equip cell beyond the cells in use counts as owned too.
  Sk().Equip_Skills[8] = kHeal;
  // Index 8 is the last of the nine cells that get saved. The id was written straight into the
  // array, so the ownership check has to scan the equip cells as well as the bag to refuse it
  // here.
  Sk().AddSkillToS_Inventory(kHeal);
  EXPECT_EQ(Sk().InventorySkills, (std::vector<int>{kSmash}));

  EXPECT_EQ(Sk().MaxSkillInvenNum, Skill::kBagCells);
  // The bag counts as full when the number passed reaches kBagCells, so one below that still
  // leaves room for a skill.
  EXPECT_FALSE(Sk().isInvenfull(Skill::kBagCells - 1));
  EXPECT_TRUE(Sk().isInvenfull(Skill::kBagCells));
}

TEST_F(SkillBagTest, EquippingMovesTheSkillIntoTheTappedCellAndRecomputes) {
  // LearnAndEquip works through the panel: it adds the id to the bag, finds its index, taps that
  // icon, taps equip and then taps the cell. The weapon must already suit the skill, because the
  // equip button is where the kind is checked.
  LearnAndEquip(kSmash, 0);
  EXPECT_EQ(Sk().Equip_Skills[0], kSmash);
  EXPECT_TRUE(Sk().InventorySkills.empty());
  EXPECT_FALSE(Sk().isChangingSkill);
  EXPECT_FALSE(T().IsActive("SkillPutBlackPanel"));
  // The saved equip text always has nine numbers with a comma after each, and 0 stands for an
  // empty cell. Here 101 sits in cell 0, followed by eight zeros.
  EXPECT_EQ(Local("SkillEquip"), "101,0,0,0,0,0,0,0,0,");
  EXPECT_EQ(Button(0).ID, kSmash);
  EXPECT_TRUE(Button(0).IsActive());
  EXPECT_FLOAT_EQ(Button(0).TotalDamage, P().Atk * 1.5F * (1 + P().dmgUp_Physic));
  EXPECT_TRUE(T().IsActive("EquipSkillPhysic0"));

  // Onto a filled cell: the cell's skill goes to the end of the bag.
  P().WeaponType = "복합";
  // The passive goes in first so that the bag's order can be checked. With the passive and the
  // fireball in the bag, equipping the fireball takes it out and appends the smash it displaced,
  // giving passive, smash. Inserting at the front would give smash, passive.
  Sk().AddSkillToS_Inventory(kPassive);
  LearnAndEquip(kFireball, 0);
  EXPECT_EQ(Sk().Equip_Skills[0], kFireball);
  EXPECT_EQ(Sk().InventorySkills, (std::vector<int>{kPassive, kSmash}));

  // A passive skill in use gives an empty button.
  LearnAndEquip(kPassive, 1);
  // The button still takes the passive's id, so a matching ID does not mean the button can be
  // cast. IsActive() is what tells the two apart.
  EXPECT_EQ(Button(1).ID, kPassive);
  EXPECT_FALSE(Button(1).IsActive());
  EXPECT_FALSE(Button(1).SkillButton->Interactable());
}

TEST_F(SkillBagTest, EquipRefusals) {
  // The weapon is left as the new character has it, and the magic skill is refused as soon as the
  // equip button is tapped. The panel never starts waiting for a cell, which is why
  // isChangingSkill stays false.
  Sk().AddSkillToS_Inventory(kFireball);
  ASSERT_TRUE(T().Click("InvenSkillButton0"));
  ASSERT_TRUE(T().Click("EquipButton"));
  EXPECT_EQ(Toast(), Player::Localization(Skill::kCannotEquip));
  EXPECT_FALSE(Sk().isChangingSkill);

  // A mixed weapon passes the kind check, so the second refusal can come only from the battle
  // state. The flag is set by hand and no monsters are needed.
  P().WeaponType = "복합";
  T().Game().Service<BattleStateHolder>().BattleState = true;
  ASSERT_TRUE(T().Click("EquipButton"));
  EXPECT_EQ(Toast(), Player::Localization(Skill::kFightLocked));
  EXPECT_FALSE(Sk().isChangingSkill);
  EXPECT_EQ(Sk().Equip_Skills[0], 0);
}

TEST_F(SkillBagTest, ExchangeSwapsCellsAndASwapWithItselfOnlyEndsTheMode) {
  P().WeaponType = "복합";
  LearnAndEquip(kSmash, 0);
  LearnAndEquip(kHeal, 2);
  // The first tap selects cell 0, the change button starts exchange mode, and the next cell tapped
  // is the partner. Cells 0 and 2 go from smash and heal to heal and smash without passing through
  // the bag.
  ASSERT_TRUE(T().Click("EquipSkillInfoButton0"));
  ASSERT_TRUE(T().Click("ChangeButton"));
  ASSERT_TRUE(T().Click("EquipSkillInfoButton2"));
  EXPECT_EQ(Sk().Equip_Skills[0], kHeal);
  EXPECT_EQ(Sk().Equip_Skills[2], kSmash);

  // Choosing the selected cell as its own partner must neither clear nor duplicate the skill. It
  // still has to end the mode and drop the selection, or the next tap would be taken as a partner.
  ASSERT_TRUE(T().Click("EquipSkillInfoButton2"));
  ASSERT_TRUE(T().Click("ChangeButton"));
  ASSERT_TRUE(T().Click("EquipSkillInfoButton2"));
  EXPECT_EQ(Sk().Equip_Skills[2], kSmash);
  EXPECT_FALSE(Sk().isExchangeEquipSkills);
  EXPECT_EQ(Sk().NowSkillID, 0);
}

TEST_F(SkillBagTest, UnequipReturnsTheSkillAndAFullBagRefusesWithoutAnyChange) {
  LearnAndEquip(kSmash, 0);
  ASSERT_TRUE(T().Click("EquipSkillInfoButton0"));
  ASSERT_TRUE(T().Click("UnEquipButton"));
  EXPECT_EQ(Sk().Equip_Skills[0], 0);
  EXPECT_EQ(Sk().InventorySkills, (std::vector<int>{kSmash}));
  EXPECT_EQ(Local("SkillEquip"), "0,0,0,0,0,0,0,0,0,");
  EXPECT_FALSE(Button(0).IsActive());

  // The smash is already in the bag, so the add inside the helper is refused and the existing
  // entry is equipped. The bag is empty again before the fill below.
  LearnAndEquip(kSmash, 0);
  // The filler ids are pushed straight into the list, which skips the duplicate check and the
  // saving. They start at 900001 so that they cannot collide with the ids used here.
  for (int id = 1; Sk().InventorySkills.size() < static_cast<std::size_t>(Skill::kBagCells); ++id) {
    Sk().InventorySkills.push_back(900000 + id);
  }
  P().CurHp = 1;  // a recomputation would refill it
  ASSERT_TRUE(T().Click("EquipSkillInfoButton0"));
  ASSERT_TRUE(T().Click("UnEquipButton"));
  EXPECT_EQ(Sk().Equip_Skills[0], kSmash);
  EXPECT_EQ(Sk().InventorySkills.size(), static_cast<std::size_t>(Skill::kBagCells));
  // HP still at 1 shows that the refusal comes before any stat recomputation, so a failed unequip
  // changes neither the cell, the bag nor the character.
  EXPECT_FLOAT_EQ(P().CurHp, 1);
}

TEST_F(SkillBagTest, UnequipDuringAFieldFightKeepsTheCurrentHpAndMp) {
  LearnAndEquip(kSmash, 0);
  StartFight(1);
  // Both values are set once the fight is running. Outside a fight the recomputation after an
  // unequip refills HP and MP; during one it must leave 7 and 3 alone, or unequipping would be a
  // free heal.
  P().CurHp = 7;
  P().CurMp = 3;
  ASSERT_TRUE(T().Click("EquipSkillInfoButton0"));
  ASSERT_TRUE(T().Click("UnEquipButton"));
  EXPECT_EQ(Sk().Equip_Skills[0], 0);
  EXPECT_FLOAT_EQ(P().CurHp, 7);
  EXPECT_FLOAT_EQ(P().CurMp, 3);
}

TEST_F(SkillBagTest, AWeaponOfAnotherKindSendsMismatchingSkillsBackWhileThereIsRoom) {
  P().WeaponType = "복합";
  LearnAndEquip(kSmash, 0);
  LearnAndEquip(kFireball, 1);
  // Writing WeaponType moves no skill by itself; the checks below do that, one skill id per call.
  // The magic weapon sends the smash back to the bag, while the fireball fits and stays.
  P().WeaponType = "마법";
  Sk().CheckWeaponTypeEquipSkill(kSmash);
  Sk().CheckWeaponTypeEquipSkill(kFireball);
  EXPECT_EQ(Sk().Equip_Skills[0], 0);
  EXPECT_EQ(Sk().Equip_Skills[1], kFireball);
  EXPECT_EQ(Sk().InventorySkills, (std::vector<int>{kSmash}));

  for (int id = 1; Sk().InventorySkills.size() < static_cast<std::size_t>(Skill::kBagCells); ++id) {
    Sk().InventorySkills.push_back(900000 + id);
  }
  // The fireball no longer fits a physical weapon, but the bag is full. It stays in its cell,
  // because taking it out with nowhere to put it would lose the skill.
  P().WeaponType = "물리";
  Sk().CheckWeaponTypeEquipSkill(kFireball);
  EXPECT_EQ(Sk().Equip_Skills[1], kFireball);
}

TEST_F(SkillBagTest, InfoWindowLines) {
  P().WeaponType = "복합";
  Sk().AddSkillToS_Inventory(kSmash);
  Sk().AddSkillToS_Inventory(kFireball);
  Sk().AddSkillToS_Inventory(kPassive);
  P().AttackSpeed = 100;  // 0.7 cut at most
  ASSERT_TRUE(T().Click("InvenSkillButton0"));
  EXPECT_EQ(T().TextOf("Info_SkillNameText"), "강타");
  // The physical skill shows its plain 5.0 seconds despite the attack speed of 100, since speed
  // shortens only the magic one here.
  EXPECT_EQ(T().TextOf("Info_CoolTime"), "쿨타임: 5.0s");
  EXPECT_EQ(T().TextOf("Info_Requires"), "정신력: 10");
  EXPECT_EQ(T().TextOf("Info_SkillDamageText"), "");
  ASSERT_TRUE(T().Click("InvenSkillButton1"));
  // Speed 100 gives a cut of 0.007 x 100 = 0.7, so 8.0 seconds become 8.0 x 0.3 = 2.40. The uncut
  // time follows in yellow, and appears only when there is a cut to show.
  EXPECT_EQ(T().TextOf("Info_CoolTime"), "쿨타임: 2.40s(<color=yellow>8.0s</color>)");
  EXPECT_EQ(T().TextOf("Info_Requires"), "정신력: 20");
  ASSERT_TRUE(T().Click("InvenSkillButton2"));
  EXPECT_EQ(T().TextOf("Info_CoolTime"), "쿨타임: 0s");
  EXPECT_EQ(T().TextOf("Info_Requires"), "소모없음");

  // The remove button deletes the shown skill for good.
  ASSERT_TRUE(T().Click("RemoveSkillButton"));
  EXPECT_EQ(Sk().InventorySkills, (std::vector<int>{kSmash, kFireball}));
  EXPECT_FALSE(T().IsActive("SkillInfoWindow"));
}

// ---- Skill shop ---------------------------------------------------------------------------

TEST_F(SkillBagTest, ShopSellsABookForEachPriceKind) {
  struct Case {
    int offer;
    int book;
    std::string what;
  };
  // The book ids do not follow the offer numbers: offer 3 hands out 40004.
  const Case cases[] = {{1, 40001, "gold"}, {2, 40002, "fire"}, {3, 40004, "items"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gold, fire and items are all restocked for every case, so the checks also prove that an
    // offer leaves the two other means of payment untouched.
    P().Money = 50000;
    P().Cash_fire2 = 300;
    Bag().ResetInventory();
    Bag().AddtoInventory_Lobby(1001, 15);
    ASSERT_TRUE(T().Click("Bt_SkillShopBuy" + std::to_string(c.offer)));
    EXPECT_TRUE(T().IsActive("SkillBuyPanel"));
    ASSERT_TRUE(T().Click("SkillBuyYesButton"));
    EXPECT_EQ(Toast(), "구매가 완료되었습니다");
    EXPECT_FALSE(T().IsActive("SkillBuyPanel"));
    EXPECT_EQ(Bag().isCheckHaveItem_find(c.book), 1);
    // The prices follow from the differences: offer 1 takes 10000 gold, offer 2 takes 100 fire,
    // and offer 3 takes 10 of item 1001, leaving 5 of 15.
    EXPECT_EQ(P().Money, core::Decimal(c.offer == 1 ? 40000 : 50000));
    EXPECT_EQ(P().Cash_fire2, core::Decimal(c.offer == 2 ? 200 : 300));
    EXPECT_EQ(Bag().isCheckHaveItem_find(1001), c.offer == 3 ? 5 : 15);
  }
}

TEST_F(SkillBagTest, ShopShortagesTakeNothingAndCloseTheConfirmation) {
  struct Case {
    int offer;
    std::string toast;
  };
  const Case cases[] = {{1, "골드가 부족합니다"}, {2, "불꽃이 부족합니다"}, {3, "아이템이 부족합니다"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    // Each amount is exactly one short of its price: 9999 of 10000 gold, 99 of 100 fire and 9 of
    // 10 items. A comparison that is off by one would let the purchase through.
    P().Money = 9999;
    P().Cash_fire2 = 99;
    Bag().ResetInventory();
    Bag().AddtoInventory_Lobby(1001, 9);
    ASSERT_TRUE(T().Click("Bt_SkillShopBuy" + std::to_string(c.offer)));
    ASSERT_TRUE(T().Click("SkillBuyYesButton"));
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_FALSE(T().IsActive("SkillBuyPanel"));
    EXPECT_EQ(P().Money, core::Decimal(9999));
    EXPECT_EQ(P().Cash_fire2, core::Decimal(99));
    EXPECT_EQ(Bag().isCheckHaveItem_find(1001), 9);
    // One occupied cell is the stack of item 1001, so no book was handed out before the refusal.
    EXPECT_EQ(Bag().GetInvenCount(), 1);
  }
}

TEST_F(SkillBagTest, ShopConfirmationStaysOnAFullBagAndClosesItselfAfterTwentySeconds) {
  P().Money = 50000;
  // Every pass adds a new item id so that it takes a new cell; repeating one id could stack and
  // never fill the bag.
  for (int id = 1; Bag().GetInvenCount() < Bag().MaxInventoryNum; ++id)
    Bag().AddtoInventory_Lobby(id + 20000, 1);
  ASSERT_TRUE(T().Click("Bt_SkillShopBuy1"));
  ASSERT_TRUE(T().Click("SkillBuyYesButton"));
  // Unlike a shortage, a full bag keeps the confirmation open and takes no gold, so the player can
  // still answer it.
  EXPECT_TRUE(T().IsActive("SkillBuyPanel"));
  EXPECT_EQ(P().Money, core::Decimal(50000));

  // The two steps bracket the limit, 19.9 and then 20.1 seconds after opening. The refused
  // purchase must not have stopped the timer.
  T().AdvanceGame(19.9);
  EXPECT_TRUE(T().IsActive("SkillBuyPanel"));
  T().AdvanceGame(0.2);
  EXPECT_FALSE(T().IsActive("SkillBuyPanel"));
}

TEST_F(SkillBagTest, AnEarlierOffersCloseTimerLeavesALaterConfirmationOpen) {
  ASSERT_TRUE(T().Click("Bt_SkillShopBuy1"));
  // Offer 1 opens at 0 s and would close at 20 s; offer 2 replaces it at 10 s and is due at 30 s.
  // The check at 21 s catches a leftover first timer, and the one at 30.1 s confirms that the
  // second still works.
  T().AdvanceGame(10);
  ASSERT_TRUE(T().Click("Bt_SkillShopBuy2"));
  T().AdvanceGame(11);
  EXPECT_TRUE(T().IsActive("SkillBuyPanel"));
  T().AdvanceGame(9.1);
  EXPECT_FALSE(T().IsActive("SkillBuyPanel"));
}

TEST_F(SkillBagTest, EquippedSkillsComeBackAfterARestart) {
  P().WeaponType = "복합";
  LearnAndEquip(kShield, 3);
  Sk().AddSkillToS_Inventory(kSmash);
  // Restart() flushes the preferences and builds a new game on the same stores. References
  // obtained earlier would dangle, so everything below goes through the accessors again.
  Restart();
  EXPECT_EQ(Sk().Equip_Skills[3], kShield);
  EXPECT_EQ(Sk().InventorySkills, (std::vector<int>{kSmash}));
  // The fixture advances 0.6 s after logging in, which is what lets the button be drawn from the
  // loaded cell before this check.
  EXPECT_EQ(Button(3).ID, kShield);
  EXPECT_TRUE(Button(3).IsActive());
}

}  // namespace
}  // namespace game
