#include "shell/encrypted_player_prefs.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "core/md5.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/random.h"

namespace game {
namespace {

// The keys in force for one game. A game that was never set up still has the
// built-in ones, so no read can happen before they are there.
// Shared, so a tag made later at the flush uses the keys it was written under.
struct ActivePrefsKeys {
  std::shared_ptr<const PrefsIntegrityKeys> keys =
      std::make_shared<const PrefsIntegrityKeys>(PrefsIntegrityKeys::Defaults());
};

const std::shared_ptr<const PrefsIntegrityKeys>& Keys() {
  return engine::Game::Current().Service<ActivePrefsKeys>().keys;
}
engine::Prefs& Store() { return engine::Game::Current().Service<engine::Prefs>(); }

std::string Suffixed(std::string_view key, std::string_view suffix) {
  std::string out(key);
  out.append(suffix);
  return out;
}

std::string TaggedText(const PrefsIntegrityKeys& keys, std::string_view type, std::size_t salt,
                       std::string_view value) {
  std::string text(type);
  text.append("_").append(keys.privateKey).append("_").append(keys.keys[salt]).append("_").append(value);
  return text;
}

}  // namespace

void EncryptedPlayerPrefs::InstallKeys(engine::Game& game, const PrefsIntegrityKeys& keys) {
  if (!keys.IsWellFormed()) throw std::invalid_argument("local store keys have the wrong length");
  game.Service<ActivePrefsKeys>().keys = std::make_shared<const PrefsIntegrityKeys>(keys);
}

std::string EncryptedPlayerPrefs::Md5(std::string_view strToEncrypt) { return core::Md5Hex(strToEncrypt); }

std::string EncryptedPlayerPrefs::FloatText(float value) {
  const float scaled = std::floor(value * 1000.0F);
  if (std::isnan(scaled)) return "NaN";
  if (std::isinf(scaled)) return scaled > 0 ? "Infinity" : "-Infinity";
  // Beyond the exact range of a 64-bit integer: the float's own digits, fixed form.
  if (std::fabs(scaled) < 9.2e18F) return std::to_string(static_cast<std::int64_t>(scaled));
  return fmt::format("{:.0f}", static_cast<double>(scaled));
}

void EncryptedPlayerPrefs::SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
  const int salt = engine::Game::Current().Service<engine::Random>().Range(
      0, static_cast<int>(PrefsIntegrityKeys::kSaltCount));
  // The salt is drawn now, so the shared generator runs as it always did; the
  // hash waits for the flush (or a read), so a value saved at every kill is
  // hashed once per write of the file.
  engine::Prefs& prefs = Store();
  prefs.SetStringLater(Suffixed(key, kCheckSuffix),
                       [keys = Keys(), type = std::string(type), salt = static_cast<std::size_t>(salt), value = std::string(value)] {
                         return Md5(TaggedText(*keys, type, salt, value));
                       });
  prefs.SetInt(Suffixed(key, kUsedKeySuffix), salt);
}

bool EncryptedPlayerPrefs::CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
  engine::Prefs& prefs = Store();
  const int salt = prefs.GetInt(Suffixed(key, kUsedKeySuffix), 0);
  if (salt < 0 || salt >= static_cast<int>(PrefsIntegrityKeys::kSaltCount)) return false;
  const std::string expected = Md5(TaggedText(*Keys(), type, static_cast<std::size_t>(salt), value));
  const std::string check_key = Suffixed(key, kCheckSuffix);
  if (!prefs.HasKey(check_key)) return false;
  return prefs.GetString(check_key) == expected;
}

void EncryptedPlayerPrefs::SetInt(std::string_view key, int value) {
  Store().SetInt(key, value);
  SaveEncryption(key, "int", std::to_string(value));
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
  SaveEncryption(key, "float", FloatText(value));
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
  SaveEncryption(key, "string", value);
}

int EncryptedPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int value = Store().GetInt(key, 0);
  return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
}

float EncryptedPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float value = Store().GetFloat(key, 0.0F);
  return CheckEncryption(key, "float", FloatText(value)) ? value : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string value = Store().GetString(key, "");
  if (CheckEncryption(key, "string", value)) return value;
  return std::string(defaultValue);
}

bool EncryptedPlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void EncryptedPlayerPrefs::DeleteKey(std::string_view key) {
  engine::Prefs& prefs = Store();
  prefs.DeleteKey(key);
  prefs.DeleteKey(Suffixed(key, kCheckSuffix));
  prefs.DeleteKey(Suffixed(key, kUsedKeySuffix));
}

}  // namespace game
