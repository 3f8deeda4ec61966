/*
 * Plays through the logo and start scenes with a simulated device, clock and service, from client
 * start-up and the server checks to login, sign-up, nickname and the next scene. Most tests
 * prepare accounts and remembered logins, inject faults, call Boot, and then work the panel by
 * clicks and typed text. They judge the outcome by the status line, the panel state, the scene
 * name and the number of calls that reached the fault decorator. Settings read by Options have to
 * be in place before the first T(), which builds the game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/backend/faulty_client.h"
#include "platform/engine/device.h"
#include "platform/engine/prefs_storage.h"
#include "player/player.h"
#include "shell/backend_login_manager.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/localization_manage.h"
#include "shell/logo_scene.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

using P = EncryptedPlayerPrefs;

// The start scene on the embedded service, behind a fault decorator that
// passes everything until a test injects a fault. Prefs and credentials
// outlive a restart of the game, as on a phone.
class StartSceneTest : public testing::TestGameTest {
 protected:
  // Read when the game is built, so a test that wants another latest_version_ sets it before it
  // first calls T().
  testing::TestGameOptions Options() override {
    testing::TestGameOptions options;
    options.prefs_storage = prefs_;
    options.credentials = credentials_;
    options.latest_version = latest_version_;
    // Runs while the game is built, and again for the game after a restart. Until then faulty_ is
    // null, which is why a test calls T() before injecting a fault ahead of Boot.
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      inner_ = inner;
      faulty_ = std::make_shared<backend::FaultyClient>(*inner_);
      return faulty_;
    };
    return options;
  }

  // Opens the start scene and lets the client start-up and the checks run;
  // the checks run in the last frame of this.
  void Boot() {
    T().LoadScene("1.StartScene");
    T().Frames(1);
    // Runs the queued background work by hand between the two frames, so the second frame finds
    // its results and no test depends on thread timing.
    T().Worker().RunAll();
    T().Frames(1);
  }
  // Dereferences the found object, so the start scene must be open.
  BackendLoginManager& Manager() { return *T().Game().FindObject<BackendLoginManager>(); }
  // Returns no value while the line is hidden, which lets tests tell a hidden line from one with
  // other text.
  std::optional<std::string> Status() {
    if (!T().IsActive("State_Text")) return std::nullopt;
    return T().TextOf("State_Text");
  }
  void Fill(const std::string& id, const std::string& pw) {
    T().Type("IDInput", id);
    T().Type("PWInput", pw);
  }
  void SignUp(const std::string& id, const std::string& pw, const std::string& cpw) {
    // The tab comes first because YesButton serves every mode: it acts on the panel's state, which
    // is 1 for login, 2 for sign-up and 3 for the nickname.
    T().Click("SignUpTab");
    Fill(id, pw);
    T().Type("CPWInput", cpw);
    T().Click("YesButton");
    T().Frames(1);
  }
  void Login(const std::string& id, const std::string& pw) {
    T().Click("LoginTab");
    Fill(id, pw);
    T().Click("YesButton");
    T().Frames(1);
  }
  // Leaves what an earlier login with the toggles on would have stored; call it before Boot, which
  // reads it. The keys read crosswise: "isAutoLogin" stands for the remembered ID, "isAutoLoginID"
  // for the automatic login. The password goes to the credential store, not to the prefs.
  void RememberLogin(const std::string& id, const std::string& pw, bool auto_login) {
    P::SetString("isAutoLogin", "True");
    P::SetString("PlayerID", id);
    credentials_->Set("PlayerPW", pw);
    if (auto_login) P::SetString("isAutoLoginID", "True");
  }
  // The login stamp stays null until an account has logged in, so this works without looking at
  // the scene.
  bool LoggedIn() { return !Player::Instance().LoginuserIndate.is_null(); }

  std::shared_ptr<engine::MemoryPrefsStorage> prefs_ = std::make_shared<engine::MemoryPrefsStorage>();
  std::shared_ptr<engine::CredentialStore> credentials_ = std::make_shared<engine::CredentialStore>();
  // The version the service reports; this value matches the game's own, so no update panel appears
  // unless a test raises it.
  std::string latest_version_ = "1.0";
  std::shared_ptr<backend::BackendClient> inner_;
  std::shared_ptr<backend::FaultyClient> faulty_;
};

TEST_F(StartSceneTest, LogoWaitsOneSecondAtFortyFrames) {
  T().LoadScene("0.LogoScene");
  T().Frames(1);
  EXPECT_EQ(T().Device().TargetFrameRate(), 40);
  // 0.9 s is still short of the one-second wait; with the next 0.2 s the total is 1.1 s and the
  // scene changes.
  T().AdvanceGame(0.9);
  EXPECT_EQ(T().Scene(), "0.LogoScene");
  T().AdvanceGame(0.2);
  EXPECT_EQ(T().Scene(), "1.StartScene");

  T().LoadScene("0.LogoScene");
  // With this flag set the logo stays, even after twice the normal wait.
  T().Game().FindObject<LogoScene>()->isNotNew = true;
  T().AdvanceGame(2);
  EXPECT_EQ(T().Scene(), "0.LogoScene");
}

TEST_F(StartSceneTest, ClientThatCannotStartStopsTheRoad) {
  // Builds the game so that faulty_ exists; the fault has to be waiting before Boot starts the
  // client.
  T();
  faulty_->Inject("Initialize", backend::Fault::Fail("503", "ServiceUnavailableException"));
  Boot();
  EXPECT_TRUE(T().IsActive("VersionPanel"));
  EXPECT_EQ(T().TextOf("UpdateText"), "서버 정보 불러오기 실패.");
  // A failed start-up ends the sequence, so the next step, the server status, is never requested.
  EXPECT_EQ(faulty_->Calls("GetServerStatus"), 0U);
}

TEST_F(StartSceneTest, MaintenanceShowsItsNoticeAndNothingElseHappens) {
  T().Service().SetServerStatus("2");
  T().CreateAccount("hero", "pw1234", "용사");
  // A complete automatic login is prepared on purpose; without it, the missing login below would
  // prove nothing.
  RememberLogin("hero", "pw1234", true);
  Boot();
  EXPECT_TRUE(T().IsActive("VersionPanel"));
  EXPECT_EQ(T().TextOf("UpdateText"), "현재 점검중입니다.");
  // Well past the one-second delay of the automatic login, so a pending one would have fired by
  // now.
  T().AdvanceGame(3);
  EXPECT_EQ(T().Scene(), "1.StartScene");
  EXPECT_FALSE(LoggedIn());
  // Zero calls here show that the server status is judged before the version check, push
  // registration and login.
  EXPECT_EQ(faulty_->Calls("GetLatestVersion"), 0U);
  EXPECT_EQ(faulty_->Calls("RegisterPushDevice"), 0U);
  EXPECT_EQ(faulty_->Calls("CustomLogin"), 0U);
}

TEST_F(StartSceneTest, NewerVersionShowsTheUpdatePanelAndBlocksAutomaticLogin) {
  // Set before the first T() below, since Options passes it on when the game is built.
  latest_version_ = "1.1";
  T().CreateAccount("hero", "pw1234", "용사");
  RememberLogin("hero", "pw1234", true);
  Boot();
  EXPECT_EQ(Player::Instance().GV, "1.1");
  EXPECT_TRUE(T().IsActive("VersionPanel"));
  EXPECT_EQ(T().TextOf("UpdateText"), Manager().UpdateNotice);
  EXPECT_TRUE(Manager().ishavecheck);
  // Unlike under maintenance, the device is still registered for push messages; only the automatic
  // login is held back.
  EXPECT_EQ(faulty_->Calls("RegisterPushDevice"), 1U);
  T().AdvanceGame(3);
  EXPECT_EQ(faulty_->Calls("CustomLogin"), 0U);

  EXPECT_TRUE(T().Click("UpdateButton"));
  EXPECT_EQ(T().Device().OpenedUrls(), std::vector<std::string>{T().Settings().store_url});
  EXPECT_TRUE(T().Click("QuitButton"));
  EXPECT_TRUE(T().Device().QuitRequested());
}

TEST_F(StartSceneTest, AutomaticLoginOneSecondAfterAMatchingVersion) {
  const std::string account = T().CreateAccount("hero", "pw1234", "용사");
  const std::string row = T().AddCharacterRow("hero", "pw1234");
  RememberLogin("hero", "pw1234", true);
  Boot();
  EXPECT_EQ(T().TextOf("IDInput"), "hero");
  EXPECT_EQ(T().TextOf("PWInput"), "pw1234");
  EXPECT_TRUE(Manager().AutoID->IsOn());
  EXPECT_TRUE(Manager().AutoLogin->IsOn());
  EXPECT_EQ(faulty_->Calls("RegisterPushDevice"), 1U);

  // Brackets the one-second delay: nothing at 0.99 s, and exactly one login call at 1.01 s.
  T().AdvanceGame(0.99);
  EXPECT_EQ(faulty_->Calls("CustomLogin"), 0U);
  T().AdvanceGame(0.02);
  EXPECT_EQ(faulty_->Calls("CustomLogin"), 1U);
  // The call has been made, but the change of scene needs one more frame.
  T().Frames(1);
  EXPECT_EQ(T().Scene(), "3.Loading");
  const Player& player = Player::Instance();
  EXPECT_EQ(player.PlayerName, account);
  // The row key returned when the character was added must be the one the player now holds, since
  // later saves depend on pointing at the right row.
  EXPECT_EQ(player.GameIndate, row);
  EXPECT_EQ(player.NowLocate, 1000);
  EXPECT_TRUE(player.UserData.success);
}

TEST_F(StartSceneTest, AFailedVersionReadIsSaidAndAutomaticLoginGoesOn) {
  // Two ways to fail: a reply that reports an error, and a client that throws. Both have to end in
  // the same message and still let the login go ahead.
  const backend::Fault faults[] = {backend::Fault::Fail("503", "ServiceUnavailableException"),
                                   backend::Fault::Throw()};
  for (const backend::Fault& fault : faults) {
    // Each fault gets a new game with its own service, so the account and its row are made again.
    Restart();
    T().CreateAccount("hero", "pw1234", "용사");
    T().AddCharacterRow("hero", "pw1234");
    RememberLogin("hero", "pw1234", true);
    T();
    faulty_->Inject("GetLatestVersion", fault);
    Boot();
    EXPECT_FALSE(T().IsActive("VersionPanel"));
    EXPECT_FALSE(Manager().ishavecheck);
    EXPECT_EQ(Status(), "최신 버전 정보를 불러오지 못했습니다.");
    T().AdvanceGame(1.01);
    EXPECT_EQ(faulty_->Calls("CustomLogin"), 1U);
    T().Frames(1);
    EXPECT_EQ(T().Scene(), "3.Loading");
  }
}

TEST_F(StartSceneTest, AutomaticLoginNeedsTheRememberedIdEntry) {
  T().CreateAccount("hero", "pw1234", "용사");
  // Only the automatic-login flag is stored, without the remembered-ID entry; the toggle must then
  // stay off as well.
  P::SetString("isAutoLoginID", "True");
  Boot();
  EXPECT_FALSE(Manager().AutoLogin->IsOn());
  T().AdvanceGame(2);
  EXPECT_EQ(faulty_->Calls("CustomLogin"), 0U);

  // After a logout in this run no automatic login happens either.
  Restart();
  T().CreateAccount("hero", "pw1234", "용사");
  RememberLogin("hero", "pw1234", true);
  // The player object is made before Boot so that the start scene already finds the logout mark
  // when it decides about the automatic login.
  T().Game().Create<Player>("Player").isLogout = true;
  Boot();
  T().AdvanceGame(2);
  EXPECT_EQ(faulty_->Calls("CustomLogin"), 0U);
}

TEST_F(StartSceneTest, SignUpRefusals) {
  T().CreateAccount("taken", "pw1234");
  struct Case {
    const char* id;
    const char* pw;
    const char* cpw;
    const char* shown;
    // Whether the request reaches the service. The first three cases are refused on the device;
    // only the taken name needs the service's answer.
    bool sent;
  };
  // In the third case both passwords are empty and therefore equal, so the mismatch check lets
  // them through and the empty-password check must catch them.
  const Case cases[] = {
      {"", "pw", "pw", "아이디 입력 필요.", false},
      {"new", "pw", "other", "비밀번호가 서로 다릅니다.", false},
      {"new", "", "", "비밀번호 입력 필요.", false},
      {"taken", "pw1234", "pw1234", "이미 있는 아이디 입니다.", true},
  };
  Boot();
  for (const Case& c : cases) {
    // The call counter runs on through the loop, so each case compares the difference, not the
    // total.
    const std::size_t before = faulty_->Calls("CustomSignUp");
    SignUp(c.id, c.pw, c.cpw);
    EXPECT_EQ(Status(), c.shown) << c.id << "/" << c.pw << "/" << c.cpw;
    EXPECT_EQ(faulty_->Calls("CustomSignUp") - before, c.sent ? 1U : 0U) << c.shown;
    // A refusal keeps the sign-up panel open, so the player can correct the entry.
    EXPECT_EQ(Manager().State, 2);
  }

  // Any other refusal shows its term, never the service's own error name.
  faulty_->Inject("CustomSignUp", backend::Fault::Fail("400", "BadParameterException"));
  SignUp("new", "pw1234", "pw1234");
  EXPECT_EQ(Status(), "입력한 내용이 올바르지 않습니다.");

  // The language changes while the scene is open; the next message must follow it without a
  // reload.
  LocalizationManage::SetLanguageNumber(1);
  SignUp("new", "pw", "other");
  EXPECT_EQ(Status(), "Passwords do not match.");
}

TEST_F(StartSceneTest, SignUpSuccessTurnsThePanelToLogin) {
  Boot();
  SignUp("newbie", "pw1234", "pw1234");
  EXPECT_EQ(Status(), "가입 성공!!!");
  EXPECT_EQ(Manager().State, 1);
  EXPECT_EQ(T().TextOf("Title"), "로그인");
  EXPECT_FALSE(T().IsActive("CPWInput"));
  // The new ID stays in its field, ready for the login that comes next.
  EXPECT_EQ(T().TextOf("IDInput"), "newbie");
  EXPECT_TRUE(T().Service().FindAccount("newbie").has_value());
}

TEST_F(StartSceneTest, LoginRefusalsByStatusCode) {
  T().CreateAccount("hero", "pw1234", "용사");
  T().CreateAccount("spammer", "pw1234", "도배왕");
  // The reason given here has to come back inside the message shown to the blocked player.
  ASSERT_TRUE(T().Service().Block("spammer", "도배"));
  Boot();

  Login("hero", "wrong");
  EXPECT_EQ(Status(), "비밀번호가 틀렸습니다.");
  Login("spammer", "pw1234");
  EXPECT_EQ(Status(), "차단된 ID 입니다.\n차단 사유:도배");
  faulty_->Inject("CustomLogin", backend::Fault::Fail("429", "TooManyRequestException"));
  Login("hero", "pw1234");
  EXPECT_EQ(Status(), "요청이 너무 많습니다. 잠시 후 다시 시도해 주세요.");

  // A client that breaks mid-login leaves the panel as it was and says why.
  T().AdvanceGame(3);
  faulty_->Inject("CustomLogin", backend::Fault::Throw());
  Login("hero", "pw1234");
  EXPECT_EQ(Status(), "서버에 연결할 수 없습니다. 인터넷 연결을 확인해 주세요.");
  EXPECT_EQ(Manager().State, 1);
  EXPECT_EQ(T().Scene(), "1.StartScene");
}

// Every refusal the player can meet on the start scene (sign-up, login, the
// first nickname, the automatic login) reads as its term of the term list, in
// the language of the game; the status line never shows a service error name.
TEST_F(StartSceneTest, EveryServiceRefusalShowsItsTermInBothLanguages) {
  // Chooses which steps the loop below performs to reach the refusal.
  enum class Road { kSignUp, kLogin, kNickname, kAutomaticLogin };
  struct Shown {
    const char* korean;
    const char* english;
  };
  const Shown unavailable{"서버를 사용할 수 없습니다. 잠시 후 다시 시도해 주세요.",
                          "The server is unavailable. Please try again later."};
  const Shown unreachable{"서버에 연결할 수 없습니다. 인터넷 연결을 확인해 주세요.",
                          "Cannot reach the server. Please check the internet connection."};
  const Shown refused_nickname{"잘못된 닉네임 입니다.", "That nickname is not allowed."};
  const backend::Fault down = backend::Fault::Fail("503", backend::errors::kServiceUnavailable);
  struct Case {
    const char* name;
    Road road;
    const char* call;  // the call that fails; empty: the service's own answer
    // Empty when the service itself should refuse, as with the three malformed nicknames; nothing
    // is injected then.
    std::optional<backend::Fault> fault;
    const char* nickname;
    Shown shown;
  };
  const Case cases[] = {
      {"sign-up unavailable", Road::kSignUp, "CustomSignUp", down, "", unavailable},
      {"sign-up unreachable", Road::kSignUp, "CustomSignUp", backend::Fault::Throw(), "", unreachable},
      {"login unavailable", Road::kLogin, "CustomLogin", down, "", unavailable},
      {"member information missing", Road::kLogin, "GetUserInfo",
       backend::Fault::Fail("404", backend::errors::kNotFound), "",
       {"정보를 찾을 수 없습니다.", "The information was not found."}},
      {"nickname with markup", Road::kNickname, "", std::nullopt, "<b>굵게</b>", refused_nickname},
      {"nickname with a right-to-left override", Road::kNickname, "", std::nullopt, "\u202E용사", refused_nickname},
      {"nickname of zero-width spaces", Road::kNickname, "", std::nullopt, "\u200B\u200B", refused_nickname},
      {"nickname unavailable", Road::kNickname, "CreateNickname", down, "새싹", unavailable},
      {"nickname unreachable", Road::kNickname, "CreateNickname", backend::Fault::Throw(), "새싹", unreachable},
      {"automatic login unreachable", Road::kAutomaticLogin, "CustomLogin", backend::Fault::Throw(), "",
       unreachable},
      {"automatic login timed out", Road::kAutomaticLogin, "CustomLogin", backend::Fault::LoseReply(), "",
       {"서버 응답이 없습니다. 다시 시도해 주세요.", "The server did not answer. Please try again."}},
  };
  for (const Case& c : cases) {
    // Eleven cases in two languages make 22 separate starts, so neither an injected fault nor an
    // open panel carries over to the next.
    for (int language : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (language == 0 ? " (Korean)" : " (English)"));
      Restart();
      // Made without a nickname, so a successful login stops at the nickname panel, which the
      // nickname cases need.
      T().CreateAccount("fresh", "pw1234");
      if (c.road == Road::kAutomaticLogin) RememberLogin("fresh", "pw1234", true);
      Boot();
      LocalizationManage::SetLanguageNumber(language);
      // Nickname faults wait until the login is through and the panel has reached state 3.
      if (c.road != Road::kNickname && c.fault) faulty_->Inject(c.call, *c.fault);
      if (c.road == Road::kSignUp) SignUp("new01", "pw1234", "pw1234");
      if (c.road == Road::kLogin || c.road == Road::kNickname) Login("fresh", "pw1234");
      if (c.road == Road::kAutomaticLogin) T().AdvanceGame(1.01);
      if (c.road == Road::kNickname) {
        // Without the nickname panel the input below would have no meaning; a failure here ends
        // the whole test, not just this case.
        ASSERT_EQ(Manager().State, 3);
        if (c.fault) faulty_->Inject(c.call, *c.fault);
        T().Type("NNInput", c.nickname);
        T().Click("YesButton");
      }
      EXPECT_EQ(Status(), language == 0 ? c.shown.korean : c.shown.english);
      EXPECT_EQ(T().Scene(), "1.StartScene");
    }
  }
}

TEST_F(StartSceneTest, FirstLoginAsksForANickname) {
  T().CreateAccount("fresh", "pw1234");
  // Holds the nickname that the first account tries below, which makes the refusal of a duplicate
  // possible.
  T().CreateAccount("other", "pw1234", "용사");
  Boot();
  Login("fresh", "pw1234");
  EXPECT_EQ(Manager().State, 3);
  EXPECT_EQ(T().TextOf("Title"), "닉네임 설정");
  EXPECT_EQ(T().TextOf("YesButton"), "게임 시작");
  EXPECT_TRUE(T().IsActive("NickNameInputObj"));
  // A login that only lacks a nickname is no error, so the status line stays hidden.
  EXPECT_EQ(Status(), std::nullopt);

  // Pressed with the nickname field still empty.
  T().Click("YesButton");
  EXPECT_EQ(Status(), "제대로 입력해주세요.");
  T().Type("NNInput", "용사");
  T().Click("YesButton");
  EXPECT_EQ(Status(), "이미있는 닉네임입니다.");
  EXPECT_EQ(Manager().State, 3);

  T().Type("NNInput", "새싹");
  T().Click("YesButton");
  T().Frames(1);
  EXPECT_EQ(T().Scene(), "2.SelectCharacter");
  // Read from the service, which shows that the name was saved there and not merely accepted on
  // screen.
  EXPECT_EQ(T().Service().FindAccount("fresh")->nickname, "새싹");
}

TEST_F(StartSceneTest, NextSceneByWhetherTheAccountHasACharacterRow) {
  const std::string lonely = T().CreateAccount("lonely", "pw1234", "외톨이");
  Boot();
  Login("lonely", "pw1234");
  EXPECT_EQ(T().Scene(), "2.SelectCharacter");
  EXPECT_EQ(Player::Instance().PlayerName, lonely);
  // 1000 is the place given when a character row is found, so it must not appear for an account
  // without one.
  EXPECT_NE(Player::Instance().NowLocate, 1000);

  Restart();
  T().CreateAccount("hero", "pw1234", "용사");
  T().AddCharacterRow("hero", "pw1234");
  Boot();
  Login("hero", "pw1234");
  EXPECT_EQ(T().Scene(), "3.Loading");
  EXPECT_EQ(Player::Instance().NowLocate, 1000);
}

TEST_F(StartSceneTest, AFailedCharacterReadNeverLeadsToCharacterCreation) {
  T().CreateAccount("hero", "pw1234", "용사");
  T().AddCharacterRow("hero", "pw1234");
  Boot();
  // A failed read must not look like an account without rows. That would open "2.SelectCharacter"
  // and offer a new character to a player who already has one.
  faulty_->Inject("GetPublicRows", backend::Fault::Fail("503", "ServiceUnavailableException"));
  Login("hero", "pw1234");
  EXPECT_EQ(T().Scene(), "1.StartScene");
  EXPECT_EQ(Status(), "서버를 사용할 수 없습니다. 잠시 후 다시 시도해 주세요.");
}

TEST_F(StartSceneTest, RememberIdKeepsThePasswordOnlyInTheCredentialStore) {
  T().CreateAccount("hero", "pw1234", "용사");
  Boot();
  // Both toggles are set before logging in because the login is what stores or clears the
  // remembered data.
  T().Click("AutoID");
  T().Click("AutoLogin");
  Login("hero", "pw1234");
  // The account has no character row, hence this scene and not "3.Loading".
  EXPECT_EQ(T().Scene(), "2.SelectCharacter");
  EXPECT_EQ(P::GetString("isAutoLogin"), "True");
  EXPECT_EQ(P::GetString("PlayerID"), "hero");
  EXPECT_EQ(P::GetString("isAutoLoginID"), "True");
  EXPECT_EQ(credentials_->Get("PlayerPW"), "pw1234");
  for (const auto& [key, value] : prefs_->Stored()) {
    // Entries that are not text are skipped.
    if (const auto* text = std::get_if<std::string>(&value)) {
      EXPECT_EQ(text->find("pw1234"), std::string::npos) << key;
    }
  }

  // The next start fills them in again.
  Restart();
  // The restarted game has a new service without accounts, while prefs_ and credentials_ still
  // hold the login.
  T().CreateAccount("hero", "pw1234", "용사");
  Boot();
  EXPECT_EQ(T().TextOf("IDInput"), "hero");
  EXPECT_EQ(T().TextOf("PWInput"), "pw1234");
  T().Frames(1);

  // Logging in with remember-ID switched off forgets them.
  T().Click("AutoID");
  EXPECT_FALSE(Manager().isAutoID);
  T().AdvanceGame(1.5);  // the automatic login runs with the toggle already off
  T().Frames(1);
  EXPECT_EQ(T().Scene(), "2.SelectCharacter");
  // Written as "False" and not removed, whereas the ID and the password are deleted outright.
  EXPECT_EQ(P::GetString("isAutoLogin"), "False");
  EXPECT_FALSE(P::HasKey("PlayerID"));
  EXPECT_EQ(credentials_->Get("PlayerPW"), std::nullopt);

  Restart();
  // No account is needed this time: only the input fields and the toggle are read, and no login
  // follows.
  Boot();
  EXPECT_EQ(T().TextOf("IDInput"), "");
  EXPECT_EQ(T().TextOf("PWInput"), "");
  EXPECT_FALSE(Manager().AutoID->IsOn());
}

TEST_F(StartSceneTest, StatusLineHidesTwoSecondsAfterTheEarliestPendingShow) {
  Boot();
  Manager().ShowText("첫째", "first");
  T().AdvanceGame(1.5);
  Manager().ShowText("둘째", "second");
  EXPECT_EQ(Status(), "둘째");
  // 1.5 + 0.51 s puts the first message past two seconds, so the line hides although the second is
  // only 0.51 s old; showing again does not restart the wait.
  T().AdvanceGame(0.51);
  EXPECT_EQ(Status(), std::nullopt);
  // Nothing is left waiting, so the second message did not leave a later hide behind that could
  // cut off a future one.
  EXPECT_FALSE(Manager().IsInvoking("FalseText"));
}

}  // namespace
}  // namespace game
