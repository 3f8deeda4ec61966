// The arena loadouts and rank rewards through the main scene: the editor's
// save and its local keys over a restart, tabs that drop unsaved picks, the
// picked loadout on the arena screen, the cloud load, and a settled reward
// claimed into the bag once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "modes/arena/arena_manager.h"
#include "modes/arena/arena_ranking_calls.h"
#include "modes/pvp_content.h"
#include "modes/pvp_reward.h"
#include "platform/backend/param.h"
#include "platform/backend/ranking_store.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/main_scene.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

// The fixture owns the local key storage and the backend service, and Options() hands both to the
// game. They therefore outlast a Restart(), and what a test reads afterwards comes from saved data
// and not from objects left in memory.
class PvpLoadout : public TestGameTest {
 protected:
  TestGameOptions Options() override {
    TestGameOptions options;
    options.prefs_storage = storage_;
    options.shared_service = service_;
    return options;
  }
  void Enter() {
    // Only the first call creates the account and keeps the service that holds it. After a restart
    // service_ is already set, so the same account just logs in again.
    if (!service_) {
      T().CreateAccount("loadout1", "pw1234", "구성가");
      service_ = T().SharedService();
    }
    ReachMainScene(T(), "loadout1", "pw1234");
    ASSERT_EQ(T().Scene(), kMainScene);
  }
  // Picks trait `id` for slot `slot` in the editor, by taps.
  void Pick(int slot, const std::string& id) {
    // The taps must come in this order: the slot, then a trait button named after slot and id
    // (slot 0 with 1001 is "PVPTrait01001"), then the button that takes the choice. This changes
    // the editor's pick only; saving is a separate tap. A failed ASSERT leaves this helper but not
    // the calling test.
    ASSERT_TRUE(T().Click("Bt_PVPSpecSlot" + std::to_string(slot)));
    ASSERT_TRUE(T().Click("PVPTrait" + std::to_string(slot) + id));
    ASSERT_TRUE(T().Click("Bt_PVPChooseSpec"));
  }
  void OpenEditor() {
    T().Open("ArenaPanel");
    ASSERT_TRUE(T().Click("Bt_OpenPVPSpec"));
    T().Frames(1);
  }
  // A missing widget and an image without a sprite both give nullopt, so a comparison with a
  // sprite path fails cleanly instead of crashing.
  std::optional<std::string> Icon(const std::string& name) {
    const auto* image = T().Game().FindWidget<engine::Image>(name);
    return image != nullptr ? image->Sprite() : std::nullopt;
  }

  std::shared_ptr<engine::MemoryPrefsStorage> storage_ = std::make_shared<engine::MemoryPrefsStorage>();
  std::shared_ptr<backend::EmbeddedService> service_;
};

TEST_F(PvpLoadout, ASavedLoadoutSurvivesARestartAndATabSwitchDropsUnsavedPicks) {
  Enter();
  PVPContent& c = PVPContent::Instance();
  // A loadout is saved as eight ids joined by commas, one for each slot, with 0 for an empty slot.
  EXPECT_EQ(c.PlayerSpec[0], "0,0,0,0,0,0,0,0");
  EXPECT_EQ(Icon("PVPSpecUIImage0"), PVPContent::SpecImage_noChoice(0)) << "a new player's empty slots";
  OpenEditor();
  ASSERT_TRUE(T().Click("Bt_PVPSpecTab2"));
  // Slots 0 and 4 are filled, so the saved text carries 1001 in first place and 1016 in fifth,
  // with zeros between them.
  Pick(0, "1001");
  Pick(4, "1016");
  ASSERT_TRUE(T().Click("Bt_PVPSaveSpec"));
  EXPECT_EQ(c.PlayerSpec[2], "1001,0,0,0,1016,0,0,0");
  EXPECT_EQ(Icon("PVPSpecUIImage0"), PVPContent::SpecImage_noChoice(0)) << "loadout 0 is still picked";
  // This pick is never saved. Leaving tab 2 and coming back reads the saved loadout again, so slot
  // 1 returns to 0 while the saved 1001 in slot 0 is still shown.
  Pick(1, "1003");
  ASSERT_TRUE(T().Click("Bt_PVPSpecTab0"));
  ASSERT_TRUE(T().Click("Bt_PVPSpecTab2"));
  EXPECT_EQ(c.SelectSpec[1], 0) << "the unsaved pick is gone";
  EXPECT_EQ(Icon("PVPSpecImage0"), "PVPSpec/1001");

  Restart();
  Enter();
  EXPECT_EQ(PVPContent::Instance().PlayerSpec[2], "1001,0,0,0,1016,0,0,0");
  // The arena screen shows the picked loadout, not the one last edited, so loadout 2 has to be
  // picked before its icon can appear there.
  PVPContent::Instance().Bt_NowpickSpec(2);
  EXPECT_EQ(Icon("PVPSpecUIImage0"), "PVPSpec/1001");
}

