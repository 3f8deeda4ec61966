#include "app/game_server/session_table.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

#include "platform/backend/server_clock.h"
#include "platform/backend/storage_error.h"

namespace game_server {
namespace {

constexpr std::size_t kTokenBytes = 32;
// How often a session in use tells the store so; its expiry elsewhere is this late at most.
constexpr auto kStoreTouchEvery = std::chrono::minutes(1);

std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string out(size * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), bytes, size);
  out.pop_back();
  return out;
}

}  // namespace

std::string SessionTable::KeyOf(std::string_view token) {
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return Hex(hash.data(), hash.size());
}

bool SessionTable::Expired(const Entry& entry, Clock::time_point now) const {
  return now - entry.last_used >= limits_.idle_expiry;
}

SessionTable::Entry SessionTable::NewEntry(std::string account, Clock::time_point now) const {
  return Entry{std::move(account), now, RateLimiter(limits_.writes, now), RateLimiter(limits_.logs, now), now};
}

std::int64_t SessionTable::WallMs() const {
  return backend::ToUnixMillis(store_->Clock().Now());
}


std::string SessionTable::Open(const std::string& account) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  std::array<unsigned char, kTokenBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::string token = Hex(bytes.data(), bytes.size());
  const std::string key = KeyOf(token);
  if (store_) store_->SaveSession(key, account, WallMs());
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  sessions_.insert_or_assign(key, NewEntry(account, now));
  return token;
}

std::optional<std::string> SessionTable::Account(std::string_view token) {
  if (token.empty()) return std::nullopt;
  const std::string key = KeyOf(token);
  // The store is asked outside the lock: it may wait on other calls.
  std::optional<backend::StoredSession> stored;
  if (store_ && (store_->SharedStore() || !Holds(key))) {
    stored = store_->FindSession(key);
    if (!stored) {
      std::lock_guard lock(mutex_);
      sessions_.erase(key);  // ended by another process, or never opened
      return std::nullopt;
    }
  }
  const Clock::time_point now = now_();
  std::string account;
  {
    std::lock_guard lock(mutex_);
    auto it = sessions_.find(key);
    if (it == sessions_.end()) {
      // Opened by another process: live while its last use there is recent enough.
      const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(limits_.idle_expiry).count();
      if (!stored || WallMs() - stored->last_used_ms >= idle) return std::nullopt;
      it = sessions_.emplace(key, NewEntry(stored->account, now)).first;
      it->second.stored_use = now - kStoreTouchEvery;
    } else if (Expired(it->second, now)) {
      sessions_.erase(it);
      if (store_) Forget(key);  // an expiry seen here ends the session for every process
      return std::nullopt;
    }
    it->second.last_used = now;
    account = it->second.account;
    // Another process taking the session over reads when it was last used.
    if (!store_ || now - it->second.stored_use < kStoreTouchEvery) return account;
    it->second.stored_use = now;
  }
  try {
    store_->TouchSession(key, WallMs());
  } catch (const backend::StorageError&) {  // the next use tries again
  }
  return account;
}

bool SessionTable::Holds(const std::string& key) {
  std::lock_guard lock(mutex_);
  return sessions_.contains(key);
}

void SessionTable::Forget(const std::string& key) const {
  try {
    store_->DropSession(key);
  } catch (const backend::StorageError&) {  // it expires there by its own last use
  }
}

bool SessionTable::Contains(std::string_view token) {
  const std::string key = KeyOf(token);
  try {
    if (store_ && store_->SharedStore() && !store_->FindSession(key)) return false;
  } catch (const backend::StorageError&) {  // the store is away: this process's word stands
  }
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(key);
  return it != sessions_.end() && !Expired(it->second, now);
}

bool SessionTable::TakeRate(std::string_view token, backend::RateClass rate) {
  if (rate == backend::RateClass::kRead) return true;
  const std::string key = KeyOf(token);
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(key);
  if (it == sessions_.end()) return true;  // no session: the call is refused for that, not for its rate
  return (rate == backend::RateClass::kWrite ? it->second.writes : it->second.logs).Take(now);
}

bool SessionTable::Close(std::string_view token) {
  const std::string key = KeyOf(token);
  if (store_) Forget(key);
  std::lock_guard lock(mutex_);
  return sessions_.erase(key) > 0;
}

std::size_t SessionTable::Sweep() {
  if (store_) {
    const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(limits_.idle_expiry).count();
    try {
      store_->DropSessionsUnusedSince(WallMs() - idle);
    } catch (const backend::StorageError&) {  // the next sweep tries again
    }
  }
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  return std::erase_if(sessions_, [&](const auto& entry) { return Expired(entry.second, now); });
}

std::size_t SessionTable::Count() {
  std::lock_guard lock(mutex_);
  return sessions_.size();
}

}  // namespace game_server
