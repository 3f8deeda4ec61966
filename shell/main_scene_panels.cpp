/*
 * Finishes the main scene's interface in two passes over widgets found by name.
 * BuildMainScenePanels creates missing controls, moves widgets under the right parents, attaches
 * click handlers and declares the panels to the overlay stack; LayOutMainScenePanels then sets the
 * rects from tables. The build pass has to run first, because the tables refer to holders, labels
 * and buttons that it makes. Its steps check for what they add, so calling it again does not
 * double the buttons or their handlers. Buttons that open a panel look it up by name at click
 * time, so the names in the tables are the link between the two.
 */
#include "shell/main_scene_panels.h"

#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "combat/battle_manager.h"
#include "economy/crafting/crafting_services.h"
#include "economy/item_services.h"
#include "economy/items/item_panels_builder.h"
#include "economy/rewards/mailbox_builder.h"
#include "economy/rewards/notice_builder.h"
#include "economy/town/village_builder.h"
#include "social/players/players_builder.h"
#include "modes/arena/arena_screen.h"
#include "modes/contents_layout.h"
#include "modes/quest_builder.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget_tree.h"
#include "shell/backdrop.h"
#include "shell/overlay_stack.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"
#include "social/chat/chat_panel.h"
#include "social/chat/chat_script.h"
#include "social/guild/guild_builder.h"

