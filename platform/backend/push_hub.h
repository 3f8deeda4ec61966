#pragma once
// What the service sends unasked (chat lines, notices, guild events): a
// push is published to an account and handed to every listener of that
// account, on the publishing thread. A server listens once per open push
// channel; listeners must not block. Given a relay, a push is also handed
// on to the other server processes of the store, whose relays Deliver it.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/backend/json.h"

namespace backend {

// Carries pushes to the other processes; Send must not block.
class PushRelay {
 public:
  virtual ~PushRelay() = default;
  virtual void Send(std::string_view account, const Json& push) = 0;
};

class PushHub {
 public:
  using Listener = std::function<void(const Json& push)>;

  // An id for Unlisten.
  std::uint64_t Listen(std::string_view account, Listener listener);
  void Unlisten(std::uint64_t id);
  // How many listeners of this process had it.
  std::size_t Publish(std::string_view account, const Json& push);
  // To this process's listeners only: a push another process published.
  std::size_t Deliver(std::string_view account, const Json& push);
  // None: pushes stay in this process. The relay outlives its use here.
  void SetRelay(PushRelay* relay);

 private:
  struct Entry {
    std::string account;
    Listener listener;
  };
  std::mutex mutex_;
  std::uint64_t next_id_ = 1;
  std::map<std::uint64_t, Entry> listeners_;
  PushRelay* relay_ = nullptr;
};

}  // namespace backend
