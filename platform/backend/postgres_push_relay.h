#pragma once
// Pushes between the server processes of one PostgreSQL store, by LISTEN and
// NOTIFY on a connection of the relay's own, served by a thread of its own.
// One channel per kind of push (chat, notice, guild, the rest), named for the
// store's schema so stores on one server never hear each other. A payload is
// the target account and the push, or, for a push too large for a
// notification, the id of a row holding it. A process skips its own
// notifications: its listeners had the push when it was published. After a
// lost connection the relay connects again; pushes sent meanwhile are lost,
// as pushes to a client whose channel is down are.
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/backend/push_hub.h"

namespace backend {

class PostgresPushRelay final : public PushRelay {
 public:
  // Starts at once; Deliver()s what other processes send to `hub`.
  PostgresPushRelay(std::string conninfo, PushHub& hub);
  ~PostgresPushRelay() override;
  PostgresPushRelay(const PostgresPushRelay&) = delete;
  PostgresPushRelay& operator=(const PostgresPushRelay&) = delete;

  void Send(std::string_view account, const Json& push) override;
  // True once the relay listens (tests wait for it before sending elsewhere).
  bool Listening() const;

  // The channel kind of a push: its "kind" when that is a known one.
  static std::string_view KindOf(const Json& push);

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
  std::thread thread_;
};

}  // namespace backend
