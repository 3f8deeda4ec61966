// The picture check on every fourth dungeon start, on the fight bench's
// dungeon (map 2001).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "modes/contents_config.h"
#include "modes/dungeon/dungeon_auto_check.h"
#include "player/player.h"
#include "tests/combat/combat_harness.h"

namespace game::testing {
namespace {

// Checks the question that interrupts a dungeon start once three runs have been counted. A start
// with the count at 3 opens a panel with a picture to find and a row of buttons; the picked button
// decides between starting the run and being sent to town. The bench prepares that count, and the
// tests read the drawn picture numbers to know which button is right. The draw depends on the
// seed, so tests that need a wrong button first look for a seed that gives one.
constexpr int kDungeon = 2001;

struct CheckBench {
  explicit CheckBench(std::uint64_t seed = 1234) : h(seed) {
    h.StandOn(kDungeon);
    h.Bag().AddtoInventory_Lobby(1005, 30);
    h.BM().dungeonclearCount = 3;  // three runs started since the last check
  }
  DungeonAutoCheck& C() { return DungeonAutoCheck::Instance(); }
  // A button showing (or not showing) the picture to find.
  std::optional<int> Button(bool right) {
    const auto& shown = C().RandomCheckIndex;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if ((shown[i] == C().NowCheckINDEX) == right) return static_cast<int>(i);
    }
    return std::nullopt;
  }
  CombatHarness h;
};

// A bench whose check has a wrong button to press.
std::unique_ptr<CheckBench> WithAWrongButton() {
  // A draw can put the wanted picture on every button, so seeds are tried until one leaves a wrong
  // button. The bench comes back with the start already pressed and the panel open, so callers can
  // click at once and dereference Button(false).
  for (std::uint64_t seed = 1;; ++seed) {
    auto b = std::make_unique<CheckBench>(seed);
    b->h.Battle().DungeonStartButton();
    if (b->Button(false)) return b;
  }
}

TEST(PictureCheck, EveryDrawPutsThePictureOnAButtonAndDistractorsFromTheFirstPictures) {
  const int n = contents_config::kCheckButtons;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    CheckBench b(seed);
    b.C().ShwoAutoCheckPanel(true);
    const auto& shown = b.C().RandomCheckIndex;
    const int target = b.C().NowCheckINDEX;
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(n));
    EXPECT_NE(std::find(shown.begin(), shown.end(), target), shown.end());
    EXPECT_TRUE(shown.back() == 0 || shown.back() == target) << "the last button keeps 0 unless it holds the picture";
    // A distractor is numbered below the button count; the wanted picture may have a higher
    // number.
    for (int s : shown) EXPECT_TRUE(s < n || s == target) << s;
    EXPECT_EQ(b.C().SelectedItem->Sprite(), b.C().ItemImages[static_cast<std::size_t>(target)]);
    // The numbers alone are not what the player sees, so each button's image is compared with the
    // picture its number stands for.
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(b.C().ChooseItemImage[static_cast<std::size_t>(i)]->Sprite(),
                b.C().ItemImages[static_cast<std::size_t>(shown[static_cast<std::size_t>(i)])]);
    }
  }
}

TEST(PictureCheck, TheFourthStartAsksAndARightPickStartsTheRunAsTheFirstOfThree) {
  CheckBench b;
  ASSERT_TRUE(b.h.T().Click("Bt_DungeonStart"));
  EXPECT_TRUE(b.h.T().IsActive("AutoDungeonCheckPanel"));
  EXPECT_FALSE(b.h.Battle().CantBattle) << "no fight before the answer";
  // Asking does not touch the count, so an unanswered check stays due.
  EXPECT_EQ(b.h.BM().dungeonclearCount, 3);
  const std::optional<int> right = b.Button(true);
  ASSERT_TRUE(right);
  ASSERT_TRUE(b.h.T().Click("Bt_AutoCheckChoice" + std::to_string(*right)));
  EXPECT_FALSE(b.h.T().IsActive("AutoDungeonCheckPanel"));
  EXPECT_TRUE(b.h.Battle().CantBattle) << "the run starts";
  // The count restarts and the run that now begins is included, hence 1 and not 0. The entry is
  // paid at this point too: 30 - 3 = 27.
  EXPECT_EQ(b.h.BM().dungeonclearCount, 1);
  EXPECT_FALSE(b.C().isDoingAutoCheck);
  EXPECT_EQ(b.h.Bag().isCheckHaveItem_find(1005), 27);
}

TEST(PictureCheck, AWrongPickSendsThePlayerToTownAndTheNextStartAsksAgain) {
  auto b = WithAWrongButton();
  ASSERT_TRUE(b->h.T().Click("Bt_AutoCheckChoice" + std::to_string(*b->Button(false))));
  EXPECT_FALSE(b->h.T().IsActive("AutoDungeonCheckPanel"));
  EXPECT_TRUE(b->C().isDoingAutoCheck);
  EXPECT_FALSE(b->h.Battle().CantBattle);
  // Time for the trip to town.
  b->h.Step(1.4);
  EXPECT_EQ(b->h.P().NowLocate, Player::kTownMap);
  // The count stays at 3 after a wrong pick, which is what makes the next start ask again.
  EXPECT_EQ(b->h.BM().dungeonclearCount, 3);
  b->h.StandOn(kDungeon);
  b->h.Battle().DungeonStartButton();
  EXPECT_TRUE(b->h.T().IsActive("AutoDungeonCheckPanel")) << "a new check";
  EXPECT_FALSE(b->h.Battle().CantBattle);
}

TEST(PictureCheck, AWrongPickWhileTravelIsBlockedOnlyHidesTheCheck) {
  auto b = WithAWrongButton();
  b->h.Battle().CantBattle = true;  // a fight's cool-down
  ASSERT_TRUE(b->h.T().Click("Bt_AutoCheckChoice" + std::to_string(*b->Button(false))));
  EXPECT_FALSE(b->h.T().IsActive("AutoDungeonCheckPanel"));
  // The same time that brings the player to town in the test above, so still standing in the
  // dungeon shows that no trip began.
  b->h.Step(1.4);
  EXPECT_EQ(b->h.P().NowLocate, kDungeon);
  EXPECT_EQ(b->h.T().Toast(), "이동을 할 수 없습니다.");
}

TEST(PictureCheck, NoCheckOpensDuringAnOlderDungeonFight) {
  CheckBench b;
  // This flag alone must hold the panel back, although the count of 3 makes a check due.
  b.h.BM().isdungeonFight = true;
  b.C().ShwoAutoCheckPanel(true);
  EXPECT_FALSE(b.h.T().IsActive("AutoDungeonCheckPanel"));
}

}  // namespace
}  // namespace game::testing
