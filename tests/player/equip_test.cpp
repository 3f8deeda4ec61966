// Equipping as the player does it: from the bag, with the two-handed rule,
// full bags, fights, the sounds, the effect panel, and the worn gear kept
// across a quit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "combat/battle_state_holder.h"
#include "platform/engine/prefs_storage.h"
#include "player/equip_seams.h"
#include "shell/backend_in_game.h"
#include "shell/sound_manager.h"
#include "tests/player/gear_fixture.h"

namespace game {
namespace {

using namespace testing;  // NOLINT: the fixture item names

// Swaps the four gear sounds for recorders on top of the built scene, so a test can check which
// sound played and that a refused action stayed silent.
class EquipTest : public GearTest {
 protected:
  void SetUp() override {
    // The base goes first because it builds the game objects; the assignments below then replace
    // whatever callbacks that build put into the seams.
    GearTest::SetUp();
    EquipSeams& seams = T().Game().Service<EquipSeams>();
    seams.EquipIronWeaponSound = [this] { sounds_.push_back("weapon"); };
    seams.EquipIronArmorSound = [this] { sounds_.push_back("armour"); };
    seams.EquipIronRuneSound = [this] { sounds_.push_back("rune"); };
    seams.UnEquipIronArmorSound = [this] { sounds_.push_back("off"); };
  }

  // Grants one piece of each id through the call that honours the capacity, so in a full bag a new
  // id would not arrive.
  void Give(std::initializer_list<int> ids) {
    for (int id : ids) Bag().AddtoInventory_Lobby(id, 1);
  }
  // Fills the bag up to its capacity with potions' neighbours: distinct stacks.
  void FillBag() {
    // AddtoInven appends the id and AddtoInvenStack its count, so the two calls belong together to
    // keep the lists side by side. With ten places and one piece already held, the loop adds ids
    // 9000 to 9008.
    for (int id = 9000; Bag().GetInvenCount() < Bag().MaxInventoryNum; ++id) {
      Bag().AddtoInven(id);
      Bag().AddtoInvenStack(1);
    }
  }
  // Copies the slots out, so the worn gear of two moments can be compared in one check.
  std::vector<int> Worn() const { return {gears_->Gears.begin(), gears_->Gears.end()}; }
  // Returns a reference, so a flag set through it changes the state that the equip and take-off
  // code reads.
  BattleStateHolder& Fight() { return T().Game().Service<BattleStateHolder>(); }
  std::string FullBagText() { return Player::Localization("SystemMassage/가방칸포화"); }

  // Sounds in the order they were played since the last clear.
  std::vector<std::string> sounds_;
};

TEST_F(EquipTest, TwoHandedMainWeaponTakesOffTheSubWeaponAndBack) {
  Give({kShield, kGreatSword});
  ASSERT_TRUE(Visual().EquipGears(kShield));
  EXPECT_EQ(Gears().GetGearID(2), kShield);

  // The great sword belongs to slot 1 but needs both hands, so slot 2 is emptied as well. Its own
  // entry leaves the bag and the shield comes back, which leaves exactly one entry.
  ASSERT_TRUE(Visual().EquipGears(kGreatSword));
  EXPECT_EQ(Gears().GetGearID(1), kGreatSword);
  EXPECT_EQ(Gears().GetGearID(2), 0);
  EXPECT_EQ(Bag().Inven, (std::vector<int>{kShield}));
  EXPECT_EQ(P().WeaponType, "복합");

  // The rule works the other way too: a sub weapon pushes out a two-handed main weapon and leaves
  // slot 1 empty.
  ASSERT_TRUE(Visual().EquipGears(kShield));
  EXPECT_EQ(Gears().GetGearID(1), 0);
  EXPECT_EQ(Gears().GetGearID(2), kShield);
  EXPECT_EQ(Bag().Inven, (std::vector<int>{kGreatSword}));
  // With no main weapon the type reads 물리, although the shield's own row says 없음.
  EXPECT_EQ(P().WeaponType, "물리");
}

TEST_F(EquipTest, OccupiedSlotSwapsThroughTheBagEvenWhenItIsFull) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full bag" : "room left");
    // The second pass needs a new character. SetUp has to follow Restart, since it creates the
    // scene objects again and points the fixture's members at them.
    Restart();
    SetUp();
    Give({kSword});
    ASSERT_TRUE(Visual().EquipGears(kSword));
    Give({kStaff});
    if (full) FillBag();
    // Counted with the staff already in the bag. Wearing it frees one entry and the sword takes
    // that one, so a full bag goes from 10 to 9 and back to 10.
    const int entries = Bag().GetInvenCount();

