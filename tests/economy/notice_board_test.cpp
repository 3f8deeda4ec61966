// The notice and event boards through the real main scene: filled at the
// start from what the operator published, read in the detail view, whose
// link opens only a web address.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/notice_system.h"
#include "platform/backend/typed_value.h"
#include "shell/game_settings.h"
#include "tests/economy/mailbox_scene.h"

namespace game::testing {
namespace {

using backend::Json;

class NoticeBoardTest : public MailboxSceneTest {
 protected:
  // Published before the game starts, as the operator tool does.
  void SetUp() override {
    Publish("공지 1", std::nullopt);
    Publish("공지 2", "https://example.org/patch");
    Publish("공지 3", std::nullopt);
    backend::BoardEntry event{"", "주말 이벤트", "경험치 2배", "", std::nullopt, 0, 0};
    T().SharedService()->PublishEvent(event, 3);
    MailboxSceneTest::SetUp();
  }
  void Publish(const std::string& title, std::optional<std::string> link) {
    backend::BoardEntry notice{"", title, title + " 내용", "운영자", std::move(link), 0, 0};
    T().SharedService()->PublishNotice(notice);
    T().ServerClock().Advance(std::chrono::minutes(1));
  }
  // The board from the more menu, as a player finds it.
  void OpenBoards() {
    ASSERT_TRUE(T().Click("Bt_ButtonTab"));
    ASSERT_TRUE(T().Click("Bt_OpenNotice"));
    T().Settle();
  }
  // A notice reply of these rows, in place of the service's.
  void AnswerNotices(Json rows) {
    Json body = Json::object();
    body["rows"] = std::move(rows);
    Hooked().before = [body](std::string_view call) -> std::optional<backend::Reply> {
      if (call == "GetNoticeList") return backend::Reply::Ok(body);
      return std::nullopt;
    };
  }
  static Json NoticeRow(std::optional<std::string> title, std::optional<std::string> link) {
    Json row = Json::object();
    if (title) row["title"] = backend::WrapText(*title);
    row["postingDate"] = backend::WrapText("2024-05-01T10:00:00.000Z");
    row["author"] = backend::WrapText("운영자");
    row["content"] = backend::WrapText("내용");
    if (link) row["linkUrl"] = backend::WrapText(*link);
    return row;
  }
  std::size_t ShownNotices() {
    std::size_t shown = 0;
    for (const auto& slot : NoticeSystem::Instance().NoticeObj) shown += slot->Shown() ? 1 : 0;
    return shown;
  }
};

TEST_F(NoticeBoardTest, ThreeNoticesFillRowsZeroToTwoNewestFirstAndTheEventShowsItsDates) {
  OpenBoards();
  const std::vector<std::string> titles = {"공지 3", "공지 2", "공지 1"};
  for (std::size_t i = 0; i < NoticeSystem::kRows; ++i) {
    SCOPED_TRACE(i);
    const std::string n = std::to_string(i);
    ASSERT_EQ(T().IsActive("NoticeSlot" + n), i < titles.size());
    if (i >= titles.size()) continue;
    EXPECT_EQ(T().TextOf("NoticeTitle" + n), titles[i]);
    EXPECT_EQ(T().TextOf("NoticeAuthor" + n), "운영자");
  }
  // Published at 10:03 for three days; the device's zone is UTC here.
  EXPECT_EQ(T().TextOf("EventDate0"), "05/01/2024 10:03:00 ~ 05/04/2024 10:03:00");
  EXPECT_EQ(T().TextOf("EventTitle0"), "주말 이벤트");
  ASSERT_TRUE(T().Click("Bt_EventTab"));
  EXPECT_TRUE(T().IsActive("EventSlot0"));
  EXPECT_FALSE(T().IsActive("EventSlot1"));
}

// What the link button opens: the notice's own web address, the fan page for
// a notice without one and for every event.
TEST_F(NoticeBoardTest, TheDetailViewShowsTheEntryAndItsLinkOpensTheRightPage) {
  OpenBoards();
  const std::string fan = GameSettings{}.fan_page_url;
  struct Case {
    const char* tab;
    const char* read;
    const char* title;
    std::string opened;
  };
  const Case cases[] = {
      {"Bt_NoticeTab", "Bt_ReadNotice1", "공지 2", "https://example.org/patch"},
      {"Bt_NoticeTab", "Bt_ReadNotice0", "공지 3", fan},
      {"Bt_EventTab", "Bt_ReadEvent0", "주말 이벤트", fan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    ASSERT_TRUE(T().Click(c.tab));
    ASSERT_TRUE(T().Click(c.read));
    T().Settle();
    ASSERT_TRUE(T().IsActive("NoticeInfoPanel"));
    EXPECT_EQ(T().TextOf("NoticeInfoTitle"), c.title);
    EXPECT_EQ(T().TextOf("NoticeInfoText"), std::string(c.title == std::string("주말 이벤트") ? "경험치 2배"
                                                                                             : std::string(c.title) + " 내용"));
    ASSERT_TRUE(T().Click("Bt_NoticeLink"));
    ASSERT_FALSE(T().Device().OpenedUrls().empty());
    EXPECT_EQ(T().Device().OpenedUrls().back(), c.opened);
    ASSERT_TRUE(T().Click("OverlayClose"));
    T().Settle();
  }
}

TEST_F(NoticeBoardTest, ALinkThatIsNoWebAddressIsNotOpened) {
  Json rows = Json::array();
  rows.push_back(NoticeRow("수상한 공지", "javascript:alert(1)"));
  rows.push_back(NoticeRow("파일 공지", "file:///etc/passwd"));
  AnswerNotices(rows);
  NoticeSystem::Instance().ShowNoticeList();
  OpenBoards();
  for (const char* read : {"Bt_ReadNotice0", "Bt_ReadNotice1"}) {
    SCOPED_TRACE(read);
    ASSERT_TRUE(T().Click(read));
    T().Settle();
    ASSERT_TRUE(T().Click("Bt_NoticeLink"));
    EXPECT_TRUE(T().Device().OpenedUrls().empty());
    ASSERT_TRUE(T().Click("OverlayClose"));
    T().Settle();
  }
}

// A failed call leaves the board empty and says nothing; a reply that cannot
// be read is told; the event board stays as far as it was filled, silent.
TEST_F(NoticeBoardTest, AFailedListLeavesTheBoardEmptyAndAnUnreadableOneIsTold) {
  Faulty().Inject("GetNoticeList", backend::Fault::Fail("503"));
  NoticeSystem::Instance().ShowNoticeList();
  EXPECT_EQ(ShownNotices(), 0U);
  EXPECT_NE(T().Toast(), "공지사항 불러오기 실패");

  Faulty().Inject("GetNoticeList", backend::Fault::Throw());
  NoticeSystem::Instance().ShowNoticeList();
  EXPECT_EQ(ShownNotices(), 0U);
  EXPECT_NE(T().Toast(), "공지사항 불러오기 실패");

  Json rows = Json::array();
  rows.push_back(NoticeRow("읽히는 공지", std::nullopt));
  rows.push_back(NoticeRow(std::nullopt, std::nullopt));
  AnswerNotices(rows);
  NoticeSystem::Instance().ShowNoticeList();
  EXPECT_EQ(T().Toast(), "공지사항 불러오기 실패");

  Json events = Json::array();
  Json good = Json::object();
  good["title"] = backend::WrapText("이벤트");
  good["postingDate"] = backend::WrapText("2024-05-01T10:00:00.000Z");
  good["endDate"] = backend::WrapText("2024-05-02T10:00:00.000Z");
  good["content"] = backend::WrapText("내용");
  events.push_back(good);
  Json bad = good;
  bad["endDate"] = backend::WrapText("언젠가");
  events.push_back(bad);
  Json body = Json::object();
  body["rows"] = events;
  Hooked().before = [body](std::string_view call) -> std::optional<backend::Reply> {
    if (call == "GetEventList") return backend::Reply::Ok(body);
    return std::nullopt;
  };
  T().Settle();
  NoticeSystem::Instance().ShowEventList();
  EXPECT_TRUE(NoticeSystem::Instance().EventObj[0]->Shown());
  EXPECT_EQ(T().TextOf("EventDate0"), "05/01/2024 10:00:00 ~ 05/02/2024 10:00:00");
  EXPECT_FALSE(NoticeSystem::Instance().EventObj[1]->Shown());
}

}  // namespace
}  // namespace game::testing
