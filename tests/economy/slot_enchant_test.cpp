// Slot engraving in the main scene: redraws paid in gold or fire, written to
// the cloud row with the balance they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/decimal.h"
#include "economy/crafting/slot_enchant.h"
#include "platform/backend/faulty_client.h"
#include "player/player_visual_manager.h"
#include "tests/economy/village_scene.h"

namespace game {
namespace {

// Opens the engraving panel on slot 2 with enough gold and fire for several redraws, so a test
// that wants a shortage has to take the money away itself.
class SlotEnchantTest : public testing::VillageSceneTest {
 protected:
  void SetUp() override {
    VillageSceneTest::SetUp();
    P().SetMoney(core::Decimal(S().GoldCost) * core::Decimal(4));
    GiveFire(S().FireCost * 4);
    T().Open("SlotEnchantPanel");
    // Selects the slot the panel acts on. The tests read index 2 of E1 and E2 because of this
    // click.
    ASSERT_TRUE(T().Click("Bt_SlotEnchantSlot2"));
  }
  SlotEnchant& S() { return SlotEnchant::Instance(); }
  std::vector<int> Active() { return PlayerVisualManager::Instance().SetitemSkillid; }
  // Active() returns a fresh vector at each call, so begin and end must come from the one local
  // copy.
  bool Has(int skill) {
    const auto a = Active();
    return std::find(a.begin(), a.end(), skill) != a.end();
  }
};

TEST_F(SlotEnchantTest, ARedrawIsPaidWrittenWithItsBalanceAndKeptAfterARestart) {
  EXPECT_EQ(T().TextOf("SlotEnchantEffectName0"), "효과 없음");
  const core::Decimal gold = P().GetMoney();
  const core::Decimal fire = P().GetFire();
  ASSERT_TRUE(T().Click("Bt_SlotEnchantGold"));  // the button that passes true pays gold
  EXPECT_EQ(P().GetMoney(), gold - core::Decimal(S().GoldCost));
  EXPECT_EQ(P().GetFire(), fire);
  // An effect id of 0 means the slot is not engraved, so both draws must give something else.
  const int e1 = S().E1[2];
  const int e2 = S().E2[2];
  EXPECT_NE(e1, 0);
  EXPECT_NE(e2, 0);
  EXPECT_EQ(T().TextOf("SlotEffectFirst2"), T().TextOf("SlotEnchantEffectName0"));
  // An engraved effect is active as skill 600 plus its id: effect 5 is skill 605.
  EXPECT_TRUE(Has(600 + e1));
  EXPECT_TRUE(Has(600 + e2));
  // The cloud row holds the effect and what it cost, together.
  const backend::Json row = Row();
  EXPECT_EQ(backend::ReadText(row, "골드"), P().GetMoney().ToString());
  EXPECT_EQ(static_cast<int>(backend::ReadInt(&backend::ReadList(row, "SlotE1")->at(2)).value_or(-1)), e1);

  // The expected values are already in locals, so the checks below compare the restarted game with
  // what was drawn before it.
  Relaunch();
  EXPECT_EQ(SlotEnchant::Instance().E1[2], e1);
  EXPECT_EQ(SlotEnchant::Instance().E2[2], e2);
  EXPECT_EQ(P().GetMoney(), gold - core::Decimal(S().GoldCost));
  EXPECT_TRUE(Has(600 + e1));
}

TEST_F(SlotEnchantTest, ARefusedCloudWriteKeepsTheEffectsAndTheBalance) {
  Faulty().Inject("Update", backend::Fault::Fail("500"));
  const core::Decimal fire = P().GetFire();
  ASSERT_TRUE(T().Click("Bt_SlotEnchantFire"));
  EXPECT_EQ(Toast(), "슬릇각인 변경 실패");
  EXPECT_EQ(S().E1[2], 0);
  EXPECT_EQ(S().E2[2], 0);
  EXPECT_EQ(P().GetFire(), fire);
  EXPECT_FALSE(S().CanChange);
}

TEST_F(SlotEnchantTest, RedrawsWaitOneAndAHalfSecondsAfterEachOther) {
  ASSERT_TRUE(T().Click("Bt_SlotEnchantFire"));
  const core::Decimal fire = P().GetFire();
  T().AdvanceGame(1.0);
  ASSERT_TRUE(T().Click("Bt_SlotEnchantFire"));
  EXPECT_EQ(P().GetFire(), fire);
  // 1.6 s after the first redraw. The click at 1.0 s took no fire and must not restart the wait,
  // or this one would be only 0.6 s into it.
  T().AdvanceGame(0.6);
  ASSERT_TRUE(T().Click("Bt_SlotEnchantFire"));
  EXPECT_EQ(P().GetFire(), fire - core::Decimal(S().FireCost));
}

TEST_F(SlotEnchantTest, ShortOfGoldNothingIsDrawn) {
  P().SetMoney(core::Decimal(0) - P().GetMoney());
  ASSERT_TRUE(T().Click("Bt_SlotEnchantGold"));
  EXPECT_EQ(Toast(), "골드가 부족합니다");
  EXPECT_EQ(S().E1[2], 0);
  EXPECT_TRUE(T().IsActive("SlotEnchantLock"));  // a new character is below level 150
}

// Cuts the effect table down to a single row, which makes the random draw predictable; the other
// tables pass through unchanged.
class OneRowEngravingTest : public SlotEnchantTest {
 protected:
  std::string EditTable(std::string_view path, std::string text) override {
    if (path != "CSV/SlotEnchantcsv") return text;
    return "id,num,level,name,type,skillid,geartype\n5,0,1,단일,스탯,605,0\n";
  }
};

TEST_F(OneRowEngravingTest, BothEffectsAreTheOneRow) {
  ASSERT_TRUE(T().Click("Bt_SlotEnchantFire"));
  // The second draw may repeat the first. A draw that insisted on two different rows would find
  // none here.
  EXPECT_EQ(S().E1[2], 5);
  EXPECT_EQ(S().E2[2], 5);
}

}  // namespace
}  // namespace game
