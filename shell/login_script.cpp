/*
 * Drives the login, sign-up and nickname panels against the backend client. Awake builds the
 * widgets, Start initialises the client and opens the login panel, and button clicks run the
 * requests from then on. Requests go through Ask, so a thrown std::exception and a refused reply
 * meet the same failure branch. A login with a nickname on record loads the channel list; without
 * one, or after sign-up, the nickname panel comes first. currentPanel records the open panel for
 * the back key.
 */
#include "shell/login_script.h"

#include <exception>
#include <string>

#include <fmt/core.h>

#include "platform/backend/backend_client.h"
#include "platform/engine/button.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/service_refusal_terms.h"

namespace game {
namespace {

// A client that throws counts as a failed reply with the reason as its message.
template <class Call>
backend::Reply Ask(Call call) {
  // Callers need to test just reply.success. Looking up the client may sit inside the call too, as
  // in Start, and is then covered by the same catch.
  try {
    return call();
  } catch (const std::exception& e) {
    return backend::Reply::Fail("", backend::errors::kClient, e.what());
  }
}

}  // namespace

void LoginScript::Awake() {
  // FailedModalShow tests this pointer and drops the message when it is null.
  modalPanel = GetGame().FindObject<ModalPanel>();
  BuildWidgets();
}

void LoginScript::BuildWidgets() {
  // loginPanel doubles as the mark that building is done, so a repeated call adds no second set of
  // panels or click handlers.
  if (loginPanel != nullptr) return;
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "LoginScript");
  loginPanel = &root.Add<engine::Panel>("loginPanel");
  loginCustomid = &loginPanel->Add<engine::InputField>("loginCustomid");
  loginCustompw = &loginPanel->Add<engine::InputField>("loginCustompw");
  loginCustompw->SetContentType(engine::ContentType::kPassword);
  loginPanel->Add<engine::Button>("Bt_Login", "로그인").AddOnClick([this] { Login(); });
  loginPanel->Add<engine::Button>("Bt_GoSignUp", "회원 가입").AddOnClick([this] { GoSignUp(); });

  signupPanel = &root.Add<engine::Panel>("signupPanel");
  signupCustomid = &signupPanel->Add<engine::InputField>("signupCustomid");
  signupCustompw = &signupPanel->Add<engine::InputField>("signupCustompw");
  signupCustompw->SetContentType(engine::ContentType::kPassword);
  signupPanel->Add<engine::Button>("Bt_SignUp", "회원 가입").AddOnClick([this] { SignUp(); });

  nicknamePanel = &root.Add<engine::Panel>("nicknamePanel");
  nickname = &nicknamePanel->Add<engine::InputField>("nickname");
  nicknamePanel->Add<engine::Button>("Bt_SetNickname", "확인").AddOnClick([this] { SetNickname(); });

  // Agrees with currentPanel's initial value, login, until Start calls ActivePanel.
  signupPanel->SetActive(false);
  nicknamePanel->SetActive(false);
}

void LoginScript::Start() {
  engine::Game& game = GetGame();
  engine::Device& device = game.Service<engine::Device>();
  const engine::ScreenResolution screen = device.Resolution();
  device.SetResolution(screen.width, screen.height, true);
  sceneIdx = game.CurrentSceneIndex();
  BackendStartState& state = game.Service<BackendStartState>();
  // The flag lives in a game service, not in this object, so coming back to the scene does not
  // initialise again. A failed try leaves it false, and the next Start tries once more.
  if (!state.started) {
    const backend::Reply started = Ask([&] { return BackendLink::Client(game).Initialize(); });
    state.started = started.success;
  }
  // Has to follow the initialisation above, since it returns at once while started is false.
  InitializeCallback();
  ActivePanel(Panel::login);
}

