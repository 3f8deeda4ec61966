// What changes the character during a field fight recomputes its stats
// without refilling HP and MP.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/decimal.h"
#include "player/change_job_manager.h"
#include "player/changing_job.h"
#include "player/passive_system.h"
#include "player/totem_system.h"
#include "tests/player/skill_scenario_fixture.h"

namespace game {
namespace {

struct InFightChange {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores, as GoogleTest requires.
  const char* name;
  // Reaches the game through Instance() when it is called, so the static table can exist before a
  // game does.
  std::function<void()> apply;
};

// GoogleTest finds this by argument lookup and prints the name in a failure instead of the raw
// bytes.
void PrintTo(const InFightChange& c, std::ostream* os) { *os << c.name; }

const InFightChange kChanges[] = {
    {"AltarLevelUp",
     [] {
       // Filling the bar first gives CheckExp a level to grant.
       TotemSystem::Instance().curExp = TotemSystem::kFullExp;
       TotemSystem::Instance().CheckExp();
     }},
    {"PassiveDraw",
     [] {
       Player::Instance().SetMoney(core::Decimal(100'000'000));
       PassiveSystem::Instance().Bt_ChangePassiveUsingGold();
     }},
    {"JobChange",
     [] {
       ChangeJobManager& jobs = ChangeJobManager::Instance();
       jobs.LearnJob(3000);
       // Job and money are set up before the confirm button is pressed, together with the
       // selection fields it acts on.
       Player::Instance().SetMoney(core::Decimal(2'000'000));
       jobs.NowSelectJob = 3000;
       jobs.isSelect = true;
       jobs.Button_PressYes();
     }},
    {"RaceChange",
     [] {
       Inventory::Instance().AddtoInventory_Lobby(ChangingJob::kRaceChangeItem, 1);
       ChangingJob::Instance().ChooseRaceId = 2;
       ChangingJob::Instance().ButtonPressYes();
     }},
};

class InFightChangeTest : public testing::SkillScenarioTest, public ::testing::WithParamInterface<InFightChange> {};

TEST_P(InFightChangeTest, KeepsHpAndMp) {
  StartFight(1);
  // Low and unequal values, so a refill or a mix-up of the two would show.
  P().CurHp = 5;
  P().CurMp = 4;
  // One body serves four changes, so it notes four ids and later asks that at least one of them
  // differs.
  const int job = P().JobID;
  const int race = P().Racenum;
  const int passive = P().PassiveID;
  const int altar = TotemSystem::Instance().TotemLvID;
  GetParam().apply();
  // The change itself went through...
  EXPECT_TRUE(P().JobID != job || P().Racenum != race || P().PassiveID != passive ||
              TotemSystem::Instance().TotemLvID != altar);
  // ...and the fight goes on with what was left.
  EXPECT_FLOAT_EQ(P().CurHp, 5);
  EXPECT_FLOAT_EQ(P().CurMp, 4);
}

INSTANTIATE_TEST_SUITE_P(Changes, InFightChangeTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<InFightChange>& info) { return info.param.name; });

}  // namespace
}  // namespace game
