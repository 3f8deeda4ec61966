#pragma once
// A client that hands every call to another one, after asking a hook: a
// reply from the hook stands in for the call. For error paths that need a
// fault on one particular call of a series (the second read, say).
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/backend/backend_client.h"

namespace game::testing {

class HookedClient : public backend::BackendClient {
 public:
  using Hook = std::function<std::optional<backend::Reply>(std::string_view call)>;
  explicit HookedClient(std::shared_ptr<backend::BackendClient> inner) : inner_(std::move(inner)) {}
  Hook before = [](std::string_view) { return std::optional<backend::Reply>(); };

  backend::Reply Initialize() override {
    return Pass("Initialize", [&] { return inner_->Initialize(); });
  }
  backend::Reply GetServerStatus() override {
    return Pass("GetServerStatus", [&] { return inner_->GetServerStatus(); });
  }
  backend::Reply GetLatestVersion() override {
    return Pass("GetLatestVersion", [&] { return inner_->GetLatestVersion(); });
  }
  backend::Reply GetServerTime() override {
    return Pass("GetServerTime", [&] { return inner_->GetServerTime(); });
  }
  backend::Reply CustomSignUp(std::string_view id, std::string_view pw, std::string_view extra) override {
    return Pass("CustomSignUp", [&] { return inner_->CustomSignUp(id, pw, extra); });
  }
  backend::Reply CustomLogin(std::string_view id, std::string_view pw, std::string_view extra) override {
    return Pass("CustomLogin", [&] { return inner_->CustomLogin(id, pw, extra); });
  }
  backend::Reply Logout() override {
    return Pass("Logout", [&] { return inner_->Logout(); });
  }
  backend::Reply GetUserInfo() override {
    return Pass("GetUserInfo", [&] { return inner_->GetUserInfo(); });
  }
  backend::Reply CreateNickname(std::string_view name) override {
    return Pass("CreateNickname", [&] { return inner_->CreateNickname(name); });
  }
  backend::Reply UpdateNickname(std::string_view name) override {
    return Pass("UpdateNickname", [&] { return inner_->UpdateNickname(name); });
  }
  backend::Reply RegisterPushDevice() override {
    return Pass("RegisterPushDevice", [&] { return inner_->RegisterPushDevice(); });
  }
  backend::Reply Insert(std::string_view table, const backend::Param& columns) override {
    return Pass("Insert", [&] { return inner_->Insert(table, columns); });
  }
  backend::Reply Update(std::string_view table, std::string_view row,
                        const backend::Param& columns) override {
    return Pass("Update", [&] { return inner_->Update(table, row, columns); });
  }
  backend::Reply UpdateWithAddition(std::string_view table, std::string_view row,
                                    const backend::Param& amounts) override {
    return Pass("UpdateWithAddition", [&] { return inner_->UpdateWithAddition(table, row, amounts); });
  }
  backend::Reply GetMyPrivateRows(std::string_view table) override {
    return Pass("GetMyPrivateRows", [&] { return inner_->GetMyPrivateRows(table); });
  }
  backend::Reply GetPublicRows(std::string_view table, std::string_view owner) override {
    return Pass("GetPublicRows", [&] { return inner_->GetPublicRows(table, owner); });
  }
  backend::Reply InsertLog(std::string_view type, const backend::Param& fields) override {
    return Pass("InsertLog", [&] { return inner_->InsertLog(type, fields); });
  }
  backend::Reply GetChartList() override {
    return Pass("GetChartList", [&] { return inner_->GetChartList(); });
  }
  backend::Reply GetChartContents(std::string_view file_id) override {
    return Pass("GetChartContents", [&] { return inner_->GetChartContents(file_id); });
  }

 private:
  template <class F>
  backend::Reply Pass(std::string_view call, F&& forward) {
    if (auto reply = before(call)) return *reply;
    return forward();
  }
  std::shared_ptr<backend::BackendClient> inner_;
};

}  // namespace game::testing
