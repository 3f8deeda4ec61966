#pragma once
// A BackendClient over the network: each call is one HTTP request to a
// game_server (on a kept connection), the session token rides along, and
// while logged in a WebSocket brings the account's pushes, reconnecting by
// itself after a drop. Nothing throws into the game: an unreachable server
// answers "503" ServiceUnavailableException, a call that takes too long
// "408" RequestTimeoutException. Calls of one client run one at a time.
#include <memory>
#include <mutex>
#include <string>

#include "platform/backend/backend_client.h"
#include "platform/backend/remote_options.h"

namespace backend {

class PushChannel;

class RemoteClient final : public BackendClient {
 public:
  explicit RemoteClient(RemoteOptions options);
  ~RemoteClient() override;
  RemoteClient(const RemoteClient&) = delete;
  RemoteClient& operator=(const RemoteClient&) = delete;

  Reply Call(const CallRequest& request) override;
  void SetPushHandler(PushHandler handler) override;

  const RemoteOptions& Options() const { return options_; }
  bool LoggedIn() const;
  // True while the push channel is open.
  bool PushConnected() const;
  // The token stands in for a login (tests of forged and stolen tokens, and
  // of a device moving to another server process).
  void UseToken(std::string token);
  std::string Token() const;

 private:
  struct Http;
  Reply Exchange(const std::string& body, const std::string& token, std::string& opened);

  RemoteOptions options_;
  std::mutex call_mutex_;  // one request at a time on the kept connection
  std::unique_ptr<Http> http_;
  mutable std::mutex token_mutex_;
  std::string token_;
  std::unique_ptr<PushChannel> push_;
};

}  // namespace backend
