#pragma once
// The network client's push channel: one WebSocket to the game server for
// the session's token, on a thread of its own. Every push is handed to the
// handler on that thread. After a drop it tries again, waiting longer each
// time up to a bound, for as long as it follows a token.
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/backend_client.h"
#include "platform/backend/remote_options.h"

namespace backend {

class PushChannel {
 public:
  explicit PushChannel(RemoteOptions options);
  ~PushChannel();
  PushChannel(const PushChannel&) = delete;
  PushChannel& operator=(const PushChannel&) = delete;

  void SetHandler(BackendClient::PushHandler handler);
  // Opens the channel of this session, closing any other; empty closes it.
  void Follow(std::string token);
  bool Connected() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
  std::thread thread_;
};

}  // namespace backend
