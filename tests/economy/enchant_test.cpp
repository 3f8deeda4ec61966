// The enchant panel, opened from the item panel in the main scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/chat_hooks.h"
#include "economy/crafting/enchant_manager.h"
#include "economy/quest_progress_hooks.h"
#include "platform/engine/audio.h"
#include "platform/engine/random.h"
#include "tests/economy/item_rows.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

constexpr int kStone = 1001;
constexpr int kOrb = EnchantManager::kProtectionOrb;
constexpr int kNeed = 3;

// Test chains, each a start id whose success leads to the id after it.
constexpr int kKeeps = 73000;       // FailsReward 0
constexpr int kSelf = 73010;        // FailsReward itself
constexpr int kDown = 73020;        // FailsReward 73021, itself enchantable
constexpr int kReset = 73030;       // kind 2, FailsReward 73031, itself enchantable
constexpr int kOdd = 73040;         // chance 10.5
constexpr int kLoose = 73050;       // paid with single pieces
constexpr int kSure = 73060;        // chance 100, onto an enchantable id
constexpr int kSinglePiece = 73090;  // a material that does not stack

std::map<std::string, std::string> Step(int success, int fail, const char* chance, int material = kStone) {
  return {{"CanEnchant", "True"}, {"SuccessPercent", chance}, {"SuccessReward", std::to_string(success)},
          {"FailsReward", std::to_string(fail)}, {"EnchantNeedItemID", std::to_string(material)},
          {"EnchantNeedItemCount", std::to_string(kNeed)}, {"ReturnNum", "0"}};
}

std::map<std::string, std::string> Top() { return {{"CanEnchant", "False"}, {"Enhancement", "1"}}; }

// A seed whose first draws of 0..99 are these.
std::uint64_t SeedFor(const std::vector<int>& draws) {
  for (std::uint64_t seed = 0;; ++seed) {
    engine::Random r(seed);
    bool match = true;
    for (int d : draws) match = match && r.Range(0, 100) == d;
    if (match) return seed;
  }
}

class EnchantTest : public testing::BagSceneTest {
 protected:
  std::string EditTable(std::string_view path, std::string text) override {
    if (path != "CSV/ItemDatabase") return text;
    auto reset = Step(kReset + 2, kReset + 1, "10");
    reset["ItemType"] = "2";
    return testing::AppendItems(std::move(text),
                                {{kKeeps, Step(kKeeps + 1, 0, "10")},
                                 {kKeeps + 1, Top()},
                                 {kSelf, Step(kSelf + 1, kSelf, "10")},
                                 {kSelf + 1, Top()},
                                 {kDown, Step(kDown + 2, kDown + 1, "10")},
                                 {kDown + 1, Step(kDown + 2, 0, "10")},
                                 {kDown + 2, Top()},
                                 {kReset, reset},
                                 {kReset + 1, Step(kReset + 2, 0, "10")},
                                 {kReset + 2, Top()},
                                 {kOdd, Step(kOdd + 1, 0, "10.5")},
                                 {kOdd + 1, Top()},
                                 {kLoose, Step(kLoose + 1, 0, "10", kSinglePiece)},
                                 {kLoose + 1, Top()},
                                 {kSure, Step(kSure + 1, 0, "100")},
                                 {kSure + 1, Step(kSure + 2, 0, "100")},
                                 {kSure + 2, Top()},
                                 {kSinglePiece, {{"CanEnchant", "False"}, {"ReturnNum", "0"}}}});
  }
  void SetUp() override {
    BagSceneTest::SetUp();
    T().Game().Service<ChatHooks>().ItemAlert_Enchant = [this](int item) { announced_.push_back(item); };
    T().Game().Service<QuestProgressHooks>().Quest_EnchantCheck = [this](int item) { quests_.push_back(item); };
    T().Open("InventoryManager");
    Bag().ResetInventory();
  }
  // Gives the item and opens its enchant panel from its item panel.
  void Open(int id) {
    Bag().AddtoInventory_Lobby(id, 1);
    ASSERT_TRUE(T().Click("InvenSlotButton" + std::to_string(Bag().GetInvenIndexItem(id))));
    ASSERT_TRUE(T().Click("InfoEnchantButton"));
    ASSERT_TRUE(T().IsActive("EnchantPanel"));
    if (fast_ && !E().FastToggle->IsOn()) {
      ASSERT_TRUE(T().Click("EnchantFastToggle"));
    }
  }
  // Fast mode from the next opening on.
  void Fast() { fast_ = true; }
  // One attempt in fast mode on these draws.
  void Attempt(const std::vector<int>& draws) {
    T().Game().Service<engine::Random>().Seed(SeedFor(draws));
    ASSERT_TRUE(T().Click("Bt_StartEnchant"));
  }
  int Held(int id) { return static_cast<int>(Bag().CountHeld(id)); }
  EnchantManager& E() { return EnchantManager::Instance(); }

  std::vector<int> announced_;
  std::vector<int> quests_;
  bool fast_ = false;
};

