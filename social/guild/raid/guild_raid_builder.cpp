/*
 * Builds the hidden panels of the guild raid and guild quest, and connects them to their managers.
 * BuildGuildRaid creates the managers first, since the panels are owned by them and the raid panel
 * stores its widget pointers in the raid manager. Clicks and combat hooks then look the managers
 * up when they fire. LayOutGuildRaid is a separate pass that runs on built panels and finds
 * widgets by name, so a name used in a build function must match its entry in the layout tables.
 */
#include "social/guild/raid/guild_raid_builder.h"

#include <span>
#include <string>

#include <fmt/format.h>

#include "combat/kill_reward_hooks.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/text.h"
#include "platform/engine/widget_tree.h"
#include "shell/ui_text.h"
#include "social/guild/guild_info.h"
#include "social/guild/guild_record.h"
#include "social/guild/guild_widgets.h"
#include "social/guild/raid/guild_quest_manager.h"
#include "social/guild/raid/guild_raid_bosses.h"
#include "social/guild/raid/guild_raid_manager.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

// Used for the row loop and for the list height in kMeterPanel, so the two stay in agreement.
constexpr int kMeterRows = 10;

// A meter row "<prefix>Row<at>" with its labels "<prefix>Name<at>" and "<prefix>Dmg<at>".
GuildRaidMeter AddMeterRow(engine::Widget& parent, const std::string& prefix, const std::string& at = "") {
  // With prefix "GuildRaidMeter" and at "3" the row is "GuildRaidMeterRow3"; the player's own row
  // leaves `at` empty and is "GuildMyMeterRow".
  GuildRaidMeter row;
  row.root = &parent.Add<engine::Panel>(prefix + "Row" + at);
  row.Name = &row.root->Add<engine::Text>(prefix + "Name" + at);
  row.Dmg = &row.root->Add<engine::Text>(prefix + "Dmg" + at);
  row.root->SetActive(false);
  return row;
}

void Open(engine::Game& game, std::string_view panel) {
  // A panel that is not in the tree is passed over quietly.
  if (engine::Widget* w = game.Ui().Find(panel)) w->SetActive(true);
}

// The quest panel: the running quest of the last own-guild read.
void DrawQuest(engine::Game& game) {
  // Draws from the record already held and sends no request, so a caller that wants current
  // numbers has to refresh GuildInfo first.
  const GuildInfo* info = GuildInfo::TryInstance();
  if (info == nullptr) return;
  const backend::Json& guild = GuildObjectOf(info->myguilddata);
  const std::int64_t id = GuildInt(guild, "Guild_QuestID").value_or(0);
  // Id 0 skips the lookup. An id missing from the table also leaves row null, and both cases show
  // the no-quest text with empty info and progress lines.
  const GuildQuestDB::Row* row = id != 0 ? GuildQuestDB::Instance().Find_ID(std::to_string(id)) : nullptr;
  auto set = [&](std::string_view name, const std::string& text) {
    if (auto* label = game.Ui().Find<engine::Text>(name)) label->SetText(text);
  };
  set("GuildQuestName", row != nullptr ? row->NAME : "현재 퀘스트를 진행 중이지 않습니다.");
  set("GuildQuestInfo", row != nullptr ? row->INFO : "");
  set("GuildQuestProgress",
      row != nullptr ? fmt::format("{} / {}", GuildInt(guild, "Guild_QuestCount").value_or(0), row->Count) : "");
  set("GuildQuestFinished", fmt::format("완료한 길드 퀘스트: {}", GuildInt(guild, "Guild_QuestFinish").value_or(0)));
}

