#pragma once
// A small login screen of the tests' own, shaped like the game's: a panel
// with a rect, two inputs, a button and a message that answers half a second
// after the tap. The back key writes into the message.
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"

namespace app_test {

inline constexpr const char* kLoginScene = "Login";

class LoginScreen : public engine::SceneObject, public engine::BackKeyListener {
 public:
  int back_presses = 0;

 protected:
  void Awake() override {
    auto& ui = GetGame().Ui();
    auto& panel = ui.AddRoot<engine::Panel>("LoginPanel");
    panel.SetRect(engine::Rect{40, 200, 400, 360});
    panel.Add<engine::Text>("Title", "<b>로그인</b>").SetFontSize(24);
    auto& id = panel.Add<engine::InputField>("IdInput");
    id.SetPlaceholder("아이디");
    id.SetCharacterLimit(12);
    auto& pw = panel.Add<engine::InputField>("PwInput");
    pw.SetContentType(engine::ContentType::kPassword);
    auto& button = panel.Add<engine::Button>("LoginButton", "로그인");
    auto& message = panel.Add<engine::Text>("Message");
    message.SetFontSize(20);
    button.AddOnClick([this, &id, &pw, &message] {
      if (id.GetText().empty() || pw.GetText().empty()) {
        message.SetText("<color=#ff4040>아이디와 비밀번호를 입력하세요</color>");
        return;
      }
      Invoke("welcome", 0.5, [&id, &message] { message.SetText("환영합니다, " + id.GetText()); });
    });
  }
  void OnBackKey() override {
    ++back_presses;
    GetGame().FindWidget<engine::Text>("Message")->SetText("뒤로 가기");
  }
};

inline void RegisterLoginScene(engine::Game& game) {
  game.RegisterScene(0, kLoginScene, [](engine::Game& g) { g.Create<LoginScreen>("LoginScreen"); });
}

}  // namespace app_test
