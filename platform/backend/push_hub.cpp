/*
 * Hands a push to the listeners registered for its account, after offering it to the relay if one
 * is set. The mutex guards the listener map and the relay pointer, and both are copied out before
 * anything is called. A listener already copied can therefore still be called after its Unlisten
 * returns.
 */
#include "platform/backend/push_hub.h"

#include <utility>
#include <vector>

namespace backend {

std::uint64_t PushHub::Listen(std::string_view account, Listener listener) {
  std::lock_guard lock(mutex_);
  const std::uint64_t id = next_id_++;
  listeners_.emplace(id, Entry{std::string(account), std::move(listener)});
  return id;
}

void PushHub::Unlisten(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  listeners_.erase(id);
}

void PushHub::SetRelay(PushRelay* relay) {
  std::lock_guard lock(mutex_);
  relay_ = relay;
}

std::size_t PushHub::Publish(std::string_view account, const Json& push) {
  PushRelay* relay = nullptr;
  {
    std::lock_guard lock(mutex_);
    relay = relay_;
  }
  if (relay != nullptr) relay->Send(account, push);
  // Pushes from other processes enter at Deliver, which skips the relay, so they are not sent
  // round again.
  return Deliver(account, push);
}

std::size_t PushHub::Deliver(std::string_view account, const Json& push) {
  std::vector<Listener> targets;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [id, entry] : listeners_) {
      if (entry.account == account) targets.push_back(entry.listener);
    }
  }
  // Called outside the lock, so a listener may listen or unlisten.
  for (const auto& listener : targets) listener(push);
  return targets.size();
}

}  // namespace backend
