/*
 * Checks the quick slots from placing an item to using it by tap or automatically. SetItemtoSlot
 * chooses the item and the next tap on a slot places it; a tap without a chosen item uses what the
 * slot holds. Potions depend on three things the tests set up first: a running fight, HP at or
 * below the option line, and a finished cooldown. The bag holds the real counts, while the slot
 * shows them and its id is stored under the player's name. Time is stepped by hand, so cooldowns
 * are checked just before and just after they end.
 */
#include "player/quick_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_manager.h"
#include "combat/battle_state_holder.h"
#include "combat/new_battle_manager.h"
#include "data/tables/item_db.h"
#include "platform/engine/button.h"
#include "platform/engine/slider.h"
#include "player/potion_system.h"
#include "player/quick_slot_placing.h"
#include "shell/ui_manager.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

constexpr int kRedPotion = 13101;   // HP 200, cooldown 5
constexpr int kBluePotion = 13102;  // MP 100, same family as the red one
constexpr int kGrowthScroll = 40501;  // one level per use
constexpr int kIronOre = 1002;

class QuickSlotTest : public testing::BagSceneTest {
 protected:
  // The blue potion joins the red one's quick-slot family.
  std::string EditTable(std::string_view path, std::string text) override {
    if (path != ITEMDB::kResourcePath) return text;
    // The description is part of the match so that the family number of this one row is changed.
    // The row goes from family 2 to 1.
    const std::string from = ",2,정신력을 100 회복한다.";
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), ",1,정신력을 100 회복한다.");
    return text;
  }

  void SetUp() override {
    BagSceneTest::SetUp();
    T().AdvanceGame(2.1);  // the options settle after the start
  }

  // at() throws on a bad index, so a wrong slot number fails loudly.
  QuickSlot& Slot(int n) { return *quick_slots::All().at(static_cast<std::size_t>(n)); }
  // The item panel's placing: choose the item, then tap the slot.
  void Place(int id, int slot) {
    quick_slots::SetItemtoSlot(id);
    ASSERT_TRUE(T().Click("QuickSlotButton" + std::to_string(slot)));
  }
  void Tap(int slot) { ASSERT_TRUE(T().Click("QuickSlotButton" + std::to_string(slot))); }
  void FightRunning(bool on) { T().Game().Service<BattleStateHolder>().BattleState = on; }
  // The HP option slider, in percent of the maximum.
  void HpThreshold(float percent) {
    auto* slider = T().Game().FindWidget<engine::Slider>("PotionPercentSlider_PPHP1");
    ASSERT_NE(slider, nullptr);
    // The first drag goes to a different value, so the second is a real change even if the slider
    // already stands at the wanted percentage.
    slider->Drag(percent == 0 ? 1 : 0);
    slider->Drag(percent);
  }
  int Held(int id) { return Bag().isCheckHaveItem_find(id); }
  // The player's name is part of the key, so each character has its own stored slots.
  int StoredSlot(int n) { return EncryptedPlayerPrefs::GetInt(P().PlayerName + "QuickSlot" + std::to_string(n)); }
};

TEST_F(QuickSlotTest, PlacingAFamilyMemberReplacesTheOtherAndIsStored) {
  Bag().AddtoInventory_Lobby(kRedPotion, 3);
  Bag().AddtoInventory_Lobby(kBluePotion, 2);
  Place(kRedPotion, 0);
  EXPECT_EQ(Slot(0).ID, kRedPotion);
  EXPECT_EQ(T().TextOf("QuickSlotCount0"), "3");
  EXPECT_FALSE(Slot(0).isMoving);
  Place(kBluePotion, 1);
  // Two items of one family cannot both sit in slots, so placing the blue potion empties slot 0
  // and also clears its stored id.
  EXPECT_EQ(Slot(0).ID, 0);
  EXPECT_EQ(Slot(1).ID, kBluePotion);
  EXPECT_EQ(T().TextOf("QuickSlotCount0"), "");
  EXPECT_EQ(StoredSlot(0), 0);
  EXPECT_EQ(StoredSlot(1), kBluePotion);
  // The same item placed again moves rather than doubles.
  Place(kBluePotion, 2);
  EXPECT_EQ(Slot(1).ID, 0);
  EXPECT_EQ(Slot(2).ID, kBluePotion);

  // A restart draws the stored slot a second after the start.
  SaveAndLoad::Instance().SaveAllLocal();
  Relaunch();
  // The id is back right after the start, while the count text is checked only after the delay.
  EXPECT_EQ(Slot(2).ID, kBluePotion);
  T().AdvanceGame(1.1);
  EXPECT_EQ(T().TextOf("QuickSlotCount2"), "2");
}

