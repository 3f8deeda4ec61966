// The damage meter over a fight and the floating texts' pools and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/dps_manager.h"
#include "combat/floating_text.h"
#include "tests/combat/effects_harness.h"

namespace game::testing {
namespace {

TEST(DamageMeter, TheTextShowsEachRateAboveZeroInThousandsAboveAThousand) {
  struct Case {
    float dps, dot;
    const char* text;
  };
  // A rate is shortened only strictly above 1,000 and is rounded to whole thousands: 1,250 reads
  // 1k, 2,600 reads 3k and the sum 1,500 + 2,600 = 4,100 reads 4k, while exactly 1,000 is written
  // out. A rate of 0 loses its line, and with both at 0 even the total is left out.
  const std::vector<Case> cases = {
      {1250, 0, "DPS: 1k\n총합(DPS): 1k"},  // 2,500 after 2 counted seconds
      {500, 0, "DPS: 500\n총합(DPS): 500"},
      {0, 300, "DOT: 300\n총합(DPS): 300"},
      {1500, 2600, "DPS: 2k\nDOT: 3k\n총합(DPS): 4k"},
      {1000, 0, "DPS: 1,000\n총합(DPS): 1,000"},
      {0, 0, ""},
  };
  core::TextBuilder sb;
  for (const Case& c : cases) {
    EXPECT_EQ(Dpsmanager::MeterText(sb, c.dps, c.dot, c.dps + c.dot), c.text);
  }
}

TEST(DamageMeter, AFightIsMeasuredFromItsStartAndTheTextClearsAfterIt) {
  EffectsHarness e;
  e.H().Stats().Atk = 1250;
  // ApplyStats copies the fixture's numbers onto the player; without it the blows would still use
  // the old attack.
  e.H().ApplyStats();
  Dpsmanager& meter = Dpsmanager::Instance();
  e.Battle().SpawnMonster_Field();
  e.H().Step(1.4);  // the start: the first blow at once
  EXPECT_FLOAT_EQ(meter.count, 1);
  e.H().Step(1.8);  // 2 counted seconds, 1,250 dealt
  EXPECT_EQ(meter.Dpstext->GetText(), "DPS: 625\n총합(DPS): 625");
  e.H().Step(1.0);  // the second blow; 3 counted seconds
  EXPECT_FLOAT_EQ(meter.dmg, 2500);
  // 2,500 over 3 counted seconds is 833.3, shown without its fraction.
  EXPECT_EQ(meter.Dpstext->GetText(), "DPS: 833\n총합(DPS): 833");

  e.Battle().BattleDone();
  const float counted = meter.count;
  // The last reading stays up for about five seconds after the fight: still there at 4.99 s, gone
  // by 5.31 s.
  e.H().Step(4.99);
  EXPECT_FALSE(meter.Dpstext->GetText().empty());
  EXPECT_LE(meter.count, counted + 1) << "the second counter stops with the fight";
  e.H().Step(0.32);
  EXPECT_EQ(meter.Dpstext->GetText(), "");

  // The next fight starts from nothing.
  e.H().Step(2.4);
  e.Battle().SpawnMonster_Field();
  e.H().Step(1.4);
  EXPECT_FLOAT_EQ(meter.dmg, 1250);
  EXPECT_FLOAT_EQ(meter.count, 1);
}

TEST(DamageMeter, SwitchedOffItLeavesItsTextAsItWas) {
  EffectsHarness e;
  Dpsmanager& meter = Dpsmanager::Instance();
  // A marker text, so that a write at the fight's start or on a later tick would be noticed.
  meter.Dpstext->SetText("DPS: 7");
  ASSERT_TRUE(e.H().T().Click("Bt_Dps"));
  // dpsbool is true while the meter is off, the reverse of the animator's On value.
  EXPECT_TRUE(meter.dpsbool);
  EXPECT_EQ(meter.dpsani->GetInteger("On"), 0);
  e.Battle().SpawnMonster_Field();
  e.H().Step(4);
  EXPECT_EQ(meter.Dpstext->GetText(), "DPS: 7");
  e.H().T().Click("Bt_Dps");
  EXPECT_FALSE(meter.dpsbool);
  EXPECT_EQ(meter.dpsani->GetInteger("On"), 1);
}

TEST(FloatingTexts, TheTypeSetsTheColourAndAnUnknownTypeKeepsTheLastOne) {
  struct Case {
    const char* type;
    engine::Color colour;
  };
  // One text object is reused for every row. Keep a blue row last: the unknown type after the loop
  // is expected to hold on to that colour.
  const std::vector<Case> cases = {
      {"감전", engine::Color::Cyan()},     {"체력업", text_colors::kGreen},
      {"물리공격", text_colors::kMagenta}, {"공격", engine::Color::Red()},
      {"물리스킬", text_colors::kMagenta}, {"석화", text_colors::kGrey},
      {"마법공격", text_colors::kBlue},    {"회피", text_colors::kGrey},
      {"마나업", engine::Color::Cyan()},   {"아이템", text_colors::kYellow},
      {"마법스킬", text_colors::kBlue},
  };
  EffectsHarness e;
  DamageTextPool& pool = *FloatingTexts::Instance().PlayerPool;
  DamageManagerEvent& text = *pool.Texts().front();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    text.Showtext(c.type, "12", false);
    EXPECT_EQ(text.DmgText->GetColor(), c.colour);
  }
  text.Showtext("아이템스킬공격", "5", true);
  EXPECT_EQ(text.DmgText->GetColor(), text_colors::kBlue) << "kept from the last use";
  EXPECT_EQ(text.ani->Triggers().back(), "IsCrit");
  EXPECT_EQ(text.DmgText->GetText(), "5");
}

TEST(FloatingTexts, ATextIsBusyForOneAndAHalfSecondsAndAFullPoolShowsNothingMore) {
  EffectsHarness e;
  e.UseRealTexts();
  DamageTextPool& pool = *FloatingTexts::Instance().MonsterPools[1];
  for (int i = 0; i < FloatingTexts::kPoolSize + 3; ++i) {
    // Both pools are overfilled in the same loop, yet the monster pool still takes its full
    // kPoolSize texts, so the two do not share their objects.
    e.Battle().ShowPlayerDamagedText("x", "공격", false);  // the player's own pool
    pool.Show(std::to_string(i), "공격", false);
  }
  const std::vector<std::string> shown = pool.Showing();
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(FloatingTexts::kPoolSize));
  // Calls beyond the pool size are refused rather than replacing the oldest text, so the last
  // three numbers never appear.
  EXPECT_EQ(shown.back(), std::to_string(FloatingTexts::kPoolSize - 1));
  e.H().Step(1.49);
  EXPECT_EQ(pool.Showing().size(), shown.size());
  // 1.49 + 0.02 crosses the 1.5 s mark. The texts were all shown at the same instant, so they come
  // free together.
  e.H().Step(0.02);
  EXPECT_TRUE(pool.Showing().empty());
  EXPECT_TRUE(FloatingTexts::Instance().PlayerPool->Showing().empty());
  EXPECT_TRUE(pool.Show("again", "공격", false));
}

TEST(FloatingTexts, AFightsHitsShowOverTheirSlotAndTheMonstersBlowsOverThePlayer) {
  EffectsHarness e;
  // The combat harness points the text hooks at its own recording list; the real pools have to be
  // connected for the fight's numbers to reach them.
  e.UseRealTexts();
  e.H().StandOn(kBiterField);
  e.Battle().SpawnMonster_Field();
  // Long enough for the start and one blow from each side, hence a single text in each pool.
  e.H().Step(1.4);
  EXPECT_EQ(FloatingTexts::Instance().MonsterPools[0]->Showing(), std::vector<std::string>{"20"});
  EXPECT_EQ(FloatingTexts::Instance().PlayerPool->Showing(), std::vector<std::string>{"6"});
  EXPECT_EQ(FloatingTexts::Instance().PlayerPool->Texts().front()->DmgText->GetColor(), engine::Color::Red());
}

}  // namespace
}  // namespace game::testing
