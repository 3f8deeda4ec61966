#pragma once
// Settings of the game that are not scene values: read at start from the
// settings file (JSON), every entry optional, defaults built in.
//
//   { "app_version": "1.0", "store_url": "...",
//     "prefs_private_key": "<20 chars>", "prefs_salts": ["<8 chars>", x5] }
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/ad_service.h"
#include "shell/prefs_integrity_keys.h"

namespace backend {
class BackendClient;
class EmbeddedService;
class Executor;
}  // namespace backend

namespace game {

class TableSet;

struct GameSettings {
  // The app's own version text, compared with the service's latest version.
  std::string app_version = "1.0";
  // The store page the update panel opens.
  std::string store_url = "https://play.google.com/store/apps/details?id=com.autobattle.rpg";
  PrefsIntegrityKeys prefs_keys = PrefsIntegrityKeys::Defaults();
  // The players' time zone, minutes east of UTC: every hour and day boundary
  // of the game's calendar (daily counters, hot time) is taken in it.
  int utc_offset_minutes = 9 * 60;
  // The store page the review prompt opens (Korean page).
  std::string review_url = "https://play.google.com/store/apps/details?id=com.autobattle.rpg&hl=ko";
  // The feedback form: its address and the ids of its three fields, sent in this order.
  std::string feedback_form_url = "https://forms.autobattle.rpg/feedback";
  std::string feedback_field_player = "player";
  std::string feedback_field_contact = "contact";
  std::string feedback_field_text = "text";
  // The game's fan page: the link of a notice without one of its own and of every event.
  std::string fan_page_url = "https://cafe.autobattle.rpg";
  // The rankings' ids on the service: RankingSystem.ArenaUUIDRTR (the arena's
  // real-time ranking), LevelRankUUID, DojungRankUUID and BattlePointUUID.
  std::string arena_ranking_uuid = "arena-rtr";
  std::string level_ranking_uuid = "level-rank";
  std::string tower_ranking_uuid = "tower-rank";
  std::string battle_point_ranking_uuid = "bp-rank";

  // The game server to play on ("http://HOST:PORT"); empty: the embedded service.
  std::string server_url;

  // The rewarded-video service: its game id, and how the local one behaves.
  engine::AdSettings ads;

  // Where the app keeps prefs, credentials, the install id and the backend
  // database. Empty: whatever the game already has (the in-memory test services).
  std::filesystem::path data_dir;
  // The embedded backend's database when no client is given: data_dir's file,
  // else this path (":memory:" by default).
  std::string backend_path = ":memory:";
  // The charts a new embedded database starts with: the server's data, never
  // the client's resources. Empty: backend::ServerChartsFolder().
  std::filesystem::path server_charts;
  // Use these instead of opening the embedded service (tests, later the network client).
  std::shared_ptr<backend::BackendClient> client;
  std::shared_ptr<backend::EmbeddedService> service;
  // Where asynchronous backend calls run; null: a worker thread.
  std::shared_ptr<backend::Executor> worker;
  // The game-data tables; null: the shipped files of the resource root.
  std::shared_ptr<const TableSet> tables;
};

// Reads the settings file over `defaults`. Throws std::runtime_error for a
// file that cannot be read, is no JSON object or holds keys of the wrong length.
GameSettings ReadGameSettings(const std::filesystem::path& file, GameSettings defaults = {});
GameSettings ParseGameSettings(std::string_view json_text, GameSettings defaults = {});

}  // namespace game