TEST_F(QuickSlotTest, PlacingIsRefusedDuringAFightAndDuringACooldown) {
  Bag().AddtoInventory_Lobby(kRedPotion, 3);
  Bag().AddtoInventory_Lobby(kIronOre, 3);
  BattleManager::Instance().isSkillon = true;
  Place(kRedPotion, 0);
  EXPECT_EQ(Toast(), "전투중에는 변경이 불가능 합니다.");
  EXPECT_EQ(Slot(0).ID, 0);
  // A refused placing also ends the choosing state; otherwise the next tap would try to place
  // again.
  EXPECT_FALSE(Slot(0).isMoving);
  BattleManager::Instance().isSkillon = false;

  Place(kRedPotion, 0);
  FightRunning(true);
  HpThreshold(50);
  // 10 percent of the maximum lies below the 50 percent line. With the fight on, the tap really
  // drinks and starts the cooldown that the next placing runs into.
  P().CurHp = P().MaxHealth * 0.1F;
  Tap(0);
  ASSERT_GT(Slot(0).Curtime, 0);
  Place(kIronOre, 0);
  EXPECT_EQ(Toast(), "대기 시간 중에는 변경이 불가능 합니다.");
  EXPECT_EQ(Slot(0).ID, kRedPotion);
}

TEST_F(QuickSlotTest, PotionDrinksOnlyAtOrBelowTheThreshold) {
  Bag().AddtoInventory_Lobby(kRedPotion, 5);
  Place(kRedPotion, 0);
  HpThreshold(50);
  const float max = P().MaxHealth;
  // Above 400, half the maximum is more than 200, so a plain heal of 200 from the line stays below
  // the cap: with 500 it goes from 250 to 450.
  ASSERT_GT(max, 400);
  struct Case {
    const char* name;
    bool fight;
    float hp;
    bool drinks;
  };
  const std::vector<Case> cases = {
      {"above the line", true, max * 0.6F, false},
      {"full", true, max, false},
      {"no fight", false, max * 0.5F, false},
      {"on the line", true, UIManager::Instance().PotionPercent_HP1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FightRunning(c.fight);
    P().CurHp = c.hp;
    const int before = Held(kRedPotion);
    Tap(0);
    // The count is compared as well as HP, so a potion spent without healing would show, for
    // example at full HP.
    EXPECT_EQ(Held(kRedPotion), before - (c.drinks ? 1 : 0));
    EXPECT_FLOAT_EQ(P().CurHp, c.drinks ? std::min(c.hp + 200 * (1 + P().PotionPercent), max) : c.hp);
    // Without this wait a case could be refused by the cooldown of the one before and pass for the
    // wrong reason.
    T().AdvanceGame(5.1);  // past any cooldown
  }
}

TEST_F(QuickSlotTest, AutomaticPotionWaitsItsCooldownHalvedWithPremium) {
  for (const bool premium : {false, true}) {
    SCOPED_TRACE(premium ? "premium" : "plain");
    if (premium) {
      // Starts the second pass from a fresh launch. The potions left from the first are not
      // carried over, so the counts run from 5 again.
      Relaunch();
      T().AdvanceGame(2.1);
    }
    P().isPremium = premium;
    const double cooldown = premium ? 2.5 : 5.0;
    Bag().AddtoInventory_Lobby(kRedPotion, 5);
    Place(kRedPotion, 0);
    HpThreshold(50);
    FightRunning(true);
    P().CurHp = 1;

    // Held for a second, the slot turns automatic and drinks at once.
    auto* button = T().Game().FindWidget<engine::Button>("QuickSlotButton0");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Press());
    // Just short of the one-second hold; the next 0.2 brings it to 1.1 and turns automatic use on.
    T().AdvanceGame(0.9);
    EXPECT_FALSE(Slot(0).isAuto);
    T().AdvanceGame(0.2);
    ASSERT_TRUE(Slot(0).isAuto);
    EXPECT_TRUE(T().IsActive("QuickSlotAuto0"));
    EXPECT_EQ(Held(kRedPotion), 4);

    // Drinking raised HP, so it is lowered again to leave the cooldown as the one thing holding
    // the next potion back.
    P().CurHp = 1;
    // Checks both sides of the cooldown. Plain, 4.7 seconds is too early and 5.2 is enough; with
    // premium these are 2.2 and 2.7.
    T().AdvanceGame(cooldown - 0.3);
    EXPECT_EQ(Held(kRedPotion), 4);
    T().AdvanceGame(0.5);
    EXPECT_EQ(Held(kRedPotion), 3);

    // At full HP nothing is drunk, and the slot still waits its delay.
    P().CurHp = P().MaxHealth;
    T().AdvanceGame(cooldown + 0.3);
    EXPECT_EQ(Held(kRedPotion), 3);
    P().CurHp = 1;
    T().AdvanceGame(cooldown + 0.3);
    EXPECT_EQ(Held(kRedPotion), 2);

    // Let go, then held again: it stops.
    button->Release();
    ASSERT_TRUE(button->Press());
    T().AdvanceGame(1.1);
    button->Release();
    EXPECT_FALSE(Slot(0).isAuto);
    EXPECT_FALSE(T().IsActive("QuickSlotAuto0"));
  }
}

