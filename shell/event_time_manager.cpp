/*
 * Turns the server's hour into two bonus values and two HUD marks. A repeating timer started in
 * Start reads the time, sets both flags and lets OnHotTIme derive the values and marks from them.
 * Other code then reads the stored values and never asks the server itself.
 */
#include "shell/event_time_manager.h"

#include <optional>
#include <string>

#include "platform/engine/game.h"
#include "shell/game_clock.h"
#include "shell/player_seams.h"

namespace game {

void EventTimeManager::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "EventTimeManager");
  ObjHotTime_Exp = &root.Add<engine::Panel>("ObjHotTime_Exp");
  ObjHotTime_Drop = &root.Add<engine::Panel>("ObjHotTime_Drop");
  ObjHotTime_Exp->SetActive(false);
  ObjHotTime_Drop->SetActive(false);
  // The experience formula asks for the bonus through its seam.
  GetGame().Service<PlayerSeams>().HotTimeExp = [] {
    // The instance is looked up at each call instead of being captured, so the seam still answers,
    // with a zero bonus, when no manager exists.
    const EventTimeManager* hot = TryInstance();
    return hot != nullptr ? hot->GetHotTime_EXP() : core::Decimal();
  };
}

void EventTimeManager::Start() {
  InvokeRepeating(std::string(kCheckTimer), kFirstCheck, kCheckPeriod, [this] { CheckEventTime(); });
}

void EventTimeManager::CheckEventTime() {
  engine::Game& game = GetGame();
  const std::optional<core::DateTime> now = GameClock::TryServerNow(game);
  if (!now) GameClock::ReportNoConnection(game);
  // A failed reading counts as midnight, when no window is open.
  const int hour = now ? now->Hour() : 0;
  isHotTimeON_EXP = ExpWindowOpen(hour);
  isHotTimeON_DROP = DropWindowOpen(hour);
  // Comes last because it reads both flags: hour 13 gives 3 and 0.6, hour 23 gives 0 and 0.6.
  OnHotTIme();
}

void EventTimeManager::OnHotTIme() {
  HotTime_Exp = isHotTimeON_EXP ? HEXP : core::Decimal();
  if (ObjHotTime_Exp != nullptr) ObjHotTime_Exp->SetActive(isHotTimeON_EXP);
  HotTime_Drop = isHotTimeON_DROP ? HD : 0.0F;
  if (ObjHotTime_Drop != nullptr) ObjHotTime_Drop->SetActive(isHotTimeON_DROP);
}

}  // namespace game
