#pragma once
// The start scene's login controller: client start-up, server status and
// version check, sign-up, login, first nickname, remember-ID and automatic
// login, and the choice of the next scene.
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/reply.h"
#include "platform/engine/button.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"

namespace game {

class BackendLoginManager : public engine::SceneObject {
 public:
  static constexpr double kStatusLineSeconds = 2.0;
  static constexpr double kAutoLoginDelay = 1.0;
  // Local keys (device-wide) and the credential entry of the password.
  static constexpr std::string_view kRememberIdKey = "isAutoLogin";
  static constexpr std::string_view kPlayerIdKey = "PlayerID";
  static constexpr std::string_view kPasswordEntry = "PlayerPW";
  static constexpr std::string_view kAutoLoginKey = "isAutoLoginID";

  // ---- Scene values --------------------------------------------------------
  int State = 0;  // 1 login, 2 sign-up, 3 nickname; others: the confirm button does nothing
  engine::Panel* VersionPanel = nullptr;
  engine::Text* UpdateText = nullptr;
  std::string UpdateNotice = "새로운 버전이 출시되었습니다.\n업데이트 후 이용해주세요.";
  bool ishavecheck = false;
  engine::InputField* IDInput = nullptr;
  engine::InputField* PWInput = nullptr;
  engine::InputField* CPWInput = nullptr;
  engine::InputField* NNInput = nullptr;
  engine::Text* Title = nullptr;
  engine::Text* YesButton = nullptr;
  engine::Widget* NickNameInputObj = nullptr;
  engine::Text* State_Text = nullptr;
  std::string SelectCharacterScene = "2.SelectCharacter";
  std::string LobbyScene = "3.Loading";
  engine::Toggle* AutoID = nullptr;
  engine::Toggle* AutoLogin = nullptr;
  bool isAutoID = false;
  bool isAutoLogin = false;

  // ---- Handlers and steps ----------------------------------------------------
  void Bt_PressYesButton();
  void OpenLoginPanel(int state);
  void ToggleAutoID();
  void ToggleAutoLogin();
  void GoWWW(const std::string& Site);
  void LeaveGame();
  void StartGame() { GoNextScene(); }
  void CheckUpdate();
  void LoadID();
  void Registry();
  void CustomSignUp();
  void CustomLogin();
  void ShowText(std::string_view text, std::string_view texteng);
  // The status line with a term of the term list, in both languages.
  void ShowRefusal(std::string_view key);
  void FalseText();
  void GoNextScene();
  void SaveIDPW();
  bool CheckUserGameInfo();
  void AutoLogin_invoke();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClientStarted(const backend::Reply& reply);
  void ShowVersionPanel(std::string_view text) const;
  void CreateNickname();
  void ForgetIDPW();
  bool English() const;

  // Cleared when the scene goes, so a late client start-up does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