    ASSERT_TRUE(Visual().EquipGears(kStaff));
    EXPECT_EQ(Gears().GetGearID(1), kStaff);
    EXPECT_EQ(Bag().isCheckHaveItem_find(kSword), 1);
    EXPECT_EQ(Bag().isCheckHaveItem_find(kStaff), 0);
    EXPECT_EQ(Bag().GetInvenCount(), entries);
    EXPECT_EQ(P().WeaponType, "마법");
  }
}

TEST_F(EquipTest, SwapWhoseReturningPiecesCannotFitIsRefusedWithNothingLost) {
  Give({kSword, kShield});
  ASSERT_TRUE(Visual().EquipGears(kSword));
  ASSERT_TRUE(Visual().EquipGears(kShield));
  Give({kGreatSword});
  FillBag();
  // These are copies, not references, so they still hold the state before the attempt when it is
  // compared below.
  const std::vector<int> bag = Bag().Inven;
  const std::vector<int> worn = Worn();
  // Attack is compared as well, because a swap undone halfway could restore the lists and still
  // leave changed stats.
  const float atk = P().Atk;

  // The great sword frees one entry, but the sword and the shield need two.
  EXPECT_FALSE(Visual().EquipGears(kGreatSword));
  EXPECT_EQ(Toast(), FullBagText());
  EXPECT_EQ(Bag().Inven, bag);
  EXPECT_EQ(Worn(), worn);
  EXPECT_FLOAT_EQ(P().Atk, atk);
}

TEST_F(EquipTest, WhatIsNotGearIsNeverWorn) {
  Give({kPotion});
  // The cast gives both list elements the type int; an enum value next to an int would leave the
  // list without a single element type.
  for (const int id : {static_cast<int>(kPotion), 999}) {  // a potion whose second type is a slot; no item
    EXPECT_FALSE(Visual().EquipGears(id)) << id;
  }
  // As many zeros as there are slots, which means nothing is worn anywhere.
  EXPECT_EQ(Worn(), std::vector<int>(Worn().size(), 0));
  EXPECT_EQ(Bag().isCheckHaveItem_find(kPotion), 1);
  EXPECT_TRUE(sounds_.empty());
}

TEST_F(EquipTest, EquippingIsRefusedDuringAFight) {
  // Pointers to members let one body try each flag alone on a new game, which shows that either
  // flag is enough to refuse.
  for (bool BattleStateHolder::*flag : {&BattleStateHolder::isFight, &BattleStateHolder::CantBattle}) {
    Restart();
    SetUp();
    Give({kSword});
    Fight().*flag = true;
    EXPECT_FALSE(Visual().EquipGears(kSword));
    EXPECT_EQ(Toast(), std::string(PlayerVisualManager::kCantChange));
    EXPECT_EQ(Gears().GetGearID(1), 0);
    EXPECT_EQ(Bag().Inven, (std::vector<int>{kSword}));
    EXPECT_TRUE(sounds_.empty());
  }
}

