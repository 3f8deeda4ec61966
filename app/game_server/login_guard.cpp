/*
 * Counts failed logins per account and per address in two maps, and locks a key once it reaches
 * its limit within the window. Failed feeds both maps and Locked refuses if either key is locked,
 * each under one mutex and with a single clock reading.
 */
#include "app/game_server/login_guard.h"

namespace game_server {
namespace {

// Records are pruned when a table grows past this, so ids sprayed by a
// guesser do not pile up.
constexpr std::size_t kPruneAbove = 4096;

}  // namespace

bool LoginGuard::LockedIn(Records& records, std::string_view key, Clock::time_point now) {
  auto it = records.find(key);
  return it != records.end() && now < it->second.locked_until;
}

void LoginGuard::FailIn(Records& records, std::string_view key, std::size_t limit, Clock::time_point now) {
  auto it = records.find(key);
  if (it == records.end()) it = records.emplace(std::string(key), Record{}).first;
  auto& failures = it->second.failures;
  while (!failures.empty() && now - failures.front() >= rules_.window) failures.pop_front();
  failures.push_back(now);
  // With the default of 5, the fifth failure within ten minutes sets the lock; clearing the list
  // makes counting start afresh.
  if (failures.size() >= limit) {
    it->second.locked_until = now + rules_.lock;
    failures.clear();
  }
  if (records.size() > kPruneAbove) Prune(records, now);
}

void LoginGuard::Prune(Records& records, Clock::time_point now) {
  std::erase_if(records, [&](const auto& entry) {
    const Record& record = entry.second;
    // Failures are in time order, so the newest one being outside the window means all are.
    return now >= record.locked_until && (record.failures.empty() || now - record.failures.back() >= rules_.window);
  });
}

bool LoginGuard::Locked(std::string_view account_id, std::string_view address) {
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  return LockedIn(accounts_, account_id, now) || LockedIn(addresses_, address, now);
}

void LoginGuard::Failed(std::string_view account_id, std::string_view address) {
  const Clock::time_point now = now_();
  std::lock_guard lock(mutex_);
  FailIn(accounts_, account_id, rules_.account_failures, now);
  FailIn(addresses_, address, rules_.address_failures, now);
}

}  // namespace game_server
