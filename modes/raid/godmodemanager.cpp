/*
 * Builds the god boss screen, fills it for the current weekday and starts the fight. The field
 * today ties it together: CheckDate sets it, and RefreshCount and SpawnGod use it as the index
 * into monid, so CheckDate has to run before them. Opening the panel refreshes the tries, skills
 * and drops, and a start refreshes them again before it checks whether a try is left.
 */
#include "modes/raid/godmodemanager.h"

#include <cstdio>
#include <exception>

#include "combat/battle_manager.h"
#include "combat/new_battle_manager.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/mon_db.h"
#include "data/tables/mon_drop_db.h"
#include "data/tables/mon_item_skill_db.h"
#include "modes/contents_config.h"
#include "modes/raid/raid_tries.h"
#include "modes/sprite_of.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/item_book_info_slot.h"
#include "player/player.h"
#include "shell/time_manager.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"

namespace game {

void Godmodemanager::Awake() {
  namespace cfg = contents_config;
  // One monster id per weekday, in the order of daytalk's names, so index 0 is Sunday's boss.
  std::copy(cfg::kGodMonId.begin(), cfg::kGodMonId.end(), monid.begin());
  engine::Game& game = GetGame();
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(this, "Godmodemanager");
  GodPanel = &root.Add<engine::Panel>("GodPanel");
  time = &GodPanel->Add<engine::Text>("GodDayText");
  RaidCount = &GodPanel->Add<engine::Text>("GodCountText");
  GodPanel->Add<engine::Button>("Bt_SpawnGod", UiText("GodStart")).AddOnClick([this] { SpawnGod(); });
  skillpanel = &GodPanel->Add<engine::Panel>("GodSkills");
  for (int i = 0; i < cfg::kGodSkillIcons; ++i) {
    godskills.push_back(&skillpanel->Add<engine::Image>("GodSkillIcon" + std::to_string(i)));
    godskills.back()->SetActive(false);
  }
  skillpanel->SetActive(false);
  engine::Panel& drops = GodPanel->Add<engine::Panel>("GodDrops");
  for (int i = 0; i < cfg::kGodDropTiles; ++i) {
    const std::string name = "GodDrop" + std::to_string(i);
    auto& tile = game.Create<ItemBookInfoSlot>(name);
    tile.BuildTile(drops, name);
    dropitemslot.push_back(&tile);
  }
  GodPanel->SetActive(false);
  // The opening button is added to a bar that another part of the UI owns; if the bar does not
  // exist yet when Awake runs, the panel gets no such button.
  if (engine::Widget* bar = game.Ui().Find("MapButtons13")) {
    engine::Panel* panel = GodPanel;
    bar->Add<engine::Button>("Bt_OpenGodPanel", UiText("GodBoss")).AddOnClick([this, panel] {
      RefreshCount();
      panel->SetActive(true);
    });
  }
}

void Godmodemanager::Start() {
  CheckDate();
  RefreshCount();
}

void Godmodemanager::CheckDate() {
  today = Player::Instance().GetServerTime().DayOfWeek();
  time->SetText(daytalk());
}

// Day 0 is Sunday, so 3 gives "수요일"; a number outside 0 to 6 gives "dd".
std::string Godmodemanager::daytalk() const {
  static constexpr std::array<const char*, 7> kDays = {"일요일", "월요일", "화요일", "수요일",
                                                       "목요일", "금요일", "토요일"};
  return today >= 0 && today < 7 ? kDays[static_cast<std::size_t>(today)] : "dd";
}

void Godmodemanager::ShowCount() { RaidCount->SetText(raid_tries::Line(kCounter)); }

void Godmodemanager::RefreshCount() {
  // The daily check goes first so that the line drawn next shows the counters after it.
  if (TimeManager* days = TimeManager::TryInstance()) days->CheckDailyTime();
  ShowCount();
  const MonDB::Row* boss = MonDB::Instance().Find_Id(Key(monid[static_cast<std::size_t>(today)]));
  if (boss == nullptr || CellInt(*boss, &MonDB::Row::Skill1) == 0) return;
  skillpanel->SetActive(true);
  for (engine::Image* icon : godskills) icon->SetActive(false);
  std::size_t shown = 0;
  for (TextCell MonDB::Row::*cell :
       {&MonDB::Row::Skill1, &MonDB::Row::Skill2, &MonDB::Row::Skill3, &MonDB::Row::Skill4, &MonDB::Row::Skill5}) {
    const int skill = CellInt(*boss, cell);
    // Empty cells are skipped without using up an icon: skills 11, 0, 13 fill icons 0 and 1.
    // Skills beyond the icon count are not drawn.
    if (skill == 0 || shown >= godskills.size()) continue;
    const MonItemSkillDB::Row* row = MonItemSkillDB::Instance().Find_Id(Key(skill));
    // A skill without a table row still takes its icon, with no sprite.
    godskills[shown]->SetSprite(row != nullptr ? SpriteOf(row->SkillSprite) : std::nullopt);
    godskills[shown]->SetActive(true);
    ++shown;
  }
  // Hidden first, so a boss with fewer drops does not keep tiles of the boss shown before.
  for (ItemBookInfoSlot* tile : dropitemslot) tile->Tile->SetActive(false);
  std::vector<const MonDropDB::Row*> drops;
  try {
    drops = FindRowGroup(MonDropDB::Instance(), &MonDropDB::Row::ID, &MonDropDB::Row::Num, boss->DropID);
  } catch (const std::exception& e) {
    // A failed drop lookup is logged and leaves the list empty; the screen then shows no drops,
    // and a fight can still start.
    std::fprintf(stderr, "god boss: %s\n", e.what());
  }
  for (std::size_t i = 0; i < drops.size() && i < dropitemslot.size(); ++i) {
    dropitemslot[i]->ShowItem(CellInt(*drops[i], &MonDropDB::Row::ItemID), 0);
  }
}

void Godmodemanager::SpawnGod() {
  NewBattleManager* battle = NewBattleManager::TryInstance();
  if (battle == nullptr || battle->CantBattle) return;
  // Day and counters are renewed before the tries are read, so a start after midnight uses the new
  // day's boss and count.
  CheckDate();
  RefreshCount();
  if (raid_tries::Left(kCounter) <= 0) {
    UIManager::Toast(raid_tries::kNoTries, false);
    return;
  }
  if (const BattleManager* bm = BattleManager::TryInstance(); bm != nullptr && bm->isRaid) return;
  // A refused spawn returns here, leaving the panel open and no attempt logged.
  if (!battle->SpawnMonster_God(monid[static_cast<std::size_t>(today)])) return;
  raid_tries::LogStart();
  // Redrawn from the counters as they stand; RefreshCount would run the daily check again.
  RaidCount->SetText(raid_tries::Line(kCounter));
  // The fight shows under the screen.
  GodPanel->SetActive(false);
}

}  // namespace game
