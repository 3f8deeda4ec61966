/*
 * Counts calls by name and, when a fault is queued for the name, answers with it in place of the
 * inner client's reply. Inject fills a queue per call name and Call works through it from the
 * front. One mutex guards the queues and the counters, and it is released before the inner client
 * runs, so a slow call does not hold up others.
 */
#include "platform/backend/faulty_client.h"

#include <optional>
#include <utility>

namespace backend {

Fault Fault::Fail(std::string status_code, std::string error_code) {
  Fault fault;
  fault.kind = Kind::kFail;
  fault.status_code = std::move(status_code);
  fault.error_code = std::move(error_code);
  return fault;
}

Fault Fault::Throw(std::string message) {
  Fault fault;
  fault.kind = Kind::kThrow;
  fault.message = std::move(message);
  return fault;
}

Fault Fault::LoseReply() {
  Fault fault;
  fault.kind = Kind::kLoseReply;
  fault.status_code = "408";
  fault.error_code = errors::kRequestTimeout;
  fault.message = "the reply was lost";
  return fault;
}

void FaultyClient::Inject(std::string_view call, Fault fault) {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(call);
  if (it == faults_.end()) it = faults_.emplace(std::string(call), std::deque<Fault>{}).first;
  it->second.push_back(std::move(fault));
}

void FaultyClient::Clear() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::size_t FaultyClient::Calls(std::string_view call) const {
  std::lock_guard lock(mutex_);
  auto it = calls_.find(call);
  return it == calls_.end() ? 0 : it->second;
}

Reply FaultyClient::Call(const CallRequest& request) {
  const std::string_view call = request.Name();
  std::optional<Fault> fault;
  {
    std::lock_guard lock(mutex_);
    auto counted = calls_.find(call);
    if (counted == calls_.end()) counted = calls_.emplace(std::string(call), 0).first;
    ++counted->second;
    auto it = faults_.find(call);
    if (it != faults_.end() && !it->second.empty()) {
      Fault& next = it->second.front();
      fault = next;
      // The fault was copied above because this may destroy it. With times 2, the first call
      // leaves 1 and the second reaches 0 and pops it. A negative count is never lowered, so that
      // fault stays in front of later ones until Clear.
      if (next.times > 0 && --next.times == 0) it->second.pop_front();
    }
  }
  if (!fault) return inner_.Call(request);
  switch (fault->kind) {
    case Fault::Kind::kThrow:
      throw ClientError(fault->message);
    case Fault::Kind::kLoseReply:
      // The inner reply is dropped on purpose: the caller sees "408" although the call was carried
      // out.
      inner_.Call(request);
      break;
    case Fault::Kind::kFail:
      break;
  }
  return Reply::Fail(fault->status_code, fault->error_code, fault->message);
}

}  // namespace backend
