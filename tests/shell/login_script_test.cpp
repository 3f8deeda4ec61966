/*
 * Plays the login scene through its widget names, typing and clicking as a player would, and
 * checks the panel, the modal text and the scene that result. The game reaches the service through
 * a FaultyClient that the fixture wraps around the client it is given, so a test can count calls
 * and make chosen ones fail. Open brings up the login scene and Modal reads back a refusal. An
 * accepted login ends in the channel list scene, while a refused one leaves its panel in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "platform/backend/faulty_client.h"
#include "platform/engine/device.h"
#include "shell/chat_test_scene.h"
#include "shell/localization_manage.h"
#include "shell/login_script.h"
#include "shell/modal_panel.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

class LoginScriptTest : public testing::TestGameTest {
 protected:
  // The hook stores the given client first, because the wrapper is built from *inner_. Returning
  // the wrapper puts it between the game and the service, and both members stay within the tests'
  // reach.
  testing::TestGameOptions Options() override {
    testing::TestGameOptions options;
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      inner_ = std::move(inner);
      faulty_ = std::make_shared<backend::FaultyClient>(*inner_);
      return faulty_;
    };
    return options;
  }
  // The channel list gets an empty builder so that the scene change after a login has a target.
  // The ASSERT ends this helper, not the test that called it.
  void Open() {
    // The channel list belongs to the chat; a bare scene stands in for it here.
    T().Game().RegisterScene(21, std::string(LoginScript::kChannelListScene), [](engine::Game&) {});
    ASSERT_TRUE(T().LoadScene(kChatTestLoginScene));
    T().Frames(1);
  }
  LoginScript& Login() { return LoginScript::Instance(); }
  // Gives "<closed>" both when no box exists and when its panel is inactive, so one comparison
  // checks the text and that the box is open.
  std::string Modal() {
    ModalPanel* box = T().Game().FindObject<ModalPanel>();
    return box != nullptr && box->alertModalPanelObject->ActiveSelf() ? box->alert->GetText() : "<closed>";
  }
  // Calls made here go around the wrapper: they meet no injected fault and are not counted.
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
  // The name already belongs to other01, so the service refuses it. The retry below uses the same
  // panel, without a new sign-up.
  ASSERT_TRUE(T().Type("nickname", "가져간이름"));
  ASSERT_TRUE(T().Click("Bt_SetNickname"));
  EXPECT_NE(Modal(), "<closed>");
  EXPECT_TRUE(T().IsActive("nicknamePanel"));
  ASSERT_TRUE(T().Type("nickname", "수다쟁이"));
  ASSERT_TRUE(T().Click("Bt_SetNickname"));
  T().Frames(1);
  EXPECT_EQ(T().Scene(), LoginScript::kChannelListScene);
  // Asks the service through inner_, which shows that the nickname was stored and not merely
  // typed.
  EXPECT_EQ(inner_->GetUserInfo().body["row"]["nickname"], "수다쟁이");
}

TEST_F(LoginScriptTest, ALoginWithoutNicknameAsksForOne) {
  // Without a third argument the account has no nickname, so its login stops at the nickname
  // panel.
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
    // Compared as a prefix, since a failed login adds its reason after the line break.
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
    // The button decides which panel must be open before typing. The string_view makes == compare
    // text, where two const char* would compare addresses.
    Login().ActivePanel(std::string_view(c.button) == "Bt_SignUp" ? LoginScript::Panel::signup
                                                                    : LoginScript::Panel::login);
    // Taken anew for each case, because the wrong-password case does send a login and raises the
    // count for the case after it.
    const std::size_t logins = faulty_->Calls("CustomLogin");
    T().Type(c.id_field, c.id);
    T().Type(c.pw_field, c.pw);
    ASSERT_TRUE(T().Click(c.button));
    // With position 0, rfind can match only at the start, so a result of 0 means the text begins
    // with message_start. A closed box gives "<closed>" and fails.
    EXPECT_EQ(Modal().rfind(c.message_start, 0), 0U) << Modal();
    if (std::string_view(c.message_start) == LoginScript::kEmptyInput) {
      EXPECT_EQ(faulty_->Calls("CustomLogin"), logins) << "nothing is sent";
    }
    EXPECT_EQ(T().Scene(), kChatTestLoginScene);
    // A box left open would let the next case read this case's message.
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

// Each refusal of the service shows its term in the game's language, never
// the service's own error name or message.
TEST_F(LoginScriptTest, ServiceRefusalsShowTheirTerms) {
  T().CreateAccount("taken01", "pw1234", "가져감");
  T().CreateAccount("plain01", "pw1234");
  Open();
  // Pins the language, since the expected texts below are written out in full.
  LocalizationManage::SetLanguageNumber(0);
  struct Case {
    const char* name;
    LoginScript::Panel panel;
    const char* id;  // login or sign-up id, or the nickname on the nickname panel
    const char* pw;
    const char* call;  // the call that fails; empty: the service's own answer
    // Without a value nothing is injected and the service itself refuses, as it does for a taken
    // id.
    std::optional<backend::Fault> fault;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"wrong password", LoginScript::Panel::login, "taken01", "nope99", "", std::nullopt,
       "로그인에 실패했습니다.\n로그인 정보가 맞지 않습니다. 다시 로그인해 주세요."},
      {"login unreachable", LoginScript::Panel::login, "taken01", "pw1234", "CustomLogin",
       backend::Fault::Throw("socket closed"), "로그인에 실패했습니다.\n서버에 연결할 수 없습니다. 인터넷 연결을 확인해 주세요."},
      {"taken id", LoginScript::Panel::signup, "taken01", "pw1234", "", std::nullopt, "이미 사용 중입니다."},
      {"sign-up unavailable", LoginScript::Panel::signup, "new01", "pw1234", "CustomSignUp",
       backend::Fault::Fail("503", backend::errors::kServiceUnavailable), "서버를 사용할 수 없습니다. 잠시 후 다시 시도해 주세요."},
      {"markup nickname", LoginScript::Panel::nickname, "<color=red>빨강</color>", "", "", std::nullopt,
       "잘못된 닉네임 입니다."},
      {"taken nickname", LoginScript::Panel::nickname, "가져감", "", "", std::nullopt, "이미 존재하는 닉네임입니다."},
      {"nickname timed out", LoginScript::Panel::nickname, "새이름", "", "CreateNickname", backend::Fault::LoseReply(),
       "서버 응답이 없습니다. 다시 시도해 주세요."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fault) faulty_->Inject(c.call, *c.fault);
    Login().ActivePanel(c.panel);
    if (c.panel == LoginScript::Panel::login) {
      T().Type("loginCustomid", c.id);
      T().Type("loginCustompw", c.pw);
      ASSERT_TRUE(T().Click("Bt_Login"));
    } else if (c.panel == LoginScript::Panel::signup) {
      T().Type("signupCustomid", c.id);
      T().Type("signupCustompw", c.pw);
      ASSERT_TRUE(T().Click("Bt_SignUp"));
    } else {
      // Setting a nickname works on a logged-in account, so plain01, which has none, is logged in
      // straight through inner_ and the login panel is not involved.
      ASSERT_TRUE(inner_->CustomLogin("plain01", "pw1234", "").success);
      T().Type("nickname", c.id);
      ASSERT_TRUE(T().Click("Bt_SetNickname"));
    }
    EXPECT_EQ(Modal(), c.shown);
    EXPECT_EQ(Login().currentPanel, c.panel);
    // Drops what this case injected, so that it cannot reach into the next one.
    faulty_->Clear();
    T().Game().FindObject<ModalPanel>()->CloseAlertPanel();
  }
}

// Back leads from the nickname and sign-up panels to the login panel, and from the login panel it
// asks to quit. Each press gets one frame before its effect is checked.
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