void LoginScript::InitializeCallback() {
  engine::Game& game = GetGame();
  if (!game.Service<BackendStartState>().started) return;
  const backend::Reply reply = Ask([&] { return BackendLink::Client(game).GetServerTime(); });
  // The conversion runs outside Ask, so the field's presence and type are checked first. A failed
  // or odd reply leaves serverTime as it was.
  if (reply.success && reply.body.contains("utcTime") && reply.body["utcTime"].is_string()) {
    serverTime = reply.body["utcTime"].get<std::string>();
    fmt::print(stderr, "chat test: server time {}\n", serverTime);
  }
}

void LoginScript::OnBackKey() {
  if (currentPanel == Panel::signup || currentPanel == Panel::nickname) {
    ActivePanel(Panel::login);
  } else if (currentPanel == Panel::login) {
    GetGame().Service<engine::Device>().Quit();
  }
}

// OnBackKey decides by currentPanel, so switch panels through here; calling SetActive alone would
// leave the back key acting for the previous panel.
void LoginScript::ActivePanel(Panel panel) {
  currentPanel = panel;
  if (panel != Panel::login && panel != Panel::signup && panel != Panel::nickname) return;
  loginPanel->SetActive(panel == Panel::login);
  signupPanel->SetActive(panel == Panel::signup);
  nicknamePanel->SetActive(panel == Panel::nickname);
}

void LoginScript::FailedModalShow(std::string_view message) const {
  if (modalPanel != nullptr) modalPanel->AlertShow(message);
}

void LoginScript::Login() {
  const std::string id = loginCustomid->GetText();
  const std::string pw = loginCustompw->GetText();
  // An empty field is answered on the device, before any request is sent.
  if (id.empty() || pw.empty()) {
    FailedModalShow(kEmptyInput);
    return;
  }
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply reply = Ask([&] { return client.CustomLogin(id, pw, ""); });
  if (!reply.success) {
    FailedModalShow("로그인에 실패했습니다.\n" + Player::Localization(ServiceRefusalKey(reply)));
    return;
  }
  if (DoesNicknameExist()) {
    GetGame().LoadScene(kChannelListScene);
  } else {
    ActivePanel(Panel::nickname);
  }
}

// Creates the account, logs in with the same ID and password, and opens the nickname panel without
// asking DoesNicknameExist.
void LoginScript::SignUp() {
  const std::string id = signupCustomid->GetText();
  const std::string pw = signupCustompw->GetText();
  if (id.empty() || pw.empty()) {
    FailedModalShow(kEmptyInput);
    return;
  }
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply reply = Ask([&] { return client.CustomSignUp(id, pw, ""); });
  if (!reply.success) {
    FailedModalShow(Player::Localization(ServiceRefusalKey(reply)));
    return;
  }
  // Our service's sign-up leaves the device logged out; the nickname needs the session.
  const backend::Reply login = Ask([&] { return client.CustomLogin(id, pw, ""); });
  if (!login.success) {
    FailedModalShow("로그인에 실패했습니다.\n" + Player::Localization(ServiceRefusalKey(login)));
    return;
  }
  ActivePanel(Panel::nickname);
}

// Sends the name as typed, with no check here; a refusal picks its message through
// NicknameRefusalKey and keeps the panel open for another try.
void LoginScript::SetNickname() {
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const std::string name = nickname->GetText();
  const backend::Reply reply = Ask([&] { return client.CreateNickname(name); });
  if (!reply.success) {
    FailedModalShow(Player::Localization(NicknameRefusalKey(reply)));
    return;
  }
  GetGame().LoadScene(kChannelListScene);
}

// False covers a failed request, a reply without a row, and a row whose nickname is missing or not
// a string, such as null. Login opens the nickname panel in each of these cases.
bool LoginScript::DoesNicknameExist() {
  const backend::Reply reply = Ask([&] { return BackendLink::Client(GetGame()).GetUserInfo(); });
  if (!reply.success || !reply.body.contains("row")) return false;
  const backend::Json& row = reply.body["row"];
  return row.is_object() && row.contains("nickname") && row["nickname"].is_string();
}

}  // namespace game
