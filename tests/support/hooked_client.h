#pragma once
// A client that hands every call to another one, after asking a hook: a
// reply from the hook stands in for the call. For error paths that need a
// fault on one particular call of a series (the second read, say).
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/backend/backend_client.h"

namespace game::testing {

class HookedClient : public backend::BackendClient {
 public:
  using Hook = std::function<std::optional<backend::Reply>(std::string_view call)>;
  explicit HookedClient(std::shared_ptr<backend::BackendClient> inner) : inner_(std::move(inner)) {}
  Hook before = [](std::string_view) { return std::optional<backend::Reply>(); };

  backend::Reply Call(const backend::CallRequest& request) override {
    if (auto reply = before(request.Name())) return *reply;
    return inner_->Call(request);
  }
  void SetPushHandler(PushHandler handler) override { inner_->SetPushHandler(std::move(handler)); }

 private:
  std::shared_ptr<backend::BackendClient> inner_;
};

}  // namespace game::testing
