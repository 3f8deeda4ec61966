// The item panel, its tooltip and the detail popup, in the main scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/chat_hooks.h"
#include "economy/items/info_slot.h"
#include "economy/items/item_tooltip.h"
#include "economy/items/shop_manager.h"
#include "economy/items/shop_pack_info_panel.h"
#include "player/player_gears.h"
#include "player/quick_slot.h"
#include "player/quick_slot_placing.h"
#include "player/player_visual_manager.h"
#include "shell/localization_terms.h"
#include "tests/economy/item_rows.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

using testing::ItemLine;

constexpr int kOldSword = 30000;  // gear: sells, enchants, breaks, restores
constexpr int kHelmet = 30400;    // set 500
constexpr int kArmor = 30500;     // set 500

// Test items, numbered from here.
constexpr int kFirstTestItem = 71000;

// An item of each kind the buttons tell apart.
struct ButtonCase {
  // The cells replace columns of a copied sword row, and shown is the exact set of buttons
  // expected, so a button too many fails as well as one missing.
  const char* name;
  std::map<std::string, std::string> cells;
  bool locked;
  std::set<std::string> shown;
};

// EditTable and the test both walk this list, and the position of a case gives its item id: case i
// is item kFirstTestItem + i. Both have to read the same list in the same order.
const std::vector<ButtonCase>& ButtonCases() {
  static const std::vector<ButtonCase> cases = {
      {"sword", {{"ReturnNum", "4001"}}, false,
       {"InfoEquipButton", "InfoSellButton", "InfoEnchantButton", "InfoDestroyButton", "InfoReturnButton"}},
      {"locked_sword", {{"ReturnNum", "4001"}}, true, {"InfoEquipButton"}},
      {"enchanted_sword", {{"CanSell", "False"}, {"CanEnchant", "False"}, {"DestroyResultID", "0"},
                           {"ReturnNum", "0"}, {"EnchantMotherID", "30000"}}, false,
       {"InfoEquipButton", "InfoExtractButton"}},
      {"picked_box", {{"ItemType", "4"}, {"ItemSecondType", "8"}, {"CanSell", "False"}, {"CanEnchant", "False"},
                      {"DestroyResultID", "0"}}, false, {"InfoConsumeButton"}},
      {"whole_box", {{"ItemType", "4"}, {"ItemSecondType", "4"}, {"CanSell", "False"}, {"CanEnchant", "False"},
                     {"DestroyResultID", "0"}}, false,
       {"InfoConsumeButton", "InfoShowBoxInfoButton", "InfoQuickSlotButton"}},
      {"potion", {{"ItemType", "4"}, {"ItemSecondType", "9"}, {"CanEnchant", "False"}, {"DestroyResultID", "0"}},
       false, {"InfoQuickSlotButton", "InfoSellButton"}},
      {"scroll_ticket", {{"ItemType", "4"}, {"ItemSecondType", "10"}, {"CanSell", "False"}, {"CanEnchant", "False"},
                         {"DestroyResultID", "0"}}, false, {"InfoQuickSlotButton"}},
      {"material", {{"ItemType", "3"}, {"ItemSecondType", "0"}, {"CanEnchant", "False"}, {"DestroyResultID", "0"}},
       false, {"InfoSellButton"}},
  };
  return cases;
}

// ShownButtons looks at these names only, so a button left out here would go unnoticed in the
// exact comparisons.
const char* const kAllButtons[] = {"InfoEquipButton",   "InfoShowBoxInfoButton", "InfoConsumeButton",
                                   "InfoSellButton",    "InfoEnchantButton",     "InfoDestroyButton",
                                   "InfoExtractButton", "InfoItemLinkButton",    "InfoQuickSlotButton",
                                   "InfoReturnButton"};

// One stat column set, and the line it writes.
struct TooltipCase {
  const char* column;
  const char* value;
  const char* line;
};