TEST_F(EquipTest, TakingOffFromTheCell) {
  Give({kSword});
  ASSERT_TRUE(Visual().EquipGears(kSword));
  // Slot 1 is the main weapon, and the same cell object is used for the refused attempts and the
  // one that works.
  EquipSlot& cell = Visual().GearSlots[1];
  EXPECT_EQ(cell.ItemID, kSword);
  EXPECT_TRUE(cell.EquipButton->ActiveSelf());

  Fight().isFight = true;
  cell.RemoveItemSlot();
  EXPECT_EQ(Toast(), std::string(EquipSlot::kCantTakeOff));
  EXPECT_EQ(Gears().GetGearID(1), kSword);

  // The first flag is cleared before the second is set, so this refusal comes from BattleState
  // alone.
  Fight().isFight = false;
  Fight().BattleState = true;
  cell.RemoveItemSlot();
  EXPECT_EQ(Gears().GetGearID(1), kSword);

  Fight().BattleState = false;
  // The sword is worn and not in the bag, so the filler takes all ten entries and the returning
  // piece has no place.
  FillBag();
  cell.RemoveItemSlot();  // a full bag keeps the piece worn
  EXPECT_EQ(Gears().GetGearID(1), kSword);
  EXPECT_EQ(Toast(), FullBagText());

  // Dropping one entry makes exactly the room the sword needs.
  Bag().removeSelectItem(0);
  cell.RemoveItemSlot();
  EXPECT_EQ(Gears().GetGearID(1), 0);
  // An emptied cell goes back to id 0, hides its picture and shows its label text again.
  EXPECT_EQ(cell.ItemID, 0);
  EXPECT_FALSE(cell.ItemImage->ActiveSelf());
  EXPECT_TRUE(cell.ItemEquipText->ActiveSelf());
  EXPECT_EQ(Bag().isCheckHaveItem_find(kSword), 1);
}

TEST_F(EquipTest, EachSlotPlaysItsSound) {
  // Both hand slots share the weapon sound, while the helmet and the shoes share the armour sound.
  const std::map<int, std::string> cases = {
      {kSword, "weapon"}, {kShield, "weapon"}, {kSetHelmet, "armour"}, {kSetShoes, "armour"}};
  for (const auto& [item, sound] : cases) {
    Give({item});
    // Cleared for each item so the check demands exactly one sound. The four pieces go to slots 1,
    // 2, 3 and 7, so none pushes out another.
    sounds_.clear();
    ASSERT_TRUE(Visual().EquipGears(item));
    EXPECT_EQ(sounds_, (std::vector<std::string>{sound})) << item;
  }
}

TEST_F(EquipTest, WornPicturesAndNameLinesFollowTheGear) {
  Give({kSword, kGreatSword});
  ASSERT_TRUE(Visual().EquipGears(kSword));
  engine::Image* picture = Visual().PlayerGearImage[1];
  EXPECT_TRUE(picture->ActiveSelf());
  EXPECT_EQ(picture->Sprite(), std::optional<std::string>("Equip/100"));
  EXPECT_EQ(Visual().GearSlots[1].ItemImage->Sprite(), std::optional<std::string>("Item/100"));
  // Rarity 1 gives the green prefix, and the name comes from the item's row.
  EXPECT_EQ(Visual().PlayerEquippedGearText[1]->GetText(), "<color=#00ff00ff>검</color>");
  // State carries the enchant level: the sword's row names no Enhancement, so it holds 0, and the
  // great sword's row holds 7.
  EXPECT_EQ(Visual().EnchantItemColorAni[1]->GetInteger("State"), 0);

  ASSERT_TRUE(Visual().EquipGears(kGreatSword));  // enchanted +7: the glow shows
  EXPECT_EQ(Visual().EnchantItemColorAni[1]->GetInteger("State"), 7);
  Visual().GearSlots[1].RemoveItemSlot();
  EXPECT_FALSE(picture->ActiveSelf());
  EXPECT_FALSE(Visual().PlayerEquippedGearText[1]->ActiveSelf());
}

TEST_F(EquipTest, SetPanelListsTheActiveEffects) {
  // With nothing worn there is no effect to list, so a toast appears and the panel stays closed.
  Visual().OpenSetShowPanel();
  EXPECT_EQ(Toast(), std::string(PlayerVisualManager::kNoSetEffect));
  EXPECT_FALSE(Visual().SetShowpanel->ActiveSelf());

  // Two pieces reach the first tier of set 900, effect 801. The second tier needs four, so the
  // text holds one title line and one description line.
  Give({kSetHelmet, kSetArmour});
  ASSERT_TRUE(Visual().EquipGears(kSetHelmet));
  ASSERT_TRUE(Visual().EquipGears(kSetArmour));
  Visual().OpenSetShowPanel();
  EXPECT_TRUE(Visual().SetShowpanel->ActiveSelf());
  EXPECT_EQ(Visual().SetShowText->GetText(), "<color=#ff9900>세트 2</color>\n<color=#48FF00FF>힘 +5</color>\n");
}

