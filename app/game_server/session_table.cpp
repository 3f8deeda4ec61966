#include "app/game_server/session_table.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace game_server {
namespace {

constexpr std::size_t kTokenBytes = 32;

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

std::string SessionTable::Open(const std::string& account) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  std::array<unsigned char, kTokenBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::string token = Hex(bytes.data(), bytes.size());
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  sessions_.insert_or_assign(KeyOf(token),
                             Entry{account, now, RateLimiter(limits_.writes, now), RateLimiter(limits_.logs, now)});
  return token;
}

std::optional<std::string> SessionTable::Account(std::string_view token) {
  if (token.empty()) return std::nullopt;
  const std::string key = KeyOf(token);
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(key);
  if (it == sessions_.end()) return std::nullopt;
  if (Expired(it->second, now)) {
    sessions_.erase(it);
    return std::nullopt;
  }
  it->second.last_used = now;
  return it->second.account;
}

bool SessionTable::Contains(std::string_view token) {
  const std::string key = KeyOf(token);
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
  std::lock_guard lock(mutex_);
  return sessions_.erase(key) > 0;
}

std::size_t SessionTable::Sweep() {
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  return std::erase_if(sessions_, [&](const auto& entry) { return Expired(entry.second, now); });
}

std::size_t SessionTable::Count() {
  std::lock_guard lock(mutex_);
  return sessions_.size();
}

}  // namespace game_server