// The sign can change more than the plus or minus. Crit 4 and -4 use different labels, a negative
// BattlePoint writes nothing, and Atkpercent 0.153 is read as a fraction (15.3%) but -3 as plain
// percent. Some columns keep a decimal even for round values, such as 0.25 to 25.0%, while PhyDmg
// 0.05 gives 5%.
const std::vector<TooltipCase>& TooltipCases() {
  static const std::vector<TooltipCase> cases = {
      {"BattlePoint", "12", "전투력: 12\n"},
      {"BattlePoint", "-4", ""},
      {"Str", "5", "힘 +5\n"},
      {"Str", "-3", "힘 -3\n"},
      {"Str", "0", ""},
      {"Dex", "2", "민첩 +2\n"},
      {"Int", "-1", "지능 -1\n"},
      {"HIT", "3", "적중력: +3%\n"},
      {"DV", "-2", "회피율: -2%\n"},
      {"MonDD", "7", "몬스터 추가데미지: +7%\n"},
      {"PhyDmg", "0.05", "물리 피해: +5%\n"},
      {"MagDmg", "-0.125", "마법 피해: -12.5%\n"},
      {"ExtraExp", "0.1", "추가 경험치: +10%\n"},
      {"MaxCritdmg", "-0.1", "최대 치명타 피해: -10.0%\n"},
      {"MaxCritdmg", "0.25", "최대 치명타 피해: +25.0%\n"},
      {"Crit", "4", "치명타 확률: +4%\n"},
      {"Crit", "-4", "치명타: -4%\n"},
      {"MaxAttackSpeed", "0.035", "최대 공격 속도: +3.5%\n"},
      {"AttackSpeed", "6", "공격 속도: +6%\n"},
      {"HealthUp", "50", "생명력: +50\n"},
      {"ManaUp", "-20", "정신력: -20\n"},
      {"Add_Bloody", "0.05", "상태 이상 피해: +5%\n"},
      {"Add_Bloody", "-5", "출혈 피해: -5%\n"},
      {"Add_Bloody", "-0.5", ""},
      {"CraftDown", "0.2", "제작 시간 감소: -20%\n"},
      {"CraftDown", "-0.2", ""},
      {"Atkpercent", "0.153", "물리 공격력: +15.3%\n"},
      {"Atkpercent", "-3", "물리 공격력: -3%\n"},
      {"Matkpercent", "0.1", "마법력: +10.0%\n"},
      {"PotionPercent", "-7", "포션 효율 증가: -7%\n"},
      {"Def_Ignore", "0.05", "방어력 관통: 5.0%\n"},
      {"CritP", "0.5", "치명타 피해: +50.0%\n"},
      {"CritP", "-0.5", ""},
  };
  return cases;
}

// Tooltip items count up from 72000 and button items from 71000, so the fixed ids from 71900 stay
// clear of both as long as there are no more than 900 button cases.
constexpr int kFirstTooltipItem = 72000;
constexpr int kSetPiece = 71900;      // of set 500, five pieces, bonuses at 2 and 3
constexpr int kSkillBookTwo = 71901;  // two skills
constexpr int kScroll = 71902;        // kind 6, no stats
constexpr int kRune = 71903;          // gear of sub-type 11
constexpr int kOddGear = 71904;       // gear of a sub-type no word names
constexpr int kTradeGood = 71905;
constexpr int kOddConsumable = 71906;  // consumable of sub-type 16

// Every stat column of the item table set to 0.
std::map<std::string, std::string> NoStats() {
  std::map<std::string, std::string> cells;
  // New rows start as a copy of the sword, so a stat column missing from this list would keep the
  // sword's value and could add its line to the tooltips compared below.
  for (const char* c : {"BattlePoint", "Str", "Dex", "Int", "HIT", "DV", "MonDD", "PhyDmg", "MagDmg", "ExtraExp",
                        "MaxCritdmg", "Crit", "MaxAttackSpeed", "AttackSpeed", "HealthUp", "ManaUp", "Add_Bloody",
                        "CraftDown", "Atkpercent", "Matkpercent", "PotionPercent", "Def_Ignore", "CritP", "DD", "PV",
                        "GatherAtk"}) {
    cells[c] = "0";
  }
  return cells;
}

