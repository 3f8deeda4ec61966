/*
 * Keeps the player's copy of the guild's passive skills and lets the master raise them.
 * GetGuildPassive fills the ids from the own-guild record, and GetSkillstat turns a slot's id into
 * a stat through the skill table. Pressing a view selects its id and slot for the info panel, and
 * Bt_LvSkill acts on that selection, then reads the ids again.
 */
#include "social/guild/guild_skill.h"

#include "data/cell.h"
#include "data/tables.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"
#include "social/guild/guild_info.h"
#include "social/guild/guild_record.h"

namespace game {
namespace {

const GuildSkillDB::Row* SkillRow(std::string_view id) { return GuildSkillDB::Instance().Find_Id(id); }

}  // namespace

// The id is kept as text because the table lookup and the info panel both take text.
void guildskillslot::Refresh(std::int64_t id) {
  ID = std::to_string(id);
  const GuildSkillDB::Row* row = SkillRow(ID);
  if (skillimage != nullptr) skillimage->SetSprite(row != nullptr ? std::optional(row->spriteimage) : std::nullopt);
  if (lv != nullptr) lv->SetText(row != nullptr ? "Lv." + row->lv : "");
}

void guildskillslot::Bt_showselectinfo() {
  if (GuildSkill* skills = GuildSkill::TryInstance()) skills->Bt_ShowSkillInfoV2(ID, index);
}

// num is used twice: it picks the slot whose id finds the row, and the column read from that row.
// Slot 3 holding id 25 gives the drop column of row 25, whatever its other columns hold.
float GuildSkill::GetSkillstat(int num) const {
  if (num < 0 || num >= kSlots) return 0;
  const int id = MyGuildpassive[static_cast<std::size_t>(num)];
  if (id == 0) return 0;
  const GuildSkillDB::Row* row = SkillRow(std::to_string(id));
  if (row == nullptr) return 0;
  // The order must match the slot order; a swapped entry would add one skill's value to another
  // stat.
  static constexpr TextCell GuildSkillDB::Row::*kColumns[kSlots] = {
      &GuildSkillDB::Row::atk,         &GuildSkillDB::Row::def,  &GuildSkillDB::Row::exp, &GuildSkillDB::Row::drop,
      &GuildSkillDB::Row::attackspeed, &GuildSkillDB::Row::crit, &GuildSkillDB::Row::hp,  &GuildSkillDB::Row::mp};
  return CellFloat(*row, kColumns[num]);
}

void GuildSkill::GetGuildPassive() {
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply reply = GuildCall([&] { return client.GetMyGuildInfo(); });
  if (!reply.success) {
    if (reply.status_code == "412") MyGuildpassive.fill(0);
    return;
  }
  const std::vector<std::int64_t> ids = GuildIntList(GuildObjectOf(reply.body), "GuildSkill");
  for (std::size_t i = 0; i < ids.size() && i < MyGuildpassive.size(); ++i) {
    MyGuildpassive[i] = static_cast<int>(ids[i]);
    // Checked apart from the loop bound, so the ids are stored even when there are fewer views.
    if (i < guildskillv2.size()) guildskillv2[i].Refresh(ids[i]);
  }
}

// Remembers the slot and id for Bt_LvSkill, which takes no arguments.
void GuildSkill::Bt_ShowSkillInfoV2(const std::string& id, int index) {
  skillindex = index;
  nowskillid = id;
  const GuildSkillDB::Row* row = SkillRow(id);
  if (SkillinfoImage != nullptr) SkillinfoImage->SetSprite(row != nullptr ? std::optional(row->spriteimage) : std::nullopt);
  if (skillinfoname != nullptr) skillinfoname->SetText(row != nullptr ? row->name : "");
  if (skillinfoInfo != nullptr) skillinfoInfo->SetText(row != nullptr ? row->decription : "");
  // A skill without a row, or without a next level, offers no level-up.
  const bool offer = row != nullptr && CellBool(*row, &GuildSkillDB::Row::ishaveUpgrade) &&
                     GuildInfo::Instance().CheckPosition("master");
  if (skillLvButton != nullptr) skillLvButton->SetActive(offer);
  if (offer && SkilllvPt != nullptr) SkilllvPt->SetText("스킬 레벨업  <color=yellow>" + row->Needpt + "pt</color>");
  if (infopanel != nullptr) infopanel->SetActive(true);
}

void GuildSkill::Bt_LvSkill() {
  GuildInfo& info = GuildInfo::Instance();
  // Reads the own guild first, so the points compared below are current; without that read nothing
  // is spent.
  if (!info.RefreshGuildinfov2()) return;
  const GuildSkillDB::Row* row = SkillRow(nowskillid);
  if (row == nullptr || skillindex < 0 || skillindex >= kSlots) return;
  const int need = CellInt(*row, &GuildSkillDB::Row::Needpt);
  const std::int64_t points = GuildInt(GuildObjectOf(info.myguilddata), "GuildPoint").value_or(0);
  // Exactly enough is enough: 100 points pay for a need of 100. A record without points counts as
  // 0.
  if (points < need) {
    UIManager::Toast("스킬 포인트가 부족합니다.", false);
    return;
  }
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const std::string slot = std::to_string(skillindex);
  // The server gets the slot and the id held before the raise.
  const backend::Reply reply = GuildCall([&] { return client.GuildSkillUp(slot, nowskillid); });
  if (!reply.success) return;
  // The raised id is the server's: the local copy follows its read.
  GetGuildPassive();
  UIManager::Toast("길드 스킬 레벨업 성공", true);
  // The panel still shows the old id, so it closes; opening it again selects the raised one.
  if (infopanel != nullptr) infopanel->SetActive(false);
}

}  // namespace game
