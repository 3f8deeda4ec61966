#pragma once
// What a call does beside its transaction: the pushes it publishes and the
// changes to what the service keeps in memory (rate counters, flood guards).
// They take effect once, after the commit; a try that rolls back
// (and runs again after losing a race) drops its own.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/json.h"
#include "platform/backend/push_hub.h"

namespace backend {

class CallEffects {
 public:
  explicit CallEffects(PushHub& hub) : hub_(hub) {}

  void Publish(std::string account, Json push) { pushes_.emplace_back(std::move(account), std::move(push)); }
  void After(std::function<void()> change) { after_.push_back(std::move(change)); }
  // Once the call is committed: the pushes in the order made, then the changes.
  void Apply() {
    for (const auto& [account, push] : pushes_) hub_.Publish(account, push);
    for (auto& change : after_) change();
    pushes_.clear();
    after_.clear();
  }

 private:
  PushHub& hub_;
  std::vector<std::pair<std::string, Json>> pushes_;
  std::vector<std::function<void()>> after_;
};

}  // namespace backend
