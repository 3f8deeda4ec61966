#include "platform/backend/notice_store.h"

#include "platform/backend/server_clock.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

std::string DateText(std::int64_t unix_ms) { return FormatUtc(TimePoint{} + std::chrono::milliseconds(unix_ms)); }

}  // namespace

void NoticeStore::Add(BoardKind kind, const BoardEntry& entry) {
  if (kind == BoardKind::kNotice) {
    auto stmt = db_.Prepare(
        "INSERT INTO notices(notice_id, title, author, content, link_url, posted_at) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    stmt.Bind(1, entry.id).Bind(2, entry.title).Bind(3, entry.author).Bind(4, entry.content);
    stmt.BindOptional(5, entry.link_url).Bind(6, entry.posted_ms).Run();
    return;
  }
  auto stmt = db_.Prepare(
      "INSERT INTO events(event_id, title, content, posted_at, ends_at) VALUES(?1, ?2, ?3, ?4, ?5)");
  stmt.Bind(1, entry.id).Bind(2, entry.title).Bind(3, entry.content).Bind(4, entry.posted_ms);
  stmt.Bind(5, entry.ends_ms).Run();
}

std::vector<BoardEntry> NoticeStore::Newest(BoardKind kind, std::int64_t limit) {
  std::vector<BoardEntry> out;
  const bool notice = kind == BoardKind::kNotice;
  auto stmt = db_.Prepare(notice ? "SELECT notice_id, title, content, author, link_url, posted_at, 0 FROM notices "
                                   "ORDER BY posted_at DESC, notice_id DESC LIMIT ?1"
                                 : "SELECT event_id, title, content, '', NULL, posted_at, ends_at FROM events "
                                   "ORDER BY posted_at DESC, event_id DESC LIMIT ?1");
  stmt.Bind(1, limit);
  while (stmt.Step()) {
    out.push_back({stmt.Text(0), stmt.Text(1), stmt.Text(2), stmt.Text(3), stmt.OptionalText(4), stmt.Int(5),
                   stmt.Int(6)});
  }
  return out;
}

bool NoticeStore::Remove(BoardKind kind, std::string_view id) {
  auto stmt = db_.Prepare(kind == BoardKind::kNotice ? "DELETE FROM notices WHERE notice_id = ?1"
                                                     : "DELETE FROM events WHERE event_id = ?1");
  stmt.Bind(1, id).Run();
  return db_.Changes() > 0;
}

Json NoticeStore::ListBody(BoardKind kind) {
  Json rows = Json::array();
  for (const BoardEntry& e : Newest(kind, kListed)) {
    Json row = Json::object();
    row["title"] = WrapText(e.title);
    row["postingDate"] = WrapText(DateText(e.posted_ms));
    row["content"] = WrapText(e.content);
    if (kind == BoardKind::kNotice) {
      row["author"] = WrapText(e.author);
      if (e.link_url) row["linkUrl"] = WrapText(*e.link_url);
    } else {
      row["endDate"] = WrapText(DateText(e.ends_ms));
    }
    rows.push_back(std::move(row));
  }
  Json body = Json::object();
  body["rows"] = std::move(rows);
  return body;
}

}  // namespace backend