// Adds one item row per button case and per tooltip case, plus a few fixed ones, before the tests
// look at the panel, the tooltip text and the popup.
class ItemPanelTest : public testing::BagSceneTest {
 protected:
  std::string EditTable(std::string_view path, std::string text) override {
    if (path != "CSV/ItemDatabase") return text;
    std::vector<ItemLine> items;
    const auto& buttons = ButtonCases();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      auto cells = buttons[i].cells;
      // insert leaves an existing key alone, so the sword cases keep their ReturnNum of 4001 and
      // the cases that name none get 0.
      cells.insert({"ReturnNum", "0"});  // the copied sword restores; these do not unless told
      items.push_back({kFirstTestItem + static_cast<int>(i), cells});
    }
    const auto& tooltips = TooltipCases();
    for (std::size_t i = 0; i < tooltips.size(); ++i) {
      // Starting from all zeros and setting one column means the whole tooltip is that column's
      // line, or empty when the value writes none.
      auto cells = NoStats();
      cells[tooltips[i].column] = tooltips[i].value;
      items.push_back({kFirstTooltipItem + static_cast<int>(i), cells});
    }
    auto set = NoStats();
    // merge moves over only the keys not present yet. None of these is a stat column, so they are
    // all taken.
    set.merge(std::map<std::string, std::string>{{"SetID", "500"}, {"MaxSetGearnum", "5"}, {"Set1Count", "2"},
                                                 {"Set1Skill", "501"}, {"Set2Count", "3"}, {"Set2Skill", "502"},
                                                 {"ItemSecondType", "8"}});
    items.push_back({kSetPiece, set});
    items.push_back({kSkillBookTwo, {{"Skill2", "102"}}, 40001});
    auto scroll = NoStats();
    scroll["ItemType"] = "6";
    items.push_back({kScroll, scroll});
    items.push_back({kRune, {{"ItemSecondType", "11"}}});
    items.push_back({kOddGear, {{"ItemSecondType", "13"}}});
    items.push_back({kTradeGood, {{"ItemType", "8"}, {"ItemSecondType", "0"}}});
    items.push_back({kOddConsumable, {{"ItemType", "4"}, {"ItemSecondType", "16"}}});
    return testing::AppendItems(std::move(text), items);
  }
  // The base set-up runs first, since the lines after it already use the game's services and open
  // a panel.
  void SetUp() override {
    BagSceneTest::SetUp();
    // Gives the term a fixed text, so the full-bag toast can be compared with a literal.
    T().Game().Service<LocalizationTerms>().Set("SystemMassage/가방칸부족", "가방 공간이 부족합니다");
    // Chat off until a case turns it on: the link button follows it.
    T().Game().Service<ChatHooks>().chatStatus = [] { return false; };
    T().Open("InventoryManager");
  }
  // Gives the item and taps its cell.
  void OpenPanel(int id) {
    Bag().AddtoInventory_Lobby(id, 1);
    // The cell's button is named after the item's index in the bag. If the item did not get in,
    // the index is -1, no button has that name, and the click fails here and not in a later
    // expectation.
    ASSERT_TRUE(T().Click("InvenSlotButton" + std::to_string(Bag().GetInvenIndexItem(id))));
  }
  std::set<std::string> ShownButtons() {
    std::set<std::string> shown;
    // Collects names in a set, so the order of the buttons does not matter and a failed comparison
    // prints both sides in full.
    for (const char* b : kAllButtons) {
      if (T().IsActive(b)) shown.insert(b);
    }
    return shown;
  }
  InfoSlot& Panel() { return InfoSlot::Instance(); }
};

TEST_F(ItemPanelTest, TheButtonsFollowTheItemsKindFlagsAndLock) {
  const auto& cases = ButtonCases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    // Items of earlier cases stay in the bag; OpenPanel looks up the index anew each time, so they
    // do not get in the way.
    OpenPanel(kFirstTestItem + static_cast<int>(i));
    if (cases[i].locked) {
      // Locking happens with the panel already open, so the buttons compared next are those after
      // the change.
      ASSERT_TRUE(T().Click("Bt_ChangeLock"));
    }
    EXPECT_EQ(ShownButtons(), cases[i].shown);
  }
  // With chat on, every item can be linked.
  T().Game().Service<ChatHooks>().chatStatus = [] { return true; };
  // Swapping the hook does not redraw the open panel; ButtonActive works the buttons out again,
  // here for the last case, the material.
  Panel().ButtonActive();
  EXPECT_TRUE(T().IsActive("InfoItemLinkButton"));
}

