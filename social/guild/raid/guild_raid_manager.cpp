/*
 * Draws the guild's current raid boss and damage meter, starts a fight against that boss, books
 * the damage and claims the reward. The methods share two fields: bro, the last service reply, and
 * data, the guild record taken from it, and many steps replace both. Draw decides whether a raid
 * is on and sets iscanraid, which the fight, the reward list and the meter panel test first.
 * Bt_StartBattle notes which raid the fight belongs to, TotalDmgToRaid books against that note,
 * and isdoingraid holds back the next fight until the delayed FalseRaid has run. FinishRaid reads
 * the record again before it claims.
 */
#include "social/guild/raid/guild_raid_manager.h"

#include <algorithm>
#include <optional>

#include "combat/new_battle_manager.h"
#include "core/decimal.h"
#include "core/number_format.h"
#include "core/text_builder.h"
#include "data/cell.h"
#include "data/tables.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/inventory_manager.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/time_manager.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"
#include "social/guild/guild_info.h"
#include "social/guild/guild_record.h"
#include "social/guild/raid/guild_raid_bosses.h"
#include "social/guild_exp.h"

namespace game {
namespace {

backend::BackendClient& Client(engine::Game& game) { return BackendLink::Client(game); }

void SetText(engine::Text* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

// Null when there is no GuildInfo, which SetText then skips, so the raid can be drawn without the
// guild screen.
engine::Text* GuildLabel(int index) {
  GuildInfo* info = GuildInfo::TryInstance();
  return info != nullptr ? info->MyGuildinfoV2text[static_cast<std::size_t>(index)] : nullptr;
}

constexpr const char* kNoRaid = "길드 레이드를 진행 중이지 않습니다.";

// A guild key's number as text ("0" when missing).
std::string NumberKey(const backend::Json& guild, std::string_view key) {
  return std::to_string(GuildInt(guild, key).value_or(0));
}

// Empty when the key has no readable text, which Draw and FinishRaid treat as having no raid to
// work with, unlike a stored zero.
std::optional<core::Decimal> GroupedKey(const backend::Json& guild, std::string_view key) {
  if (auto text = backend::ReadText(guild, key)) return core::ParseGroupedDecimal(*text);
  return std::nullopt;
}

}  // namespace

// Empty when the managers or their name label do not exist yet.
std::string GuildRaidManager::OwnNickname() const {
  GameManagers* managers = GameManagers::TryInstance();
  return managers != nullptr && managers->IDTEXT != nullptr ? managers->getnickname() : std::string();
}

// The guild-raid map's bar, made by travel's Awake before this one.
void GuildRaidManager::Awake() {
  engine::Widget* bar = GetGame().Ui().Find("MapButtons12");
  if (bar == nullptr) return;
  bar->Add<engine::Button>("Bt_GuildRaidMapFight", UiText("GuildRaidFight")).AddOnClick([this] { Bt_StartBattle(); });
  bar->Add<engine::Button>("Bt_OpenGuildRaidMap", UiText("GuildRaidOpen")).AddOnClick([this] { OpenPanel(); });
}

void GuildRaidManager::OpenPanel() {
  if (engine::Widget* panel = GetGame().Ui().Find("GuildRaidPanel")) panel->SetActive(true);
  RefreshRaidMonSter();
}

// Takes the boss from the record GuildInfo already holds, without asking the service for it.
// Whoever wants fresh numbers must renew myguilddata first, as bt_RefreshRaid and DmgToRaid do.
void GuildRaidManager::RefreshRaidMonSter() {
  GuildInfo* info = GuildInfo::TryInstance();
  data = info != nullptr ? GuildObjectOf(info->myguilddata) : backend::Json::object();
  Draw(true);
}

// Draws from a reply the caller already has. A failed one leaves the last drawing in place, and
// the raid counter's label is not touched.
void GuildRaidManager::RefreshRaidMonSter(const backend::Reply& answer) {
  if (!answer.success) return;
  data = GuildObjectOf(answer.body);
  Draw(false);
}

// A raid lasts for the calendar day it started on, not for 24 hours: one started at 23:50 is over
// ten minutes later. A missing or unparsable start time counts as no raid.
bool GuildRaidManager::CheckBoss(const core::DateTime& now) const {
  const std::optional<std::string> text = backend::ReadText(data, "GuildRaidStartTime");
  const std::optional<core::DateTime> start = text ? core::DateTime::Parse(*text) : std::nullopt;
  return start && start->Date() == now.Date();
}

void GuildRaidManager::Draw(bool with_counter) {
  const core::DateTime now = Player::Instance().GetServerTime();
  MonID = NumberKey(data, "GUildRaidMonID");
  // NumberKey gives "0" for a missing id, so that value is never looked up. A raid of an earlier
  // day also ends with no boss here, even though the record still names one.
  const MonDB::Row* boss = MonID != "0" && CheckBoss(now) ? MonDB::Instance().Find_Id(MonID) : nullptr;
  const std::optional<core::Decimal> done = GroupedKey(data, "GuildRaidMonCurHP");
  const std::optional<core::Decimal> max = boss != nullptr ? core::Decimal::Parse(boss->HP) : std::nullopt;
  // The zero test protects the divisions by max below.
  if (boss == nullptr || !done || !max || max->IsZero()) {
    DrawNoRaid();
    return;
  }
  if (NowRaid_Mon_Image != nullptr) NowRaid_Mon_Image->SetSprite(boss->MonSprite);
  // GuildRaidMonCurHP counts the damage done so far, not what remains. With 1,000 HP and 250
  // stored, 750 is left and the panel shows 75%. Damage beyond the boss's HP, say 1,200, gives 0
  // instead of a negative rest.
  const core::Decimal left = std::max(*max - *done, core::Decimal(0));
  const std::string stored = backend::ReadText(data, "GuildRaidMonCurHP").value_or("0");
  SetText(NowRaid_Hp_Text, stored);
  SetText(GuildLabel(13), stored);
  SetText(NowRaid_Hp_Guildpanel_Text, core::FormatN0(left) + " / " + core::FormatN0(*max) + " (" +
                                          core::FormatN0(left / *max * core::Decimal(100)) + "%)");
  if (NowRaid_Hp_Guildpanel_Image != nullptr) {
    // The fill is a fraction from 0 to 1, while the text above multiplies the same quotient by
    // 100.
    NowRaid_Hp_Guildpanel_Image->SetFillAmount(static_cast<float>((left / *max).ToDouble()));
  }
  SetText(NowRaid_Name_Text, boss->DisplayName_KOR);
  SetText(GuildLabel(12), boss->DisplayName_KOR);
  // Read before ShowDmgMeter, which fetches the record again and replaces data.
  DropID = static_cast<int>(GuildInt(data, "GUildRaidDrop").value_or(0));
  iscanraid = true;
  ShowDmgMeter();
  if (with_counter) {
    if (TimeManager* counters = TimeManager::TryInstance()) counters->RefreshCount(RaidCount, kGuildRaidCounter);
  }
}

// Clearing iscanraid is what closes the fight button, the reward list and the meter panel; the
// rest only empties the display.
void GuildRaidManager::DrawNoRaid() {
  SetText(NowRaid_Hp_Text, "");
  SetText(NowRaid_Name_Text, "");
  SetText(NowRaid_Hp_Guildpanel_Text, "");
  SetText(GuildLabel(12), "현재 레이드를 진행 중이지 않습니다.");
  SetText(GuildLabel(13), "0");
  if (NowRaid_Hp_Guildpanel_Image != nullptr) NowRaid_Hp_Guildpanel_Image->SetFillAmount(0);
  if (NowRaid_Mon_Image != nullptr) NowRaid_Mon_Image->SetSprite(std::string("Monster/NoMonster"));
  for (const GuildRaidMeter& row : DmgMeterObj) row.Hide();
  MyDmgMeterObj.Hide();
  iscanraid = false;
}

void GuildRaidManager::bt_RefreshRaid() {
  if (Cooldown != 0) {
    UIManager::Toast("아직 기달려주세요", false);
    return;
  }
  // A refresh reads the record again: another member may have set or booked since.
  if (GuildInfo* info = GuildInfo::TryInstance()) info->RefreshGuildinfov2();
  // Must follow the reload above, because it draws from GuildInfo's copy.
  RefreshRaidMonSter();
  // Each tick takes kCoolStep off, so the cooldown runs 10, 5, 0 and the second tick ends it.
  Cooldown = kCooldown;
  InvokeRepeating(std::string(kCoolTimer), 0, kCoolStep, [this] { CoolTimeDown(); });
}

void GuildRaidManager::CoolTimeDown() {
  // The clamp makes the value land on exactly 0, which both the comparison below and the one in
  // bt_RefreshRaid depend on.
  Cooldown = std::max(Cooldown - static_cast<float>(kCoolStep), 0.0F);
  if (Cooldown == 0) CancelInvoke(kCoolTimer);
}

// Reads the record anew, so that the level and running-raid tests see what other members have done
// meanwhile. These tests only spare a pointless call and pick a message; SetGuildRaid makes the
// change. The new boss is not drawn here, it appears with the next refresh.
void GuildRaidManager::SetRaidMonster(int monster) {
  engine::Game& game = GetGame();
  const core::DateTime now = Player::Instance().GetServerTime();
  bro = GuildCall([&] { return Client(game).GetMyGuildInfo(); });
  if (!bro.success) return;
  data = GuildObjectOf(bro.body);
  const std::optional<std::int64_t> level = GuildInt(data, "level");
  // A record without a level passes this test and is left to the service.
  if (level && *level < backend::kMinGuildRaidLevel) {
    UIManager::Toast("길드 레벨 3 이상만 가능합니다.", false);
    return;
  }
  // The grade is known once the member list was drawn; the service judges it either way.
  GuildInfo& info = GuildInfo::Instance();
  if (!info.myposition.empty() && !info.CheckPosition("viceMaster")) {
    UIManager::Toast("부 마스터 이상부터 가능합니다.", false);
    return;
  }
  if (CheckBoss(now)) {
    UIManager::Toast("길드레이드를 이미 수행중입니다.", false);
    return;
  }
  if (MonDB::Instance().Find_Id(std::to_string(monster)) == nullptr) return;
  bro = GuildCall([&] { return Client(game).SetGuildRaid(std::to_string(monster)); });
  if (bro.success) {
    UIManager::Toast("길드레이드를 수락하였습니다.", true);
  } else if (bro.status_code == "403") {
    UIManager::Toast("부 마스터 이상부터 가능합니다.", false);
  } else {
    UIManager::Toast("나중에 다시 시도해주세요.", false);
  }
}

// Runs through the conditions in order and spends an entry only once the boss has spawned. The
// early tests need no service call, so a tap during a battle or without a raid costs nothing.
void GuildRaidManager::Bt_StartBattle() {
  if (BackendInGame* guard = BackendInGame::TryInstance(); guard != nullptr && !guard->CheckIsRealID()) return;
  NewBattleManager& battle = NewBattleManager::Instance();
  if (battle.BattleState) return UIManager::Toast("현재 전투 중입니다.", false);
  if (!iscanraid) return UIManager::Toast(kNoRaid, false);
  if (isdoingraid) return UIManager::Toast("잠시만 기다려주세요.", false);
  // Renews bro, data and the meter lists together. The claimed-reward, bro.success and CheckBoss
  // tests further down all judge this read.
  RefreshDmgMeter();
  if (Player::Instance().NowLocate != kGuildRaidMap) return UIManager::Toast("전용 맵에서만 이용이 가능합니다", false);
  TimeManager* counters = TimeManager::TryInstance();
  if (counters == nullptr || counters->DailyTimeCount[kGuildRaidCounter] <= 0) {
    return UIManager::Toast("전투 횟수가 부족합니다.", false);
  }
  // Remembers the day of the fight, which DmgToRaid compares with the day on which it ends.
  StartAttackTime = Player::Instance().GetServerTime();
  const std::string own = OwnNickname();
  for (std::size_t i = 0; i < DmgMeterListName.size() && i < DmgMeterListDMg.size(); ++i) {
    // A claimed reward replaces the member's damage with kClaimedDamage, so whoever has that mark
    // is done with this raid.
    if (DmgMeterListName[i] == own && DmgMeterListDMg[i] == kClaimedDamage) {
      return UIManager::Toast("이미 보상을 받았습니다.", false);
    }
  }
  // Still the reply of RefreshDmgMeter, as nothing in between calls the service.
  if (!bro.success) return;
  if (!CheckBoss(StartAttackTime)) return UIManager::Toast("현재 진행이 불가능 합니다.", false);
  if (battle.CantBattle) return;
  MonID = NumberKey(data, "GUildRaidMonID");
  const MonDB::Row* boss = MonDB::Instance().Find_Id(MonID);
  // A failed spawn returns before the counter is touched, so the player keeps the entry.
  if (boss == nullptr || !battle.SpawnMonster_GuildRaidMon(std::stoi(MonID), boss->HP)) return;
  // The booking names the raid by this id and start text. They are copied because data is replaced
  // by later reads, and another raid may be in the record by the time the fight ends.
  fight_mon_id_ = MonID;
  fight_start_ = backend::ReadText(data, "GuildRaidStartTime").value_or("");
  counters->ConSumeCount(kGuildRaidCounter);
  counters->RefreshCount(RaidCount, kGuildRaidCounter);
  isdoingraid = true;
}

// The release stands outside DmgToRaid because that method has several early returns; a refused or
// failed booking must free the next fight too.
void GuildRaidManager::TotalDmgToRaid(float dmg) {
  RefreshDmgMeter();
  DmgToRaid(dmg);
  ReleaseFight();
}

// Until the delay is over, isdoingraid stays true and Bt_StartBattle asks the player to wait. A
// fight that never gets here would block the next one.
void GuildRaidManager::ReleaseFight() {
  Invoke(std::string(kFalseRaidTimer), kFalseRaidDelay, [this] { FalseRaid(); });
}

void GuildRaidManager::DmgToRaid(float dmg) {
  engine::Game& game = GetGame();
  bro = GuildCall([&] { return Client(game).GetMyGuildInfo(); });
  if (!bro.success) return;
  data = GuildObjectOf(bro.body);
  const core::DateTime now = Player::Instance().GetServerTime();
  // A fight begun at 23:59:50 and ended at 00:00:10 is not booked, since its raid ended with the
  // day. The reply just read is drawn directly, which shows the new state.
  if (StartAttackTime.Date() < now.Date()) {
    UIManager::Toast(Player::Localization("SystemMassage/길드레이드진행아님"), false);
    RefreshRaidMonSter(bro);
    return;
  }
  const std::string damage = core::FormatN0(dmg);
  // Tests the text that would be sent, not the float: damage of 0.3 is formatted as "0" and must
  // not be booked.
  if (core::ParseGroupedDecimal(damage).value_or(core::Decimal(0)) <= core::Decimal(0)) return;
  bro = GuildCall([&] { return Client(game).BookGuildRaid(fight_mon_id_, fight_start_, damage); });
  if (!bro.success) {
    // A raid replaced or ended at midnight while the fight ran.
    if (bro.status_code == "412") UIManager::Toast(Player::Localization("SystemMassage/길드레이드진행아님"), false);
    return;
  }
  const backend::Reply read = GuildCall([&] { return Client(game).GetMyGuildInfo(); });
  // GuildInfo's copy has to be replaced first, because the redraw below reads it. If this read
  // fails, the older copy is drawn.
  if (read.success) GuildInfo::Instance().myguilddata = read.body;
  RefreshRaidMonSter();
}

// Claims the member's reward for a beaten boss. The start date is not tested, so a boss beaten
// yesterday still gets as far as the claim while the record names it.
void GuildRaidManager::FinishRaid() {
  if (BackendInGame* guard = BackendInGame::TryInstance(); guard != nullptr && !guard->CheckIsRealID()) return;
  if (NewBattleManager::Instance().BattleState) return UIManager::Toast("전투 중 수령이 불가능합니다.", false);
  engine::Game& game = GetGame();
  bro = GuildCall([&] { return Client(game).GetMyGuildInfo(); });
  if (!bro.success) return;
  data = GuildObjectOf(bro.body);
  const std::string boss_id = NumberKey(data, "GUildRaidMonID");
  const MonDB::Row* boss = boss_id != "0" ? MonDB::Instance().Find_Id(boss_id) : nullptr;
  const std::optional<core::Decimal> done = GroupedKey(data, "GuildRaidMonCurHP");
  const std::optional<core::Decimal> hp = boss != nullptr ? core::Decimal::Parse(boss->HP) : std::nullopt;
  // The stored number is damage done, so the boss is beaten once it reaches the full HP.
  if (boss == nullptr || !done || !hp || *done < *hp) return UIManager::Toast("받을 보상이 없습니다.", false);
  RefreshDmgMeter();
  monminhp = CellFloat(*boss, &MonDB::Row::HP) * 0.01F;
  const std::string own = OwnNickname();
  const auto at = std::find(DmgMeterListName.begin(), DmgMeterListName.end(), own);
  if (at == DmgMeterListName.end()) return UIManager::Toast("보상 대상자가 아닙니다.", false);
  const auto index = static_cast<std::size_t>(at - DmgMeterListName.begin());
  const std::string mine = index < DmgMeterListDMg.size() ? DmgMeterListDMg[index] : "0";
  // The 1% test in exact decimals, as the service makes it.
  const std::optional<core::Decimal> own_damage = core::ParseGroupedDecimal(mine);
  // With 50,000 HP a member needs 500 damage: 499 x 100 = 49,900 falls short, 500 x 100 = 50,000
  // passes. Multiplying the damage avoids a division of the HP.
  if (mine == kClaimedDamage || !own_damage || *own_damage * core::Decimal(100) < *hp) {
    return UIManager::Toast("보상 지급대상이 아닙니다.", false);
  }
  bro = GuildCall([&] { return Client(game).ClaimGuildRaid(); });
  if (!bro.success) return UIManager::Toast("보상 지급실패.", true);
  // The package id comes from the claim's own reply, not from the record read earlier.
  const auto drop = backend::ReadInt(bro.body, "GUildRaidDrop").value_or(0);
  if (InventoryManager* bag = InventoryManager::TryInstance()) bag->GiveGift(static_cast<int>(drop));
  // Saved after GiveGift, so that the saved inventory has the reward in it.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
  UIManager::Toast("보상 지급이 완료되었습니다..", true);
  // The division drops the remainder: a level 95 boss earns 9, one below level 10 earns 0.
  game.Service<GuildExp>().EarnGuildExp(CellInt(*boss, &MonDB::Row::Lv) / 10);
  // Reads the record once more, so the player's row can change to the claimed text.
  ShowDmgMeter();
}

// Uses the package id of the last drawn raid, hence the iscanraid test.
void GuildRaidManager::ShowGuildBossReward() {
  if (!iscanraid) return UIManager::Toast(kNoRaid, false);
  ShowGuildBossReward(DropID);
}

void GuildRaidManager::ShowGuildBossReward(int dropid) const {
  const auto& rows = ItemPackageDB::Instance().GetRowList();
  const std::string id = std::to_string(dropid);
  // The table's last row never starts a package.
  std::size_t first = 0;
  while (first + 1 < rows.size() && rows[first].ID != id) ++first;
  if (first + 1 >= rows.size()) return;
  // Counts the package's rows and then walks that many from the first one, which relies on a
  // package's rows standing together: first 4 and count 3 list rows 4, 5 and 6.
  const std::size_t count = ItemPackageDB::Instance().FindAll_ID(id).size();
  core::TextBuilder text;
  for (std::size_t i = first; i < first + count && i < rows.size(); ++i) {
    const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(rows[i].ITemID);
    // An item missing from ITEMDB is listed by its id.
    text.Write(item != nullptr ? item->DisplayName_KOR : rows[i].ITemID).Write(" x ").Write(rows[i].Howmany).Write("\n");
  }
  UIManager::Toast(text.End(), true);
}

void GuildRaidManager::ShowGuildMeter() {
  if (!iscanraid) return UIManager::Toast(kNoRaid, false);
  if (guildraidmeterpanel != nullptr) guildraidmeterpanel->SetActive(true);
  RefreshDmgMeter();
}

// Refills the two lists in the record's stored order; only ShowDmgMeter sorts them. It also
// replaces bro and data, so a caller must take what it needs from them beforehand, or mean to use
// the new ones.
void GuildRaidManager::RefreshDmgMeter() {
  bro = GuildCall([&] { return Client(GetGame()).GetMyGuildInfo(); });
  data = GuildObjectOf(bro.body);
  DmgMeterListName.clear();
  DmgMeterListDMg.clear();
  const backend::Json* names = backend::ReadList(data, "GuildRaidDmgMeterName");
  const backend::Json* damages = backend::ReadList(data, "GuildRaidDmgMeterDmg");
  if (names == nullptr) return;
  for (std::size_t i = 0; i < names->size(); ++i) {
    DmgMeterListName.push_back(backend::ReadText(&(*names)[i]).value_or(""));
    // Keeps both lists equally long, since they are read by the same index: three names with two
    // damages give the third name "0".
    const bool has = damages != nullptr && i < damages->size();
    DmgMeterListDMg.push_back(has ? backend::ReadText(&(*damages)[i]).value_or("0") : "0");
  }
}

void GuildRaidManager::ShowDmgMeter() {
  RefreshDmgMeter();
  for (const GuildRaidMeter& row : DmgMeterObj) {
    // Rows are filled from the front without gaps, so the first hidden one ends the shown part.
    if (!row.Shown()) break;
    row.Hide();
  }
  SortMeter(DmgMeterListName, DmgMeterListDMg);
  const std::string own = OwnNickname();
  // The player's own row starts at 0, for a member who has no entry in the meter yet.
  MyDmgMeterObj.Refresh(own, "0");
  for (std::size_t i = 0; i < DmgMeterListName.size(); ++i) {
    // The loop runs over all names, not just the visible rows, so a player ranked below the last
    // row still gets the own row filled.
    if (DmgMeterListName[i] == own) MyDmgMeterObj.Refresh(DmgMeterListName[i], DmgMeterListDMg[i]);
    if (i < DmgMeterObj.size()) DmgMeterObj[i].Refresh(DmgMeterListName[i], DmgMeterListDMg[i]);
  }
}

// Both forms search the lists as last read and do not ask the service.
bool GuildRaidManager::ischeckhavename() const { return ischeckhavename(OwnNickname()); }

bool GuildRaidManager::ischeckhavename(const std::string& nickname) const {
  return std::find(DmgMeterListName.begin(), DmgMeterListName.end(), nickname) != DmgMeterListName.end();
}

}  // namespace game