void BuildRaidPanel(engine::Game& game, GuildRaidManager& raid) {
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&raid, "GuildRaidPanel");
  raid.NowRaid_Mon_Image = &root.Add<engine::Image>("GuildRaidBossImage");
  raid.NowRaid_Name_Text = &root.Add<engine::Text>("GuildRaidBossName");
  root.Add<engine::Text>("GuildRaidDamageLabel", UiText("GuildRaidDamageSoFar"));
  raid.NowRaid_Hp_Text = &root.Add<engine::Text>("GuildRaidDamage");
  raid.NowRaid_Hp_Guildpanel_Image = &root.Add<engine::Image>("GuildRaidHpBar");
  raid.NowRaid_Hp_Guildpanel_Image->SetColor(engine::Color::Red());
  raid.NowRaid_Hp_Guildpanel_Text = &root.Add<engine::Text>("GuildRaidHpText");
  raid.RaidCount = &root.Add<engine::Text>("GuildRaidCount");
  raid.MyDmgMeterObj = AddMeterRow(root, "GuildMyMeter");
  // OnGuildObject finds the manager at the moment of the click, so a button pressed after the
  // manager has gone does nothing, where a captured `raid` reference would dangle.
  AddGuildButton(root, "Bt_GuildRaidStart", "GuildRaidFight", OnGuildObject<GuildRaidManager>([](GuildRaidManager& r) { r.Bt_StartBattle(); }));
  AddGuildButton(root, "Bt_GuildRaidRefresh", "GuildRaidRefresh", OnGuildObject<GuildRaidManager>([](GuildRaidManager& r) { r.bt_RefreshRaid(); }));
  AddGuildButton(root, "Bt_GuildRaidClaim", "GuildRaidClaim", OnGuildObject<GuildRaidManager>([](GuildRaidManager& r) { r.FinishRaid(); }));
  AddGuildButton(root, "Bt_GuildRaidRewardList", "GuildRaidRewardList",
            OnGuildObject<GuildRaidManager>([](GuildRaidManager& r) { r.ShowGuildBossReward(); }));
  AddGuildButton(root, "Bt_GuildRaidShowMeter", "GuildRaidShowMeter", OnGuildObject<GuildRaidManager>([](GuildRaidManager& r) { r.ShowGuildMeter(); }));
  // The boss panel is built further down, so the button keeps its name and looks it up when
  // pressed.
  AddGuildButton(root, "Bt_GuildRaidChoose", "GuildRaidChoose", [&game] { Open(game, "GuildRaidBossPanel"); });
  root.SetActive(false);

  engine::Panel& meter = game.Ui().AddRootOwnedBy<engine::Panel>(&raid, "GuildRaidMeterPanel");
  raid.guildraidmeterpanel = &meter;
  auto& list = meter.Add<engine::Panel>("GuildRaidMeterList");
  // Rows are pushed in the order of their numbers, which keeps a widget's suffix in line with its
  // place in DmgMeterObj.
  for (int n = 0; n < kMeterRows; ++n) raid.DmgMeterObj.push_back(AddMeterRow(list, "GuildRaidMeter", std::to_string(n)));
  meter.SetActive(false);

  // One row per shipped boss: its picture, name, HP and the set button.
  engine::Panel& bosses = game.Ui().AddRootOwnedBy<engine::Panel>(&raid, "GuildRaidBossPanel");
  auto& rows = bosses.Add<engine::Panel>("GuildRaidBossList");
  for (std::size_t n = 0; n < kGuildRaidBosses.size(); ++n) {
    const int id = kGuildRaidBosses[n];
    const std::string at = std::to_string(n);
    // A boss without a table row still gets its line, with the placeholder picture and empty
    // labels, so the row numbers keep matching kGuildRaidBosses.
    const MonDB::Row* boss = MonDB::Instance().Find_Id(std::to_string(id));
    auto& row = rows.Add<engine::Panel>("GuildRaidBossRow" + at);
    row.Add<engine::Image>("GuildRaidBossPick" + at).SetSprite(boss != nullptr ? boss->MonSprite : "Monster/NoMonster");
    row.Add<engine::Text>("GuildRaidBossPickName" + at,
                          boss != nullptr ? fmt::format("{} (Lv.{})", boss->DisplayName_KOR, boss->Lv) : "");
    row.Add<engine::Text>("GuildRaidBossPickHp" + at,
                          boss != nullptr ? "HP " + core::FormatN0(CellInt(*boss, &MonDB::Row::HP)) : "");
    // The id is captured by value because the loop's local is gone by the time of the click. Row 0
    // sets 160001 and row 1 sets 160002.
    AddGuildButton(row, "Bt_SetGuildRaid" + at, "GuildRaidSet", OnGuildObject<GuildRaidManager>([id](GuildRaidManager& r) {
                r.SetRaidMonster(id);
                // The redraw follows a fresh read made after the choice was sent; if that read
                // fails, the display stays as it was.
                if (GuildInfo::Instance().RefreshGuildinfov2()) r.RefreshRaidMonSter();
              }));
  }
  bosses.SetActive(false);
}

