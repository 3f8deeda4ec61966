// The stat formula through the record, on fixture tables: races and level
// rows, each gear column, weapon kinds, sets and engravings, skills, the
// avatar, the holders of later subsystems and the game speed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/cell.h"
#include "economy/cook_buff.h"
#include "economy/slot_enchant_holder.h"
#include "player/altar_bonus.h"
#include "player/skill_holder.h"
#include "player/total_stats.h"
#include "social/players/ranking_system.h"
#include "social/guild_skill_bonus.h"
#include "tests/player/gear_fixture.h"

namespace game {
namespace {

using testing::Cells;
using testing::FixtureTables;
using testing::GearTest;
using namespace testing;  // NOLINT: the fixture item names

class TotalStatsTest : public GearTest {
 protected:
  // Puts each item in the slot named by its own ItemSecondType column, then recomputes the stats
  // once after the last one. Gear worn earlier stays on, so a case that needs a clean start has to
  // call ResetEquip first.
  void Wear(std::initializer_list<int> ids) {
    for (int id : ids) {
      const int slot = CellInt(ITEMDB::Instance().Get_Id(Key(id)), &ITEMDB::Row::ItemSecondType);
      Gears().AddGear(slot, id);
    }
    P().GetTotalStats();
  }
};

// Checks that each base stat is the race factor times the level plus the row's own amount. Race 2
// on row 1000 has Str 1.3 * 1 + 0.5 = 1.8; on row 2000, which is level 1001, it has 1.3 * 1001 +
// 500 = 1801.3.
TEST_F(TotalStatsTest, BareCharacterOfEachRaceAtLevelsOneAnd1001) {
  struct Case {
    int race;
    int row;
    float raceStr, raceDex, raceInt;
    float lv, rowStr, rowDex, rowInt;
  };
  const Case cases[] = {
      {0, 1000, 1.0F, 1.0F, 1.0F, 1, 0.5F, 0.3F, 0.2F},   {1, 1000, 0.8F, 1.2F, 1.1F, 1, 0.5F, 0.3F, 0.2F},
      {2, 1000, 1.3F, 0.9F, 0.8F, 1, 0.5F, 0.3F, 0.2F},   {0, 2000, 1.0F, 1.0F, 1.0F, 1001, 500, 300, 200},
      {1, 2000, 0.8F, 1.2F, 1.1F, 1001, 500, 300, 200},   {2, 2000, 1.3F, 0.9F, 0.8F, 1001, 500, 300, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("race " + std::to_string(c.race) + " row " + std::to_string(c.row));
    P().Racenum = c.race;
    P().JobID = c.row;
    P().GetTotalStats();
    const float str = c.raceStr * c.lv + c.rowStr;
    const float dex = c.raceDex * c.lv + c.rowDex;
    const float intl = c.raceInt * c.lv + c.rowInt;
    EXPECT_EQ(P().Lv, static_cast<int>(c.lv));
    EXPECT_FLOAT_EQ(P().Str, str);
    EXPECT_FLOAT_EQ(P().Dex, dex);
    EXPECT_FLOAT_EQ(P().Int, intl);
    // Str counts twice, at 150 and again at 20, so a point of it is worth 170 health. Race 0 at
    // level 1 has Int 1.2, Dex 1.3 and Str 1.5, which gives 21.6 + 39 + 225 + 100 + 30 = 415.6.
    EXPECT_FLOAT_EQ(P().MaxHealth, 18 * intl + 30 * dex + 150 * str + (c.row == 1000 ? 100 : 30000) + 20 * str);
    EXPECT_FLOAT_EQ(P().CritDmgUpPercent, 1.5F);
    EXPECT_FLOAT_EQ(P().AddDotDmg, 1);
    EXPECT_FLOAT_EQ(P().Dot_count, 15);
    EXPECT_FLOAT_EQ(P().maxattackspeed, 90);
    EXPECT_FLOAT_EQ(P().Battle_Term, 1);
    EXPECT_DOUBLE_EQ(T().Game().TimeScale(), 1.3);
    EXPECT_EQ(P().MaxExp, core::Decimal(c.row == 1000 ? 100 : 90000000));
  }
}

// The base values follow the new row at once, not one recomputation later.
TEST_F(TotalStatsTest, LevelUpCountsInTheSameRecomputation) {
  P().Racenum = 2;
  P().JobID = 1001;
  P().GetTotalStats();
  // BasicStr holds the race part alone, 1.3 * 2 = 2.6, without the amount the level row adds. A
  // level left over from the previous row would give 1.3 here.
  EXPECT_FLOAT_EQ(P().BasicStr, 1.3F * 2);
  EXPECT_EQ(P().Lv, 2);
}

// One ring (slot 10) carrying a single column, against the bare character.
struct GearColumnCase {
  // The column name also becomes the suffix of the test name, so it may hold only letters, digits
  // and underscores and must not occur twice in the list.
  std::string column;
  std::string value;
  std::function<float(const Player&)> stat;
  // The expected change of the stat, not its final value. It differs from the column's value where
  // the formula scales the column or where a default gives way to it.
  float delta;
};

class GearColumnTest : public TotalStatsTest, public ::testing::WithParamInterface<GearColumnCase> {
 protected:
  FixtureTables Tables() override {
    FixtureTables t;
    t.items.push_back({{"Id", "500"}, {"ItemSecondType", "10"}, {GetParam().column, GetParam().value}});
    return t;
  }
};

TEST_P(GearColumnTest, ReachesItsStat) {
  // Read without a recomputation, so it relies on the fixture having left the bare character's
  // stats computed.
  const float before = GetParam().stat(P());
  Wear({500});
  // Compared with a tolerance because subtracting two floats loses digits that the exact float
  // comparison would insist on.
  EXPECT_NEAR(GetParam().stat(P()) - before, GetParam().delta, 1e-4) << GetParam().column;
}

// Several deltas are not the column's own number. Add_Bloody 0.5 replaces the bare AddDotDmg of 1,
// a change of -0.5. PhyDmg and MagDmg end 0.01 short of their columns. MaxAttackSpeed is scaled by
// 100, so 0.1 adds 10. Atkpercent works on the bare attack of 3 * 1.5 + 5 * 1.3 + 10 = 21.
// Matkpercent changes nothing, because without a magic weapon S_Atk is 0 and half of 0 is 0.
INSTANTIATE_TEST_SUITE_P(
    EveryColumn, GearColumnTest,
    ::testing::Values(
        GearColumnCase{"Str", "2.5", [](const Player& p) { return p.Str; }, 2.5F},
        GearColumnCase{"Dex", "3", [](const Player& p) { return p.Dex; }, 3},
        GearColumnCase{"Int", "0.75", [](const Player& p) { return p.Int; }, 0.75F},
        GearColumnCase{"PV", "8", [](const Player& p) { return p.GearDefs; }, 8},
        GearColumnCase{"HIT", "2", [](const Player& p) { return p.Hit; }, 2},
        GearColumnCase{"DV", "3", [](const Player& p) { return p.Dodge; }, 3},
        GearColumnCase{"Crit", "5", [](const Player& p) { return p.CritPercent; }, 5},
        GearColumnCase{"CritP", "0.25", [](const Player& p) { return p.CritDmgUpPercent; }, 0.25F},
        GearColumnCase{"GatherAtk", "100", [](const Player& p) { return p.GatherAtk; }, 100},
        GearColumnCase{"AttackSpeed", "20", [](const Player& p) { return p.AttackSpeed; }, 20},
        GearColumnCase{"HealthUp", "50", [](const Player& p) { return p.MaxGearHealth; }, 50},
        GearColumnCase{"ManaUp", "30", [](const Player& p) { return p.MaxGearMana; }, 30},
        GearColumnCase{"Add_Bloody", "0.5", [](const Player& p) { return p.AddDotDmg; }, -0.5F},
        GearColumnCase{"Def_Ignore", "0.1", [](const Player& p) { return p.AddDefIgnore; }, 0.1F},
        GearColumnCase{"ExtraExp", "0.05", [](const Player& p) { return static_cast<float>(p.Expp.ToDouble()); },
                       0.05F},
        GearColumnCase{"PhyDmg", "0.03", [](const Player& p) { return p.dmgUp_Physic; }, 0.02F},
        GearColumnCase{"MagDmg", "0.05", [](const Player& p) { return p.dmgUp_Magic; }, 0.04F},
        GearColumnCase{"MaxAttackSpeed", "0.1", [](const Player& p) { return p.maxattackspeed; }, 10},
        GearColumnCase{"MaxCritdmg", "1", [](const Player& p) { return p.maxcritdmg; }, 1},
        GearColumnCase{"BattlePoint", "22", [](const Player& p) { return p.BattlePoint; }, 22},
        GearColumnCase{"CraftDown", "3", [](const Player& p) { return p.Craftingtime; }, 3},
        GearColumnCase{"PotionPercent", "0.2", [](const Player& p) { return p.PotionPercent; }, 0.2F},
        GearColumnCase{"Atkpercent", "0.5", [](const Player& p) { return p.Atk; }, 0.5F * 21},
        GearColumnCase{"Matkpercent", "0.5", [](const Player& p) { return p.S_Atk; }, 0}),
    [](const ::testing::TestParamInfo<GearColumnCase>& info) { return info.param.column; });

TEST_F(TotalStatsTest, WeaponKindSplitsTheGearDamage) {
  struct Case {
    int weapon;
    const char* kind;
    float physical;  // gear DD into Atk
    bool magic;
  };
  // The two expectations are independent: the first kind feeds only Atk, the second only S_Atk,
  // the third puts its 10 into both, and the last reaches neither even though a weapon is worn.
  const Case cases[] = {{kSword, "물리", 10, false},
                        {kStaff, "마법", 0, true},
                        {kGreatSword, "복합", 10, true},
                        {kOddWeapon, "없음", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Taking the previous weapon off and recomputing makes bareAtk a true baseline; otherwise the
    // difference would compare two weapons.
    Gears().ResetEquip();
    P().GetTotalStats();
    const float bareAtk = P().Atk;
    Wear({c.weapon});
    EXPECT_EQ(P().WeaponType, c.kind);
    EXPECT_FLOAT_EQ(P().Atk - bareAtk, c.physical);
    EXPECT_FLOAT_EQ(P().GearAtks, c.physical);
    if (c.magic) {
      const float magicDD = c.weapon == kStaff ? 8 : 10;
      // With an Int of 1.2 the staff gives 12 + 10 + 8 = 30. The Int and the flat 10 count only
      // for a kind that deals magic damage, which is why the other kinds expect exactly 0.
      EXPECT_FLOAT_EQ(P().S_Atk, 10 * P().Int + 10 + magicDD);
    } else {
      EXPECT_FLOAT_EQ(P().S_Atk, 0);
    }
  }
}

TEST_F(TotalStatsTest, WeaponKindStaysWhenNoMainWeaponIsWorn) {
  Wear({kStaff});
  // Empties the main weapon slot directly. The recomputation then has no weapon row to take a kind
  // from and must keep the last one, so S_Atk loses the staff's own damage but not its Int part.
  Gears().Gears[1] = 0;
  P().GetTotalStats();
  EXPECT_EQ(P().WeaponType, "마법");
  EXPECT_FLOAT_EQ(P().S_Atk, 10 * P().Int + 10);
}

TEST_F(TotalStatsTest, SetTiersByPiecesWorn) {
  struct Case {
    std::vector<int> pieces;
    std::vector<int> effects;
    float strBonus;
  };
  // Two pieces reach the first tier and four reach the second. The higher tier is listed first and
  // does not replace the lower one, so four pieces carry both 802 and 801.
  const Case cases[] = {{{kSetHelmet}, {}, 0},
                        {{kSetHelmet, kSetArmour}, {801}, 5},
                        {{kSetHelmet, kSetArmour, kSetGloves, kSetShoes}, {802, 801}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pieces.size());
    Gears().ResetEquip();
    // Clears the effects of the previous case before the bare values are read. Without it the last
    // set's bonus would sit in the baseline.
    Visual().CheckSetItem();
    P().GetTotalStats();
    const float bareStr = P().Str;
    const float bareAtk = P().Atk;
    // Pieces go on one at a time with a recomputation after each, and CheckSetItem is not called
    // here, so wearing has to refresh the set effects by itself and must not pile up the tiers
    // passed on the way.
    for (int id : c.pieces) Wear({id});
    EXPECT_EQ(Visual().SetitemSkillid, c.effects);
    EXPECT_EQ(Visual().StatsSkillID, c.effects);
    EXPECT_FLOAT_EQ(P().Str - bareStr, c.strBonus);
    // Effect 801 gives 5 Str at 3 attack each. From a bare attack of 21 that is (21 + 15) * 1.1 =
    // 39.6, so the percentage must come after the Str bonus. The dot sum of 0.06 also replaces the
    // default of 1 instead of adding to it.
    if (c.pieces.size() == 4) {
      // Tier 2: +10% attack on top of the stronger base, and its dot three times.
      EXPECT_NEAR(P().Atk, (bareAtk + 3 * 5) * 1.1F, 1e-3);
      EXPECT_NEAR(P().AddDotDmg, 0.06F, 1e-6);
    }
  }
}

TEST_F(TotalStatsTest, EngravingsJoinTheirKindsAndAnEmptySecondIsSkipped) {
  SlotEnchantHolder& engravings = T().Game().Service<SlotEnchantHolder>();
  // Both lists are filled for all 13 slots, with 0 meaning no engraving, so that the same index
  // can be read from each.
  engravings.E1.assign(13, 0);
  engravings.E2.assign(13, 0);
  engravings.E1[3] = 1;  // attack effect 803
  engravings.E2[3] = 2;  // stat effect 804
  engravings.E1[4] = 2;  // second engraving empty: no row 0 is read
  Visual().CheckSetItem();
  P().GetTotalStats();
  // Slot 3 gives 803 and 804, and slot 4 gives 804 again. Repeats are kept on purpose: two slots
  // with the same engraving count twice, and removing duplicates would lose one bonus.
  EXPECT_EQ(Visual().SetitemSkillid, (std::vector<int>{803, 804, 804}));
  EXPECT_EQ(Visual().AttackSkillsID, (std::vector<int>{803}));
  EXPECT_EQ(Visual().StatsSkillID, (std::vector<int>{804, 804}));
  EXPECT_FLOAT_EQ(P().CritPercent, 4);
}

TEST_F(TotalStatsTest, PremiumHalvesTheAttackInterval) {
  P().isPremium = true;
  P().GetTotalStats();
  EXPECT_FLOAT_EQ(P().Battle_Term, 0.5F);
  EXPECT_FLOAT_EQ(P().AutoBattleCount, 1);
}

TEST_F(TotalStatsTest, SpeedSkillsSetTheGameSpeed) {
  struct Case {
    std::vector<int> skills;
    double scale;
  };
  // Zeros are empty skill slots. The speed skills replace the default 1.3 instead of multiplying
  // it: 50 alone gives 1.5, and 50 with 51 gives 2.25 whatever lies between them. A skill without
  // a speed effect, such as 52, leaves 1.3.
  const Case cases[] = {{{0, 0, 0}, 1.3}, {{52}, 1.3}, {{50}, 1.5}, {{50, 0, 51}, 2.25}};
  for (const Case& c : cases) {
    T().Game().Service<SkillHolder>().Equip_Skills = c.skills;
    P().GetTotalStats();
    EXPECT_DOUBLE_EQ(T().Game().TimeScale(), c.scale);
  }
  T().Game().Service<SkillHolder>().Equip_Skills = {52};
  P().GetTotalStats();
  EXPECT_FLOAT_EQ(P().Str, 1 + 0.5F + 3);
  // Str is 4.5 with the skill on, so the defence is (2 + 4.5) * 1.1 = 7.15. The percentage covers
  // the part that comes from Str as well.
  EXPECT_FLOAT_EQ(P().Def, (2 + 4.5F) * 1.1F);  // skill defence is a percentage
}

class FastGearTest : public TotalStatsTest {
 protected:
  FixtureTables Tables() override {
    FixtureTables t;
    // The cap has to rise together with the speed. MaxAttackSpeed 5 adds 500 to the bare cap of
    // 90, so 400 passes uncut and drives the attack interval down to its floor.
    t.items.push_back({{"Id", "501"}, {"ItemSecondType", "10"}, {"AttackSpeed", "400"}, {"MaxAttackSpeed", "5"}});
    t.items.push_back({{"Id", "502"}, {"ItemSecondType", "12"}, {"GatherAtk", "2000"}});
    return t;
  }
};

TEST_F(FastGearTest, IntervalsKeepAPositiveFloorAndTheTimersRun) {
  Wear({501, 502});
  EXPECT_FLOAT_EQ(P().AttackSpeed, 400);
  EXPECT_GT(P().Battle_Term, 0);
  EXPECT_GT(P().Gather_Term, 0);
  // A repeating call on the floored interval fires a bounded number of times.
  int hits = 0;
  ASSERT_TRUE(P().InvokeRepeating("attack", 0, 2 * P().Battle_Term, [&hits] { ++hits; }));
  T().AdvanceGame(1.0);
  EXPECT_GT(hits, 0);
  // Battle_Term is at least kMinBattleTerm, so one second holds at most 1.0 / (2 * kMinBattleTerm)
  // repeats. One more is allowed for the call at time zero and one for rounding.
  EXPECT_LE(hits, 1 + static_cast<int>(1.0 / (2 * kMinBattleTerm)) + 1);
  // An interval of zero must be refused, since the timer would never get past the current moment.
  EXPECT_FALSE(P().InvokeRepeating("never", 0, 0, [] {}));
}

TEST_F(TotalStatsTest, LaterSubsystemBonusesAreRead) {
  engine::Game& game = T().Game();
  game.Service<CookBuff>().CookValue[1] = 7;
  game.Service<AltarBonus>().values.Str = 2;
  // Only slot 6 answers, with 100, and the health check below expects exactly that amount; a read
  // of the wrong slot would give 0.
  game.Service<GuildSkillBonus>().GetSkillstat = [](int slot) { return slot == 6 ? 100.0F : 0.0F; };
  game.Create<RankingSystem>("RankingSystem").PVP_Exp = 0.5F;
  // Setting the holders changes no stat by itself, so this is still the value from before the
  // bonuses. The recomputation on the next line is what reads them.
  const float bareHealth = P().MaxHealth;
  P().GetTotalStats();
  EXPECT_FLOAT_EQ(P().Str, 1 + 0.5F + 2);
  EXPECT_NEAR(P().MaxHealth - bareHealth, 170 * 2 + 100, 1e-3);
  EXPECT_EQ(P().Expp, *core::Decimal::Parse("0.5"));
  // The terms are 3 per Str (3.5), 5 per Dex (1.3), the 7 from CookValue[1] and the flat 10, which
  // makes 34.
  EXPECT_FLOAT_EQ(P().Atk, 3 * 3.5F + 5 * 1.3F + 7 + 10);
}

TEST_F(TotalStatsTest, AvatarRowIsAlwaysRead) {
  // Only the avatar's id is set, with no gear worn, so both its Str and its health must arrive
  // without help from an equipped item.
  Gears().Avarta = 1;
  P().GetTotalStats();
  EXPECT_FLOAT_EQ(P().Str, 1 + 0.5F + 5);
  EXPECT_FLOAT_EQ(P().MaxGearHealth, 40);
}

}  // namespace
}  // namespace game
