#pragma once
// What a call does beside its transaction: the pushes it publishes and the
// changes to what the service keeps in memory (rate counters, flood guards).
// They take effect once, in order, after the commit; a try that rolls back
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

  void Publish(std::string account, Json push) {
    after_.emplace_back([this, account = std::move(account), push = std::move(push)] { hub_.Publish(account, push); });
  }
  void After(std::function<void()> change) { after_.push_back(std::move(change)); }
  // Once the call is committed.
  void Apply() {
    std::vector<std::function<void()>> due;
    due.swap(after_);
    for (auto& effect : due) effect();
  }

 private:
  PushHub& hub_;
  std::vector<std::function<void()>> after_;
};

}  // namespace backend
