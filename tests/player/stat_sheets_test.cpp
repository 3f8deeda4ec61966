// The stat sheet texts: truncation, rounding, thousands, percents and colours.
#include "player/stat_sheets.h"

#include <gtest/gtest.h>

#include "player/player.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

// Every case writes Player fields by hand and passes the player to the sheet functions, so the
// texts depend on the numbers set here and not on the stat formula.
class StatSheetsTest : public testing::TestGameTest {
 protected:
  void SetUp() override { player_ = &Player::Ensure(T().Game()); }
  Player& P() { return *player_; }
  Player* player_ = nullptr;
};

TEST_F(StatSheetsTest, StateTextsCutToWholeNumbers) {
  P().Str = 1520.9F;
  P().Dex = 7.99F;
  // A negative value tells cutting toward zero from rounding down: -3.5 has to show -3, where a
  // floor would show -4.
  P().Int = -3.5F;
  engine::Text s("s"), d("d"), i("i");
  ShowStateText(P(), &s, &d, &i);
  EXPECT_EQ(s.GetText(), "1520");
  EXPECT_EQ(d.GetText(), "7");
  EXPECT_EQ(i.GetText(), "-3");
  ShowInvenStateText(P(), &s, &d, &i);
  EXPECT_EQ(s.GetText(), "힘:1,520");
  EXPECT_EQ(d.GetText(), "민첩:7");
  EXPECT_EQ(i.GetText(), "지능:-3");
}

TEST_F(StatSheetsTest, MainSheetLabelsFormatsAndColours) {
  Player& p = P();
  p.Atk = 12345.9F;
  p.S_Atk = 0;
  p.Hit = 12.5F;  // rounded, not cut
  p.Dodge = 130;
  p.Def = 999.99F;
  p.CritPercent = 100;
  // Rounding follows the scaling to percent: 1.595 * 100 is 159.5 and shows 160, and 0.255 below
  // shows 26. Cutting would give 159 and 25.
  p.CritDmgUpPercent = 1.595F;
  p.MaxHealth = 2000.7F;
  p.ItemHealthUp = 10;
  p.MaxMana = 800;
  // The sign of the item part picks the colour of the total: above zero green, below zero red, and
  // zero leaves out the colour tag, as the last check shows.
  p.ItemManaUp = -5;
  p.AttackSpeed = 45.8F;
  p.ItemAttackSpeed = 3;
  p.GatherAtk = 120.4F;
  p.ReduceMana = -0.1F;
  p.AddDotDmg = 1;
  p.AddDefIgnore = 0.255F;

  std::vector<std::unique_ptr<engine::Text>> owned;
  // The raw pointers handed out stay valid while the vector grows, since only the unique_ptrs move
  // and the texts stay where they are on the heap.
  auto make = [&owned] { return owned.emplace_back(std::make_unique<engine::Text>("t")).get(); };
  MainStatTexts t{make(), make(), make(), make(), make(), make(), make(),
                  make(), make(), make(), make(), make(), make(), make()};
  ShowMainStatText(p, t);
  EXPECT_EQ(t.AtkText->GetText(), "공격력:12,345");
  EXPECT_EQ(t.S_AtkText->GetText(), "마법력:0");
  EXPECT_EQ(t.HitText->GetText(), "적중력:13%");
  EXPECT_EQ(t.DodgeText->GetText(), "회피력:130%");
  EXPECT_EQ(t.DefText->GetText(), "방어력:999");
  EXPECT_EQ(t.CritText->GetText(), "치명타:100%");
  EXPECT_EQ(t.CritPText->GetText(), "치명타 피해:160%");
  EXPECT_EQ(t.HealthText->GetText(), "생명력:<color=#00ff00ff>2,000</color>");
  EXPECT_EQ(t.ManaText->GetText(), "정신력:<color=#ff0000ff>800</color>");
  EXPECT_EQ(t.AttackspeedText->GetText(), "공격 속도:<color=#00ff00ff>45</color>%");
  EXPECT_EQ(t.GatherText->GetText(), "채집 속도:120");
  EXPECT_EQ(t.ReduceManaText->GetText(), "정신력 사용:-10%");
  EXPECT_EQ(t.DotDmgText->GetText(), "상태이상피해:100%");
  EXPECT_EQ(t.PVignoreText->GetText(), "방어력 관통:26%");

  p.ItemHealthUp = 0;
  // Health is the eighth entry, so seven nulls come before it. The sheet has to skip null texts
  // and still write the one it was given.
  ShowMainStatText(p, MainStatTexts{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, t.HealthText});
  EXPECT_EQ(t.HealthText->GetText(), "생명력:2,000");
}

}  // namespace
}  // namespace game
