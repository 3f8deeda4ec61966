#include "platform/backend/embedded_client.h"

#include <utility>

namespace backend {

EmbeddedClient::EmbeddedClient(std::shared_ptr<EmbeddedService> service) : service_(std::move(service)) {
  if (!service_) throw ClientError("an embedded client needs a service");
}

Session EmbeddedClient::CurrentSession() const {
  std::lock_guard lock(mutex_);
  return session_;
}

Reply EmbeddedClient::Initialize() {
  return service_->Ping();
}

Reply EmbeddedClient::GetServerStatus() {
  return service_->ServerStatus();
}

Reply EmbeddedClient::GetLatestVersion() {
  return service_->LatestVersion();
}

Reply EmbeddedClient::GetServerTime() {
  return service_->ServerTime();
}

Reply EmbeddedClient::CustomSignUp(std::string_view id, std::string_view password,
                                   std::string_view /*extra*/) {
  return service_->SignUp(id, password);
}

Reply EmbeddedClient::CustomLogin(std::string_view id, std::string_view password,
                                  std::string_view /*extra*/) {
  LoginResult result = service_->Login(id, password);
  std::lock_guard lock(mutex_);
  // A failed login leaves this device logged out, as a real service does.
  session_ = std::move(result.session);
  return std::move(result.reply);
}

Reply EmbeddedClient::Logout() {
  std::lock_guard lock(mutex_);
  session_.reset();
  return Reply::Ok(Json::object(), "204");
}

Reply EmbeddedClient::GetUserInfo() {
  return service_->UserInfo(CurrentSession());
}

Reply EmbeddedClient::CreateNickname(std::string_view nickname) {
  return service_->SetNickname(CurrentSession(), nickname);
}

Reply EmbeddedClient::UpdateNickname(std::string_view nickname) {
  return service_->SetNickname(CurrentSession(), nickname);
}

Reply EmbeddedClient::RegisterPushDevice() {
  return Reply::Ok(Json::object(), "204");
}

Reply EmbeddedClient::Insert(std::string_view table, const Param& columns) {
  return service_->Insert(CurrentSession(), table, columns);
}

Reply EmbeddedClient::Update(std::string_view table, std::string_view row_in_date, const Param& columns) {
  return service_->Update(CurrentSession(), table, row_in_date, columns);
}

Reply EmbeddedClient::UpdateWithAddition(std::string_view table, std::string_view row_in_date,
                                         const Param& amounts) {
  return service_->UpdateWithAddition(CurrentSession(), table, row_in_date, amounts);
}

Reply EmbeddedClient::GetMyPrivateRows(std::string_view table) {
  return service_->OwnRows(CurrentSession(), table);
}

Reply EmbeddedClient::GetPublicRows(std::string_view table, std::string_view owner_in_date) {
  return service_->RowsOf(CurrentSession(), table, owner_in_date);
}

Reply EmbeddedClient::InsertLog(std::string_view log_type, const Param& fields) {
  return service_->InsertLog(CurrentSession(), log_type, fields);
}

Reply EmbeddedClient::GetChartList() {
  return service_->ChartList(CurrentSession());
}

Reply EmbeddedClient::GetChartContents(std::string_view file_id) {
  return service_->ChartContents(CurrentSession(), file_id);
}

}  // namespace backend
