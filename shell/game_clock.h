#pragma once
// The game's calendar: the service's time seen in the players' time zone (a
// setting, UTC+9 by default), so every hour and day boundary falls where the
// players expect it whatever zone the device is in.
#include <optional>
#include <string_view>

#include "core/date_time.h"
#include "core/time_span.h"

namespace engine {
class Game;
}

namespace game {

class GameClock {
 public:
  // The zone offset of the game's settings (UTC+9 without settings).
  static core::TimeSpan ZoneOffset(const engine::Game& game);
  static core::DateTime ToGameZone(const engine::Game& game, core::DateTime utc);
  // The service's time now in the game's zone; none when it cannot be asked
  // or answers with no readable time. Shows nothing.
  static std::optional<core::DateTime> TryServerNow(engine::Game& game);
  // As TryServerNow; on failure the no-connection report and today's
  // midnight in the game's zone by the device clock.
  static core::DateTime ServerNowOrToday(engine::Game& game);
  // Reads a "utcTime" text: a zoned text is UTC; one without zone is taken
  // as already in the game's zone.
  static std::optional<core::DateTime> FromUtcText(const engine::Game& game, std::string_view text);
  // What the player sees when the time could not be read: the toast and the
  // no-connection panel.
  static void ReportNoConnection(engine::Game& game);
};

}  // namespace game
