#pragma once
// Login sessions of the server: a random token per login, kept with the
// account and an idle expiry. Only a hash of each token is kept, so the
// table holds nothing a caller could log in with. Thread-safe.
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_server/rate_limiter.h"
#include "app/game_server/server_clock.h"
#include "platform/backend/call_spec.h"

namespace game_server {

struct SessionLimits {
  Clock::duration idle_expiry = std::chrono::hours(24);
  Rate writes;
  Rate logs;
};

class SessionTable {
 public:
  SessionTable(Now now, SessionLimits limits) : now_(std::move(now)), limits_(limits) {}

  // A new session of the account; its token.
  std::string Open(const std::string& account);
  // The account of a live session (and its expiry moves on); none for an
  // unknown or expired token.
  std::optional<std::string> Account(std::string_view token);
  // True for a live session; its expiry stays where it was.
  bool Contains(std::string_view token);
  // False when the session had no call of that class left.
  bool TakeRate(std::string_view token, backend::RateClass rate);
  // True when there was such a session.
  bool Close(std::string_view token);
  // Drops expired sessions; how many.
  std::size_t Sweep();
  std::size_t Count();

 private:
  struct Entry {
    std::string account;
    Clock::time_point last_used;
    RateLimiter writes;
    RateLimiter logs;
  };
  static std::string KeyOf(std::string_view token);
  bool Expired(const Entry& entry, Clock::time_point now) const;

  Now now_;
  SessionLimits limits_;
  std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> sessions_;  // by token hash
};

}  // namespace game_server
