#pragma once
// The game's local key-value store: each value stands in clear under its key
// in the engine's prefs, with an MD5 integrity tag and the salt position
// beside it. A value changed outside the game, or without a tag, reads as the
// caller's default. Works on engine::Game::Current(); main thread only.
//
// Entries of key K: K (the value), K + "_encryption_check" (the tag),
// K + "_used_key" (salt position 0..4); the tag is made when the store is
// flushed or the tag read. No operation flushes; the local save asks for the
// flush after its saves.
#include <string>
#include <string_view>

#include "platform/engine/prefs_storage.h"
#include "shell/prefs_integrity_keys.h"

namespace engine {
class Game;
class Prefs;
}  // namespace engine

namespace game {

class EncryptedPlayerPrefs {
 public:
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0F);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  // Whether the value entry exists; the tag is not looked at.
  static bool HasKey(std::string_view key);
  // The value, then its tag, then its salt position.
  static void DeleteKey(std::string_view key);

  // The integrity keys of the current game (installed at set-up).
  static void InstallKeys(engine::Game& game, const PrefsIntegrityKeys& keys);

  // Internal steps, public for the tests of the stored form.
  static std::string Md5(std::string_view strToEncrypt);
  // The text a float is tagged by: floor(value * 1000) as a whole number.
  static std::string FloatText(float value);
  static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
  static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);

  static constexpr std::string_view kCheckSuffix = "_encryption_check";
  static constexpr std::string_view kUsedKeySuffix = "_used_key";

 private:
  static int DrawSalt();
  static void TagLater(std::string_view key, std::string_view type, std::string_view value, int salt);
  static void SaveTagged(std::string_view key, const engine::PrefValue& value, std::string_view type,
                         std::string_view text);
};

}  // namespace game
