#pragma once
// The chat test scene's own login road: login, sign-up and nickname panels,
// messages in the modal box, and the chat channel list on success. It keeps
// nothing on the device.
#include <string>
#include <string_view>

#include "platform/backend/reply.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"
#include "shell/modal_panel.h"

namespace game {

// Whether the backend client has been started in this run (its started flag).
struct BackendStartState {
  bool started = false;
};

class LoginScript : public engine::SceneSingleton<LoginScript>, public engine::BackKeyListener {
 public:
  enum class Panel : int { login = 0, signup = 1, nickname = 2 };
  static constexpr std::string_view kChannelListScene = "ChatTest-channellist";
  static constexpr std::string_view kEmptyInput = "ID 혹은 PW를 입력해주세요.";

  ModalPanel* modalPanel = nullptr;
  engine::InputField* loginCustomid = nullptr;
  engine::InputField* loginCustompw = nullptr;
  engine::InputField* signupCustomid = nullptr;
  engine::InputField* signupCustompw = nullptr;
  engine::InputField* nickname = nullptr;
  engine::Panel* loginPanel = nullptr;
  engine::Panel* signupPanel = nullptr;
  engine::Panel* nicknamePanel = nullptr;
  Panel currentPanel = Panel::login;
  int sceneIdx = -1;
  // The server time the start-up asked for, as written to the log.
  std::string serverTime;

  // Shows that panel and hides the others; any other value only sets currentPanel.
  void ActivePanel(Panel panel);
  void GoSignUp() { ActivePanel(Panel::signup); }
  void GoNickname() { ActivePanel(Panel::nickname); }
  void Login();
  void SignUp();
  void SetNickname();
  bool DoesNicknameExist();
  void FailedModalShow(std::string_view message) const;
  void InitializeCallback();

  // Builds the panels and their buttons under a root of this object.
  void BuildWidgets();

 protected:
  void Awake() override;
  void Start() override;
  void OnBackKey() override;
};

}  // namespace game