void BuildQuestPanel(engine::Game& game, GuildQuestManager& quest) {
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&quest, "GuildQuestPanel");
  root.Add<engine::Text>("GuildQuestName");
  root.Add<engine::Text>("GuildQuestInfo");
  root.Add<engine::Text>("GuildQuestProgress");
  root.Add<engine::Text>("GuildQuestFinished");
  AddGuildButton(root, "Bt_SetGuildQuest", "GuildQuestAccept", OnGuildObject<GuildQuestManager>([&game](GuildQuestManager& q) {
              // Accepting can end early, for example when a quest is already running. The panel is
              // redrawn from a new read in either case, so it shows the service's state and not an
              // assumed success.
              q.Bt_SetGuildQuest();
              if (GuildInfo::Instance().RefreshGuildinfov2()) DrawQuest(game);
            }));
  root.SetActive(false);
}

// The my-guild panel's information tab reaches them.
void BuildEntries(engine::Game& game, engine::Widget& my_guild_panel) {
  // The my-guild panel must already contain this tab. Without it the two entry buttons are not
  // made, though the panels and hooks still are.
  engine::Widget* tab = my_guild_panel.Find("GuildTabInfo");
  if (tab == nullptr) return;
  AddGuildButton(*tab, "Bt_OpenGuildRaid", "GuildRaidOpen", OnGuildObject<GuildRaidManager>([](GuildRaidManager& r) { r.OpenPanel(); }));
  // Unlike the raid button, which leaves the opening to its manager, this one shows the panel
  // directly and fills it from the last record read.
  AddGuildButton(*tab, "Bt_OpenGuildQuest", "GuildQuestOpen", [&game] {
    Open(game, "GuildQuestPanel");
    DrawQuest(game);
  });
}

void InstallHooks(engine::Game& game) {
  // The hooks let combat code report to the guild managers without holding them. Each one looks
  // its manager up per call, so an event that arrives when none exists is dropped.
  KillRewardHooks& kills = game.Service<KillRewardHooks>();
  kills.TotalDmgToRaid = [](float damage) {
    if (GuildRaidManager* raid = GuildRaidManager::TryInstance()) raid->TotalDmgToRaid(damage);
  };
  kills.GuildRaidLost = [] {
    if (GuildRaidManager* raid = GuildRaidManager::TryInstance()) raid->ReleaseFight();
  };
  // The kind reaches CountGuildQuest unchanged and is compared there with the TYPE of the running
  // quest, so both must use the same words.
  kills.CountGuildQuest = [](const std::string& kind) {
    if (GuildQuestManager* quest = GuildQuestManager::TryInstance()) quest->CountGuildQuest(kind);
  };
}

constexpr float kW = 464;

// The buttons stand in two columns: 8 + 220 ends at 228, the second starts at 236 and ends at 456,
// which leaves a margin of 8 in the width of 464. The meter labels count from their own row, where
// 184 + 264 fills its 448.
constexpr engine::LayoutEntry kRaidPanel[] = {
    At("GuildRaidBossImage", {8, 8, 160, 160}),
    At("GuildRaidBossName", {176, 8, 280, 36}, 18),
    At("GuildRaidDamageLabel", {176, 52, 100, 28}, 13),
    At("GuildRaidDamage", {280, 52, 176, 28}, 14),
    At("GuildRaidHpText", {176, 88, 280, 28}, 13),
    At("GuildRaidHpBar", {176, 122, 280, 14}),
    At("GuildRaidCount", {176, 142, 280, 26}, 13),
    At("GuildMyMeterRow", {8, 180, kW - 16, 36}),
    At("GuildMyMeterName", {0, 0, 180, 36}, 14),
    At("GuildMyMeterDmg", {184, 0, 264, 36}, 13),
    At("Bt_GuildRaidStart", {8, 228, 220, 56}, 17),
    At("Bt_GuildRaidRefresh", {236, 228, 220, 56}, 15),
    At("Bt_GuildRaidClaim", {8, 292, 220, 52}, 15),
    At("Bt_GuildRaidRewardList", {236, 292, 220, 52}, 15),
    At("Bt_GuildRaidShowMeter", {8, 352, 220, 52}, 15),
    At("Bt_GuildRaidChoose", {236, 352, 220, 52}, 15),
};