// A failed attempt per kind of fallback, with and without protection.
struct FailureCase {
  const char* name;
  int item;
  bool protect;
  std::vector<int> draws;
  int after;  // the item the bag holds after
  int orbsLeft;
  std::optional<std::string> toast;
  std::size_t logs;
  const char* hint;  // "" for a hidden hint
};

TEST_F(EnchantTest, AFailureKeepsDropsOrProtectsTheItemByItsRow) {
  const FailureCase cases[] = {
      {"keeps", kKeeps, false, {50}, kKeeps, 2, std::nullopt, 0, ""},
      {"keeps_protection_unused", kKeeps, true, {50}, kKeeps, 2, std::nullopt, 0, ""},
      {"itself", kSelf, false, {50}, kSelf, 2, std::nullopt, 0, "실패 시 강화 단계가 유지됩니다."},
      {"down", kDown, false, {50}, kDown + 1, 2, std::nullopt, 0, "실패 시 강화 수치가 한 단계 내려갑니다."},
      {"down_held_at_60", kDown, true, {50, 60}, kDown, 1, "아이템이 보호 되었습니다.", 0,
       "실패 시 강화 수치가 한 단계 내려갑니다."},
      {"down_lost_at_61", kDown, true, {50, 61}, kDown + 1, 1, "아이템 강화방어 실패.", 1,
       "실패 시 강화 수치가 한 단계 내려갑니다."},
      {"reset", kReset, false, {50}, kReset + 1, 2, std::nullopt, 0, "실패 시 강화 수치가 0이 됩니다."},
  };
  Fast();
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bag().ResetInventory();
    Bag().AddtoInventory_Lobby(kStone, 5);
    Bag().AddtoInventory_Lobby(kOrb, 2);
    const std::size_t logsBefore = LogsOf("강화").size();
    Open(c.item);
    EXPECT_EQ(T().IsActive("EnchantFailHintPanel"), *c.hint != '\0');
    if (*c.hint != '\0') {
      EXPECT_EQ(T().TextOf("EnchantFailHintText"), c.hint);
    }
    if (c.protect) {
      ASSERT_TRUE(T().Click("EnchantShieldToggle"));
    }
    Attempt(c.draws);
    EXPECT_EQ(T().TextOf("EnchantResultText"), "강화에 실패하셨습니다");
    EXPECT_EQ(Held(c.after), 1);
    if (c.after != c.item) {
      EXPECT_EQ(Held(c.item), 0);
    }
    EXPECT_EQ(Held(kStone), 2);  // a stack of 5 paid 3
    EXPECT_EQ(Held(kOrb), c.orbsLeft);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(LogsOf("강화").size() - logsBefore, c.logs);
    EXPECT_EQ(E().nowselectitemid, c.after);
    T().Click("Bt_CloseEnchant");
    T().Open("InventoryManager");
    T().AdvanceGame(5);  // toasts gone
  }
  EXPECT_TRUE(announced_.empty());
}

TEST_F(EnchantTest, ASelfFallbackMakesProtectionUnavailable) {
  Open(kDown);
  ASSERT_TRUE(T().Click("EnchantShieldToggle"));
  EXPECT_TRUE(E().SaveEnchantCheck);
  T().Click("Bt_CloseEnchant");
  T().Open("InventoryManager");
  Open(kSelf);
  EXPECT_FALSE(E().SaveEnchantCheck);
  EXPECT_FALSE(T().Click("EnchantShieldToggle"));
}

// A roll equal to the chance succeeds; low chances are logged and announced.
TEST_F(EnchantTest, ARollEqualToTheChanceSucceedsAndOnlyChancesOfTenOrLessAreAnnounced) {
  struct Case {
    int item;
    std::size_t logs;
    std::vector<int> announced;
  };
  const Case cases[] = {{kKeeps, 1, {kKeeps + 1}}, {kOdd, 0, {}}};
  Fast();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Bag().ResetInventory();
    announced_.clear();
    quests_.clear();
    Bag().AddtoInventory_Lobby(kStone, kNeed);
    const std::size_t logsBefore = LogsOf("강화").size();
    Open(c.item);
    Attempt({10});
    EXPECT_EQ(Held(c.item + 1), 1);
    EXPECT_EQ(Held(c.item), 0);
    EXPECT_EQ(Held(kStone), 0);
    EXPECT_EQ(LogsOf("강화").size() - logsBefore, c.logs);
    EXPECT_EQ(announced_, c.announced);
    EXPECT_EQ(quests_, (std::vector<int>{c.item + 1}));
    // The new id cannot be enchanted: the panel closes on the top toast.
    EXPECT_FALSE(T().IsActive("EnchantPanel"));
    EXPECT_EQ(Toast(), "강화수치가 최대입니다.\n축하합니다!");
    T().Open("InventoryManager");
    T().AdvanceGame(5);
  }
}

