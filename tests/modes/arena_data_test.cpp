// The shipped data the arena names: its terms, the trait ids of the random
// loadout and of the weapon-against-armour rule with their slot kinds, and
// the items it pays and takes.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/item_db.h"
#include "data/tables/pvp_spec_db.h"
#include "modes/arena/arena_manager.h"
#include "modes/arena/fighter_record.h"
#include "platform/backend/ranking_store.h"
#include "platform/engine/resources.h"
#include "shell/localization_terms.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

// Checks by lookup that each name and id the arena code relies on exists in the shipped tables, so
// that a renamed term or a removed row fails here and not in the middle of a duel.
TEST(ArenaData, TermsTraitsAndItemsAreShipped) {
  TestGame t;
  const LocalizationTerms& terms = t.Game().Service<LocalizationTerms>();
  for (const char* key :
       {"SystemMassage/이(가)", "SystemMassage/에게", "SystemMassage/피해를줌", "SystemMassage/아레나승리",
        "SystemMassage/아레나패배", "SystemMassage/토큰획득18", "SystemMassage/토큰획득3",
        "SystemMassage/아레나시간불가", "SystemMassage/5초뒤전투시작", "SystemMassage/점수",
        "SystemMassage/아레나토큰", "SystemMassage/획득2", "SystemMassage/아레나전투에서패배", "SystemMassage/획득",
        "SystemMassage/아레나상대없음", "SystemMassage/아레나상대정보없음", "UI/Arena", "UI/ArenaDuel",
        "UI/ArenaLoadouts", "UI/ArenaRewards", "UI/ArenaRewardWaiting", "UI/StartMatching", "UI/Loadout",
        "UI/Choose", "UI/Save", "UI/Claim"}) {
    // Asks for the Korean text, language 0. A missing key and an empty text both count as
    // failures.
    const auto korean = terms.Find(key, 0);
    EXPECT_TRUE(korean && !korean->empty()) << key;
  }
  struct Kind {
    const char* type;
    std::vector<int> ids;
  };
  // Copies each id list into a vector, so that lists of different lengths fit the same struct.
  auto ids = [](auto list) { return std::vector<int>(list.begin(), list.end()); };
  // Pairs each id list with the type its rows must have in the trait table. Weapons and armour
  // appear twice, once for the damage rule and once for the random loadout.
  const Kind kinds[] = {{"무기", ids(kWeaponTraits)},     {"방어구", ids(kArmourTraits)},
                        {"무기", ids(kRandomWeapons)},    {"방어구", ids(kRandomArmours)},
                        {"직업", ids(kRandomJobs)},       {"주특성", ids(kRandomMainTraits)},
                        {"보조", ids(kRandomSubTraits)}};
  for (const Kind& k : kinds) {
    for (int id : k.ids) {
      const Pvpspecdb::Row* row = Pvpspecdb::Instance().Find_ID(std::to_string(id));
      // Stops the test at a missing row, because the next line reads through the pointer. A wrong
      // type only records a failure and the loop goes on.
      ASSERT_NE(row, nullptr) << id;
      EXPECT_EQ(row->type, k.type) << id;
    }
  }
  for (int item : {ArenaManager::kTicket, ArenaManager::kToken}) {
    EXPECT_NE(ITEMDB::Instance().Find_Id(std::to_string(item)), nullptr) << item;
  }
  // The reward table the operator settles the weekly ranking with.
  const auto table = t.Game().Service<engine::Resources>().LoadText("Arena/RankRewards");
  // The text is dereferenced on the next line, so a missing table has to end the test here.
  ASSERT_TRUE(table);
  const auto rewards = backend::ParseRankRewards(*table);
  // With an empty list the loop below would check nothing and still pass.
  EXPECT_FALSE(rewards.empty());
  for (const backend::RankReward& r : rewards) {
    EXPECT_NE(ITEMDB::Instance().Find_Id(std::to_string(r.item)), nullptr) << r.item;
  }
}

}  // namespace
}  // namespace game::testing
