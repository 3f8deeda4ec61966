#include "shell/main_scene_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game.h"
#include "platform/engine/layout.h"
#include "platform/engine/widget.h"
#include "platform/engine/widget_tree.h"
#include "shell/main_scene.h"
#include "shell/overlay_stack.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class MainSceneLayoutTest : public testing::TestGameTest {
 protected:
  void SetUp() override {
    T().CreateAccount("lay01", "pw1234", "배치");
    T().AddCharacterRow("lay01", "pw1234");
    testing::ReachMainScene(T(), "lay01", "pw1234");
    ASSERT_EQ(T().Scene(), kMainScene);
    layout_.Compute(T().Game().Ui());
  }

  engine::Rect Placed(std::string_view name) {
    engine::Widget* w = T().Game().Ui().Find(name);
    EXPECT_NE(w, nullptr) << name;
    if (w == nullptr) return {};
    const auto rect = layout_.RectOf(*w);
    EXPECT_TRUE(rect.has_value()) << name << " is not on the screen";
    return rect.value_or(engine::Rect{});
  }

  engine::Layout layout_;
};

TEST_F(MainSceneLayoutTest, RegionsSplitThePortraitScreenAndHoldTheirPanels) {
  namespace m = main_scene_layout;
  const engine::Rect screen{0, 0, 480, 800};
  const std::vector<engine::Rect> regions = {m::Hud(), m::BattleView(), m::ContentBar(), m::BottomBar()};
  for (std::size_t i = 0; i < regions.size(); ++i) {
    EXPECT_TRUE(Inside(regions[i], screen)) << i;
    for (std::size_t j = i + 1; j < regions.size(); ++j)
      EXPECT_FALSE(Overlap(regions[i], regions[j])) << i << "," << j;
  }
  // Top to bottom in that order.
  EXPECT_LT(m::Hud().y, m::BattleView().y);
  EXPECT_LT(m::BattleView().y, m::ContentBar().y);
  EXPECT_LT(m::ContentBar().y, m::BottomBar().y);

  // Level, bars and money sit in the strip; the player's side in the battle view.
  EXPECT_TRUE(Inside(Placed("GameManagers"), m::Hud()));
  for (const char* name : {"InfoText3", "PlayerHealth", "PlayerMana", "PlayerExp", "MoneyText"}) {
    EXPECT_TRUE(Inside(Placed(name), m::Hud())) << name;
  }
  EXPECT_TRUE(Inside(Placed("PlayerVisualManager"), m::BattleView()));
  EXPECT_TRUE(Inside(Placed("NewBattleManager"), m::BattleView()));
  EXPECT_TRUE(Inside(Placed("LocateManager"), m::ContentBar()));

  // The monster slots wait inactive in town but keep their places side by side.
  std::vector<engine::Rect> monsters;
  for (const char* name : {"Monster0", "Monster1", "Monster2"}) {
    engine::Widget* slot = T().Game().Ui().Find(name);
    ASSERT_NE(slot, nullptr) << name;
    ASSERT_TRUE(slot->GetRect().has_value()) << name;
    EXPECT_TRUE(Inside(*slot->GetRect(), m::BattleView())) << name;
    monsters.push_back(*slot->GetRect());
  }
  EXPECT_FALSE(Overlap(monsters[0], monsters[1]));
  EXPECT_FALSE(Overlap(monsters[1], monsters[2]));
  EXPECT_LT(monsters[0].x, monsters[1].x);
  EXPECT_LT(monsters[1].x, monsters[2].x);

  // Panels that open on demand are closed: only the view shows.
  for (const char* name : {"InventoryManager", "SkillPanel", "MapPanel", "JobPanel", "SpecPanel", "CloudPanel",
                           "OptionPanel", "MainStat", "EquipWindow", "AvartaShop"}) {
    EXPECT_FALSE(T().IsActive(name)) << name;
  }

  // Every panel has its place: nothing is left to the scrolling page.
  EXPECT_EQ(layout_.PageHeight(), 0);
}

TEST_F(MainSceneLayoutTest, MenuButtonsSitInTheBottomBarAndTakeTheirTaps) {
  const std::vector<std::string_view> buttons = {"OpenInventory",    "Bt_OpenSkillPanel", "Bt_OpenMap",
                                                 "Button_OpenjobPanel", "Bt_OpenSpecPanel", "Bt_OpenCloud",
                                                 "Bt_ButtonTab"};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const engine::Rect r = Placed(buttons[i]);
    EXPECT_TRUE(Inside(r, main_scene_layout::BottomBar())) << buttons[i];
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(r, Placed(buttons[j]))) << buttons[i];
    EXPECT_EQ(layout_.HitTest(r.x + r.width / 2, r.y + r.height / 2), T().Game().Ui().Find(buttons[i]))
        << buttons[i];
  }
}

TEST_F(MainSceneLayoutTest, OpenPanelsStackOverTheViewAndTheBackKeyClosesTheTopFirst) {
  const auto stack = [this] {
    std::vector<std::string> names;
    for (const engine::Widget* w : OverlayStack::Instance().Open()) names.push_back(w->Name());
    return names;
  };
  ASSERT_EQ(stack(), std::vector<std::string>{});
  ASSERT_TRUE(T().Click("OpenInventory"));
  EXPECT_EQ(stack(), (std::vector<std::string>{"InventoryManager"}));
  layout_.Compute(T().Game().Ui());
  EXPECT_EQ(Placed("InventoryManager"), OverlayStack::kBody);
  // Its own close button sits in the title bar, above the dimmed backdrop.
  const engine::Rect close = Placed("CloseInventory");
  EXPECT_EQ(close, OverlayStack::kCloseSlot);
  EXPECT_EQ(layout_.HitTest(close.x + 5, close.y + 5), T().Game().Ui().Find("CloseInventory"));
  const engine::Rect hud = Placed("GameManagers");
  EXPECT_EQ(layout_.HitTest(hud.x + 5, hud.y + 5), nullptr);  // under the backdrop
  // The worn gear opens over the bag.
  ASSERT_TRUE(T().Click("Bt_GearTab"));
  EXPECT_EQ(stack(), (std::vector<std::string>{"InventoryManager", "EquipWindow"}));
  // Another menu panel closes what was open; the menu stays in reach.
  ASSERT_TRUE(T().Click("Bt_OpenMap"));
  EXPECT_EQ(stack(), (std::vector<std::string>{"MapPanel"}));
  EXPECT_FALSE(T().IsActive("InventoryManager"));
  EXPECT_FALSE(T().IsActive("EquipWindow"));
  // The panel's own code closing it takes it off the stack.
  T().Game().FindWidget("MapPanel")->SetActive(false);
  T().Frames(1);
  EXPECT_EQ(stack(), std::vector<std::string>{});
  ASSERT_TRUE(T().Click("OpenInventory"));
  ASSERT_TRUE(T().Click("Bt_GearTab"));
  // Back closes the top panel, then the next; only then does it warn of quitting.
  for (const std::vector<std::string>& left :
       {std::vector<std::string>{"InventoryManager"}, std::vector<std::string>{}}) {
    T().Device().PressBack();
    T().Frames(1);
    EXPECT_EQ(stack(), left);
    EXPECT_NE(T().Toast().value_or(""), "게임을 종료 하시겠습니까?\n(뒤로가기 2번)");
  }
  T().Device().PressBack();
  T().Frames(1);
  EXPECT_EQ(T().Toast(), "게임을 종료 하시겠습니까?\n(뒤로가기 2번)");
}

}  // namespace
}  // namespace game
