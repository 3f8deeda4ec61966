/*
 * Runs the altar from a gold donation to its bonuses. GiveMoney takes the price, Upgrade adds a
 * random share of progress, and CheckExp moves the altar to its next row once progress is full.
 * ReadLevelRow turns the current row into fields and publishes the bonuses, so it has to run
 * before the stats are computed. The ShowTotemInfo, RefreshUI and RefreshImage methods redraw the
 * widgets and skip those that are null, so the same logic works without the panel.
 */
#include "player/totem_system.h"

#include <string>

#include "core/number_format.h"
#include "data/cell.h"
#include "combat/fight_links.h"
#include "data/tables/totem_db.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/altar_bonus.h"
#include "player/altar_level_holder.h"
#include "player/gear_links.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/player_seams.h"
#include "shell/save_and_load.h"
#include "shell/start_up_seams.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

const TotemDB::Row* Row(int id) { return TotemDB::Instance().Find_ID(Key(id)); }

// A cell that is no number counts as 0, which ShowTotemInfo then leaves out of its list.
float F(const std::string& cell) { return TryCellFloat(cell).value_or(0); }

AltarLevelHolder& Holder() { return engine::Game::Current().Service<AltarLevelHolder>(); }

}  // namespace

// Both references bind to the holder's own fields, so a level or progress changed here needs no
// copying back before a save.
TotemSystem::TotemSystem() : TotemLvID(Holder().TotemLvID), curExp(Holder().curExp) {}

// The hooks look the altar up on each call instead of capturing this, so they do nothing when no
// altar exists.
void TotemSystem::Awake() {
  GetGame().Service<StartUpSeams>().TotemRefresh = [] {
    if (TotemSystem* altar = TryInstance()) altar->Refresh();
  };
  GetGame().Service<FightLinks>().TotemRefreshImage = [] {
    if (TotemSystem* altar = TryInstance()) altar->RefreshImage();
  };
}

// Tests the altar's own level, not the row being shown. A gap in the table also ends the climb: at
// 1004 with no row 1005 the altar is at its top, whatever MaxTotemLv says.
bool TotemSystem::IsTopLevel() const { return TotemLvID >= MaxTotemLv || Row(TotemLvID + 1) == nullptr; }

void TotemSystem::ReadLevelRow() {
  const TotemDB::Row* row = Row(TotemLvID);
  // An id the table does not hold gives no bonus and climbs no further.
  MaxTotemLv = row == nullptr ? TotemLvID : TryCellInt(row->MaxLv).value_or(TotemLvID);
  const auto v = [row](TextCell TotemDB::Row::*field) { return row == nullptr ? 0.0F : F(row->*field); };
  Str = v(&TotemDB::Row::Str);
  Dex = v(&TotemDB::Row::Dex);
  Int = v(&TotemDB::Row::Int);
  PV = v(&TotemDB::Row::PV);
  DD = v(&TotemDB::Row::DD);
  DV = v(&TotemDB::Row::DV);
  Crit = v(&TotemDB::Row::Crit);
  Critdmg = v(&TotemDB::Row::Critdmg);
  AttackSpeed = v(&TotemDB::Row::AttackSpeed);
  GatherkSpeed = v(&TotemDB::Row::Gather);
  Physic = v(&TotemDB::Row::Physic);
  Magic = v(&TotemDB::Row::Magic);
  minExpUp = row == nullptr ? 0 : TryCellInt(row->MinExp).value_or(0);
  maxExpUp = row == nullptr ? 0 : TryCellInt(row->MaxExp).value_or(0);
  // IsTopLevel compares against MaxTotemLv, so the cap has to be read before this line. At the top
  // the price is zero.
  MoneyCostPerUpgrade = row == nullptr || IsTopLevel() ? core::Decimal() : TryCellDecimal(row->PerCost).value_or(0);
  // The values go over by position, so their order is part of the contract with the readers of
  // AltarBonus.
  GetGame().Service<AltarBonus>().values = {Str, Dex, Int, PV, DD, DV, Crit, Critdmg, AttackSpeed, GatherkSpeed};
}

void TotemSystem::Refresh() {
  // Id 0 stands for an altar not yet started; the first row is stored back, so later saves carry
  // it.
  if (TotemLvID == 0) TotemLvID = kFirstLevel;
  ReadLevelRow();
  GetGame().Service<PlayerSeams>().SetStat();
}

void TotemSystem::Button_OpenPanel() {
  if (TotemPanel != nullptr) TotemPanel->SetActive(true);
  ShowTotemInfo(TotemLvID);
}

