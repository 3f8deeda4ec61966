#include "shell/backend_login_manager.h"

#include <exception>
#include <optional>
#include <string>

#include "core/text.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/credential_store.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/backend_manager.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_settings.h"
#include "shell/localization_manage.h"
#include "shell/service_refusal_terms.h"

namespace game {
namespace {

constexpr std::string_view kCharacterTable = "character";

std::string JsonText(const backend::Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

bool StoredBool(std::string_view key) {
  return core::ParseBoolText(EncryptedPlayerPrefs::GetString(key)).value_or(false);
}

}  // namespace

bool BackendLoginManager::English() const { return LocalizationManage::LanguageNumber() == 1; }

void BackendLoginManager::Awake() {
  engine::Game& game = GetGame();
  backend::AsyncCaller& async = BackendLink::Async(game);
  backend::BackendClient* client = &BackendLink::Client(game);
  backend::MainThreadQueue* main_thread = &async.MainThread();
  std::weak_ptr<bool> alive = alive_;
  // The completion comes on the worker; everything after it runs on the main thread.
  async.RunWithCompletion([client] { return client->Initialize(); },
                          [main_thread, alive, this](const backend::Reply& reply) {
                            main_thread->Post([alive, this, reply] {
                              if (auto still = alive.lock(); still && *still) OnClientStarted(reply);
                            });
                          });
}

void BackendLoginManager::Start() {
  LoadID();
  if (CPWInput != nullptr) CPWInput->SetActive(false);
}

void BackendLoginManager::OnDestroy() { *alive_ = false; }

void BackendLoginManager::ShowVersionPanel(std::string_view text) const {
  UpdateText->SetText(std::string(text));
  VersionPanel->SetActive(true);
}

void BackendLoginManager::OnClientStarted(const backend::Reply& reply) {
  if (!reply.success) {
    ShowVersionPanel("서버 정보 불러오기 실패.");
    return;
  }
  CheckUpdate();
}

void BackendLoginManager::CheckUpdate() {
  backend::BackendClient& client = BackendLink::Client(GetGame());
  try {
    const backend::Reply status = client.GetServerStatus();
    if (status.body.contains("serverStatus") && JsonText(status.body["serverStatus"]) == "2") {
      ShowVersionPanel("현재 점검중입니다.");
      return;
    }
    backend::Reply version;
    try {
      version = client.GetLatestVersion();
    } catch (const std::exception&) {
      version = backend::Reply::Fail("", backend::errors::kClient, "the latest version could not be read");
    }
    Player& player = Player::Instance();
    player.GV = version.body.contains("version") ? JsonText(version.body["version"]) : std::string();
    if (!version.success || !version.body.contains("version")) {
      // An unknown version is no newer one: the player is told and goes on.
      ShowText("최신 버전 정보를 불러오지 못했습니다.", "Could not read the latest version.");
      Invoke("AutoLogin_invoke", kAutoLoginDelay, [this] { AutoLogin_invoke(); });
    } else if (player.GV != GetGame().Service<engine::Device>().Version()) {
      ishavecheck = true;
      ShowVersionPanel(UpdateNotice);
    } else {
      Invoke("AutoLogin_invoke", kAutoLoginDelay, [this] { AutoLogin_invoke(); });
    }
    client.RegisterPushDevice();
  } catch (const std::exception&) {
    ShowVersionPanel("서버 정보 불러오기 실패.");
  }
}

void BackendLoginManager::Bt_PressYesButton() {
  switch (State) {
    case 3:
      CreateNickname();
      break;
    case 2:
      Registry();
      break;
    case 1:
      CustomLogin();
      break;
    default:
      break;
  }
}

void BackendLoginManager::OpenLoginPanel(int state) {
  State = state;
  if (state == 2) {
    Title->SetText("회원 가입");
    YesButton->SetText("회원 가입");
    CPWInput->SetActive(true);
  } else if (state == 1) {
    Title->SetText("로그인");
    YesButton->SetText("로그인");
    CPWInput->SetActive(false);
  }
}

void BackendLoginManager::ToggleAutoID() { isAutoID = AutoID->IsOn(); }
void BackendLoginManager::ToggleAutoLogin() { isAutoLogin = AutoLogin->IsOn(); }

void BackendLoginManager::GoWWW(const std::string& Site) { GetGame().Service<engine::Device>().OpenURL(Site); }
void BackendLoginManager::LeaveGame() { GetGame().Service<engine::Device>().Quit(); }

void BackendLoginManager::ShowText(std::string_view text, std::string_view texteng) {
  State_Text->SetText(std::string(English() ? texteng : text));
  State_Text->SetActive(true);
  Invoke("FalseText", kStatusLineSeconds, [this] { FalseText(); });
}

void BackendLoginManager::ShowRefusal(std::string_view key) {
  ShowText(TermText(key, 0), TermText(key, 1));
}

void BackendLoginManager::FalseText() {
  CancelInvoke("FalseText");
  State_Text->SetActive(false);
}

void BackendLoginManager::Registry() {
  const std::string& id = IDInput->GetText();
  const std::string& pw = PWInput->GetText();
  const std::string& cpw = CPWInput->GetText();
  if (id.empty()) {
    ShowText("아이디 입력 필요.", "Write ID.");
    return;
  }
  if (pw != cpw) {
    ShowText("비밀번호가 서로 다릅니다.", "Passwords do not match.");
    return;
  }
  if (pw.empty()) {
    ShowText("비밀번호 입력 필요.", "Password required.");
    return;
  }
  CustomSignUp();
}

void BackendLoginManager::CustomSignUp() {
  backend::Reply reply;
  try {
    reply = BackendLink::Client(GetGame()).CustomSignUp(IDInput->GetText(), PWInput->GetText(), "");
  } catch (const std::exception&) {
    reply = backend::Reply::Fail("", backend::errors::kClient, "the client could not sign up");
  }
  if (reply.success) {
    ShowText("가입 성공!!!", "Regist Success!!!");
    OpenLoginPanel(1);
    return;
  }
  if (reply.error_code == backend::errors::kDuplicatedParameter) {
    ShowText("이미 있는 아이디 입니다.", "This ID is already taken.");
  } else {
    ShowRefusal(ServiceRefusalKey(reply));
  }
}

void BackendLoginManager::CustomLogin() {
  try {
    backend::BackendClient& client = BackendLink::Client(GetGame());
    const backend::Reply login = client.CustomLogin(IDInput->GetText(), PWInput->GetText(), "");
    if (!login.success) {
      if (login.status_code == "401") {
        ShowText("비밀번호가 틀렸습니다.", "Incorrect password");
      } else if (login.status_code == "403") {
        ShowText("차단된 ID 입니다.\n차단 사유:" + login.error_code, "Blocked ID.");
      } else {
        ShowRefusal(ServiceRefusalKey(login));
      }
      return;
    }
    const backend::Reply info = client.GetUserInfo();
    if (!info.success || !info.body.contains("row") || !info.body["row"].contains("inDate")) {
      ShowRefusal(ServiceRefusalKey(info));
      return;
    }
    Player::Instance().LoginuserIndate = info.body["row"]["inDate"];
    if (BackendManager::GetUserNickname()) {
      GoNextScene();
      return;
    }
    NickNameInputObj->SetActive(true);
    Title->SetText(English() ? "Nickname" : "닉네임 설정");
    YesButton->SetText(English() ? "Game Start" : "게임 시작");
    State = 3;
  } catch (const std::exception&) {
    // The panel stays as it was; an automatic login says why it did not go on.
    ShowRefusal(ServiceRefusalKey(backend::Reply::Fail("", backend::errors::kClient, "")));
  }
}

void BackendLoginManager::CreateNickname() {
  const std::string& nickname = NNInput->GetText();
  if (nickname.empty()) {
    ShowText("제대로 입력해주세요.", "Please enter it properly.");
    return;
  }
  backend::Reply reply;
  try {
    reply = BackendLink::Client(GetGame()).CreateNickname(nickname);
  } catch (const std::exception&) {
    reply = backend::Reply::Fail("", backend::errors::kClient, "the nickname could not be set");
  }
  if (reply.success) {
    ShowText("게임시작.", "Game Start");
    GoNextScene();
  } else if (reply.error_code == backend::errors::kDuplicatedParameter) {
    ShowText("이미있는 닉네임입니다.", "This ID is already taken.");
  } else {
    ShowRefusal(NicknameRefusalKey(reply));
  }
}

void BackendLoginManager::SaveIDPW() {
  EncryptedPlayerPrefs::SetString(kRememberIdKey, core::BoolText(true));
  EncryptedPlayerPrefs::SetString(kPlayerIdKey, IDInput->GetText());
  GetGame().Service<engine::CredentialStore>().Set(kPasswordEntry, PWInput->GetText());
}

// Remember-ID off: nothing of the last login stays on the device.
void BackendLoginManager::ForgetIDPW() {
  if (EncryptedPlayerPrefs::HasKey(kRememberIdKey)) {
    EncryptedPlayerPrefs::SetString(kRememberIdKey, core::BoolText(false));
  }
  EncryptedPlayerPrefs::DeleteKey(kPlayerIdKey);
  GetGame().Service<engine::CredentialStore>().Erase(kPasswordEntry);
}

void BackendLoginManager::GoNextScene() {
  if (isAutoID) {
    SaveIDPW();
  } else {
    ForgetIDPW();
  }
  if (isAutoLogin) EncryptedPlayerPrefs::SetString(kAutoLoginKey, core::BoolText(true));
  // The login keys must outlive the app even when nothing else saves.
  GetGame().Service<engine::Prefs>().Flush();

  const bool has_character = CheckUserGameInfo();
  Player& player = Player::Instance();
  if (!player.UserData.success) {
    // Without a readable answer the account might have a character: never
    // send it to character creation on a failed read.
    ShowRefusal(ServiceRefusalKey(player.UserData));
    return;
  }
  if (!has_character) {
    GetGame().LoadScene(SelectCharacterScene);
    return;
  }
  player.NowLocate = Player::kTownMap;
  GetGame().LoadScene(LobbyScene);
}

bool BackendLoginManager::CheckUserGameInfo() {
  Player& player = Player::Instance();
  const std::string account = JsonText(player.LoginuserIndate);
  try {
    player.UserData = BackendLink::Client(GetGame()).GetPublicRows(kCharacterTable, account);
  } catch (const std::exception&) {
    player.UserData = backend::Reply::Fail("", backend::errors::kClient, "the character rows could not be read");
  }
  player.PlayerName = account;
  const backend::Json& rows = player.UserData.Rows();
  if (!rows.is_array() || rows.empty()) return false;
  for (const auto& row : rows) {
    if (auto in_date = backend::ReadText(row, "inDate")) player.GameIndate = *in_date;
  }
  return true;
}

void BackendLoginManager::LoadID() {
  if (!EncryptedPlayerPrefs::HasKey(kRememberIdKey)) return;
  isAutoID = StoredBool(kRememberIdKey);
  AutoID->SetIsOnWithoutNotify(isAutoID);
  if (isAutoID) {
    IDInput->SetTextWithoutNotify(EncryptedPlayerPrefs::GetString(kPlayerIdKey));
    PWInput->SetTextWithoutNotify(
        GetGame().Service<engine::CredentialStore>().Get(kPasswordEntry).value_or(std::string()));
  }
  if (EncryptedPlayerPrefs::HasKey(kAutoLoginKey)) {
    isAutoLogin = StoredBool(kAutoLoginKey);
    AutoLogin->SetIsOnWithoutNotify(isAutoLogin);
  }
}

void BackendLoginManager::AutoLogin_invoke() {
  if (!Player::Instance().isLogout && isAutoLogin && !ishavecheck) CustomLogin();
}

}  // namespace game
