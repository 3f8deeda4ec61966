/*
 * Drives the gear presets through their buttons. Saving writes the worn ids as comma-separated
 * text under the chosen toggle's key, and loading wears those ids again from the bag. Both need a
 * toggle chosen first, and the wearing itself goes through the same bag and slots as equipping by
 * hand.
 */
#include "player/quickslotmanager.h"

#include <gtest/gtest.h>

#include <string>

#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

constexpr int kSword = 30000;   // main weapon
constexpr int kHelmet = 30400;  // slot 3
constexpr int kArmour = 30500;  // slot 4

class GearPresetTest : public testing::BagSceneTest {
 protected:
  PlayerGears& Gears() { return PlayerGears::Instance(); }
  void Wear(int id) {
    // The piece has to be in the bag before it can be worn.
    Bag().AddtoInventory_Lobby(id, 1);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(PlayerVisualManager::Instance().EquipGears(id));
  }
  std::string StoredPreset(int n) { return EncryptedPlayerPrefs::GetString(Quickslotmanager::KeyOf(n)); }
};

TEST_F(GearPresetTest, APresetNeedsAChoiceAndAStoredSet) {
  T().Click("SaveQuickslot");
  EXPECT_EQ(Toast(), "장비 세트 슬릇을 선택해주세요");
  T().Click("LoadQuickSlot");
  EXPECT_EQ(Toast(), "장비 세트 슬릇을 선택해주세요");
  // A toggle is now chosen, but nothing was saved under it.
  T().Click("QuickEquipToggle1");
  T().Click("LoadQuickSlot");
  EXPECT_EQ(Toast(), "저장된 세트가 없습니다.");
}

TEST_F(GearPresetTest, ASavedPresetIsWornAgainFromTheBag) {
  Wear(kSword);
  Wear(kHelmet);
  ASSERT_TRUE(T().Click("QuickEquipToggle0"));
  ASSERT_TRUE(T().Click("SaveQuickslot"));
  // The position is the slot number: 30000 stands at 1, 30400 at 3, and 0 marks an empty slot.
  EXPECT_EQ(StoredPreset(0), "0,30000,0,30400,0,0,0,0,0,0,0,0,0");
  EXPECT_TRUE(T().IsActive("Quickequipslot0_1"));
  EXPECT_TRUE(T().IsActive("Quickequipslot0_3"));
  EXPECT_FALSE(T().IsActive("Quickequipslot0_2"));

  // Off with the sword, on with an armour the preset does not hold.
  PlayerVisualManager::Instance().GearSlots[1].RemoveItemSlot();
  Wear(kArmour);
  ASSERT_EQ(Gears().GetGearID(1), 0);
  ASSERT_EQ(Bag().isCheckHaveItem_find(kSword), 1);

  ASSERT_TRUE(T().Click("LoadQuickSlot"));
  EXPECT_EQ(Gears().GetGearID(1), kSword);
  EXPECT_EQ(Gears().GetGearID(3), kHelmet);
  // The preset holds 0 for slot 4, so loading takes the armour off and it returns to the bag.
  EXPECT_EQ(Gears().GetGearID(4), 0);
  EXPECT_EQ(Bag().GetInvenList(), (std::vector<int>{kArmour}));

  // The text comes back with a restart and draws its icons.
  SaveAndLoad::Instance().SaveAllLocal();
  Relaunch();
  EXPECT_EQ(Quickslotmanager::Instance().quickstring[0], "0,30000,0,30400,0,0,0,0,0,0,0,0,0");
  EXPECT_TRUE(T().IsActive("Quickequipslot0_1"));
  // The saved text survives the restart, the chosen toggle does not.
  EXPECT_EQ(Quickslotmanager::Instance().quickslotnum, -1);
}

TEST_F(GearPresetTest, PiecesNoLongerHeldAreSkipped) {
  Wear(kSword);
  T().Click("QuickEquipToggle0");
  T().Click("SaveQuickslot");
  PlayerVisualManager::Instance().GearSlots[1].RemoveItemSlot();
  Bag().removeSelectItem_Find(kSword, 1);  // sold since
  T().Click("LoadQuickSlot");
  // The id is still in the preset text, but loading neither wears nor creates a piece the bag
  // lacks.
  EXPECT_EQ(Gears().GetGearID(1), 0);
}

}  // namespace
}  // namespace game