TEST_F(PvpLoadout, TextsThatAreNotEightKnownIdsReadAsEmptySlots) {
  Enter();
  struct Case {
    const char* text;
    const char* reads;
  };
  // A wrong number of entries, a word or a space before a number empties the whole loadout. Eight
  // well-formed numbers are judged one by one: in the last case the unknown 9999 becomes 0 and
  // 1003 stays in its slot.
  const Case cases[] = {
      {"1000,1003,1006,1011,1016,1018,1020,1022", "1000,1003,1006,1011,1016,1018,1020,1022"},
      {"1000,1003", "0,0,0,0,0,0,0,0"},
      {"1000,x,0,0,0,0,0,0", "0,0,0,0,0,0,0,0"},
      {"1000, 1003,0,0,0,0,0,0", "0,0,0,0,0,0,0,0"},
      {"9999,1003,0,0,0,0,0,0", "0,1003,0,0,0,0,0,0"},
  };
  PVPContent& c = PVPContent::Instance();
  for (const Case& k : cases) {
    // The text goes straight into loadout 0, the one picked for a new player, because
    // PickedLoadout() reads the picked entry.
    c.PlayerSpec[0] = k.text;
    EXPECT_EQ(LoadoutText(c.PickedLoadout()), k.reads) << k.text;
  }
}

TEST_F(PvpLoadout, AfterACloudLoadTheDuelFightsWithTheTraitsItsIconsShow) {
  Enter();
  const std::string row = Player::Instance().GameIndate;
  // The row is changed on the server behind the running game's back, so the new traits can reach
  // the icons and the duel only through the load that follows.
  ASSERT_TRUE(BackendLink::Client(T().Game())
                  .Update("character", row, backend::Param().Add("PVPSpec0", "1000,1003,0,0,1016,0,0,0"))
                  .success);
  ASSERT_TRUE(BackendInGame::Instance().GetPlayerMainStat());
  EXPECT_EQ(Icon("PVPSpecUIImage0"), "PVPSpec/1000");
  ArenaManager& a = ArenaManager::Instance();
  a.SetMyPlayer();
  a.SetPVPStat();
  EXPECT_EQ(Icon("MySpecImage4"), "PVPSpec/1016");
  // The expected value is the sum of two parts, 0.1 + 0.03 = 0.13. The tolerance absorbs the
  // rounding of float addition.
  EXPECT_NEAR(a.myplayerfloat[주는피해증가], 0.1F + 0.03F, 1e-6);
  EXPECT_NEAR(a.myplayerfloat[받는피해감소], 0.1F, 1e-6);
}

TEST_F(PvpLoadout, ASettledRewardIsClaimedOnceIntoTheBagAndStaysAfterARestart) {
  Enter();
  // The player needs a score on the board before the settlement, otherwise there would be no one
  // to reward. The settlement then reports exactly one reward, whose last field, 50, is the amount
  // the bag must gain.
  ASSERT_TRUE(PutArenaScore(BackendLink::Client(T().Game()), Player::Instance().GamePVPIndate).success);
  ASSERT_EQ(T().Service().SettleRanking("arena-rtr", backend::ParseRankRewards("1,1,91014,50\n")), 1);
  const int before = Inventory::Instance().isCheckHaveItem_find(ArenaManager::kToken);
  T().Open("ArenaPanel");
  ASSERT_TRUE(T().Click("Bt_CheckPVPReward"));
  T().Settle();
  ASSERT_TRUE(T().IsActive("PVPRewardPanel"));
  ASSERT_TRUE(T().Click("Bt_GetReward"));
  EXPECT_EQ(Inventory::Instance().isCheckHaveItem_find(ArenaManager::kToken), before + 50);
  EXPECT_FALSE(T().IsActive("PVPRewardPanel"));
  EXPECT_TRUE(PVPReward::Instance().setindate.empty());
  // The panel is closed by now, so the handler is called directly. The first claim emptied
  // setindate, and a second call adds nothing: the count stays at before + 50, not before + 100.
  PVPReward::Instance().Bt_GetReward();
  EXPECT_EQ(Inventory::Instance().isCheckHaveItem_find(ArenaManager::kToken), before + 50) << "nothing twice";

  // The new game has to read the bag back from what was saved, which shows that the claim was
  // stored and not only added in memory.
  Restart();
  Enter();
  EXPECT_EQ(Inventory::Instance().isCheckHaveItem_find(ArenaManager::kToken), before + 50);
}

}  // namespace
}  // namespace game::testing
