#pragma once
// What a Prefs store keeps, and where: the whole table is loaded at open and
// written back whole at each flush.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

// A stored value keeps the type it was written with.
using PrefValue = std::variant<int, float, std::string>;
using PrefsMap = std::map<std::string, PrefValue, std::less<>>;
// Keys set or deleted since the last write.
using PrefsKeys = std::set<std::string, std::less<>>;

// What the last Load found.
enum class PrefsLoadOutcome {
  kRead,      // the store as last written (or nothing stored yet)
  kPrevious,  // the store was damaged and set aside; the generation before it was read
  kLost,      // the store was damaged and set aside; nothing good was left to read
};

class PrefsStorage {
 public:
  virtual ~PrefsStorage() = default;
  virtual PrefsMap Load() = 0;
  // Replaces everything stored; false when nothing could be written.
  virtual bool Store(const PrefsMap& entries) = 0;
  // Keeps `entries` where only the keys `changed` differ from what is stored
  // (a key of `changed` missing from `entries` was deleted); a storage that
  // can write just those does.
  virtual bool StoreChanges(const PrefsMap& entries, const PrefsKeys& /*changed*/) { return Store(entries); }
  // Whether a Store would hold anything a Load reads that the last Store did not write.
  virtual bool HoldsChanges() const { return false; }
  virtual PrefsLoadOutcome LastLoad() const { return PrefsLoadOutcome::kRead; }
};

// Keeps the last flushed table in memory, so a test can reopen a Prefs on the
// same storage and see exactly what a restart would.
class MemoryPrefsStorage : public PrefsStorage {
 public:
  PrefsMap Load() override { return stored_; }
  bool Store(const PrefsMap& entries) override {
    stored_ = entries;
    ++stores_;
    return true;
  }
  // Only the changed keys are copied: a copy of the whole table at every
  // flush of play was most of an hour's flushing.
  bool StoreChanges(const PrefsMap& entries, const PrefsKeys& changed) override {
    for (const std::string& key : changed) {
      if (const auto it = entries.find(key); it != entries.end()) {
        stored_.insert_or_assign(key, it->second);
      } else {
        stored_.erase(key);
      }
    }
    ++stores_;
    return true;
  }

  const PrefsMap& Stored() const { return stored_; }
  int StoreCount() const { return stores_; }

 private:
  PrefsMap stored_;
  int stores_ = 0;
};

}  // namespace engine