namespace game {

namespace {

using engine::At;
using engine::Layered;
using engine::Rect;

// A panel that opens over the view: the widget, its title, whether it is one
// of the menu's (one open at a time) and the name of its own close button.
struct PanelEntry {
  // Looked up by exact name, so odd spellings and letter case must match the widget as built.
  std::string_view panel;
  // A key for UiText, not the text shown; two panels may share one, as MonDetailIfoPanel and
  // MonsterBookPanel do.
  std::string_view title;
  bool menu;
  // Empty when no close button is named for the panel; the value goes to OverlayStack::Declare as
  // it is.
  std::string_view close;
};

// Panels opened through the overlay stack get their title and menu flag from here. A row whose
// widget is not found is skipped without a message, so a misspelt name shows up only as a panel
// that was never declared.
constexpr PanelEntry kPanels[] = {
    {"InventoryManager", "Bag", true, "CloseInventory"},
    {"SkillPanel", "Skill", true, "Bt_CloseSkillPanel"},
    {"MapPanel", "Map", true, ""},
    {"JobPanel", "Job", true, "Close_OpenjobPanel"},
    {"SpecPanel", "Spec", true, "Bt_CloseSpecPanel"},
    {"CloudPanel", "Cloud", true, ""},
    {"OptionPanel", "Options", true, ""},
    {"MainStat", "Stats", true, ""},
    {"EquipWindow", "Gear", false, ""},
    {"InvenInfoPanel", "ItemInfo", false, ""},
    {"InvenRemoveCal", "Remove", false, ""},
    {"TotemPanel", "Altar", false, "CloseTotemPanel"},
    {"PassivePanel", "Passive", false, ""},
    {"SkillBuyPanel", "SkillBuy", false, ""},
    {"DungeonTotalRewardPanel", "Reward", false, "Bt_CloseDungeonReward"},
    {"changeNIckname", "Nickname", false, ""},
    {"GameInfo", "Welcome", false, ""},
    {"ReviewPanel", "Review", false, ""},
    {"AvartaShop", "Avatar", false, ""},
    {"QuestPanel", "Quest", true, "Bt_CloseQuestPanel"},
    {"QuestDetailPanel", "QuestDetail", false, ""},
    {"FireSkipPanel", "QuestDouble", false, ""},
    {"ResetQuestPanel", "QuestReset", false, ""},
    {"AutoDungeonCheckPanel", "AutoCheck", false, ""},
    {"DojunRewardPanel", "TowerReward", false, ""},
    {"InfinityFieldPanel", "InfinityField", false, ""},
    {"DungeonInfoPanel", "DungeonGuide", false, ""},
    {"CorrectPanel", "Collection", false, "Bt_CloseCorrectPanel"},
    {"RaidInfoPanel", "RaidInfo", false, ""},
    {"GodPanel", "GodBoss", false, ""},
    {"PackageInfoPanel", "BoxView", false, ""},
    {"DestroyPanel", "Destroy", false, ""},
    {"DestroyResulRealPanel", "DestroyDone", false, ""},
    {"PackageDetailInfo", "ItemDetail", false, ""},
    {"VillagePanel", "Village", true, ""},
    {"TrainingPanel", "Training", false, ""},
    {"MinePanel", "Mine", false, ""},
    {"DismantlePanel", "Dismantling", false, ""},
    {"KitchenPanel", "Kitchen", false, ""},
    {"Tradingpanel", "Market", false, ""},
    {"EnchantPanel", "EnchantTitle", false, "Bt_CloseEnchant"},
    {"ReturnPanel", "RestoreTitle", false, "Bt_CloseReturn"},
    {"MonDetailIfoPanel", "MonsterBook", false, ""},
    {"SlotEnchantPanel", "SlotEnchant", true, ""},
    {"CraftPanel", "Crafting", true, ""},
    {"SlotEnchantChangePanel", "SlotEnchantChange", false, ""},
    {"PostPanel", "Mailbox", false, ""},
    {"ShopPanel", "Shop", true, ""},
    {"CashBuyPanel", "ShopConfirm", false, ""},
    {"NeedMoreCashPanel", "ShopShort", false, ""},
    {"BuySuccessPanel", "ShopDone", false, ""},
    {"BuyPanel", "ShopQuantityTitle", false, ""},
    {"LuckyBoxPanel", "LuckyBox", false, ""},
    {"DailyRewardPanel", "CheckIn", false, ""},
    {"CouponPanel", "Coupon", false, ""},
    {"TradeShopPanel", "Exchange", false, ""},
    {"TradeBuyPanel", "ExchangeBuyTitle", false, ""},
    {"NoticePanel", "Notices", true, ""},
    {"NoticeInfoPanel", "NoticeInfo", false, ""},
    {"MonsterBookPanel", "MonsterBook", true, ""},
    {"RankingPanel", "Ranking", false, ""},
    {"FriendPanel", "Friends", false, ""},
    {"UserInfoPanel", "Profile", false, ""},
    {"GuildPanel", "GuildTitle", true, ""},
    {"GuildCreatePanel", "GuildCreateTitle", false, ""},
    {"GuildInfoCard", "GuildCardTitle", false, ""},
    {"GuildMemberInfoPanel", "GuildMemberTitle", false, ""},
    {"GuildWaitingPanel", "GuildWaitingTitle", false, ""},
    {"GuildSkillInfoPanel", "GuildSkillTitle", false, ""},
    {"GuildNoticePanel", "GuildNoticeTitle", false, ""},
    {"GuildRaidPanel", "GuildRaidTitle", false, ""},
    {"GuildRaidBossPanel", "GuildRaidBossTitle", false, ""},
    {"GuildRaidMeterPanel", "GuildRaidMeterTitle", false, ""},
    {"GuildQuestPanel", "GuildQuestTitle", false, ""},
    {"GuildFunctionPanel", "GuildFunctionTitle", false, ""},
    {"GuildLVupPanel", "GuildLevelUpTitle", false, ""},
    {"GuildSkillShowPanel", "GuildSkillUpgradeTitle", false, ""},
    {"GuildDungeonpanel", "GuildDungeonTitle", false, ""},
    {"ChatPanel", "Chat", true, "ChatClose"},
};

// The menu bar, left to right: the button's name, its caption when it has
// none yet, and the panel it opens (none for the tab of more buttons).
struct MenuEntry {
  std::string_view button;
  // A UiText key, used only when Gather has to make the button; a button that already exists keeps
  // its own caption.
  std::string_view caption;
  // When empty, OpenOnClick attaches nothing. Bt_ButtonTab and Bt_SaveBattery get their actions by
  // hand in BuildMenus instead.
  std::string_view panel;
};

// Gather handles the rows in this order, so on the first build the table decides the order in
// which buttons enter the bar.
constexpr MenuEntry kMenu[] = {
    {"OpenInventory", "Bag", "InventoryManager"}, {"Bt_OpenSkillPanel", "Skill", "SkillPanel"},
    {"Bt_OpenMap", "Map", "MapPanel"},            {"Button_OpenjobPanel", "Job", "JobPanel"},
    {"Bt_OpenSpecPanel", "Spec", "SpecPanel"},    {"Bt_OpenCloud", "Cloud", "CloudPanel"},
    {"Bt_OpenQuestPanel", "Quest", "QuestPanel"}, {"Bt_ButtonTab", "More", ""},
};

// The tab row the "more" button opens, over the tools of the content bar.
constexpr MenuEntry kTab[] = {
    {"Bt_OpenVillage", "Village", "VillagePanel"},
    {"Bt_OpenSlotEnchant", "SlotEnchant", "SlotEnchantPanel"},
    {"Bt_OpenCraft", "Crafting", "CraftPanel"},
    {"Bt_OpenOption", "Options", "OptionPanel"},
    {"Bt_OpenStat", "Stats", "MainStat"},
    {"Bt_SaveBattery", "SaveBattery", ""},
    {"Bt_Dps", "Dps", ""},
    {"Bt_OpenDungeonInfo", "DungeonGuide", "DungeonInfoPanel"},
    {"Bt_OpenMonsterBook", "MonsterBook", "MonsterBookPanel"},
    {"Bt_OpenNotice", "Notices", "NoticePanel"},
    {"Bt_OpenRanking", "Ranking", "RankingPanel"},
    {"Bt_OpenFriend", "Friends", "FriendPanel"},
    {"Bt_OpenGuild", "Guild", ""},
    {"Bt_OpenChat", "Chat", "ChatPanel"},
};

// Looks only under the given parent. An existing button comes back untouched and the caption key
// is then ignored, so callers can use this without knowing whether the button was already built.
engine::Button& EnsureButton(engine::Widget& parent, std::string_view name, std::string_view caption_key) {
  if (auto* b = parent.Find<engine::Button>(name)) return *b;
  return parent.Add<engine::Button>(std::string(name), UiText(caption_key));
}

// Reuses a root of that name or adds one. The layer is set only on a new root, so an existing one
// keeps its own.
engine::Panel& EnsureRoot(engine::Game& game, std::string_view name, int layer) {
  for (engine::Widget* root : game.Ui().Roots()) {
    // The cast is unchecked: a root with this name must really be a Panel.
    if (root->Name() == name) return static_cast<engine::Panel&>(*root);
  }
  auto& root = game.Ui().AddRoot<engine::Panel>(std::string(name));
  root.SetLayer(layer);
  return root;
}

// Moves a button built in its panel's holder into a bar; a button not built
// yet (an area of the game that is not there) is made in the bar.
engine::Button& Gather(engine::Game& game, engine::Widget& bar, const MenuEntry& entry) {
  // Searches the whole interface, not just the bar, since the button may still sit in the holder
  // of the panel that built it.
  auto* button = game.Ui().Find<engine::Button>(entry.button);
  if (button == nullptr) return EnsureButton(bar, entry.button, entry.caption);
  // A button already in the bar is left where it is, so a repeated build does not move it again.
  if (button->Parent() != &bar) button->MoveTo(bar);
  return *button;
}

void OpenOnClick(engine::Button& button, std::string_view panel_name) {
  if (panel_name.empty()) return;
  // The handler outlives this call, so it captures its own string rather than the caller's view.
  const std::string name(panel_name);
  button.AddOnClick([name] {
    OverlayStack* stack = OverlayStack::TryInstance();
    engine::Game* game = engine::Game::TryCurrent();
    if (stack == nullptr || game == nullptr) return;
    // Finding the panel on each click lets it be built after the button is wired; while it does
    // not exist, a click does nothing.
    if (engine::Widget* panel = game->FindWidget(name)) stack->Open(*panel);
  });
}

// The options panel's controls that only had code behind them: the mute
// switches (with the sound pictures as their icons) and the nickname form.
void BuildOptionControls(engine::Game& game) {
  engine::Widget* options = game.Ui().Find("OptionPanel");
  // Bt_MusicMute marks the work as done. Without this check a second call would attach the toggles
  // again, and one click would then switch the sound twice and end where it began.
  if (options == nullptr || options->Find("Bt_MusicMute") != nullptr) return;
  struct Mute {
    std::string_view button;
    std::string_view caption;
    std::string_view image;
    void (SoundManager::*toggle)();
  };
  const Mute mutes[] = {{"Bt_MusicMute", "Music", "Setting_MusicImage", &SoundManager::PressBackMusicPause},
                        {"Bt_EffectMute", "Effects", "Setting_EffectImage", &SoundManager::PressHitMusicPause}};
  for (const Mute& m : mutes) {
    engine::Button& button = EnsureButton(*options, m.button, m.caption);
    // The picture becomes a child of its button, which is why both pictures can share the rect {8,
    // 10, 32, 32} in kOptions: it counts from each button's corner.
    if (engine::Widget* image = game.Ui().Find(m.image)) image->MoveTo(button);
    // The member pointer is copied out because the mutes array is gone by the time a click
    // arrives.
    auto toggle = m.toggle;
    button.AddOnClick([toggle] {
      if (SoundManager* sound = SoundManager::TryInstance()) (sound->*toggle)();
    });
  }
  OpenOnClick(EnsureButton(*options, "Bt_OpenNickname", "ChangeNickname"), "changeNIckname");
}

// The stat list: a "?" beside each line opens its tooltip under the list.
void BuildStatTooltips(engine::Game& game) {
  engine::Widget* stats = game.Ui().Find("MainStat");
  UIManager* hub = UIManager::TryInstance();
  if (stats == nullptr || hub == nullptr || stats->Find("Bt_ShowStat0") != nullptr) return;
  // Comes before the search for Inven_StatInfo below, so that whatever the hub builds here is
  // already in the tree.
  hub->BuildShellWidgets();
  // The lines are in the HUD's order; the tooltips number the stats their own way.
  static constexpr int kTooltipOfLine[UIManager::kStatInfoCount] = {3,  4,  5,  6,  7,  8,  9, 10, 11,
                                                                   12, 13, 14, 0,  1,  2, 15, 16};
  for (int line = 0; line < UIManager::kStatInfoCount; ++line) {
    const int tooltip = kTooltipOfLine[line];
    // The handler keeps the hub pointer instead of looking it up on each click, so the UIManager
    // has to live as long as these buttons.
    stats->Add<engine::Button>("Bt_ShowStat" + std::to_string(line), "?").AddOnClick([hub, tooltip] {
      hub->Button_ShowStat(tooltip);
    });
  }
  // The tooltips have to sit inside the stat panel, because kStats places them in that panel's
  // coordinates, right under the lines.
  if (engine::Widget* tips = game.Ui().Find("Inven_StatInfo")) tips->MoveTo(*stats);
}

void BuildBatterySaving(engine::Game& game) {
  engine::Widget* save = game.Ui().Find("SavePanel");
  // The finish button doubles as the marker that this panel is already complete.
  if (save == nullptr || save->Find("Bt_FinishSaveBattery") != nullptr) return;
  save->Add<engine::Text>("SaveBatteryText", UiText("SaveBatteryOn"));
  save->Add<engine::Button>("Bt_FinishSaveBattery", UiText("FinishSaveBattery")).AddOnClick([] {
    if (BattleManager* battle = BattleManager::TryInstance()) battle->FinishSaveBattery();
  });
  // Covers the whole 480 x 800 screen, menu bar included, unlike the panels that use the smaller
  // overlay body.
  save->SetScreenRect(Rect{0, 0, 480, 800});
  save->SetLayer(screen_layers::kFullScreen);
  save->SetLayered(true);
}

void BuildMenus(engine::Game& game) {
  engine::Panel& menu = EnsureRoot(game, "MenuBar", screen_layers::kMenuBar);
  engine::Panel& tab = EnsureRoot(game, "ButtonTab", screen_layers::kMenuBar);
  // Has to be read before the loops below, because gathering the buttons gives the bar children
  // and the first build could no longer be told from a later one.
  const bool fresh = menu.ChildCount() == 0;
  for (const MenuEntry& e : kMenu) {
    engine::Button& b = Gather(game, menu, e);
    // Handlers add up on a button, so they are attached on the first build only; later builds just
    // gather the buttons again.
    if (fresh) OpenOnClick(b, e.panel);
  }
  for (const MenuEntry& e : kTab) {
    engine::Button& b = Gather(game, tab, e);
    if (fresh) OpenOnClick(b, e.panel);
  }
  // Everything below adds handlers or sets the starting state, so it runs once. A bag or
  // PassiveSystem that is not there on the first build therefore gets no button from a later call.
  if (!fresh) return;
  // The tab starts folded, and its dimmed backdrop is hidden along with it further down.
  tab.SetActive(false);
  // The screen under the open tab is dimmed and out of reach; the menu bar
  // above it stays in reach, so its button folds the tab again.
  engine::Panel& dim = EnsureRoot(game, "ButtonTabBackdrop", screen_layers::kMenuBar - 1);
  // The height of 720 stops exactly at the top of the menu bar, which takes the last 80 of the 800
  // units.
  AddBackdrop(dim, "ButtonTabDim", engine::Rect{0, 0, 480, 720}, kDimmed);
  dim.SetActive(false);
  // Bt_ButtonTab is a row of kMenu, so Gather has just made sure it exists and the result needs no
  // check.
  game.Ui().Find<engine::Button>("Bt_ButtonTab")->AddOnClick([] {
    if (UIManager* hub = UIManager::TryInstance()) hub->ButtonTab_Open();
  });
  // A tab button does its thing and folds the tab away.
  for (std::string_view name : {"Bt_OpenVillage", "Bt_OpenSlotEnchant", "Bt_OpenCraft", "Bt_OpenOption", "Bt_OpenStat",
                                "Bt_SaveBattery", "Bt_OpenDungeonInfo", "Bt_OpenMonsterBook", "Bt_OpenNotice",
                                "Bt_OpenRanking", "Bt_OpenFriend", "Bt_FindGuild", "Bt_MyGuild", "Bt_OpenChat"}) {
    // The result is used unchecked, so each name listed must exist by now. Gather guarantees those
    // in kTab; Bt_FindGuild and Bt_MyGuild are not in that table and must have been built
    // beforehand. Bt_Dps and Bt_OpenGuild are not listed, so they get no folding handler here.
    game.Ui().Find<engine::Button>(name)->AddOnClick([] {
      if (UIManager* hub = UIManager::TryInstance()) hub->ButtonTab_Close();
    });
  }
  // This button now has two handlers, one that folds the tab and one that starts battery saving,
  // as its kTab row names no panel.
  game.Ui().Find<engine::Button>("Bt_SaveBattery")->AddOnClick([] {
    if (BattleManager* battle = BattleManager::TryInstance()) battle->SaveBattery();
  });
  // The bag's gear tab opens the worn gear over the bag.
  if (engine::Widget* bag = game.Ui().Find("InventoryManager")) {
    engine::Button& gear = EnsureButton(*bag, "Bt_GearTab", "Gear");
    gear.AddOnClick([] {
      if (UIManager* hub = UIManager::TryInstance()) hub->GearButtonTab_Open();
    });
    // Added to the hub's own handler: one click both tells the hub about the gear tab and opens
    // EquipWindow.
    OpenOnClick(gear, "EquipWindow");
  }
  if (engine::Widget* passive = game.Ui().Find("PassiveSystem")) {
    OpenOnClick(EnsureButton(*passive, "Bt_OpenPassive", "Passive"), "PassivePanel");
  }
}

// Widgets built beside the view that belong in a panel.
void Rehome(engine::Game& game) {
  struct Move {
    std::string_view widget;
    std::string_view into;
  };
  static constexpr Move kMoves[] = {
      {"LvText_Inven", "InventoryManager"},  {"NowPassiveInfoText", "PassivePanel"},
      {"Player_DamageEffect", "PlayerVisualManager"},
      {"SkillShopSlot1", "SkillShopList"},   {"SkillShopSlot2", "SkillShopList"},
      {"SkillShopSlot3", "SkillShopList"},   {"SkillShopSlot4", "SkillShopList"},
  };
  // The list has to exist before the moves below, since a move whose target is not found is
  // skipped and the four shop slots would stay outside the panel.
  if (engine::Widget* skills = game.Ui().Find("SkillPanel"); skills != nullptr && skills->Find("SkillShopList") == nullptr) {
    skills->Add<engine::Panel>("SkillShopList");
  }
  for (const Move& m : kMoves) {
    engine::Widget* w = game.Ui().Find(m.widget);
    engine::Widget* into = game.Ui().Find(m.into);
    // Skips the move when either end is missing or the widget is already in place, so repeating it
    // changes nothing.
    if (w != nullptr && into != nullptr && w->Parent() != into) w->MoveTo(*into);
  }
  if (engine::Widget* info = game.Ui().Find("GameInfo"); info != nullptr && info->Find("GameInfoText") == nullptr) {
    auto& text = info->Add<engine::Text>("GameInfoText", UiText("WelcomeText"));
    text.SetRect(Rect{16, 16, 432, 200});
    text.SetFontSize(18);
  }
}

// Buttons that were built without a caption get theirs from the term list.
void Caption(engine::Game& game) {
  static constexpr std::string_view kCaptions[][2] = {
      {"Region_0", "RegionField"},  {"Region_1", "RegionDungeon"},        {"Region_2", "RegionAltar"},
      {"Region_3", "RegionTower"},  {"Region_4", "RegionRaid"},           {"Region_5", "RegionArena"},
      {"Region_6", "RegionGuild"},  {"Goback_Button", "Back"},            {"Bt_OpenSetShowPanel", "SetEffects"},
      {"BuyPassiveButton", "ChangePassive"}, {"Bt_CloseDungeonReward", "Close"},
  };
  for (const auto& [name, key] : kCaptions) {
    auto* b = game.Ui().Find<engine::Button>(name);
    // Only an empty caption is filled, so text set by the code that built the button stays, and a
    // second run finds nothing left to do.
    if (b != nullptr && b->Caption().GetText().empty()) b->Caption().SetText(UiText(key));
  }
}

void DeclarePanels(engine::Game& game) {
  OverlayStack* stack = OverlayStack::TryInstance();
  if (stack == nullptr) return;
  for (const PanelEntry& e : kPanels) {
    engine::Widget* panel = game.Ui().Find(e.panel);
    // Panels that are missing or already declared are passed over; one built later stays
    // undeclared until this runs again.
    if (panel == nullptr || stack->Declared(*panel)) continue;
    stack->Declare(*panel, UiText(e.title), e.menu, e.close);
  }
  for (const ArenaPanelEntry& e : ArenaPanels()) {
    engine::Widget* panel = game.Ui().Find(e.panel);
    // Arena panels come from their own table and are declared outside the menu group, with no
    // close button named.
    if (panel != nullptr && !stack->Declared(*panel)) stack->Declare(*panel, UiText(e.title), false);
  }
  // Over the chat's lines the back key leaves the channels first.
  if (engine::Widget* chat = game.Ui().Find(kChatPanel)) {
    // The handler passes on the answer of LeaveOnBack, and answers false when there is no chat
    // script.
    stack->OnBack(*chat, [] {
      ChatScript* script = ChatScript::TryInstance();
      return script != nullptr && script->LeaveOnBack();
    });
  }
}

// ---- Inside the panels (the body is 464 x 648) -----------------------------------------

constexpr float kBodyW = OverlayStack::kBody.width;
// The tables below write positions near the bottom edge as kBodyH minus an offset, so those rows
// follow if the body's height changes.
constexpr float kBodyH = OverlayStack::kBody.height;
// Five cells need six gaps of 4, counting both outer edges: (464 - 24) / 5 = 88.
constexpr float kCell = (kBodyW - 6 * 4) / 5;

// MenuBar is a root, so its rect is in screen units: 720 + 80 reaches the bottom edge at 800. The
// badge's rect counts from the button that holds it.
constexpr engine::LayoutEntry kMenuBar[] = {
    engine::Row("MenuBar", {0, 720, 480, 80}, 4),
    // The new-mail badge in the bag button's corner.
    Layered(At("PostNew", {36, 2, 18, 18})),
};

// Over the content bar's tools, right above the menu: rows of five, as many
// as the tab's buttons need, growing upwards.
constexpr int kTabColumns = 5;
// Together with the gap this sets the tab's row height of 76; kTabHeight and the grid both use it,
// so the panel always fits its rows.
constexpr float kTabCell = 72;
constexpr float kTabGap = 4;
// Division rounded up: 14 buttons give (14 + 4) / 5 = 3 rows. A fifteenth still fits, while a
// sixteenth adds a fourth row.
constexpr std::size_t kTabRows = (std::size(kTab) + kTabColumns - 1) / kTabColumns;
// Each row brings one gap and the last term closes the other edge: 3 * 76 + 4 = 232.
constexpr float kTabHeight = static_cast<float>(kTabRows) * (kTabCell + kTabGap) + kTabGap;
// The top edge is worked out from the menu bar's 720, so with three rows the tab spans 488 to 720,
// and an extra row moves only the top.
constexpr engine::LayoutEntry kTabRow[] = {
    engine::Layered(engine::Grid("ButtonTab", {0, 720 - kTabHeight, 480, kTabHeight}, kTabColumns, kTabCell, kTabGap)),
};

// The grid starts at 88 and gives up 48 at the bottom, so it is 512 high and ends at 600, just
// above the buttons at 604. The slot parts are placed within one cell of 88: the lock, for
// example, runs from 64 to 84, leaving 4 to the right edge.
constexpr engine::LayoutEntry kBag[] = {
    At("InvenNumText", {8, 4, 112, 36}, 14),
    At("LvText_Inven", {120, 4, 72, 36}, 14),
    At("Bt_GearTab", {196, 4, 128, 36}, 14),
    At("Button_ItemSort", {328, 4, 64, 36}, 14),
    At("StartExtend", {396, 4, 64, 36}, 14),
    At("ShowAllItemButton", {4, 44, 72, 40}, 13),
    At("ShowOnlyGearButton", {80, 44, 72, 40}, 13),
    At("ShowOnlyConsumeButton", {156, 44, 72, 40}, 13),
    At("ShowOnlyResourceButton", {232, 44, 72, 40}, 13),
    At("ShowOnlyEtcButton", {308, 44, 72, 40}, 13),
    At("ShowOnlyTradeButton", {384, 44, 76, 40}, 13),
    Layered(At("ShowButtonHighlight*", {0, 36, 72, 4})),
    engine::Grid("InvenScroll", {0, 88, kBodyW, kBodyH - 88 - 48}, 5, kCell),
    // Under the grid: breaking several items at once.
    At("Bt_OpenPost", {8, kBodyH - 44, 120, 40}, 13),
    At("Bt_DestroyedAll", {252, kBodyH - 44, 104, 40}, 13),
    At("DestroyAllCancelButton", {360, kBodyH - 44, 100, 40}, 13),
    At("InvenSlotButton*", {0, 0, kCell, kCell}),
    Layered(At("InvenSlotFrame*", {0, 0, kCell, kCell})),
    Layered(At("InvenSlotIcon*", {8, 8, kCell - 16, kCell - 16})),
    Layered(At("InvenSlotSelect*", {0, 0, kCell, kCell})),
    Layered(At("InvenSlotDisable*", {0, 0, kCell, kCell})),
    Layered(At("InvenSlotLock*", {kCell - 24, 4, 20, 20})),
    Layered(At("InvenSlotNumber*", {kCell - 44, kCell - 22, 40, 20}, 12)),
    Layered(At("DropToast", {40, 560, 384, 60})),
    // The debug build's item grant, over the bottom of the grid.
    Layered(At("TEST_GIVEITEMINPUTFIELD", {8, kBodyH - 48, 200, 40})),
};

// The potion rows repeat every 40 units, each with its label, slider and percentage side by side.
// The labels are made by LabelOptions and the mute and nickname buttons by BuildOptionControls, so
// both must have run before this table is applied.
constexpr engine::LayoutEntry kOptions[] = {
    At("PotionLabel_PPHP1", {8, 8, 120, 32}, 13),
    At("PotionPercentSlider_PPHP1", {128, 8, 252, 32}),
    At("PotionPercentText_PPHP1", {384, 8, 72, 32}, 13),
    At("PotionLabel_PPHP2", {8, 48, 120, 32}, 13),
    At("PotionPercentSlider_PPHP2", {128, 48, 252, 32}),
    At("PotionPercentText_PPHP2", {384, 48, 72, 32}, 13),
    At("PotionLabel_PPMP1", {8, 88, 120, 32}, 13),
    At("PotionPercentSlider_PPMP1", {128, 88, 252, 32}),
    At("PotionPercentText_PPMP1", {384, 88, 72, 32}, 13),
    At("PotionLabel_PPMP2", {8, 128, 120, 32}, 13),
    At("PotionPercentSlider_PPMP2", {128, 128, 252, 32}),
    At("PotionPercentText_PPMP2", {384, 128, 72, 32}, 13),
    At("Optical_PlayerEffect", {8, 176, 220, 40}),
    At("Optical_PlayerText", {236, 176, 220, 40}),
    At("Optical_MonsterEffect", {8, 224, 220, 40}),
    At("Optical_MonsterText", {236, 224, 220, 40}),
    At("Toggle_vibrate", {8, 272, 220, 40}),
    At("Bt_MusicMute", {8, 328, 220, 52}, 15),
    At("Bt_EffectMute", {236, 328, 220, 52}, 15),
    Layered(At("Setting_MusicImage", {8, 10, 32, 32})),
    Layered(At("Setting_EffectImage", {8, 10, 32, 32})),
    At("Bt_OpenNickname", {8, 392, 220, 52}, 15),
    At("Bt_LocalSaveOption", {236, 392, 220, 52}, 15),
};

// CloudButtons is the holder that BuildMainScenePanels fills with the save, load and logout
// buttons; without it the list would have nothing to arrange.
constexpr engine::LayoutEntry kCloud[] = {
    At("SaveNumText", {8, 8, 448, 32}, 14),
    At("SaveDateText", {8, 44, 448, 32}, 14),
    engine::List("CloudButtons", {8, 88, 448, 240}, 52, 8),
};

// Seventeen lines at a step of 34 (30 plus a gap of 4) and a closing gap make 582, so the tooltip
// box at 586 starts just below and ends at 644, inside the body's 648. The list is 380 wide to
// leave room for the "?" buttons at 392.
constexpr engine::LayoutEntry kStats[] = {
    engine::List("MainStatLines", {0, 0, 380, 17 * 34 + 4}, 30),
    At("Inven_StatInfo", {8, 586, 448, 58}),
    Layered(At("Inven_StatInfoPanel*", {0, 0, 448, 58})),
    engine::Fill("Inven_StatInfoText*", 0, 0),
};

// Measured on the full 480 wide screen, not the overlay body: the text has 40 free on each side
// and the button 120.
constexpr engine::LayoutEntry kSaveBattery[] = {
    At("SaveBatteryText", {40, 300, 400, 60}, 22),
    At("Bt_FinishSaveBattery", {120, 400, 240, 64}, 18),
};

constexpr engine::LayoutEntry kNickname[] = {
    At("NicknameChangeInput", {8, 8, 448, 48}),
    At("NicknameChangeAlert", {8, 64, 448, 40}, 13),
    At("Bt_ChangeNickname", {8, 112, 448, 52}, 16),
};

// The skills: the six equipped cells on top, the skill bag under them, the
// shop's rows at the bottom; the info window and the "where to put it" veil
// lie over them.
constexpr float kShopRow = 84;
// The equipped row ends at 80, the skill bag runs from 84 to 384 and the shop starts at 390, so
// changing one height means shifting what follows. SkillShopList is the holder made in Rehome. The
// HP and MP cost pictures share one spot, so showing both at once would draw one over the other.
constexpr engine::LayoutEntry kSkills[] = {
    engine::Row("EquipSkillSlots", {0, 0, kBodyW, 80}, 4),
    engine::Fill("EquipSkillInfoButton*", 0, 0),
    Layered(At("EquipSkillImage*", {4, 4, 64, 64})),
    Layered(At("EquipSkillPhysic*", {0, 0, 20, 20})),
    Layered(At("EquipSkillMagic*", {0, 0, 20, 20})),
    engine::Grid("SkillInvenScroll", {0, 84, kBodyW, 300}, 6, 72),
    engine::Fill("InvenSkillButton*", 0, 0),
    Layered(At("InvenSkillImage*", {4, 4, 64, 64})),
    Layered(At("InvenSkillDisable*", {0, 0, 72, 72})),
    engine::List("SkillShopList", {0, 390, kBodyW, 3 * (kShopRow + 4) + 4}, kShopRow),
    At("SkillShopImage*", {4, 4, 56, 56}),
    At("SkillShopInfoText*", {64, 2, 150, 24}, 14),
    At("SkillShopTypeText*", {214, 2, 80, 24}, 11),
    At("SkillShopNameText*", {64, 28, 230, 52}, 11),
    Layered(At("SkillShopHpCost*", {298, 4, 20, 20})),
    Layered(At("SkillShopMpCost*", {298, 4, 20, 20})),
    At("SkillShopUsingCost*", {320, 2, 48, 24}, 11),
    At("SkillShopCoolTime*", {298, 30, 70, 24}, 11),
    Layered(At("SkillShopCostImage*", {298, 56, 20, 20})),
    At("SkillShopCost*", {320, 56, 60, 24}, 11),
    At("Bt_SkillShopBuy*", {384, 8, 68, 64}, 14),
    Layered(At("SkillPutBlackPanel", {0, 0, kBodyW, kBodyH})),
    At("Bt_StopEquipSkill", {132, 560, 200, 56}),
    Layered(At("SkillInfoWindow", {16, 96, 432, 360})),
};

// The traits: the preset tabs, a grid of trait cells, save; the info box over them.
constexpr engine::LayoutEntry kSpecs[] = {
    engine::Row("SpecPresetTabs", {0, 0, kBodyW, 52}, 4),
    engine::Grid("SpecSlots", {0, 56, kBodyW, 4 * 88 + 4}, 4, 84),
    Layered(At("SpecImage*", {4, 4, 76, 76})),
    Layered(At("SpecSelectImage*", {0, 0, 20, 20})),
    Layered(At("SpecLock*", {0, 0, 108, 84})),
    At("Bt_SaveSpec", {8, 420, 448, 52}, 16),
    Layered(At("specinfopanel", {16, 96, 432, 320})),
};

// The world map: the kinds of place as a grid; a kind's maps in a grid too.
constexpr engine::LayoutEntry kMap[] = {
    engine::Grid("FirstMap", {0, 0, kBodyW, kBodyH}, 2, 96, 8),
    At("SecondMap", {0, 0, kBodyW, kBodyH - 60}),
    engine::Grid("MapType*", {0, 0, kBodyW, kBodyH - 60}, 2, 64, 8),
    At("Goback_Button", {8, kBodyH - 56, 160, 52}, 16),
};

// The overlay's body, filled by a panel's rows stacked from its top.
void ApplyTo(engine::Game& game, std::string_view name, std::span<const engine::LayoutEntry> table) {
  // A panel that is not in the tree is skipped, so the scene can be laid out with parts of it
  // absent.
  if (engine::Widget* w = game.Ui().Find(name)) engine::ApplyLayout(*w, table, kBodyW, kBodyH);
}

// Gathers widgets into one holder so a table can arrange them as a list.
engine::Panel& Holder(engine::Widget& parent, std::string_view name, std::span<const std::string_view> members) {
  // An existing holder is reused, so a repeated call only collects members that are still outside
  // it.
  auto* holder = parent.Find<engine::Panel>(name);
  if (holder == nullptr) holder = &parent.Add<engine::Panel>(std::string(name));
  for (std::string_view m : members) {
    // Members are searched for under the parent only; a missing one is skipped and the rest close
    // up in the list.
    if (engine::Widget* w = parent.Find(m); w != nullptr && w->Parent() != holder) w->MoveTo(*holder);
  }
  return *holder;
}

void LabelOptions(engine::Game& game) {
  engine::Widget* options = game.Ui().Find("OptionPanel");
  // The first potion label shows that the work is done; without the check each call would add
  // another set of texts.
  if (options == nullptr || options->Find("PotionLabel_PPHP1") != nullptr) return;
  static constexpr std::string_view kPotions[4][2] = {
      {"PPHP1", "PotionHp1"}, {"PPHP2", "PotionHp2"}, {"PPMP1", "PotionMp1"}, {"PPMP2", "PotionMp2"}};
  // The names built here, such as PotionLabel_PPHP1, must match the rows of kOptions, or the
  // labels would never be placed.
  for (const auto& p : kPotions) options->Add<engine::Text>("PotionLabel_" + std::string(p[0]), UiText(p[1]));
  static constexpr std::string_view kToggles[5][2] = {{"Optical_PlayerEffect", "HidePlayerEffects"},
                                                       {"Optical_PlayerText", "HidePlayerNumbers"},
                                                       {"Optical_MonsterEffect", "HideMonsterEffects"},
                                                       {"Optical_MonsterText", "HideMonsterNumbers"},
                                                       {"Toggle_vibrate", "Vibrate"}};
  for (const auto& t : kToggles) {
    if (engine::Widget* toggle = options->Find(t[0])) {
      auto& label = toggle->Add<engine::Text>(std::string(t[0]) + "Label", UiText(t[1]));
      // Starts at 36 to keep the toggle's box clear, and 36 + 184 = 220 matches the toggle's width
      // in kOptions.
      label.SetRect(Rect{36, 0, 184, 40});
      label.SetFontSize(13);
    }
  }
}

}  // namespace

// Controls are made first, then moved and captioned, then gathered into holders. Declaring comes
// last, when the panels already have their contents.
void BuildMainScenePanels(engine::Game& game) {
  BuildMenus(game);
  BuildOptionControls(game);
  BuildStatTooltips(game);
  BuildBatterySaving(game);
  LabelOptions(game);
  Rehome(game);
  Caption(game);
  if (engine::Widget* cloud = game.Ui().Find("CloudPanel")) {
    static constexpr std::string_view kCloudButtons[] = {"Bt_SaveToCloud", "Bt_LoadCloud", "Bt_LocalSave",
                                                         "Bt_Logout"};
    Holder(*cloud, "CloudButtons", kCloudButtons);
  }
  if (engine::Widget* stats = game.Ui().Find("MainStat")) {
    std::vector<std::string> names;
    names.reserve(UIManager::kStatInfoCount);
    // Gathered in number order, so that line i of the list ends up beside the button Bt_ShowStat
    // i.
    for (int i = 0; i < UIManager::kStatInfoCount; ++i) names.push_back("MainStatText" + std::to_string(i));
    // The views point into the strings in names, so that vector must stay alive and unchanged
    // until Holder returns.
    std::vector<std::string_view> views(names.begin(), names.end());
    Holder(*stats, "MainStatLines", views);
  }
  DeclarePanels(game);
}

// Sets positions and sizes and expects the build pass to be done. This file's own tables come
// first, then the layouts of the other areas; the arena, chat and guild ones are handed the body's
// size.
void LayOutMainScenePanels(engine::Game& game) {
  ApplyTo(game, "MenuBar", kMenuBar);
  ApplyTo(game, "ButtonTab", kTabRow);
  ApplyTo(game, "InventoryManager", kBag);
  ApplyTo(game, "OptionPanel", kOptions);
  ApplyTo(game, "CloudPanel", kCloud);
  ApplyTo(game, "MainStat", kStats);
  ApplyTo(game, "SavePanel", kSaveBattery);
  ApplyTo(game, "changeNIckname", kNickname);
  ApplyTo(game, "SkillPanel", kSkills);
  ApplyTo(game, "SpecPanel", kSpecs);
  ApplyTo(game, "MapPanel", kMap);
  LayOutQuestPanels(game);
  LayOutContents(game);
  LayOutArenaPanels(game, kBodyW, kBodyH);
  LayOutItemPanels(game);
  LayOutVillage(game);
  LayOutCraftingPanels(game);
  LayOutMailbox(game);
  LayOutShopPanels(game);
  LayOutNoticeBoards(game);
  LayOutPlayerPanels(game);
  LayOutChatPanel(game, kBodyW, kBodyH);
  LayOutGuild(game, kBodyW, kBodyH);
  // The "?" of each stat line, beside it.
  for (int i = 0; i < UIManager::kStatInfoCount; ++i) {
    if (engine::Widget* b = game.Ui().Find("Bt_ShowStat" + std::to_string(i))) {
      b->SetRect(Rect{392, 4 + 34 * static_cast<float>(i), 64, 30});
    }
  }
  // Called after all the rects above are set; without an overlay stack the layout still stands and
  // only this step is left out.
  if (OverlayStack* stack = OverlayStack::TryInstance()) stack->Sync();
}

}  // namespace game
