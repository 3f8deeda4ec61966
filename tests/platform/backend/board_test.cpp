// The operator's notice and event boards on the service: what a player
// lists, what the operator may publish, and removal.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/backend/service_error.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

// Entries are published directly on the service and read through a client, so in the remote cases
// they also cross the game server.
class BoardTest : public OverBothClients<BackendTest> {
 protected:
  // Returns the new entry's id, which the removal case needs. The content holds a line break on
  // purpose: it is allowed there, though not in a title.
  std::string Notice(const std::string& title, std::optional<std::string> link = std::nullopt) {
    BoardEntry notice;
    notice.title = title;
    notice.author = "운영자";
    notice.content = "첫 줄\n둘째 줄";
    notice.link_url = std::move(link);
    return Service().PublishNotice(notice);
  }
  static std::vector<std::string> Titles(const Reply& reply) {
    std::vector<std::string> titles;
    // A row without a readable title becomes "?", so the result keeps one element per row and a
    // size check still counts rows.
    for (const Json& row : reply.Rows()) titles.push_back(ReadText(row, "title").value_or("?"));
    return titles;
  }
};
BACKEND_ON_BOTH_CLIENTS(BoardTest);

TEST_P(BoardTest, APlayerListsTheNewestTenOfEachBoardTypedAsTheBoardsReadThem) {
  // Eleven notices, one more than a list returns, posted a minute apart from 10:00 to 10:10 so
  // that each has its own date and the order is certain. Only the last has a link.
  for (int i = 0; i < 11; ++i) {
    Notice("공지 " + std::to_string(i), i == 10 ? std::optional<std::string>("https://example.org/n") : std::nullopt);
    clock_->Advance(std::chrono::minutes(1));
  }
  BoardEntry event;
  event.title = "주말 이벤트";
  event.content = "경험치 2배";
  // The clock also moved after the last notice, so the event is posted at 10:11 and its three days
  // end on 4 May at 10:11.
  Service().PublishEvent(event, 3);

  auto alice = Player("alice");
  const Reply notices = alice->GetNoticeList();
  ASSERT_TRUE(notices.success) << notices.message;
  const std::vector<std::string> titles = Titles(notices);
  ASSERT_EQ(titles.size(), 10U);
  EXPECT_EQ(titles.front(), "공지 10");
  EXPECT_EQ(titles.back(), "공지 1");  // the oldest is left out
  const Json& newest = notices.Rows()[0];
  EXPECT_EQ(ReadText(newest, "author"), "운영자");
  EXPECT_EQ(ReadText(newest, "content"), "첫 줄\n둘째 줄");
  EXPECT_EQ(ReadText(newest, "linkUrl"), "https://example.org/n");
  EXPECT_EQ(ReadText(newest, "postingDate"), "2024-05-01T10:10:00.000Z");
  // Without a link the key is absent from the row, not present and empty.
  EXPECT_FALSE(notices.Rows()[1].contains("linkUrl"));

  const Reply events = alice->GetEventList();
  ASSERT_EQ(events.Rows().size(), 1U);
  EXPECT_EQ(ReadText(events.Rows()[0], "postingDate"), "2024-05-01T10:11:00.000Z");
  EXPECT_EQ(ReadText(events.Rows()[0], "endDate"), "2024-05-04T10:11:00.000Z");
  EXPECT_EQ(ReadText(events.Rows()[0], "content"), "경험치 2배");
}

TEST_P(BoardTest, TheBoardsNeedALogin) {
  Notice("공지");
  auto stranger = NewClient();
  EXPECT_EQ(stranger->GetNoticeList().status_code, "401");
  EXPECT_EQ(stranger->GetEventList().status_code, "401");
}

// The operator's texts: well-formed, bounded, and a link only to a web page
// (players' browsers open it). A refused entry stores nothing.
TEST_P(BoardTest, APublishedEntryIsCheckedAndARefusedOneStoresNothing) {
  struct Case {
    const char* what;
    std::string title;
    std::string author;
    std::string content;
    std::optional<std::string> link;
  };
  // Each case spoils one field of an otherwise acceptable notice, so the refusal can only come
  // from that field. In the broken text, 0xC3 opens a two-byte UTF-8 sequence that 0x28 cannot
  // continue.
  const std::vector<Case> refused = {
      {"empty title", "", "운영자", "본문", std::nullopt},
      {"long title", std::string(201, 'a'), "운영자", "본문", std::nullopt},
      {"broken text", "\xC3\x28", "운영자", "본문", std::nullopt},
      {"control in title", "a\nb", "운영자", "본문", std::nullopt},
      {"control in text", "제목", "운영자", "a\x01", std::nullopt},
      {"empty author", "제목", "", "본문", std::nullopt},
      {"script link", "제목", "운영자", "본문", "javascript:alert(1)"},
      {"file link", "제목", "운영자", "본문", "file:///etc/passwd"},
      {"link with a blank", "제목", "운영자", "본문", "https://a.org/x y"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    // Filled by position: BoardEntry takes the content before the author, the reverse of Case, and
    // swapping them would test the wrong field.
    BoardEntry notice{"", c.title, c.content, c.author, c.link, 0, 0};
    EXPECT_THROW(Service().PublishNotice(notice), ServiceError);
  }
  // An empty author is accepted for an event, as the listing case shows, so what is refused here
  // is the length of 0 days.
  BoardEntry event{"", "이벤트", "본문", "", std::nullopt, 0, 0};
  EXPECT_THROW(Service().PublishEvent(event, 0), ServiceError);
  EXPECT_TRUE(Service().BoardEntries(BoardKind::kNotice).empty());
  EXPECT_TRUE(Service().BoardEntries(BoardKind::kEvent).empty());
  // Shows that the link check is not too strict: the scheme may be in capitals and a query is
  // allowed.
  EXPECT_NO_THROW(Notice("괜찮은 공지", "HTTP://Example.org/a?b=1"));
}

TEST_P(BoardTest, RemovingTakesOnlyThatEntryOfThatBoard) {
  const std::string kept = Notice("남는 공지");
  const std::string gone = Notice("지울 공지");
  // The id belongs to a notice, so looking for it on the event board removes nothing and returns
  // false.
  EXPECT_FALSE(Service().RemoveBoardEntry(BoardKind::kEvent, gone));
  EXPECT_TRUE(Service().RemoveBoardEntry(BoardKind::kNotice, gone));
  // Removing the same entry again is no error; it reports that nothing was there.
  EXPECT_FALSE(Service().RemoveBoardEntry(BoardKind::kNotice, gone));
  auto alice = Player("alice");
  EXPECT_EQ(Titles(alice->GetNoticeList()), std::vector<std::string>{"남는 공지"});
  ASSERT_EQ(Service().BoardEntries(BoardKind::kNotice).size(), 1U);
  EXPECT_EQ(Service().BoardEntries(BoardKind::kNotice)[0].id, kept);
}

}  // namespace
}  // namespace backend::testing
