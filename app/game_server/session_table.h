#pragma once
// Login sessions of the server: a random token per login, kept with the
// account and an idle expiry. Only a hash of each token is kept, so the
// table holds nothing a caller could log in with. Given the service, every
// session is also kept in its database: a token opened by another server
// process on the same store is taken up here, and one ended there ends here
// at its next use (a store no other process shares is not asked again for a
// session this process holds). Rate limits stay each process's own.
// Thread-safe.
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_server/rate_limiter.h"
#include "app/game_server/server_clock.h"
#include "platform/backend/call_spec.h"
#include "platform/backend/embedded_service.h"

namespace game_server {

struct SessionLimits {
  Clock::duration idle_expiry = std::chrono::hours(24);
  Rate writes;
  Rate logs;
};

class SessionTable {
 public:
  SessionTable(Now now, SessionLimits limits) : now_(std::move(now)), limits_(limits) {}
  SessionTable(Now now, SessionLimits limits, std::shared_ptr<backend::EmbeddedService> store)
      : now_(std::move(now)), limits_(limits), store_(std::move(store)) {}

  // A new session of the account; its token. Throws StorageError when the
  // store cannot keep it.
  std::string Open(const std::string& account);
  // The account of a live session (and its expiry moves on); none for an
  // unknown, expired or ended token. Throws StorageError while the store
  // cannot be read.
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
    Clock::time_point stored_use;  // when the store last heard of a use
  };
  static std::string KeyOf(std::string_view token);
  bool Expired(const Entry& entry, Clock::time_point now) const;
  Entry NewEntry(std::string account, Clock::time_point now) const;
  std::int64_t WallMs() const;
  void Forget(const std::string& key) const;
  bool Holds(const std::string& key);

  Now now_;
  SessionLimits limits_;
  std::mutex mutex_;
  std::shared_ptr<backend::EmbeddedService> store_;  // none: this process alone
  std::map<std::string, Entry, std::less<>> sessions_;  // by token hash
};

}  // namespace game_server