TEST_F(EnchantTest, ProtectionWithoutAnOrbTakesNothing) {
  Bag().AddtoInventory_Lobby(kStone, kNeed);
  Fast();
  Open(kDown);
  ASSERT_TRUE(T().Click("EnchantShieldToggle"));
  Attempt({50, 70});
  EXPECT_EQ(Toast(), "보호구슬이 부족합니다");
  EXPECT_EQ(Held(kStone), kNeed);
  EXPECT_EQ(Held(kDown), 1);
  EXPECT_FALSE(E().isStartingEnchant);
  EXPECT_EQ(T().TextOf("Bt_StartEnchant"), "강화");
}

// The outcome's clip on the sound manager's enchant source: 0 for a success,
// 1 for a failure, none for an attempt given up before it was made.
TEST_F(EnchantTest, EachOutcomePlaysItsClipAndAnAbandonedAttemptPlaysNone) {
  engine::Audio& audio = T().Game().Service<engine::Audio>();
  const auto clips = [&audio] {
    std::vector<std::string> played;
    for (const engine::AudioEvent& e : audio.Log()) {
      if (e.source == "audios_EnchantSound" && e.action == engine::AudioAction::kPlay) played.push_back(e.clip);
    }
    return played;
  };
  Bag().AddtoInventory_Lobby(kStone, 3 * kNeed);
  Fast();
  Open(kDown);
  audio.ClearLog();
  Attempt({50});       // fails to kDown + 1
  Attempt({10});       // succeeds
  EXPECT_EQ(clips(), (std::vector<std::string>{"Sound/EnchantFail", "Sound/EnchantSuccess"}));
  T().Click("Bt_CloseEnchant");
  T().Open("InventoryManager");
  Open(kDown);
  ASSERT_TRUE(T().Click("EnchantShieldToggle"));  // no orb held
  audio.ClearLog();
  Attempt({50, 70});
  EXPECT_TRUE(clips().empty());
}

// Materials are counted over every entry and taken whole.
TEST_F(EnchantTest, MaterialsAreCountedOverEntriesAndTakenWhole) {
  Fast();
  for (int i = 0; i < 2; ++i) Bag().AddtoInventory_Lobby(kSinglePiece, 1);
  Open(kLoose);
  Attempt({50});
  EXPECT_EQ(Toast(), "강화 재료가 부족합니다. ");
  EXPECT_EQ(Held(kSinglePiece), 2);
  Bag().AddtoInventory_Lobby(kSinglePiece, 1);
  Attempt({50});
  EXPECT_EQ(Held(kSinglePiece), 0);
  EXPECT_EQ(T().TextOf("EnchantResultText"), "강화에 실패하셨습니다");
}

// Without fast mode the attempt waits for the end of the work animation,
// and an end that comes after closing belongs to no attempt.
TEST_F(EnchantTest, TheAnimationEndRunsTheAttemptAndAnEndAfterClosingChangesNothing) {
  Bag().AddtoInventory_Lobby(kStone, 2 * kNeed);
  Open(kSure);
  ASSERT_TRUE(T().Click("Bt_StartEnchant"));
  EXPECT_EQ(T().TextOf("Bt_StartEnchant"), "취소");
  EXPECT_EQ(E().ani->PlayingClip(), "Enchanting");
  T().Click("Bt_StartEnchant");  // a press meanwhile starts nothing more
  EXPECT_EQ(Held(kStone), 2 * kNeed);
  T().AdvanceGame(EnchantManager::kWorkSeconds + 0.1);
  EXPECT_EQ(Held(kStone), kNeed);
  EXPECT_EQ(Held(kSure + 1), 1);
  EXPECT_EQ(E().ani->PlayingClip(), "Result");
  T().AdvanceGame(EnchantManager::kResultSeconds + 0.1);
  EXPECT_EQ(E().ani->GetInteger("State"), EnchantManager::kIdle);

  T().Click("Bt_CloseEnchant");
  T().Open("InventoryManager");
  Bag().ResetInventory();
  Bag().AddtoInventory_Lobby(kStone, kNeed);
  Open(kDown);
  ASSERT_TRUE(T().Click("Bt_StartEnchant"));
  ASSERT_TRUE(T().Click("Bt_CloseEnchant"));
  T().AdvanceGame(EnchantManager::kWorkSeconds + 0.1);
  E().FinishEnchant_Ani();  // a late end event
  EXPECT_EQ(Held(kStone), kNeed);
  EXPECT_EQ(Held(kDown), 1);
  EXPECT_EQ(Held(kDown + 1), 0);
}

TEST_F(EnchantTest, ThePanelShowsBothTilesAndTheMaterial) {
  Bag().AddtoInventory_Lobby(kStone, 1);
  Open(30001);
  EXPECT_EQ(T().TextOf("EnchantNowLevel"), "+1");
  EXPECT_EQ(T().TextOf("EnchantNextLevel"), "+2");
  EXPECT_EQ(T().TextOf("EnchantNeedCount"), "2개");
  ASSERT_TRUE(T().Click("Bt_StartEnchant"));
  EXPECT_EQ(Toast(), "강화 재료가 부족합니다. ");
  EXPECT_FALSE(E().isStartingEnchant);
}

}  // namespace
}  // namespace game
