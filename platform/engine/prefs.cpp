/*
 * Keeps typed key-value preferences in memory and writes them through a storage object. Every
 * change passes through Changed, or through DeleteAll, which mark what the next write must cover;
 * Write then stores either everything or only the changed keys. Lookups go through index_, which
 * points at the values inside entries_, so the two must be updated together. Strings set with
 * SetStringLater stay unmade in later_ until a read or a write needs them.
 */
#include "platform/engine/prefs.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/engine/prefs_file_storage.h"

namespace engine {
namespace {

// Gives each Prefs object its own number, also across threads. Relaxed order is enough because
// only uniqueness matters.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Prefs::Prefs() : Prefs(std::make_shared<MemoryPrefsStorage>()) {}

// The storage must not be null, as it is used at once. Members initialise in the order the class
// declares them, not in the order of this list, and entries_ has to be loaded before LastLoad is
// asked.
Prefs::Prefs(std::shared_ptr<PrefsStorage> storage)
    : storage_(std::move(storage)),
      entries_(storage_->Load()),
      // A store read from its backup is written back whole at the first flush.
      dirty_(storage_->LastLoad() != PrefsLoadOutcome::kRead),
      whole_(dirty_),
      serial_(NextSerial()) {
  IndexAll();
}

void Prefs::IndexAll() {
  index_.clear();
  index_.reserve(entries_.size());
  // Loaded entries start with change mark 0, while SetRaw stamps at least 1, since Changed raises
  // the revision first.
  for (auto& [key, value] : entries_) index_.emplace(key, Indexed{&value, 0});
}

PrefValue* Prefs::Entry(std::string_view key) const {
  const auto it = index_.find(key);
  return it == index_.end() ? nullptr : it->second.value;
}

const std::uint64_t* Prefs::ChangedAtSlot(std::string_view key) const {
  const auto it = index_.find(key);
  return it == index_.end() ? nullptr : &it->second.changedAt;
}

std::shared_ptr<Prefs> Prefs::OpenFile(const std::filesystem::path& path) {
  if (path.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
  }
  return std::make_shared<Prefs>(std::make_shared<FilePrefsStorage>(path));
}

void Prefs::SetInt(std::string_view key, int value) { SetRaw(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { SetRaw(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { SetRaw(key, std::string(value)); }

void Prefs::SetStringLater(std::string_view key, std::function<std::string()> make) {
  // This order matters: SetRaw goes through Changed, which drops any maker held for the key, so a
  // maker stored first would be lost.
  SetRaw(key, std::string());
  later_.insert_or_assign(std::string(key), std::move(make));
}

// Although const, this runs a pending maker and keeps its result, so each maker runs at most once.
// The revision stays as it is, since the change was counted when the maker was set.
const PrefValue* Prefs::Find(std::string_view key) const {
  PrefValue* value = Entry(key);
  if (value == nullptr) return nullptr;
  if (!later_.empty()) {
    if (auto later = later_.find(key); later != later_.end()) {
      *value = later->second();
      later_.erase(later);
    }
  }
  return value;
}

void Prefs::Changed(std::string_view key) {
  if (!later_.empty()) {
    if (auto later = later_.find(key); later != later_.end()) later_.erase(later);
  }
  if (changed_.find(key) == changed_.end()) changed_.emplace(key);
  dirty_ = true;
  ++revision_;
}

// A value of another type gives the default and is not converted: an int read with GetFloat comes
// back as default_value.
int Prefs::GetInt(std::string_view key, int default_value) const {
  const PrefValue* value = Find(key);
  const int* i = value != nullptr ? std::get_if<int>(value) : nullptr;
  return i != nullptr ? *i : default_value;
}

float Prefs::GetFloat(std::string_view key, float default_value) const {
  const PrefValue* value = Find(key);
  const float* f = value != nullptr ? std::get_if<float>(value) : nullptr;
  return f != nullptr ? *f : default_value;
}

std::string Prefs::GetString(std::string_view key, std::string_view default_value) const {
  const PrefValue* value = Find(key);
  const std::string* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return s != nullptr ? *s : std::string(default_value);
}

bool Prefs::HasKey(std::string_view key) const { return Entry(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) {
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Leaves the key in changed_ while entries_ loses it, so StoreChanges is handed a changed key
    // that has no entry.
    Changed(key);
    index_.erase(key);
    entries_.erase(it);
    ++erasures_;
  }
}

void Prefs::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  index_.clear();
  ++erasures_;
  later_.clear();
  // Single changes no longer matter once whole_ is set, since the next write stores all entries.
  changed_.clear();
  whole_ = true;
  dirty_ = true;
  ++revision_;
}

bool Prefs::Flush() {
  if (!dirty_) return true;
  return Write(true);
}

bool Prefs::Compact() {
  if (!dirty_ && !storage_->HoldsChanges()) return true;
  return Write(true);
}

bool Prefs::FlushChanges() {
  if (!dirty_) return true;
  return Write(whole_);
}

bool Prefs::Write(bool whole) {
  // Makers must run before storing, or their placeholder strings would be written. Entry cannot be
  // null here: a key gets its entry before its maker, and deleting the key drops both.
  for (auto& [key, make] : later_) *Entry(key) = make();
  later_.clear();
  // Set even if the store fails, so FlushIfDue waits a full interval before it tries again.
  flushed_at_ = now_;
  const bool ok = whole ? storage_->Store(entries_) : storage_->StoreChanges(entries_, changed_);
  // After a failure changed_ and whole_ are kept, so the next attempt covers the same changes and
  // any made since.
  if (ok) {
    changed_.clear();
    whole_ = false;
  }
  dirty_ = !ok;
  last_flush_failed_ = !ok;
  if (listener_) listener_(ok);
  return ok;
}

bool Prefs::FlushIfDue(double real_now) {
  now_ = real_now;
  // True also means there was nothing to do yet. The first change after opening is due at once, as
  // flushed_at_ is still empty.
  if (!dirty_ || (flushed_at_ && real_now - *flushed_at_ < kFlushInterval)) return true;
  return FlushChanges();
}

double Prefs::FlushDueAt() const {
  if (!dirty_) return std::numeric_limits<double>::infinity();
  return flushed_at_ ? *flushed_at_ + kFlushInterval : -std::numeric_limits<double>::infinity();
}

bool Prefs::Holds(std::string_view key, const PrefValue& value) const {
  const PrefValue* held = Entry(key);
  // A pending string counts as not held, which lets the comparison go ahead without running its
  // maker.
  if (held == nullptr || Pending(key) || held->index() != value.index()) return false;
  // Floats by their bits, so -0 and NaN count as different like the written text would.
  if (const float* f = std::get_if<float>(&value)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(*held));
  }
  return *held == value;
}

bool Prefs::Pending(std::string_view key) const { return !later_.empty() && later_.find(key) != later_.end(); }

std::optional<PrefValue> Prefs::Raw(std::string_view key) const {
  const PrefValue* value = Find(key);
  return value != nullptr ? std::optional<PrefValue>(*value) : std::nullopt;
}

void Prefs::SetRaw(std::string_view key, PrefValue value) {
  // Comes first because it raises revision_, which is then stamped on the entry. Setting an equal
  // value still counts as a change; Holds can tell beforehand.
  Changed(key);
  if (const auto it = index_.find(key); it != index_.end()) {
    *it->second.value = std::move(value);
    it->second.changedAt = revision_;
  } else {
    auto& [stored, placed] = *entries_.emplace(std::string(key), std::move(value)).first;
    index_.emplace(stored, Indexed{&placed, revision_});
  }
}

}  // namespace engine
