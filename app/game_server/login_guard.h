#pragma once
// Login lockout: too many failed logins of one account, or from one
// address, within a window lock further logins of it for a while; a locked
// login is refused whatever the password. Thread-safe.
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "app/game_server/server_clock.h"

namespace game_server {

struct LockoutRules {
  std::size_t account_failures = 5;
  std::size_t address_failures = 10;
  Clock::duration window = std::chrono::minutes(10);
  Clock::duration lock = std::chrono::minutes(10);
};

class LoginGuard {
 public:
  LoginGuard(Now now, LockoutRules rules) : now_(std::move(now)), rules_(rules) {}

  bool Locked(std::string_view account_id, std::string_view address);
  void Failed(std::string_view account_id, std::string_view address);

 private:
  struct Record {
    std::deque<Clock::time_point> failures;  // within the window
    Clock::time_point locked_until{};
  };
  using Records = std::map<std::string, Record, std::less<>>;
  bool LockedIn(Records& records, std::string_view key, Clock::time_point now);
  void FailIn(Records& records, std::string_view key, std::size_t limit, Clock::time_point now);
  void Prune(Records& records, Clock::time_point now);

  Now now_;
  LockoutRules rules_;
  std::mutex mutex_;
  Records accounts_;
  Records addresses_;
};

}  // namespace game_server
