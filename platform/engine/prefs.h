#pragma once
// The local preference store: whole numbers, floats and texts by key, each key
// keeping the type it was last written with. Changes live in memory and mark
// the store dirty until a flush writes them. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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
  // The key index points into this store's own entries.
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;
  Prefs(Prefs&&) = delete;
  Prefs& operator=(Prefs&&) = delete;
  ~Prefs() = default;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // A text made only when it is read or flushed, so a value written many
  // times between flushes is made once.
  void SetStringLater(std::string_view key, std::function<std::string()> make);

  // The stored value when the key holds one of that type, else the default
  // (a key written as a text reads as the default through GetInt).
  int GetInt(std::string_view key, int default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0F) const;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Saves coalesce: a dirty store is written at most once per this many real seconds.
  static constexpr double kFlushInterval = 1.0;

  // Writes the whole table to the storage now when it has changes: the whole
  // local save. False when that failed (the values stay in memory and the
  // store stays dirty, so the next flush tries again).
  bool Flush();
  // As Flush, and also when only the storage keeps changes beside the table
  // (a file store's log), which it then takes in: quit and pause.
  bool Compact();
  // As Flush, but the storage may write only the keys changed since the last
  // write: the coalesced saves of play.
  bool FlushChanges();
  // FlushChanges, unless the store is clean or was flushed less than kFlushInterval
  // before `real_now` (the game's real time). False only for a failed write.
  bool FlushIfDue(double real_now);
  // The real time from which FlushIfDue writes: +infinity while the store is clean.
  double FlushDueAt() const;
  bool Dirty() const { return dirty_; }
  bool LastFlushFailed() const { return last_flush_failed_; }
  // Told the outcome of every write tried.
  void SetFlushListener(std::function<void(bool ok)> listener) { listener_ = std::move(listener); }

  // Raw access, for tests that tamper with the store behind the game's back.
  std::optional<PrefValue> Raw(std::string_view key) const;
  // Whether the key already holds exactly this value; a text still to be made holds none.
  bool Holds(std::string_view key, const PrefValue& value) const;
  // Whether the key's text is still to be made (set through SetStringLater and not yet read).
  bool Pending(std::string_view key) const;
  void SetRaw(std::string_view key, PrefValue value);
  // Moves on at every change of an entry (a write, a delete); while it stands
  // still, every entry holds what it held.
  std::uint64_t Revision() const { return revision_; }
  // Where the revision of a key's last write is kept (0: as loaded; none
  // when the store has no such key), for a reader that checks one key often:
  // while it stands still, the key holds what it held. The place stays valid
  // while Erasures() stands still.
  const std::uint64_t* ChangedAtSlot(std::string_view key) const;
  // Moves on at every removal of an entry.
  std::uint64_t Erasures() const { return erasures_; }
  // Distinct for every store made in this process, so revisions of two
  // stores are never taken for one another.
  std::uint64_t Serial() const { return serial_; }

  PrefsStorage& Storage() { return *storage_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  template <class V>
  using HashedByKey = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

  const PrefValue* Find(std::string_view key) const;
  PrefValue* Entry(std::string_view key) const;
  void Changed(std::string_view key);
  void IndexAll();
  bool Write(bool whole);

  std::shared_ptr<PrefsStorage> storage_;
  // Values still to be made sit in entries_ as empty texts; reading one makes it.
  mutable PrefsMap entries_;
  // Every entry by a hash of its key: saves check the same long keys at every
  // kill, and the ordered map's compares were most of that. Map nodes never move.
  struct Indexed {
    PrefValue* value;
    std::uint64_t changedAt;  // the revision of its last write
  };
  std::unordered_map<std::string_view, Indexed, KeyHash, std::equal_to<>> index_;
  mutable HashedByKey<std::function<std::string()>> later_;
  bool dirty_ = false;
  std::uint64_t revision_ = 0;
  std::uint64_t erasures_ = 0;
  PrefsKeys changed_;   // since the last write
  bool whole_ = false;  // the next write must be whole: the keys changed are not known
  std::uint64_t serial_;
  bool last_flush_failed_ = false;
  double now_ = 0;
  std::optional<double> flushed_at_;
  std::function<void(bool)> listener_;
};

}  // namespace engine