TEST_F(ItemPanelTest, LockingAnItemHidesWhatWouldSpendItAtOnce) {
  OpenPanel(kOldSword);
  ASSERT_TRUE(T().IsActive("InfoSellButton"));
  ASSERT_TRUE(T().Click("Bt_ChangeLock"));
  // Equipping does not use the item up, so it stays available; selling, enchanting and destroying
  // go at once, without opening the panel again.
  EXPECT_EQ(ShownButtons(), (std::set<std::string>{"InfoEquipButton"}));
  // The sword is the first entry in the bag, hence cell 0.
  EXPECT_TRUE(T().IsActive("InvenSlotLock0"));
  ASSERT_TRUE(T().Click("Bt_ChangeLock"));
  EXPECT_TRUE(T().IsActive("InfoSellButton"));
}

TEST_F(ItemPanelTest, EquippingWearsTheItemAndAFullBagRefuses) {
  OpenPanel(kOldSword);
  EXPECT_EQ(T().TextOf("InfoKind"), "주무기");
  EXPECT_EQ(T().TextOf("InfoValues"), "공격력: 10");
  EXPECT_EQ(T().TextOf("InfoPrice"), "판매 가격: 100G");
  ASSERT_TRUE(T().Click("InfoEquipButton"));
  // The item moves from the bag to the gear: the lookup below returns -1, the value for an item
  // that is not there, and the panel closes.
  EXPECT_EQ(PlayerGears::Instance().GetGearID(1), kOldSword);
  EXPECT_EQ(Bag().GetInvenIndexItem(kOldSword), -1);
  EXPECT_FALSE(T().IsActive("InvenInfoPanel"));

  // A second sword beside the worn one; then a bag at its capacity.
  OpenPanel(kOldSword);
  // With a sword already worn, the panel shows the worn one beside the tapped one for comparison.
  EXPECT_TRUE(T().IsActive("EquippedInfoWindow"));
  EXPECT_EQ(T().TextOf("EquippedValues"), "공격력: 10");
  while (!Bag().Inventoryfull()) Bag().AddtoInventory_Lobby(kHelmet, 1);
  // The refusal comes although the sword is itself one of the bag's entries, and it must leave
  // that entry in place.
  ASSERT_TRUE(T().Click("InfoEquipButton"));
  EXPECT_EQ(Toast(), "가방 공간이 부족합니다");
  EXPECT_NE(Bag().GetInvenIndexItem(kOldSword), -1);
}

TEST_F(ItemPanelTest, AConsumableIsPlacedInTheQuickSlotTheNextTapChooses) {
  constexpr int kRedPotion = 13101;
  OpenPanel(kRedPotion);
  ASSERT_TRUE(T().Click("InfoQuickSlotButton"));
  // The panels make way for the quick slots.
  EXPECT_FALSE(T().IsActive("InventoryManager"));
  // After the button the next tap picks the target; button 2 fills entry 2 of All(), and isMoving
  // is false again once the potion is placed.
  ASSERT_TRUE(T().Click("QuickSlotButton2"));
  EXPECT_EQ(quick_slots::All()[2]->ID, kRedPotion);
  EXPECT_FALSE(quick_slots::All()[2]->isMoving);
  // Automatic use of the filled slots, on and off again.
  T().Open("InventoryManager");
  // The placing closed the inventory, so it is opened again and the potion's panel with it before
  // automatic use can be switched.
  OpenPanel(kRedPotion);
  ASSERT_TRUE(T().Click("AutoSlotButton"));
  EXPECT_TRUE(quick_slots::All()[2]->isAuto);
  ASSERT_TRUE(T().Click("AutoSlotButton"));
  EXPECT_FALSE(quick_slots::All()[2]->isAuto);
}