TEST_F(EquipTest, LoadingWearsWithoutTheBagAndNotDuringAFight) {
  // The sword was never in the bag. The load path wears it directly, takes no entry and plays
  // nothing.
  Visual().EquipGears_Load(kSword);
  EXPECT_EQ(Gears().GetGearID(1), kSword);
  EXPECT_EQ(Bag().GetInvenCount(), 0);
  EXPECT_TRUE(sounds_.empty());

  Fight().BattleState = true;
  Visual().EquipGears_Load(kShield);
  EXPECT_EQ(Gears().GetGearID(2), 0);
}

// Built on GearTest rather than EquipTest, whose SetUp would put recorders where the real sound
// callbacks are needed.
TEST_F(GearTest, GearSoundsPlayThroughTheSoundManager) {
  SoundManager& sound = T().Game().Create<SoundManager>("SoundManager");
  Bag().AddtoInventory_Lobby(kSetHelmet, 1);
  ASSERT_TRUE(Visual().EquipGears(kSetHelmet));
  EXPECT_EQ(sound.audios_inven->Clip(), "Sound/EquipArmor");
  Visual().GearSlots[3].RemoveItemSlot();
  EXPECT_EQ(sound.audios_inven->Clip(), "Sound/UnEquipArmor");
}

// The cloud load empties the worn gear first and equipping refuses in a
// fight, so no part of a field fight may let it start.
TEST_F(EquipTest, CloudLoadIsRefusedThroughoutAFieldFight) {
  BackendInGame& backend = T().Game().Create<BackendInGame>("BackendInGame");
  Give({kSword});
  ASSERT_TRUE(Visual().EquipGears(kSword));
  for (bool BattleStateHolder::*flag :
       {&BattleStateHolder::isFight, &BattleStateHolder::BattleState, &BattleStateHolder::CantBattle}) {
    // Resets the whole state so that just one flag is set in each pass.
    Fight() = BattleStateHolder{};
    Fight().*flag = true;
    // The toast of the previous pass has the same text, so it is removed first; otherwise it could
    // satisfy the check by itself.
    ui_->RemoveAlert();
    backend.LoadCloud();
    EXPECT_EQ(Toast(), std::string("전투 중 사용이 불가능합니다."));
    // The sword is still worn, so the refusal came before the step that empties the gear.
    EXPECT_EQ(Gears().GetGearID(1), kSword);
  }
}

// A restart on the same device store finds the gear worn and counted.
class EquipRestartTest : public EquipTest {
 protected:
  TestGameOptions Options() override {
    TestGameOptions options;
    options.prefs_storage = storage_;
    return options;
  }
  // Held by the fixture and shared with the game through Options, so the stored data outlives the
  // game that Restart ends.
  std::shared_ptr<engine::PrefsStorage> storage_ = std::make_shared<engine::MemoryPrefsStorage>();
};

TEST_F(EquipRestartTest, WornGearSurvivesSaveQuitAndLoad) {
  Give({kSword, kSetHelmet, kSetArmour, kPotion});
  ASSERT_TRUE(Visual().EquipGears(kSword));
  ASSERT_TRUE(Visual().EquipGears(kSetHelmet));
  ASSERT_TRUE(Visual().EquipGears(kSetArmour));
  const std::vector<int> worn = Worn();
  const float atk = P().Atk;
  const float str = P().Str;

  // The test calls no save itself; it relies on the steps above or the quit having stored the
  // state.
  Restart();
  // Calls the base SetUp directly, since no sounds are checked after the restart.
  GearTest::SetUp();
  ASSERT_TRUE(save_->LoadAllLocal());
  // Computes the stats from the loaded gear before they are compared with the earlier ones.
  P().GetTotalStats();
  EXPECT_EQ(Worn(), worn);
  // Only the potion is in the bag, so the worn pieces were not handed back as bag entries too.
  EXPECT_EQ(Bag().Inven, (std::vector<int>{kPotion}));
  // Helmet and armour make two set pieces, so effect 801 appears once. A bonus lost or applied
  // twice would also show in Str below.
  EXPECT_EQ(Visual().StatsSkillID, (std::vector<int>{801}));
  EXPECT_FLOAT_EQ(P().Atk, atk);
  EXPECT_FLOAT_EQ(P().Str, str);
  EXPECT_EQ(Visual().GearSlots[1].ItemID, kSword);
}

}  // namespace
}  // namespace game
