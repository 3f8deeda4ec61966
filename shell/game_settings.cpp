/*
 * Lays the entries of a JSON settings text over a set of defaults. ReadGameSettings loads the file
 * and hands its text to ParseGameSettings, which makes every check on the content. An entry that
 * is absent keeps its default, while one of the wrong type throws, so a caller gets complete
 * settings or none. Names the parser does not look up are ignored, and fields such as data_dir and
 * client come through from the defaults.
 */
#include "shell/game_settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {
namespace {

std::string TextEntry(const nlohmann::json& json, const char* name, const std::string& fallback) {
  if (!json.contains(name)) return fallback;
  if (!json[name].is_string()) throw std::runtime_error(std::string("setting '") + name + "' must be a text");
  return json[name].get<std::string>();
}

}  // namespace

GameSettings ParseGameSettings(std::string_view json_text, GameSettings defaults) {
  // With exceptions off, broken text gives a discarded value, so it ends in the same
  // std::runtime_error as a non-object instead of the JSON library's own exception type.
  const nlohmann::json json = nlohmann::json::parse(json_text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) throw std::runtime_error("the settings file is no JSON object");
  GameSettings settings = std::move(defaults);
  settings.app_version = TextEntry(json, "app_version", settings.app_version);
  settings.store_url = TextEntry(json, "store_url", settings.store_url);
  settings.prefs_keys.privateKey = TextEntry(json, "prefs_private_key", settings.prefs_keys.privateKey);
  if (json.contains("utc_offset_minutes")) {
    const auto& offset = json["utc_offset_minutes"];
    constexpr long long kMaxOffsetMinutes = 14LL * 60;
    // The type test guards the range test. 540 (nine hours east) passes, 841 is out of range, and
    // 540.0 is refused because it is stored as a floating-point number.
    if (!offset.is_number_integer() || offset.get<long long>() < -kMaxOffsetMinutes ||
        offset.get<long long>() > kMaxOffsetMinutes) {
      throw std::runtime_error("setting 'utc_offset_minutes' must be a whole number from -840 to 840");
    }
    settings.utc_offset_minutes = offset.get<int>();
  }
  settings.review_url = TextEntry(json, "review_url", settings.review_url);
  settings.fan_page_url = TextEntry(json, "fan_page_url", settings.fan_page_url);
  settings.server_url = TextEntry(json, "server_url", settings.server_url);
  settings.feedback_form_url = TextEntry(json, "feedback_form_url", settings.feedback_form_url);
  settings.feedback_field_player = TextEntry(json, "feedback_field_player", settings.feedback_field_player);
  settings.feedback_field_contact = TextEntry(json, "feedback_field_contact", settings.feedback_field_contact);
  settings.feedback_field_text = TextEntry(json, "feedback_field_text", settings.feedback_field_text);
  settings.arena_ranking_uuid = TextEntry(json, "arena_ranking_uuid", settings.arena_ranking_uuid);
  settings.level_ranking_uuid = TextEntry(json, "level_ranking_uuid", settings.level_ranking_uuid);
  settings.tower_ranking_uuid = TextEntry(json, "tower_ranking_uuid", settings.tower_ranking_uuid);
  settings.battle_point_ranking_uuid =
      TextEntry(json, "battle_point_ranking_uuid", settings.battle_point_ranking_uuid);
  settings.ads.game_id = TextEntry(json, "ad_game_id", settings.ads.game_id);
  if (json.contains("ad_mode")) {
    const std::optional<engine::AdSettings::Mode> mode = engine::ParseAdMode(TextEntry(json, "ad_mode", ""));
    if (!mode) throw std::runtime_error("setting 'ad_mode' must be \"works\", \"fails\" or \"not-ready\"");
    settings.ads.mode = *mode;
  }
  if (json.contains("prefs_salts")) {
    const auto& salts = json["prefs_salts"];
    // The list replaces all the salts or none: four or six texts throw here, before the loop
    // indexes them.
    if (!salts.is_array() || salts.size() != PrefsIntegrityKeys::kSaltCount) {
      throw std::runtime_error("setting 'prefs_salts' must be a list of five texts");
    }
    for (std::size_t i = 0; i < PrefsIntegrityKeys::kSaltCount; ++i) {
      if (!salts[i].is_string()) throw std::runtime_error("setting 'prefs_salts' must be a list of five texts");
      settings.prefs_keys.keys[i] = salts[i].get<std::string>();
    }
  }
  // Key lengths are checked once the private key and salts are both merged, so wrong lengths in
  // the caller's defaults throw too.
  if (!settings.prefs_keys.IsWellFormed()) {
    throw std::runtime_error("local store keys: a 20-character key and five 8-character salts are needed");
  }
  return settings;
}

GameSettings ReadGameSettings(const std::filesystem::path& file, GameSettings defaults) {
  // A file named but not there must stop the start: with custom store keys, a
  // mistyped path would read every save as untagged and write an empty one over it.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the settings file " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty text, which the parser rejects; it does not mean "use the
  // defaults".
  return ParseGameSettings(text.str(), std::move(defaults));
}

}  // namespace game
