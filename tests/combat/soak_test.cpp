// One game-hour of automatic field hunting: the same seed ends in the same
// state, HP never passes its maximum and no monster slot is ever in a state
// the fight cannot reach; passing over idle frames changes nothing, down to
// the last bit of every half-second's state.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "combat/battle_item_hooks.h"
#include "platform/engine/random.h"
#include "shell/encrypted_player_prefs.h"
#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

struct SoakResult {
  std::string state;
  // The state at every half second, the clocks included.
  std::string trace;
  int waves = 0;
  int levelRow = 0;
  int violations = 0;
  std::string firstViolation;
};

SoakResult Soak(std::uint64_t seed, bool skipping = true, bool extraSaves = false) {
  CombatHarness h(seed);
  h.G().SetFrameSkipping(skipping);
  h.G().SetTargetFrameRate(20);  // coarser frames; every delay still lands on its time
  SoakResult result;
  h.G().Service<BattleItemHooks>().CheckItemEffectOnce = [&result] { ++result.waves; };
  auto fail = [&result](const std::string& what) {
    if (result.violations++ == 0) result.firstViolation = what;
  };
  h.Battle().Bt_UpMonsterLevel();
  h.Battle().Bt_UpMonsterLevel();
  h.Battle().AutoToggle->SetIsOn(true);
  h.Battle().SpawnMonster_Field();
  constexpr double kStep = 0.5;
  for (int i = 0; i < static_cast<int>(3600 / kStep); ++i) {
    h.Step(kStep);
    if (extraSaves) EncryptedPlayerPrefs::SetInt("soak_probe", i);  // a new value: a new salt
    const Player& p = h.P();
    const NewBattleManager& b = h.Battle();
    const double t = h.G().GameTime();
    if (p.CurHp > p.MaxHealth || p.CurMp > p.MaxMana)
      fail(fmt::format("HP {} / {} at {}", p.CurHp, p.MaxHealth, t));
    if (b.BattleState && !b.CantBattle) fail(fmt::format("running but free at {}", t));
    if (b.MonHowmany < 1 || b.MonHowmany > 3) fail(fmt::format("{} monsters at {}", b.MonHowmany, t));
    bool anyAlive = false;
    for (int s = 0; s < b.MonHowmany; ++s) {
      const Monsterslot& slot = h.Slot(s);
      if (slot.Mon_curhp < 0 || slot.Mon_curhp > slot.Mon_maxhp)
        fail(fmt::format("slot {} HP {} at {}", s, slot.Mon_curhp, t));
      if (!slot.isDeath && (slot.Mon_curhp <= 0 || !slot.Shown()))
        fail(fmt::format("slot {} alive at 0 HP or hidden at {}", s, t));
      anyAlive = anyAlive || !slot.isDeath;
    }
    if (b.BattleState && !anyAlive) fail(fmt::format("a fight with no live monster at {}", t));
    // {} prints the shortest text that reads back to the same bits.
    result.trace += fmt::format("{} {} {} {} {} {} {};", t, h.G().RealTime(), h.G().FrameCount(),
                                h.G().Timers().FiredCount(), p.CurHp, p.EXP.ToString(), b.MonHowmany);
    for (int s = 0; s < b.MonHowmany; ++s) result.trace += fmt::format("{} ", h.Slot(s).Mon_curhp);
  }
  result.levelRow = h.P().JobID;
  Inventory& bag = h.Bag();
  std::string items;
  for (int k = 0; k < bag.GetInvenCount(); ++k)
    items += fmt::format("{}x{} ", bag.GetInvenIndexID(k), bag.GetInvenStackIndexHowmany(k));
  engine::Random& rng = h.G().Service<engine::Random>();
  result.state = fmt::format("row {} exp {} gold {} bag [{}] hp {} fight {} {} next draw {}", h.P().JobID,
                             h.P().EXP.ToString(), h.P().Money.ToString(), items, h.P().CurHp,
                             h.Battle().BattleState, h.Battle().CantBattle, rng.Range(0, 1000000));
  return result;
}

TEST(Soak, AnHourOfAutomaticHuntingIsRepeatableAndStaysInBounds) {
  const SoakResult first = Soak(20260101);
  const SoakResult second = Soak(20260101);
  EXPECT_EQ(first.violations, 0) << first.firstViolation;
  EXPECT_EQ(first.state, second.state);
  EXPECT_EQ(first.waves, second.waves);
  // A wave of three dummies takes a few rounds, then 6.8 s to the next start.
  EXPECT_GT(first.waves, 200);
  EXPECT_GT(first.levelRow, Player::kFirstJobRow + 5) << "kills level the character up";
  const SoakResult other = Soak(7);
  EXPECT_EQ(other.violations, 0) << other.firstViolation;
  EXPECT_NE(other.state, first.state) << "the seed decides the hunt";
}

// A save's salt is drawn from a generator of its own: saving more often
// changes no draw of the fight.
TEST(Soak, SavingMoreOftenChangesNoFight) {
  const SoakResult plain = Soak(20260101);
  const SoakResult saving = Soak(20260101, true, true);
  EXPECT_EQ(saving.state, plain.state);
  EXPECT_TRUE(saving.trace == plain.trace) << "the half-second states part";
}

TEST(Soak, PassingOverIdleFramesEndsInTheStateOfSteppingEveryFrame) {
  const SoakResult skipped = Soak(20260101, true);
  const SoakResult stepped = Soak(20260101, false);
  EXPECT_EQ(skipped.state, stepped.state);
  EXPECT_EQ(skipped.waves, stepped.waves);
  EXPECT_TRUE(skipped.trace == stepped.trace) << "the half-second states part";
}

}  // namespace
}  // namespace game::testing
