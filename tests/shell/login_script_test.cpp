#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/faulty_client.h"
#include "platform/engine/device.h"
#include "shell/chat_test_scene.h"
#include "shell/login_script.h"
#include "shell/modal_panel.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

class LoginScriptTest : public testing::TestGameTest {
 protected:
  testing::TestGameOptions Options() override {
    testing::TestGameOptions options;
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      inner_ = std::move(inner);
      faulty_ = std::make_shared<backend::FaultyClient>(*inner_);
      return faulty_;
    };
    return options;
  }
  void Open() {
    // The channel list belongs to the chat; a bare scene stands in for it here.
    T().Game().RegisterScene(21, std::string(LoginScript::kChannelListScene), [](engine::Game&) {});
    ASSERT_TRUE(T().LoadScene(kChatTestLoginScene));
    T().Frames(1);
  }
  LoginScript& Login() { return LoginScript::Instance(); }
  std::string Modal() {
    ModalPanel* box = T().Game().FindObject<ModalPanel>();
    return box != nullptr && box->alertModalPanelObject->ActiveSelf() ? box->alert->GetText() : "<closed>";
  }
  std::shared_ptr<backend::BackendClient> inner_;
  std::shared_ptr<backend::FaultyClient> faulty_;
};

TEST_F(LoginScriptTest, StartsTheClientShowsTheLoginPanelFullScreen) {
  Open();
  EXPECT_EQ(faulty_->Calls("Initialize"), 1U);
  EXPECT_EQ(Login().serverTime, "2024-05-01T10:00:00.000Z");
  EXPECT_TRUE(T().IsActive("loginPanel"));
  EXPECT_FALSE(T().IsActive("signupPanel"));
  EXPECT_FALSE(T().IsActive("nicknamePanel"));
  EXPECT_TRUE(T().Device().Resolution().fullscreen);
  EXPECT_EQ(Login().sceneIdx, kChatTestLoginSceneIndex);
  // A second visit finds the client started.
  ASSERT_TRUE(T().LoadScene(kChatTestLoginScene));
  T().Frames(1);
  EXPECT_EQ(faulty_->Calls("Initialize"), 1U);
}

TEST_F(LoginScriptTest, SignsUpSetsANicknameAndOpensTheChannelList) {
  Open();
  ASSERT_TRUE(T().Click("Bt_GoSignUp"));
  EXPECT_TRUE(T().IsActive("signupPanel"));
  ASSERT_TRUE(T().Type("signupCustomid", "chatter"));
  ASSERT_TRUE(T().Type("signupCustompw", "pw1234"));
  ASSERT_TRUE(T().Click("Bt_SignUp"));
  EXPECT_TRUE(T().IsActive("nicknamePanel"));
  // A taken nickname: the service's message, the panel stays.
  T().CreateAccount("other01", "pw1234", "가져간이름");
  ASSERT_TRUE(T().Type("nickname", "가져간이름"));
  ASSERT_TRUE(T().Click("Bt_SetNickname"));
  EXPECT_NE(Modal(), "<closed>");
  EXPECT_TRUE(T().IsActive("nicknamePanel"));
  ASSERT_TRUE(T().Type("nickname", "수다쟁이"));
  ASSERT_TRUE(T().Click("Bt_SetNickname"));
  T().Frames(1);
  EXPECT_EQ(T().Scene(), LoginScript::kChannelListScene);
  EXPECT_EQ(inner_->GetUserInfo().body["row"]["nickname"], "수다쟁이");
}

TEST_F(LoginScriptTest, ALoginWithoutNicknameAsksForOne) {
  T().CreateAccount("plain01", "pw1234");
  Open();
  ASSERT_TRUE(T().Type("loginCustomid", "plain01"));
  ASSERT_TRUE(T().Type("loginCustompw", "pw1234"));
  ASSERT_TRUE(T().Click("Bt_Login"));
  EXPECT_TRUE(T().IsActive("nicknamePanel"));
  ASSERT_TRUE(T().Type("nickname", "새이름"));
  ASSERT_TRUE(T().Click("Bt_SetNickname"));
  T().Frames(1);
  EXPECT_EQ(T().Scene(), LoginScript::kChannelListScene);
}

TEST_F(LoginScriptTest, AnAccountWithANicknameGoesStraightToTheChannelList) {
  T().CreateAccount("named01", "pw1234", "이름있음");
  Open();
  ASSERT_TRUE(T().Type("loginCustomid", "named01"));
  ASSERT_TRUE(T().Type("loginCustompw", "pw1234"));
  ASSERT_TRUE(T().Click("Bt_Login"));
  T().Frames(1);
  EXPECT_EQ(T().Scene(), LoginScript::kChannelListScene);
}

TEST_F(LoginScriptTest, RefusalsInTheModalBox) {
  T().CreateAccount("taken01", "pw1234", "가져감");
  Open();
  struct Case {
    const char* name;
    const char* button;
    const char* id_field;
    const char* id;
    const char* pw_field;
    const char* pw;
    const char* message_start;
  };
  const std::vector<Case> cases = {
      {"empty password", "Bt_Login", "loginCustomid", "someone", "loginCustompw", "", "ID 혹은 PW를 입력해주세요."},
      {"empty id", "Bt_Login", "loginCustomid", "", "loginCustompw", "pw", "ID 혹은 PW를 입력해주세요."},
      {"wrong password", "Bt_Login", "loginCustomid", "taken01", "loginCustompw", "nope99", "로그인에 실패했습니다.\n"},
      {"empty sign-up", "Bt_SignUp", "signupCustomid", "", "signupCustompw", "pw", "ID 혹은 PW를 입력해주세요."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Login().ActivePanel(std::string_view(c.button) == "Bt_SignUp" ? LoginScript::Panel::signup
                                                                    : LoginScript::Panel::login);
    const std::size_t logins = faulty_->Calls("CustomLogin");
    T().Type(c.id_field, c.id);
    T().Type(c.pw_field, c.pw);
    ASSERT_TRUE(T().Click(c.button));
    EXPECT_EQ(Modal().rfind(c.message_start, 0), 0U) << Modal();
    if (std::string_view(c.message_start) == LoginScript::kEmptyInput) {
      EXPECT_EQ(faulty_->Calls("CustomLogin"), logins) << "nothing is sent";
    }
    EXPECT_EQ(T().Scene(), kChatTestLoginScene);
    T().Game().FindObject<ModalPanel>()->CloseAlertPanel();
  }
  // A taken id: the service's message, and the panel stays.
  Login().ActivePanel(LoginScript::Panel::signup);
  T().Type("signupCustomid", "taken01");
  T().Type("signupCustompw", "pw1234");
  ASSERT_TRUE(T().Click("Bt_SignUp"));
  EXPECT_NE(Modal(), "<closed>");
  EXPECT_TRUE(T().IsActive("signupPanel"));
}

TEST_F(LoginScriptTest, BackKey) {
  Open();
  Login().GoNickname();
  T().Device().PressBack();
  T().Frames(1);
  EXPECT_EQ(Login().currentPanel, LoginScript::Panel::login);
  EXPECT_TRUE(T().IsActive("loginPanel"));
  EXPECT_FALSE(T().Device().QuitRequested());
  Login().GoSignUp();
  T().Device().PressBack();
  T().Frames(1);
  EXPECT_TRUE(T().IsActive("loginPanel"));
  T().Device().PressBack();
  T().Frames(1);
  EXPECT_TRUE(T().Device().QuitRequested());
}

}  // namespace
}  // namespace game
