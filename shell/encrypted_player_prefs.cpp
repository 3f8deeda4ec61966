#include "shell/encrypted_player_prefs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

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

// What this game last tagged under each key, so a value saved again unchanged
// can keep its tag. Entries changed behind the game's back never match it.
struct TaggedEntry {
  std::shared_ptr<const PrefsIntegrityKeys> keys;
  std::string type;
  std::string text;
  int salt = 0;
  std::shared_ptr<std::string> tag;  // filled once the tag is made
  std::string checkKey;    // the key + kCheckSuffix
  std::string usedKeyKey;  // the key + kUsedKeySuffix
  // The store and its revision when the three entries were last seen to hold
  // this entry: while none of them was written since, a save of the same
  // text needs no look at their values.
  std::uint64_t store = 0;
  std::uint64_t heldAt = kNotHeld;
  static constexpr std::uint64_t kNotHeld = UINT64_MAX;

  // Where the store keeps the three entries' write revisions, as of its
  // erasure count `stampsAt`: saves at every kill read them without a look-up.
  std::array<const std::uint64_t*, 3> stamps{};
  std::uint64_t stampsAt = kNotHeld;

  bool HeldIn(const engine::Prefs& prefs) const {
    if (heldAt == kNotHeld || store != prefs.Serial() || stampsAt != prefs.Erasures()) return false;
    return std::ranges::all_of(stamps, [&](const std::uint64_t* at) { return at != nullptr && *at <= heldAt; });
  }
  void Held(const engine::Prefs& prefs, std::string_view key) {
    store = prefs.Serial();
    heldAt = prefs.Revision();
    stamps = {prefs.ChangedAtSlot(key), prefs.ChangedAtSlot(usedKeyKey), prefs.ChangedAtSlot(checkKey)};
    stampsAt = prefs.Erasures();
  }
};
// Salts have a generator of their own: how often the game saves must never
// steer a fight.
struct SaltDraws {
  std::optional<engine::Random> random;
};

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
struct TaggedEntries {
  std::unordered_map<std::string, TaggedEntry, KeyHash, std::equal_to<>> entries;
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
  TagLater(key, type, value, DrawSalt());
}

int EncryptedPlayerPrefs::DrawSalt() {
  engine::Game& game = engine::Game::Current();
  SaltDraws& salts = game.Service<SaltDraws>();
  if (!salts.random) {
    // Seeded from a copy of the game's generator, so even the seeding takes
    // no draw from the fights.
    engine::Random copy = game.Service<engine::Random>();
    const auto high = static_cast<std::uint64_t>(copy.Range(0, INT32_MAX));
    salts.random.emplace((high << 31) ^ static_cast<std::uint64_t>(copy.Range(0, INT32_MAX)));
  }
  return salts.random->Range(0, static_cast<int>(PrefsIntegrityKeys::kSaltCount));
}

void EncryptedPlayerPrefs::TagLater(std::string_view key, std::string_view type, std::string_view value, int salt) {
  TaggedEntry entry{Keys(),          std::string(type),          std::string(value), salt, std::make_shared<std::string>(),
                    Suffixed(key, kCheckSuffix), Suffixed(key, kUsedKeySuffix)};
  // The hash waits for the flush (or a read), so a value saved at every kill
  // is hashed once per write of the file.
  engine::Prefs& prefs = Store();
  prefs.SetStringLater(entry.checkKey, [keys = entry.keys, type = entry.type, salt = static_cast<std::size_t>(salt),
                                        value = entry.text, tag = entry.tag] {
    *tag = Md5(TaggedText(*keys, type, salt, value));
    return *tag;
  });
  prefs.SetInt(entry.usedKeyKey, salt);
  auto& entries = engine::Game::Current().Service<TaggedEntries>().entries;
  if (auto it = entries.find(key); it != entries.end()) {
    it->second = std::move(entry);
  } else {
    entries.emplace(std::string(key), std::move(entry));
  }
}

void EncryptedPlayerPrefs::SaveTagged(std::string_view key, const engine::PrefValue& value, std::string_view type,
                                      std::string_view text) {
  engine::Prefs& prefs = Store();
  auto& entries = engine::Game::Current().Service<TaggedEntries>().entries;
  const auto it = entries.find(key);
  // A value saved unchanged over its own intact entries keeps its tag and
  // leaves the store clean.
  if (it != entries.end()) {
    TaggedEntry& e = it->second;
    // A float's text does not tell every float apart: its bits are compared in the store.
    const bool same_text = e.text == text && e.type == type && e.keys == Keys();
    if (same_text && !std::holds_alternative<float>(value) && e.HeldIn(prefs)) return;
    const bool unchanged = same_text && prefs.Holds(key, value) && prefs.Holds(e.usedKeyKey, e.salt) &&
                           (prefs.Pending(e.checkKey) || (!e.tag->empty() && prefs.Holds(e.checkKey, *e.tag)));
    if (unchanged) {
      e.Held(prefs, key);
      return;
    }
  }
  prefs.SetRaw(key, value);
  TagLater(key, type, text, DrawSalt());
  entries.find(key)->second.Held(prefs, key);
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
  SaveTagged(key, value, "int", std::to_string(value));
}

void EncryptedPlayerPrefs::SetFloat(std::string_view key, float value) {
  SaveTagged(key, value, "float", FloatText(value));
}

void EncryptedPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  SaveTagged(key, std::string(value), "string", value);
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