void TotemSystem::ShowTotemInfo(int TotemID) {
  const TotemDB::Row* row = Row(TotemID);
  if (row == nullptr) return;
  if (NowTotemImage != nullptr) NowTotemImage->SetSprite(ItemSprite("TotemImage/" + row->ImageNum));
  if (TotemLv_Text != nullptr) TotemLv_Text->SetText("Lv. " + row->Lv);

  std::string info;
  // The first number decides whether the line appears, the second is what is printed. A Critdmg of
  // 0.25 passes the test and shows as 25.
  const auto line = [&info](float value, std::string_view head, float shown, std::string_view tail) {
    if (value <= 0) return;
    info += head;
    info += core::FormatGeneral(shown);
    info += tail;
  };
  const float str = F(row->Str), dd = F(row->DD), pv = F(row->PV), dv = F(row->DV), crit = F(row->Crit);
  const float critdmg = F(row->Critdmg), speed = F(row->AttackSpeed), physic = F(row->Physic);
  const float magic = F(row->Magic), gather = F(row->Gather);
  line(str, "모든 능력치 ", str, "상승\n");
  line(dd, "공격력 ", dd, "상승\n");
  line(pv, "방어력 ", pv, "상승\n");
  line(dv, "회피율 ", dv, "%\n");
  line(crit, "치명타 ", crit, "%\n");
  line(critdmg, "치명타 피해 ", critdmg * 100, "%\n");
  line(speed, "공격속도 ", speed, "%\n");
  line(physic, "물리피해 ", physic * 100, "%\n");
  line(magic, "마법피해 ", magic * 100, "%\n");
  line(gather, "방어력관통 ", gather * 100, "");
  if (TotemInfo_Text != nullptr) TotemInfo_Text->SetText(info);

  // RefreshUI also loads the progress range of the shown row, the one Upgrade draws from.
  RefreshUI(TotemID);
  MoneyCostPerUpgrade = IsTopLevel() ? core::Decimal() : TryCellDecimal(row->PerCost).value_or(0);
  if (GoldPerUpgrade_Text != nullptr) GoldPerUpgrade_Text->SetText(core::FormatN0(MoneyCostPerUpgrade));
}

void TotemSystem::RefreshImage() {
  const TotemDB::Row* row = Row(TotemLvID);
  if (row == nullptr) return;
  if (NowTotemImages != nullptr) NowTotemImages->SetSprite(ItemSprite("TotemImage/" + row->ImageNum));
  if (TotemLvs_Text != nullptr) TotemLvs_Text->SetText("Lv. " + row->Lv);
  MaxTotemLv = TryCellInt(row->MaxLv).value_or(TotemLvID);
}

void TotemSystem::RefreshUI(int TotemID) {
  if (const TotemDB::Row* row = Row(TotemID)) {
    minExpUp = TryCellInt(row->MinExp).value_or(0);
    maxExpUp = TryCellInt(row->MaxExp).value_or(0);
  }
  std::string text;
  if (IsTopLevel()) {
    // At the top the progress is held at 0, so the gauge stays empty beside the top-level text.
    curExp = 0;
    text = kTopLevelText;
  } else {
    text = core::FormatN0(curExp) + "%(" + std::to_string(minExpUp) + "% ~ " + std::to_string(maxExpUp) +
           "% 랜덤상승)";
  }
  if (NowExpPercent_Text != nullptr) NowExpPercent_Text->SetText(text);
  if (ExpGauge != nullptr) ExpGauge->SetFillAmount(curExp / kFullExp);
}

void TotemSystem::GiveMoney() {
  // The level is tested before any gold is taken, so a finished altar costs nothing.
  if (IsTopLevel()) {
    UIManager::Toast(kTopLevelNotice, false);
    return;
  }
  if (!Player::Instance().UsingGold(MoneyCostPerUpgrade)) return;
  Upgrade();
  if (BackendInGame* backend = BackendInGame::TryInstance()) backend->Log_LVUPTotem();
}

void TotemSystem::Upgrade() {
  // An empty range (bad data) gives its lower bound.
  curExp += static_cast<float>(GetGame().Service<engine::Random>().Range(minExpUp, maxExpUp));
  CheckExp();
  // Saved after CheckExp, so the stored pair is the new level with its reset progress, not the old
  // level with 100 or more.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveTotemLv();
}

void TotemSystem::CheckExp() {
  // One donation climbs one level at most and the surplus is dropped: 95 plus 12 gives 107, then
  // the next level at 0.
  if (curExp >= kFullExp && !IsTopLevel()) {
    TotemLvID += 1;
    curExp = 0;
    // The new row is read first, because the stat update at the end of this block needs the new
    // bonuses.
    ReadLevelRow();
    ShowTotemInfo(TotemLvID);
    RefreshImage();
    // A level-up during a fight must not refill HP and MP.
    gear_links::SetStatKeepingFight();
  }
  RefreshUI(TotemLvID);
}

}  // namespace game
