#pragma once
// The local preference store: whole numbers, floats and texts by key, each key
// keeping the type it was last written with. Changes live in memory until Flush.
// Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/prefs_storage.h"

namespace engine {

class Prefs {
 public:
  // In memory (over a MemoryPrefsStorage): the test-safe default.
  Prefs();
  // Over any storage; its content is loaded now.
  explicit Prefs(std::shared_ptr<PrefsStorage> storage);
  // Over one JSON file (its folder is created if missing).
  static std::shared_ptr<Prefs> OpenFile(const std::filesystem::path& path);

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // The stored value when the key holds one of that type, else the default
  // (a key written as a text reads as the default through GetInt).
  int GetInt(std::string_view key, int default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0F) const;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the whole table to the storage; false when that failed (the values stay in memory).
  bool Flush();

  // Raw access, for tests that tamper with the store behind the game's back.
  std::optional<PrefValue> Raw(std::string_view key) const;
  void SetRaw(std::string_view key, PrefValue value);

  PrefsStorage& Storage() { return *storage_; }

 private:
  const PrefValue* Find(std::string_view key) const;

  std::shared_ptr<PrefsStorage> storage_;
  PrefsMap entries_;
};

}  // namespace engine