TEST_F(ItemPanelTest, TheTooltipWritesOneLinePerStatTheItemCarries) {
  const auto& cases = TooltipCases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i].column) + " " + cases[i].value);
    // The whole text is compared, so a second line from any other column fails the case too.
    EXPECT_EQ(ItemTooltipText(kFirstTooltipItem + static_cast<int>(i)), cases[i].line);
  }
  EXPECT_EQ(ItemTooltipText(kScroll), "");  // a scroll without stats: not even its description
}

TEST_F(ItemPanelTest, ASetItemCountsTheWornPiecesAndGreysTheBonusesNotReached) {
  // Both pieces belong to set 500. The count comes from what is worn, not from the item described:
  // kSetPiece itself is never put on, and the text says 2 of 5.
  for (int piece : {kHelmet, kArmor}) {
    Bag().AddtoInventory_Lobby(piece, 1);
    ASSERT_TRUE(PlayerVisualManager::Instance().EquipGears(piece));
  }
  const std::string text = ItemTooltipText(kSetPiece);
  // The bonus at 2 pieces is reached and coloured; the one at 3 is not and is grey. The 4 in the
  // second title is not the threshold, which the row sets to 3.
  EXPECT_EQ(text,
            "\n\n<color=#48FF00FF>초보자 세트</color>  2 / 5\n"
            "\n<color=#ff9900>초보자 세트 2세트</color>\n<color=#48FF00FF>힘 +5, 생명력 +50</color>\n"
            "\n<color=#ff9900>초보자 세트 4세트</color>\n<color=#DCDCDC>공격력 +5%, 상태 이상 피해 +6%</color>\n");
}

TEST_F(ItemPanelTest, ASkillBookListsEachSkillWithItsCooldownAndEndsWithTheWarning) {
  const std::string text = ItemTooltipText(kSkillBookTwo);
  const std::string warning = "\n\n<color=red>주의! 이미 배운 스킬이 있을 경우 해당 스킬은 안배우고 나머지만 배워집니다.</color>\n";
  EXPECT_TRUE(text.starts_with("\n사용 가능 레벨: ")) << text;
  EXPECT_NE(text.find("\n\n스킬구성:\n<color=#ff9900>"), std::string::npos) << text;
  // The first and the last position are the same, so the heading is written once for both skills.
  EXPECT_EQ(text.find("스킬구성"), text.rfind("스킬구성"));
  // The second skill starts on a line of its own, with its own cooldown.
  EXPECT_NE(text.find("s)\n\n<color=#ff9900>"), std::string::npos) << text;
  // The warning has to be the very end of the text, after the last skill.
  EXPECT_TRUE(text.ends_with(warning)) << text;
  const std::string costume = ItemTooltipText(20001);
  EXPECT_NE(costume.find("\n\n<color=cyan>"), std::string::npos) << costume;
}

TEST_F(ItemPanelTest, ThePopupShowsTheAmountOrTheEnchantLevelAndAKindWordOfItsOwn) {
  ShopManager& shop = ShopManager::Instance();
  struct Case {
    int id;
    int amount;
    const char* count;
    const char* kind;
  };
  // The popup is reused from case to case, so the order counts: the gear without a word comes
  // right after the rune and would show the rune's word if the label were not cleared. An amount
  // of 1 is left blank, and 5 is shown as it is.
  const Case cases[] = {
      {kOldSword, 5, "5", "주무기"},
      {kOldSword, 1, "", "주무기"},
      {30002, 3, "+2", "주무기"},  // enchanted: the level, never the amount
      {kRune, 1, "", "룬"},
      {kOddGear, 1, "", ""},  // no word, and not the rune's
      {kTradeGood, 1, "", "무역품"},
      {kOddConsumable, 1, "", "아이템"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    shop.ShowPackInfo_Detail(c.id, c.amount);
    EXPECT_TRUE(T().IsActive("PackageDetailInfo"));
    EXPECT_EQ(T().TextOf("DetailCount"), c.count);
    EXPECT_EQ(T().TextOf("DetailKind"), c.kind);
  }
  shop.ShowPackInfo_Book(kRune, 1);
  // The book variant records the id it was opened for in nowitem.
  EXPECT_EQ(shop.nowitem, kRune);
}

}  // namespace
}  // namespace game
