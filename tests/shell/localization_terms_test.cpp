#include "shell/localization_terms.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/reply.h"

#include "player/player.h"
#include "shell/localization_manage.h"
#include "shell/service_refusal_terms.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

TEST(LocalizationTermsTest, ReadsTheListAndSkipsShortRows) {
  LocalizationTerms terms;
  EXPECT_EQ(terms.Load("Key,Korean,English\nA/1,하나,one\nA/2,둘\n\"A/3\",\"셋, 넷\",\"three, four\"\n"), 2);
  EXPECT_EQ(terms.Find("A/1"), "하나");
  EXPECT_EQ(terms.Find("A/1", 1), "one");
  EXPECT_EQ(terms.Find("A/3"), "셋, 넷");
  EXPECT_FALSE(terms.Find("A/2").has_value());
}

// Every key the game's toasts look up has a term in both languages once the game is set up.
TEST(LocalizationTermsTest, TheShippedListHoldsEveryKeyTheGameAsksFor) {
  testing::TestGame t;
  for (const char* key :
       {"SystemMassage/가방사용", "SystemMassage/가방칸포화", "SystemMassage/경험치획득불가",
        "SystemMassage/닉네임변경성공", "SystemMassage/소환제단사용가능", "SystemMassage/스킬장착불가",
        "SystemMassage/이미존재하는닉네임", "SystemMassage/전투중스킬변경불가", "SystemMassage/토벌완료"}) {
    SCOPED_TRACE(key);
    LocalizationManage::SetLanguageNumber(0);
    const std::string korean = Player::Localization(key);
    LocalizationManage::SetLanguageNumber(1);
    const std::string english = Player::Localization(key);
    EXPECT_FALSE(korean.empty());
    EXPECT_FALSE(english.empty());
    EXPECT_NE(korean, english);
  }
}

// Every refusal the service can answer, and a call that never reached it,
// reads as a term of the shipped list in both languages, never as the
// service's own error name or message.
TEST(ServiceRefusalTermsTest, EachRefusalReadsAsATermInBothLanguages) {
  testing::TestGame t;
  namespace errors = backend::errors;
  struct Case {
    const char* status;
    const char* error_code;
    const char* korean;
  };
  const Case cases[] = {
      {"400", errors::kBadParameter, "입력한 내용이 올바르지 않습니다."},
      {"401", errors::kBadUnauthorized, "로그인 정보가 맞지 않습니다. 다시 로그인해 주세요."},
      {"403", errors::kForbidden, "허용되지 않은 요청입니다."},
      {"404", errors::kNotFound, "정보를 찾을 수 없습니다."},
      {"408", errors::kRequestTimeout, "서버 응답이 없습니다. 다시 시도해 주세요."},
      {"409", errors::kDuplicatedParameter, "이미 사용 중입니다."},
      {"412", "PreconditionFailed", "정보가 바뀌었습니다. 다시 시도해 주세요."},
      {"429", "TooManyRequestException", "요청이 너무 많습니다. 잠시 후 다시 시도해 주세요."},
      {"503", errors::kServiceUnavailable, "서버를 사용할 수 없습니다. 잠시 후 다시 시도해 주세요."},
      {"", errors::kClient, "서버에 연결할 수 없습니다. 인터넷 연결을 확인해 주세요."},
      {"500", "InternalServerError", "서버 오류가 발생했습니다."},
      // The error code decides over the status; an unknown code falls back on the status.
      {"500", errors::kServiceUnavailable, "서버를 사용할 수 없습니다. 잠시 후 다시 시도해 주세요."},
      {"404", "SomethingNewException", "정보를 찾을 수 없습니다."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " " + c.error_code);
    const backend::Reply reply = backend::Reply::Fail(c.status, c.error_code, "raw service message");
    const std::string_view key = ServiceRefusalKey(reply);
    EXPECT_EQ(TermText(key, 0), c.korean);
    const std::string english = TermText(key, 1);
    EXPECT_FALSE(english.empty());
    EXPECT_NE(english, c.korean);
    for (const std::string& shown : {TermText(key, 0), english}) {
      EXPECT_EQ(shown.find("Exception"), std::string::npos) << shown;
      EXPECT_EQ(shown.find("raw service message"), std::string::npos) << shown;
    }
  }
  // A refused nickname names the nickname.
  EXPECT_EQ(TermText(NicknameRefusalKey(backend::Reply::Fail("400", errors::kBadParameter, "")), 0),
            "잘못된 닉네임 입니다.");
  EXPECT_EQ(TermText(NicknameRefusalKey(backend::Reply::Fail("409", errors::kDuplicatedParameter, "")), 1),
            "That nickname is already taken.");
  EXPECT_EQ(NicknameRefusalKey(backend::Reply::Fail("503", errors::kServiceUnavailable, "")),
            ServiceRefusalKey(backend::Reply::Fail("503", errors::kServiceUnavailable, "")));
}

}  // namespace
}  // namespace game
