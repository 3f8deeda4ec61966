/*
 * Obtains the current time from the backend and shifts it into the game's zone. TryServerNow asks
 * and parses, quietly returning nothing on failure; ServerNowOrToday builds on it, adding the
 * report to the player and a date from the device clock.
 */
#include "shell/game_clock.h"

#include <exception>
#include <string>

#include "platform/backend/backend_client.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/game_settings.h"
#include "shell/local_clock.h"
#include "shell/player_seams.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// The search starts at index 10 so that the dashes inside the date, at 4 and 7, are not taken for
// a zone sign.
bool HasZone(std::string_view text) {
  if (text.empty()) return false;
  if (text.back() == 'Z') return true;
  // A sign after the date part ("yyyy-MM-dd") starts a zone.
  return text.size() > 10 && text.find_first_of("+-", 10) != std::string_view::npos;
}

}  // namespace

core::TimeSpan GameClock::ZoneOffset(const engine::Game& game) {
  const GameSettings* settings = game.FindService<GameSettings>();
  const int minutes = settings != nullptr ? settings->utc_offset_minutes : GameSettings{}.utc_offset_minutes;
  return core::TimeSpan::FromMinutes(minutes);
}

core::DateTime GameClock::ToGameZone(const engine::Game& game, core::DateTime utc) { return utc + ZoneOffset(game); }

std::optional<core::DateTime> GameClock::FromUtcText(const engine::Game& game, std::string_view text) {
  const std::optional<core::DateTime> parsed = core::DateTime::ParseIso8601(text);
  if (!parsed) return std::nullopt;
  // With an offset of 540 minutes, 20:00Z becomes 05:00 on the next day, while 20:00 without a
  // zone stays 20:00.
  return HasZone(text) ? ToGameZone(game, *parsed) : *parsed;
}

std::optional<core::DateTime> GameClock::TryServerNow(engine::Game& game) {
  try {
    const backend::Reply reply = BackendLink::Client(game).GetServerTime();
    if (!reply.success || !reply.body.contains("utcTime") || !reply.body["utcTime"].is_string()) return std::nullopt;
    return FromUtcText(game, reply.body["utcTime"].get<std::string>());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

core::DateTime GameClock::ServerNowOrToday(engine::Game& game) {
  if (auto now = TryServerNow(game)) return *now;
  ReportNoConnection(game);
  // The shift must come before Date(): at 16:00 UTC a nine-hour offset has already reached the
  // next day, which cutting first would miss.
  return ToGameZone(game, game.Service<LocalClock>().UtcNow()).Date();
}

void GameClock::ReportNoConnection(engine::Game& game) {
  UIManager::Toast("인터넷이 원활하지 않습니다.", false);
  game.Service<PlayerSeams>().ShowInternetPanel(true);
}

}  // namespace game
