/*
 * Checks that a save naming an id the game's tables no longer hold still loads, with that id
 * dropped and logged. Each case in kCases can write the bad id into the local save or the cloud
 * row and can check the loaded game. The two parameterized tests log in, pass the loading scene,
 * play for a few seconds, then run the case's check and look at the log. The row or the local save
 * has to be written before loading starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/embedded_client.h"
#include "platform/backend/typed_value.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/skill_holder.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_setup.h"
#include "shell/main_scene.h"
#include "shell/stored_ids.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

// An id no table of the shipped data holds.
constexpr int kGone = 99999;

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// One kind of stored id: how the local save and the cloud row name a known
// id beside a gone one, and what the loaded game must hold afterwards.
struct StaleIdCase {
  // Also becomes the suffix of the test name, so it must be unique and use only letters and
  // digits.
  const char* name;
  // Gets the account name because local keys begin with it.
  std::function<void(const std::string& account)> writeLocal;
  std::function<void(backend::Param&)> writeRow;
  std::function<void()> check;
};

// GoogleTest finds this by argument type and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const StaleIdCase& c, std::ostream* os) { *os << c.name; }

using Prefs = EncryptedPlayerPrefs;

// The local save keeps lists as comma-ended text, the cloud row as real lists. Where a known id
// stands beside the gone one, the check also shows that the good entry survives.
const StaleIdCase kCases[] = {
    {"WornItem", [](const std::string& a) { Prefs::SetString(a + "PlayerGear", "0,30000,99999,"); },
     [](backend::Param& p) { p.Add("장착아이템", std::vector<int>{0, 30000, kGone}); },
     [] { EXPECT_EQ(PlayerGears::Instance().GetGearID(PlayerGears::kMainWeapon), 30000); }},
    {"BagEntry",
     [](const std::string& a) {
       Prefs::SetString(a + "Inven", "1001,99999,");
       // Counts belong to ids by position: 1001 has 2, the gone id has 3. Dropping the id without
       // its count would leave the two lists out of step.
       Prefs::SetString(a + "InvenH", "2,3,");
     },
     [](backend::Param& p) {
       p.Add("인벤토리", std::vector<int>{1001, kGone}).Add("인벤토리개수", std::vector<int>{2, 3});
     },
     [] {
       EXPECT_EQ(Inventory::Instance().isCheckHaveItem_find(1001), 2);
       EXPECT_FALSE(Holds(Inventory::Instance().GetInvenList(), kGone));
       EXPECT_EQ(Inventory::Instance().GetInvenList().size(), Inventory::Instance().GetInvenStackList().size());
     }},
    {"EquippedSkill", [](const std::string& a) { Prefs::SetString(a + "SkillEquip", "101,99999,"); },
     [](backend::Param& p) { p.Add("장착스킬", std::vector<int>{101, kGone}); },
     [] {
       const std::vector<int>& slots = engine::CurrentService<SkillHolder>().Equip_Skills;
       // Guards the two index reads below.
       ASSERT_GE(slots.size(), 2U);
       EXPECT_EQ(slots[0], 101);
       // Equipped skills keep their slots, so the gone id becomes 0 in place; in the owned list of
       // the next case it is removed and the list shrinks to one entry.
       EXPECT_EQ(slots[1], 0);
     }},
    {"OwnedSkill", [](const std::string& a) { Prefs::SetString(a + "Skillinven", "101,99999,"); },
     [](backend::Param& p) { p.Add("인벤스킬", std::vector<int>{101, kGone}); },
     [] { EXPECT_EQ(engine::CurrentService<SkillHolder>().InventorySkills, (std::vector<int>{101})); }},
    {"Race", [](const std::string& a) { Prefs::SetInt(a + "Racenum", kGone); },
     [](backend::Param& p) { p.Add("종족", kGone); }, [] { EXPECT_EQ(Player::Instance().Racenum, 0); }},
    {"WornAvatar",
     [](const std::string& a) {
       Prefs::SetString(a + "PlayerGear", "");
       Prefs::SetInt(a + "PlayerAvarta", kGone);
     },
     [](backend::Param& p) { p.Add("장착아바타", kGone); },
     [] { EXPECT_EQ(PlayerGears::Instance().GetAvartaID(), 0); }},
    {"OwnedAvatar", [](const std::string& a) { Prefs::SetString(a + "AvartaInven", "3,99999,"); },
     [](backend::Param& p) { p.Add("아바타인벤", std::vector<int>{3, kGone}); },
     [] {
       const std::vector<int> owned = Inventory::Instance().GetAvartaList();
       EXPECT_TRUE(Holds(owned, 3));
       EXPECT_FALSE(Holds(owned, kGone));
     }},
};

// An account with a "character" row; the device may hold a local save too.
// Whichever the start loads, the gone id is dropped and logged and the game
// plays on.
class StaleIdTest : public testing::TestGameTest, public ::testing::WithParamInterface<StaleIdCase> {
 protected:
  void SetUp() override {
    T().CreateAccount("stale01", "pw1234", "옛날");
    T().AddCharacterRow("stale01", "pw1234");
    // Hooked up before any loading, so lines written while the save is read end up in log_.
    T().Game().Service<StoredIdLog>().write = [this](std::string_view line) { log_.emplace_back(line); };
  }
  void EditRow(const backend::Param& p) {
    // A second client on the same service edits the row as its owner, without logging in the
    // game's own client.
    backend::EmbeddedClient editor(T().SharedService());
    editor.CustomLogin("stale01", "pw1234", "");
    const backend::Json row = editor.GetMyPrivateRows("character").Rows().front();
    ASSERT_TRUE(editor.Update("character", *backend::ReadText(row, "inDate"), p).success);
  }
  void StartAndPlay() {
    T().LoadScene(kLoadingScene);
    testing::PassLoading(T());
    ASSERT_EQ(T().Scene(), kMainScene);
    // Computing stats and then running the game for a while makes it use the loaded ids, so one
    // that slipped through has a chance to cause trouble before the check.
    Player::Instance().GetTotalStats();
    T().AdvanceGame(5);
    T().Frames(3);
  }
  void ExpectLogged() {
    // Exactly one line: the id is neither dropped silently nor reported twice in a start.
    ASSERT_EQ(log_.size(), 1U);
    EXPECT_NE(log_.front().find(std::to_string(kGone)), std::string::npos) << log_.front();
  }
  std::vector<std::string> log_;
};

TEST_P(StaleIdTest, TheCloudRowLoadsWithoutTheGoneId) {
  backend::Param p;
  GetParam().writeRow(p);
  // Changed before the game logs in, so its first read already contains the gone id. No local save
  // is written here, which leaves the cloud row as the source.
  EditRow(p);
  testing::LogInDirect(T(), "stale01", "pw1234");
  StartAndPlay();
  GetParam().check();
  ExpectLogged();
}

TEST_P(StaleIdTest, TheLocalSaveLoadsWithoutTheGoneId) {
  testing::LogInDirect(T(), "stale01", "pw1234");
  // Known only after the login, and needed as the prefix of each local key.
  const std::string account = Player::Instance().PlayerName;
  // Marks the device as holding a local save, so the start loads that one; the cloud row stays as
  // it was created.
  Prefs::SetInt(account + "HaveSave", 1);
  Prefs::SetInt(account + "JobID", Player::kFirstJobRow);
  GetParam().writeLocal(account);
  StartAndPlay();
  GetParam().check();
  ExpectLogged();
}

// Seven kinds run through both tests, giving fourteen runs named after their case.
INSTANTIATE_TEST_SUITE_P(Kinds, StaleIdTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StaleIdCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game