// Ten rows at 48 each plus 4 make the list 484 high; the star stands for the row number added by
// AddMeterRow.
constexpr engine::LayoutEntry kMeterPanel[] = {
    engine::List("GuildRaidMeterList", {0, 0, kW, kMeterRows * 48 + 4}, 44),
    At("GuildRaidMeterName*", {8, 4, 180, 36}, 14),
    At("GuildRaidMeterDmg*", {192, 4, 264, 36}, 13),
};

// The factor 2 is the number of bosses, giving 252. It is written out here, so a longer
// kGuildRaidBosses needs this height changed as well.
constexpr engine::LayoutEntry kBossPanel[] = {
    engine::List("GuildRaidBossList", {0, 0, kW, 2 * 124 + 4}, 120),
    At("GuildRaidBossPick*", {8, 8, 104, 104}),
    At("GuildRaidBossPickName*", {120, 12, 216, 32}, 16),
    At("GuildRaidBossPickHp*", {120, 52, 216, 28}, 13),
    At("Bt_SetGuildRaid*", {344, 32, 112, 56}, 15),
};

// The four label names appear in BuildQuestPanel, in DrawQuest and here; a rename has to reach all
// three, as lookups by name skip what they cannot find.
constexpr engine::LayoutEntry kQuestPanel[] = {
    At("GuildQuestName", {8, 8, 448, 36}, 18),
    At("GuildQuestInfo", {8, 52, 448, 64}, 14),
    At("GuildQuestProgress", {8, 124, 448, 32}, 16),
    At("GuildQuestFinished", {8, 164, 448, 28}, 13),
    At("Bt_SetGuildQuest", {8, 208, 448, 56}, 17),
};

}  // namespace

void BuildGuildRaid(engine::Game& game, engine::Widget& my_guild_panel) {
  // Both managers have to exist before the panels, which take them as owners.
  GuildRaidManager& raid = game.Create<GuildRaidManager>("GuildRaidManager");
  GuildQuestManager& quest = game.Create<GuildQuestManager>("GuildQuestManager");
  BuildRaidPanel(game, raid);
  BuildQuestPanel(game, quest);
  BuildEntries(game, my_guild_panel);
  InstallHooks(game);
}

// Can run again whenever the body size changes, as it only looks up existing widgets and places
// them; a root that is not found is skipped.
void LayOutGuildRaid(engine::Game& game, float body_width, float body_height) {
  struct Table {
    std::string_view root;
    // The spans only point at the tables, which is sound because those constants last for the
    // whole program.
    std::span<const engine::LayoutEntry> entries;
  };
  const Table tables[] = {{"GuildRaidPanel", kRaidPanel},
                          {"GuildRaidMeterPanel", kMeterPanel},
                          {"GuildRaidBossPanel", kBossPanel},
                          {"GuildQuestPanel", kQuestPanel}};
  for (const Table& t : tables) {
    if (engine::Widget* w = game.Ui().Find(t.root)) engine::ApplyLayout(*w, t.entries, body_width, body_height);
  }
  // Under the information tab's raid lines.
  const std::pair<std::string_view, engine::Rect> placed[] = {{"Bt_OpenGuildRaid", {8, 364, 220, 40}},
                                                               {"Bt_OpenGuildQuest", {236, 364, 220, 40}}};
  // These two buttons sit in the my-guild tab, outside the four roots above, so no table covers
  // them and they get their rectangles directly.
  for (const auto& [name, rect] : placed) {
    if (engine::Widget* w = game.Ui().Find(name)) w->SetRect(rect);
  }
}

}  // namespace game
