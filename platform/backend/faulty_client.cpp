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

Reply FaultyClient::Pass(std::string_view call, const std::function<Reply()>& forward) {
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
      if (next.times > 0 && --next.times == 0) it->second.pop_front();
    }
  }
  if (!fault) return forward();
  switch (fault->kind) {
    case Fault::Kind::kThrow:
      throw ClientError(fault->message);
    case Fault::Kind::kLoseReply:
      forward();
      break;
    case Fault::Kind::kFail:
      break;
  }
  return Reply::Fail(fault->status_code, fault->error_code, fault->message);
}

Reply FaultyClient::Initialize() {
  return Pass("Initialize", [&] { return inner_.Initialize(); });
}

Reply FaultyClient::GetServerStatus() {
  return Pass("GetServerStatus", [&] { return inner_.GetServerStatus(); });
}

Reply FaultyClient::GetLatestVersion() {
  return Pass("GetLatestVersion", [&] { return inner_.GetLatestVersion(); });
}

Reply FaultyClient::GetServerTime() {
  return Pass("GetServerTime", [&] { return inner_.GetServerTime(); });
}

Reply FaultyClient::CustomSignUp(std::string_view id, std::string_view password, std::string_view extra) {
  return Pass("CustomSignUp", [&] { return inner_.CustomSignUp(id, password, extra); });
}

Reply FaultyClient::CustomLogin(std::string_view id, std::string_view password, std::string_view extra) {
  return Pass("CustomLogin", [&] { return inner_.CustomLogin(id, password, extra); });
}

Reply FaultyClient::Logout() {
  return Pass("Logout", [&] { return inner_.Logout(); });
}

Reply FaultyClient::GetUserInfo() {
  return Pass("GetUserInfo", [&] { return inner_.GetUserInfo(); });
}

Reply FaultyClient::CreateNickname(std::string_view nickname) {
  return Pass("CreateNickname", [&] { return inner_.CreateNickname(nickname); });
}

Reply FaultyClient::UpdateNickname(std::string_view nickname) {
  return Pass("UpdateNickname", [&] { return inner_.UpdateNickname(nickname); });
}

Reply FaultyClient::RegisterPushDevice() {
  return Pass("RegisterPushDevice", [&] { return inner_.RegisterPushDevice(); });
}

Reply FaultyClient::Insert(std::string_view table, const Param& columns) {
  return Pass("Insert", [&] { return inner_.Insert(table, columns); });
}

Reply FaultyClient::Update(std::string_view table, std::string_view row_in_date, const Param& columns) {
  return Pass("Update", [&] { return inner_.Update(table, row_in_date, columns); });
}

Reply FaultyClient::UpdateWithAddition(std::string_view table, std::string_view row_in_date,
                                       const Param& amounts) {
  return Pass("UpdateWithAddition", [&] { return inner_.UpdateWithAddition(table, row_in_date, amounts); });
}

Reply FaultyClient::GetMyPrivateRows(std::string_view table) {
  return Pass("GetMyPrivateRows", [&] { return inner_.GetMyPrivateRows(table); });
}

Reply FaultyClient::GetPublicRows(std::string_view table, std::string_view owner_in_date) {
  return Pass("GetPublicRows", [&] { return inner_.GetPublicRows(table, owner_in_date); });
}

Reply FaultyClient::InsertLog(std::string_view log_type, const Param& fields) {
  return Pass("InsertLog", [&] { return inner_.InsertLog(log_type, fields); });
}

Reply FaultyClient::GetChartList() {
  return Pass("GetChartList", [&] { return inner_.GetChartList(); });
}

Reply FaultyClient::GetChartContents(std::string_view file_id) {
  return Pass("GetChartContents", [&] { return inner_.GetChartContents(file_id); });
}

}  // namespace backend