TEST_F(QuickSlotTest, AutomaticPotionInAFieldFight) {
  Bag().AddtoInventory_Lobby(kRedPotion, 5);
  Place(kRedPotion, 0);
  HpThreshold(50);
  // Turned on without the hold, so the first half second shows that automatic use drinks nothing
  // outside a fight, even at 1 HP.
  Slot(0).StartAuto();
  P().CurHp = 1;
  T().AdvanceGame(0.5);
  EXPECT_EQ(Held(kRedPotion), 5);  // no fight is running

  P().NowLocate = 1001;
  NewBattleManager& battle = NewBattleManager::Instance();
  battle.GetMonster();
  battle.SpawnMonster_Field();
  // The fight starts only after its delay, so the clock is moved just past it before the state is
  // read.
  T().AdvanceGame(NewBattleManager::kStartDelay + 0.05);
  ASSERT_TRUE(battle.BattleState);
  // One point under the line is enough, and the running automatic use must notice it within 0.3
  // seconds.
  P().CurHp = UIManager::Instance().PotionPercent_HP1 - 1;
  T().AdvanceGame(0.3);
  EXPECT_EQ(Held(kRedPotion), 4);
  EXPECT_GT(P().CurHp, UIManager::Instance().PotionPercent_HP1);
}

TEST_F(QuickSlotTest, RunningOutEmptiesTheSlot) {
  Bag().AddtoInventory_Lobby(kRedPotion, 1);
  Place(kRedPotion, 0);
  HpThreshold(50);
  FightRunning(true);
  P().CurHp = 1;
  Tap(0);
  EXPECT_EQ(Held(kRedPotion), 0);
  // The last potion leaves the item in the slot with a count of 0. The next tap finds the bag
  // empty, shows the toast and clears the slot.
  EXPECT_EQ(T().TextOf("QuickSlotCount0"), "0");
  // Lets the cooldown end, so that the tap reaches the stock check.
  T().AdvanceGame(5.1);
  Tap(0);
  EXPECT_EQ(Toast(), "아이템이 부족합니다.");
  EXPECT_EQ(Slot(0).ID, 0);
}

TEST_F(QuickSlotTest, GrowthScrollSpendsOneItemPerUseAndStopsAtTheLastLevel) {
  Bag().AddtoInventory_Lobby(kGrowthScroll, 3);
  Place(kGrowthScroll, 0);
  const int level = P().Lv;
  Tap(0);
  EXPECT_EQ(P().Lv, level + 1);
  EXPECT_EQ(Held(kGrowthScroll), 2);
  WaitForFlush();
  // The use is saved without a call from the test: the stored bag text already has the count of 2.
  EXPECT_TRUE(Flushed("InvenH", "2,"));

  // Level 1399: one more, then no further.
  P().JobID = Player::kFirstJobRow + 1398;
  P().GetTotalStats();
  ASSERT_EQ(P().Lv, 1399);
  T().AdvanceGame(0.1);
  Tap(0);
  EXPECT_EQ(P().Lv, Player::kMaxLevel);
  EXPECT_EQ(Held(kGrowthScroll), 1);
  T().AdvanceGame(0.1);
  Tap(0);
  EXPECT_EQ(P().Lv, Player::kMaxLevel);
  // At the last level the scroll is refused before it is spent, so the one left stays in the bag.
  EXPECT_EQ(Held(kGrowthScroll), 1);
  EXPECT_EQ(Toast(), "레벨을 초과 합니다.");
}

}  // namespace
}  // namespace game
