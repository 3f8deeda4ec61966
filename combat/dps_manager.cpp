/*
 * Measures damage per second for one fight at a time. StartDps clears the sums, starts a
 * one-second counter and runs the Meter sequence, which divides the sums by the counted seconds
 * and writes the text. Both the counter and the sequence end themselves once BattleState is false.
 */
#include "combat/dps_manager.h"

#include "combat/new_battle_manager.h"
#include "core/number_format.h"
#include "core/text_builder.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/player.h"

namespace game {
namespace {

bool FightRuns() {
  const NewBattleManager* battle = NewBattleManager::TryInstance();
  return battle != nullptr && battle->BattleState;
}

// A rate above 1000 is written in thousands.
void WriteRate(core::TextBuilder& sb, float value) {
  // 12000 is written as "12k", while exactly 1000 is not above the limit and stays a plain number.
  if (value > 1000) {
    sb.Write(core::FormatN0(value * 0.001F));
    sb.Write("k");
  } else {
    sb.Write(core::FormatN0(value));
  }
}

}  // namespace

void Dpsmanager::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "Dpsmanager");
  dpspanel = &root.Add<engine::Panel>("dpspanel");
  Dpstext = &dpspanel->Add<engine::Text>("Dpstext");
  dpsani = &root.Add<engine::Animator>("dpsani");
  root.Add<engine::Button>("Bt_Dps", "DPS").AddOnClick([this] { ButtonOnDps(); });
}

void Dpsmanager::StartDps() {
  if (dpsbool) return;
  count = 0;
  dmg = 0;
  dmg_Dot = 0;
  // One second counter per measurement, so a counter left by a short
  // cool-down never counts twice.
  CancelInvoke(kUpcount);
  // The direct call makes count 1 at once, so the first redraw after 0.3 seconds already has a
  // divisor.
  Upcount();
  InvokeRepeating(std::string(kUpcount), 1.0, 1.0, [this] { Upcount(); });
  StartSequence(Meter());
}

void Dpsmanager::Upcount() {
  count += 1;
  if (!FightRuns()) CancelInvoke(kUpcount);
}

engine::Sequence Dpsmanager::Meter() {
  while (true) {
    if (!FightRuns()) {
      co_await engine::Wait(kLinger);
      // Tested again because a new fight may have begun during the wait, and its text must not be
      // wiped.
      if (!FightRuns()) Dpstext->SetText("");
      co_return;
    }
    co_await engine::Wait(kRedraw);
    // With 900 damage and count at 3 the rate is 300.
    totalDPS = count > 0 ? dmg / count : 0;
    totalDOT = count > 0 ? dmg_Dot / count : 0;
    totalALL = totalDPS + totalDOT;
    Dpstext->SetText(MeterText(Player::Instance().sb, totalDPS, totalDOT, totalALL));
  }
}

std::string Dpsmanager::MeterText(core::TextBuilder& sb, float dps, float dot, float all) {
  sb.Remove();
  if (dps > 0) {
    sb.Write("DPS: ");
    WriteRate(sb, dps);
    sb.Write("\n");
  }
  if (dot > 0) {
    sb.Write("DOT: ");
    WriteRate(sb, dot);
    sb.Write("\n");
  }
  if (all > 0) {
    sb.Write("총합(DPS): ");
    WriteRate(sb, all);
  }
  return sb.End();
}

// The flag is read in StartDps, so switching off during a fight leaves the running measurement
// going until that fight ends.
void Dpsmanager::ButtonOnDps() {
  if (dpsbool) {
    dpsani->SetInteger("On", 1);
    dpsbool = false;
  } else {
    dpsani->SetInteger("On", 0);
    dpsbool = true;
  }
}

}  // namespace game
