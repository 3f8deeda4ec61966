/*
 * Checks the account side of the service through both kinds of client: sign-up, login, blocking,
 * nicknames, sessions and how passwords are kept. Accounts are made through a client or the
 * fixture's Player helper, while blocks are set on the service directly, as no client call for
 * them is used here. Refusals are compared by status and mostly by error code too, since a caller
 * tells a taken name from a malformed one by these.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/backend/reply.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

class MemberTest : public OverBothClients<BackendTest> {};
BACKEND_ON_BOTH_CLIENTS(MemberTest);

// Table of logins against one good and one blocked account. A wrong password, an unknown id and an
// empty id get the same answer, so the reply doesn't tell which ids exist.
TEST_P(MemberTest, LoginAnswersByCredentialsAndBlock) {
  auto setup = NewClient();
  ASSERT_TRUE(setup->CustomSignUp("hero", "secret1", "").success);
  ASSERT_TRUE(setup->CustomSignUp("villain", "secret2", "").success);
  ASSERT_TRUE(Service().Block("villain", "매크로 사용"));

  struct Case {
    const char* id;
    const char* password;
    bool success;
    const char* status;
    const char* error_code;
  };
  const Case cases[] = {
      {"hero", "secret1", true, "200", ""},
      {"hero", "wrong", false, "401", errors::kBadUnauthorized},
      {"Hero", "secret1", false, "401", errors::kBadUnauthorized},  // ids are exact
      {"nobody", "secret1", false, "401", errors::kBadUnauthorized},
      {"villain", "secret2", false, "403", "매크로 사용"},  // the reason is the error code
      {"villain", "wrong", false, "401",
       errors::kBadUnauthorized},  // no hint of the block without the password
      {"", "secret1", false, "401", errors::kBadUnauthorized},
  };
  for (const auto& c : cases) {
    // A fresh client for each row, so that no session from an earlier login can affect the
    // LoggedIn check.
    auto client = NewClient();
    Reply reply = client->CustomLogin(c.id, c.password, "");
    EXPECT_EQ(reply.success, c.success) << c.id << "/" << c.password;
    EXPECT_EQ(reply.status_code, c.status) << c.id << "/" << c.password;
    EXPECT_EQ(reply.error_code, c.error_code) << c.id << "/" << c.password;
    EXPECT_EQ(LoggedIn(*client), c.success);
  }

  // Lifting the block is enough: the old password works again without a new sign-up.
  ASSERT_TRUE(Service().Unblock("villain"));
  EXPECT_TRUE(NewClient()->CustomLogin("villain", "secret2", "").success);
}

TEST_P(MemberTest, SignUpRefusesATakenIdAndMalformedCredentials) {
  auto client = NewClient();
  Reply first = client->CustomSignUp("hero", "pw", "");
  EXPECT_TRUE(first.success);
  EXPECT_EQ(first.status_code, "201");
  EXPECT_FALSE(LoggedIn(*client));  // signing up does not log in

  Reply taken = client->CustomSignUp("hero", "other", "");
  EXPECT_FALSE(taken.success);
  EXPECT_EQ(taken.status_code, "409");
  EXPECT_EQ(taken.error_code, errors::kDuplicatedParameter);
  // The first password still holds.
  EXPECT_TRUE(client->CustomLogin("hero", "pw", "").success);

  // An empty id, an empty password, a control character in the id, and bytes that are not valid
  // UTF-8.
  for (auto [id, password] : {std::pair{"", "pw"}, {"new", ""}, {"bad\nid", "pw"}, {"\xff\xfe", "pw"}}) {
    Reply reply = client->CustomSignUp(id, password, "");
    EXPECT_EQ(reply.status_code, "400") << id;
    EXPECT_EQ(reply.error_code, errors::kBadParameter) << id;
  }
  // One byte over the limit, which is measured in bytes; nickname length, by contrast, is counted
  // in characters.
  EXPECT_EQ(client->CustomSignUp(std::string(kMaxCustomIdBytes + 1, 'a'), "pw", "").status_code, "400");
}

TEST_P(MemberTest, UserInfoCarriesTheAccountIdAndTheNicknameOnceSet) {
  auto client = Player("hero");
  Reply before = client->GetUserInfo();
  ASSERT_TRUE(before.success);
  // The row's inDate serves as the account id, so it must be present and stay the same when the
  // nickname changes.
  const std::string account = before.body["row"]["inDate"].get<std::string>();
  EXPECT_FALSE(account.empty());
  // Before a nickname is set the key is missing, not null or empty.
  EXPECT_FALSE(before.body["row"].contains("nickname"));

  ASSERT_TRUE(client->CreateNickname("용사").success);
  Reply after = client->GetUserInfo();
  EXPECT_EQ(after.body["row"]["inDate"], account);
  EXPECT_EQ(after.body["row"]["nickname"], "용사");

  EXPECT_NE(AccountOf(*Player("other")), account);
}

// First uniqueness between two accounts, then the rules of form, then the release of a name that
// is given up.
TEST_P(MemberTest, NicknamesAreUniqueAndWellFormed) {
  auto hero = Player("hero");
  auto other = Player("other");
  ASSERT_TRUE(hero->CreateNickname("용사").success);

  Reply taken = other->CreateNickname("용사");
  EXPECT_EQ(taken.status_code, "409");
  EXPECT_EQ(taken.error_code, errors::kDuplicatedParameter);
  // Updating must check for a taken name just as creating does, or it would be a way around the
  // rule.
  EXPECT_EQ(other->UpdateNickname("용사").status_code, "409");
  EXPECT_TRUE(hero->UpdateNickname("용사").success);  // one's own nickname again

  std::string twenty;
  // Each of these letters takes three bytes in UTF-8, so the accepted name has 60 bytes but 20
  // characters; a limit counted in bytes would refuse it.
  for (int i = 0; i < 20; ++i) twenty += "가";
  struct Case {
    const char* what;
    std::string nickname;
    bool accepted;
  };
  // Invisible characters are judged by context: a zero-width joiner inside an emoji is accepted,
  // but a name made only of such characters is refused, as nothing of it would show. Direction
  // controls are refused even next to visible letters, whereas letters that run right to left by
  // nature are fine.
  const Case cases[] = {
      {"twenty characters, counted as characters", twenty, true},
      {"inner spaces and an emoji joined by a zero-width joiner", "용사 12 \U0001F468\u200D\U0001F467", true},
      {"right-to-left letters", "\u05D0\u05D1", true},
      {"empty", "", false},
      {"twenty-one characters", twenty + "가", false},
      {"a leading space", " pad", false},
      {"a trailing space", "pad ", false},
      {"a tab", "tab\there", false},
      {"cut-short UTF-8", "\xc3", false},
      {"a colour tag", "<color=red>용사</color>", false},
      {"an item tag", "<item=1001>", false},
      {"a lone closing bracket", "용사>", false},
      {"a right-to-left override", "\u202E사용", false},
      {"a right-to-left isolate", "용\u2067사", false},
      {"a left-to-right mark", "용사\u200E", false},
      {"only a zero-width space", "\u200B", false},
      {"only zero-width joiners and a byte-order mark", "\u200D\u200C\uFEFF", false},
      {"only Hangul fillers", "\u3164\u3164", false},
      {"only wide spaces", "\u3000\u00A0", false},
  };
  for (const auto& c : cases) {
    // Many of these names print as nothing or look alike, so a failure is told by its description.
    SCOPED_TRACE(c.what);
    // The same account tries each name in turn; an accepted one merely replaces the one before, so
    // no row fails for being taken.
    Reply reply = other->UpdateNickname(c.nickname);
    EXPECT_EQ(reply.success, c.accepted) << reply.Describe();
    if (!c.accepted) {
      EXPECT_EQ(reply.status_code, "400");
      EXPECT_EQ(reply.error_code, errors::kBadParameter);
    }
  }

  // A changed nickname frees the old one.
  ASSERT_TRUE(hero->UpdateNickname("새이름").success);
  // This very name was refused to this account with a 409 above; only hero's change of name makes
  // the difference.
  EXPECT_TRUE(other->UpdateNickname("용사").success);
}

TEST_P(MemberTest, CallsNeedALoginAndLogoutEndsTheSession) {
  auto client = NewClient();
  // One call from each area, all on a client that never logged in: member, nickname, chart, row
  // and log calls must each be refused.
  for (const Reply& reply : {client->GetUserInfo(), client->CreateNickname("x"), client->GetChartList(),
                             client->GetMyPrivateRows("character"), client->InsertLog("T", Param{})}) {
    EXPECT_EQ(reply.status_code, "401");
    EXPECT_EQ(reply.error_code, errors::kBadUnauthorized);
  }
  auto hero = Player("hero");
  ASSERT_TRUE(hero->GetUserInfo().success);
  EXPECT_TRUE(hero->Logout().success);
  EXPECT_EQ(hero->GetUserInfo().status_code, "401");
  // A failed login after a good one leaves the device logged out.
  ASSERT_TRUE(hero->CustomLogin("hero", "pw-hero", "").success);
  // The failed attempt has to drop the session opened just before it, or the device would go on as
  // the earlier player.
  EXPECT_FALSE(hero->CustomLogin("hero", "wrong", "").success);
  EXPECT_EQ(hero->GetUserInfo().status_code, "401");
}

TEST_P(MemberTest, ThePasswordIsStoredOnlyAsAnArgon2idHash) {
  const std::string password = "PlainTextPassword123";
  ASSERT_TRUE(NewClient()->CustomSignUp("hero", password, "").success);
  auto account = Service().FindAccount("hero");
  ASSERT_TRUE(account);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(account->password_hash.rfind("$argon2id$", 0), 0u);
  EXPECT_EQ(account->password_hash.find(password), std::string::npos);

  CloseService();  // everything on disk, the WAL included
  // Looks at the raw bytes of every file the service left in its folder, so a password that leaked
  // into a log or index would be found, not only one in the account row.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
  }
}

TEST_P(MemberTest, PushRegistrationIsAccepted) {
  // Works on a new client without account or login, unlike the calls that answer 401.
  EXPECT_TRUE(NewClient()->RegisterPushDevice().success);
}

}  // namespace
}  // namespace backend::testing
