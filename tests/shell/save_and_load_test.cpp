/*
 * Saves the player record, bag and skills to the encrypted prefs, then either compares the stored
 * text or clears and damages state and loads it back. Keys start with PlayerName, so acctA and
 * acctB have separate saves. The bag is stored as two lists, ids under "Inven" and counts under
 * "InvenH", which belong together by position. The load returns whether the current account has a
 * save, and a part it cannot read does not make it fail.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/decimal.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/skill_holder.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/gear_seams.h"
#include "shell/save_and_load.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

using P = EncryptedPlayerPrefs;

// The local save with the record and a bag, outside any scene.
class SaveAndLoadTest : public testing::TestGameTest {
 protected:
  // The player needs a name before any save, because the name is the start of each key checked
  // below.
  void SetUp() override {
    Player& p = Player::Ensure(T().Game());
    p.PlayerName = "acctA";
    bag_ = &T().Game().Create<Inventory>("Inventory");
    save_ = &T().Game().Create<SaveAndLoad>("SaveAndLoad");
  }
  Inventory* bag_ = nullptr;
  SaveAndLoad* save_ = nullptr;
};

TEST_F(SaveAndLoadTest, ListsAreDecimalsEachFollowedByAComma) {
  save_->SaveInven();
  // The fallback "x" tells an empty list from a missing key: "" means the key was written for an
  // empty bag, while an unwritten key would give "x".
  EXPECT_EQ(P::GetString("acctAInven", "x"), "");
  EXPECT_EQ(P::GetString("acctAInvenH", "x"), "");
  bag_->SetInven({101, 205}, {5, 1});
  // The 0 in the middle is written out like any other entry, so 12 keeps its third position.
  engine::Game::Current().Service<SkillHolder>().Equip_Skills = {11, 0, 12};
  save_->SaveInven();
  save_->SaveSkill();
  EXPECT_EQ(P::GetString("acctAInven"), "101,205,");
  EXPECT_EQ(P::GetString("acctAInvenH"), "5,1,");
  EXPECT_EQ(P::GetString("acctASkillEquip"), "11,0,12,");
  EXPECT_EQ(P::GetInt("acctAHaveSave"), 1);
}

// A kill pays its drops and its event drops, each asking for a bag save:
// inside one scope they are one save, made when the outermost scope ends.
TEST_F(SaveAndLoadTest, BagSavesInsideOneScopeAreOneSaveAtItsEnd) {
  bag_->SetInven({101}, {1});
  {
    const SaveAndLoad::OneBagSave outer;
    // This request is made while the bag holds just 101. The text checked at the end has 205 as
    // well, so the save takes the bag as it stands when outer ends.
    SaveAndLoad::SaveBag();
    {
      const SaveAndLoad::OneBagSave inner;
      bag_->SetInven({101, 205}, {1, 2});
      SaveAndLoad::SaveBag();
    }
    EXPECT_FALSE(P::HasKey("acctAInven")) << "nothing is written while a scope is open";
  }
  EXPECT_EQ(P::GetString("acctAInven"), "101,205,");
  EXPECT_EQ(P::GetString("acctAInvenH"), "1,2,");
  // A scope in which nothing asked for a save writes nothing.
  const std::uint64_t before = T().Prefs().Revision();
  { const SaveAndLoad::OneBagSave idle; }
  // The revision would also show a write of equal values, which comparing the strings could not.
  EXPECT_EQ(T().Prefs().Revision(), before);
}

// Saves at every kill reuse the bag's text and the keys while nothing
// changed; each change here, made straight on the bag between two saves,
// must still reach the store.
TEST_F(SaveAndLoadTest, EveryBagChangeBetweenSavesReachesTheStore) {
  // Each step works on the bag left by the one before it; key is the account name its save must be
  // stored under.
  struct Step {
    const char* what;
    void (*change)(Inventory&, Player&);
    const char* key;
    const char* ids;
    const char* counts;
  };
  // Removing index 0 takes id 101 and its count 9 together, which leaves 300,400 with 1,1. The
  // account step changes the keys but not the bag, so the same text must be written again under
  // acctB.
  const Step steps[] = {
      {"filled", [](Inventory& b, Player&) { b.SetInven({101, 205}, {5, 1}); }, "acctA", "101,205,", "5,1,"},
      {"nothing changed", [](Inventory&, Player&) {}, "acctA", "101,205,", "5,1,"},
      {"count in place", [](Inventory& b, Player&) { b.InvenStack[0] = 9; }, "acctA", "101,205,", "9,1,"},
      {"id in place", [](Inventory& b, Player&) { b.Inven[1] = 300; }, "acctA", "101,300,", "9,1,"},
      {"added", [](Inventory& b, Player&) { b.AddtoInventory(400, 1); }, "acctA", "101,300,400,", "9,1,1,"},
      {"removed", [](Inventory& b, Player&) { b.removeSelectItem(0); }, "acctA", "300,400,", "1,1,"},
      {"other account", [](Inventory&, Player& p) { p.PlayerName = "acctB"; }, "acctB", "300,400,", "1,1,"},
      {"emptied", [](Inventory& b, Player&) { b.ResetInventory(); }, "acctB", "", ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*bag_, Player::Instance());
    save_->SaveInven();
    EXPECT_EQ(P::GetString(std::string(step.key) + "Inven", "x"), step.ids);
    EXPECT_EQ(P::GetString(std::string(step.key) + "InvenH", "x"), step.counts);
    EXPECT_EQ(P::GetInt(std::string(step.key) + "HaveSave"), 1);
    EXPECT_EQ(save_->Strinven, step.ids);
  }
}

TEST_F(SaveAndLoadTest, WholeStateComesBack) {
  Player& p = Player::Instance();
  p.Racenum = 2;
  p.SexNum = 1;
  p.JobID = 1004;
  p.hairNum = 3;
  p.CloudTime = 4;
  p.Money = core::Decimal(98765);
  p.Cash_fire2 = core::Decimal(12);
  p.EXP = *core::Decimal::Parse("123.5");
  p.PassiveID = 9;
  bag_->SetInven({1001, 30000}, {7, 1});
  bag_->AddAvarta(3);
  engine::Game::Current().Service<SkillHolder>().InventorySkills = {101, 102};
  save_->SaveAllLocal();

  // Nothing of the record is left but the store.
  p.Racenum = p.SexNum = p.JobID = p.hairNum = p.CloudTime = p.PassiveID = 0;
  p.Money = p.Cash_fire2 = p.EXP = core::Decimal();
  // Set after the save, to a place that must not survive: the load puts the player in the town
  // map.
  p.NowLocate = 5;
  bag_->ResetInventory();
  bag_->AvartaInven.clear();
  engine::Game::Current().Service<SkillHolder>().InventorySkills.clear();
  ASSERT_TRUE(save_->LoadAllLocal());
  EXPECT_EQ(p.Racenum, 2);
  EXPECT_EQ(p.SexNum, 1);
  EXPECT_EQ(p.JobID, 1004);
  EXPECT_EQ(p.hairNum, 3);
  EXPECT_EQ(p.CloudTime, 4);
  EXPECT_EQ(p.GetMoney(), core::Decimal(98765));
  EXPECT_EQ(p.GetFire(), core::Decimal(12));
  EXPECT_EQ(p.EXP, *core::Decimal::Parse("123.5"));
  EXPECT_EQ(p.PassiveID, 9);
  EXPECT_EQ(p.NowLocate, Player::kTownMap);
  EXPECT_EQ(bag_->GetInvenList(), (std::vector<int>{1001, 30000}));
  EXPECT_EQ(bag_->GetInvenStackList(), (std::vector<int>{7, 1}));
  EXPECT_EQ(bag_->GetAvartaList(), (std::vector<int>{3}));
  EXPECT_EQ(engine::Game::Current().Service<SkillHolder>().InventorySkills, (std::vector<int>{101, 102}));
}

TEST_F(SaveAndLoadTest, AnotherAccountOnTheDeviceHasNoSave) {
  save_->SaveAllLocal();
  // The save above lies under acctA's keys, so the load finds none for this name and returns
  // false.
  Player::Instance().PlayerName = "acctB";
  EXPECT_FALSE(save_->LoadAllLocal());
}

TEST_F(SaveAndLoadTest, PartsThatDoNotParseNeverStopTheLoad) {
  Player& p = Player::Instance();
  // Also the value in memory when the stored "lots" fails to parse, so the load leaves it at 50.
  p.Money = core::Decimal(50);
  save_->SaveAllLocal();
  // Ids and counts pair by position before bad entries are dropped: 1001 takes 5, abc takes 2, and
  // 1002 meets an empty count. If abc were skipped first, 1002 would wrongly take the 2.
  P::SetString("acctAInven", "1001,abc,1002,,");
  P::SetString("acctAInvenH", "5,2,");
  P::SetString("acctAMoney", "lots");
  P::SetString("acctASkillEquip", "104,x,106,");
  P::SetString("acctADungeonCorrectCount",
               "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,");
  P::SetString("acctAadsb", "maybe");
  // The middle slot's stored "x" does not parse, so 105 stays there while 104 and 106 replace the
  // zeros around it.
  engine::Game::Current().Service<SkillHolder>().Equip_Skills = {0, 105, 0};
  auto& collection = T().Game().Create<DungeonCorrectSystem>("DungeonCorrectSystem");
  // The list has 3 counters and the stored text 25. The load fills the three from the front and
  // does not grow the list.
  collection.DungeonCorrectCount.assign(3, 0);
  ASSERT_TRUE(save_->LoadAllLocal());
  // "abc" has no id and "1002" no count: both entries are dropped.
  EXPECT_EQ(bag_->GetInvenList(), (std::vector<int>{1001}));
  EXPECT_EQ(bag_->GetInvenStackList(), (std::vector<int>{5}));
  EXPECT_EQ(p.GetMoney(), core::Decimal(50));
  EXPECT_EQ(engine::Game::Current().Service<SkillHolder>().Equip_Skills, (std::vector<int>{104, 105, 106}));
  EXPECT_EQ(collection.DungeonCorrectCount,
            (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(p.isAdsSkip);
}

TEST_F(SaveAndLoadTest, OlderFloatExperienceAndGearWithEmptySlots) {
  std::vector<int> equipped;
  GearSeams& gear = engine::Game::Current().Service<GearSeams>();
  gear.EquipGears_Load = [&equipped](int id) { equipped.push_back(id); };
  save_->SaveAllLocal();
  // A float holds 250.5 exactly, so the loaded decimal can be compared for equality.
  P::SetFloat("acctACur_Exp", 250.5F);
  // A 0 marks an empty slot and causes no equip call; the two real ids arrive in their stored
  // order.
  P::SetString("acctAPlayerGear", "0,30000,0,30300,");
  ASSERT_TRUE(save_->LoadAllLocal());
  EXPECT_EQ(Player::Instance().EXP, *core::Decimal::Parse("250.5"));
  EXPECT_EQ(equipped, (std::vector<int>{30000, 30300}));
}

TEST_F(SaveAndLoadTest, PremiumTimesAreSavedOnlyWhilePremium) {
  Player& p = Player::Instance();
  p.isPremium = true;
  p.PremiumDeleteTime = *core::DateTime::FromParts(2024, 6, 1, 8, 0);
  save_->SavePremiumTime();
  p.isPremium = false;
  // The second save runs with premium off and an empty time, yet the time stored by the first must
  // remain. The ads flag, set just before that save, is written all the same, so it does not
  // depend on premium.
  p.PremiumDeleteTime = core::DateTime();
  p.isAdsSkip = true;
  save_->SavePremiumTime();
  EXPECT_EQ(P::GetString("acctAPremiumDTime"), "06/01/2024 08:00:00");
  EXPECT_EQ(P::GetString("acctAadsb"), "True");
}

}  // namespace
}  // namespace game
