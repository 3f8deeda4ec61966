#include "platform/backend/chat_store.h"

#include "platform/backend/sqlite_database.h"

namespace backend {
namespace {

ChatMember MemberFrom(const Statement& row) {
  return {static_cast<ChatKind>(row.Int(0)), row.Text(1), row.Text(2), row.Text(3)};
}

std::int64_t KindNumber(ChatKind kind) {
  return static_cast<std::int64_t>(kind);
}

std::vector<ChatMember> AllMembers(Statement& stmt) {
  std::vector<ChatMember> members;
  while (stmt.Step()) members.push_back(MemberFrom(stmt));
  return members;
}

}  // namespace

bool ChatStore::Join(const ChatMember& member, int capacity, std::int64_t now_ms) {
  // One statement, so two joins at once cannot both take the last place.
  auto stmt = db_.Prepare(
      "INSERT INTO chat_members(kind, channel, account, nickname, joined_at, active_at) "
      "SELECT ?1, ?2, ?3, ?4, ?5, ?5 WHERE (SELECT count(*) FROM chat_members WHERE channel = ?2) < ?6");
  stmt.Bind(1, KindNumber(member.kind))
      .Bind(2, member.channel)
      .Bind(3, member.account)
      .Bind(4, member.nickname)
      .Bind(5, now_ms)
      .Bind(6, std::int64_t{capacity})
      .Run();
  return db_.Changes() > 0;
}

std::optional<ChatMember> ChatStore::Leave(ChatKind kind, std::string_view account) {
  auto stmt = db_.Prepare(
      "DELETE FROM chat_members WHERE kind = ?1 AND account = ?2 RETURNING kind, channel, account, nickname");
  stmt.Bind(1, KindNumber(kind)).Bind(2, account);
  if (!stmt.Step()) return std::nullopt;
  ChatMember member = MemberFrom(stmt);
  while (stmt.Step()) {
  }
  return member;
}

std::optional<ChatMember> ChatStore::MemberOf(ChatKind kind, std::string_view account) {
  auto stmt = db_.Prepare(
      "SELECT kind, channel, account, nickname FROM chat_members WHERE kind = ?1 AND account = ?2");
  stmt.Bind(1, KindNumber(kind)).Bind(2, account);
  if (!stmt.Step()) return std::nullopt;
  return MemberFrom(stmt);
}

std::vector<ChatMember> ChatStore::MembersOf(std::string_view channel) {
  auto stmt = db_.Prepare(
      "SELECT kind, channel, account, nickname FROM chat_members WHERE channel = ?1 ORDER BY joined_at, account");
  stmt.Bind(1, channel);
  return AllMembers(stmt);
}

int ChatStore::CountIn(std::string_view channel) {
  auto stmt = db_.Prepare("SELECT count(*) FROM chat_members WHERE channel = ?1");
  stmt.Bind(1, channel);
  stmt.Step();
  return static_cast<int>(stmt.Int(0));
}

void ChatStore::Touch(ChatKind kind, std::string_view account, std::int64_t now_ms) {
  auto stmt = db_.Prepare("UPDATE chat_members SET active_at = ?3 WHERE kind = ?1 AND account = ?2");
  stmt.Bind(1, KindNumber(kind)).Bind(2, account).Bind(3, now_ms).Run();
}

std::vector<ChatMember> ChatStore::SilentSince(std::int64_t before_ms) {
  auto stmt = db_.Prepare(
      "SELECT kind, channel, account, nickname FROM chat_members WHERE active_at < ?1 "
      "ORDER BY kind, channel, joined_at, account");
  stmt.Bind(1, before_ms);
  return AllMembers(stmt);
}

ChatPrefs ChatStore::PrefsOf(std::string_view account) {
  auto stmt = db_.Prepare(
      "SELECT filter_on, filter_char, repeat_text, idle_text FROM chat_prefs WHERE account = ?1");
  stmt.Bind(1, account);
  ChatPrefs prefs;
  if (stmt.Step()) prefs = {stmt.Int(0) != 0, stmt.Text(1), stmt.Text(2), stmt.Text(3)};
  return prefs;
}

void ChatStore::SetPrefs(std::string_view account, const ChatPrefs& prefs) {
  auto stmt = db_.Prepare(
      "INSERT INTO chat_prefs(account, filter_on, filter_char, repeat_text, idle_text) VALUES(?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT(account) DO UPDATE SET filter_on = ?2, filter_char = ?3, repeat_text = ?4, idle_text = ?5");
  stmt.Bind(1, account)
      .Bind(2, std::int64_t{prefs.filter_on ? 1 : 0})
      .Bind(3, prefs.filter_char)
      .Bind(4, prefs.repeat_text)
      .Bind(5, prefs.idle_text)
      .Run();
}

void ChatStore::Block(std::string_view account, std::string_view blocked, std::int64_t now_ms) {
  auto stmt = db_.Prepare(
      "INSERT INTO chat_blocks(account, blocked, created_at) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(account, blocked) DO NOTHING");
  stmt.Bind(1, account).Bind(2, blocked).Bind(3, now_ms).Run();
}

bool ChatStore::Unblock(std::string_view account, std::string_view blocked) {
  auto stmt = db_.Prepare("DELETE FROM chat_blocks WHERE account = ?1 AND blocked = ?2");
  stmt.Bind(1, account).Bind(2, blocked).Run();
  return db_.Changes() > 0;
}

bool ChatStore::Blocks(std::string_view account, std::string_view blocked) {
  auto stmt = db_.Prepare("SELECT 1 FROM chat_blocks WHERE account = ?1 AND blocked = ?2");
  stmt.Bind(1, account).Bind(2, blocked);
  return stmt.Step();
}

std::vector<std::string> ChatStore::BlockersOf(std::string_view sender) {
  auto stmt = db_.Prepare("SELECT account FROM chat_blocks WHERE blocked = ?1 ORDER BY account");
  stmt.Bind(1, sender);
  std::vector<std::string> out;
  while (stmt.Step()) out.push_back(stmt.Text(0));
  return out;
}

std::optional<std::string> ChatStore::AccountOfNickname(std::string_view nickname) {
  auto stmt = db_.Prepare("SELECT account_id FROM accounts WHERE nickname = ?1");
  stmt.Bind(1, nickname);
  if (!stmt.Step()) return std::nullopt;
  return stmt.Text(0);
}

std::vector<std::string> ChatStore::FilterWords() {
  auto stmt = db_.Prepare("SELECT word FROM chat_filter_words ORDER BY word");
  std::vector<std::string> out;
  while (stmt.Step()) out.push_back(stmt.Text(0));
  return out;
}

void ChatStore::AddFilterWord(std::string_view word) {
  auto stmt = db_.Prepare("INSERT INTO chat_filter_words(word) VALUES(?1) ON CONFLICT(word) DO NOTHING");
  stmt.Bind(1, word).Run();
}

bool ChatStore::RemoveFilterWord(std::string_view word) {
  auto stmt = db_.Prepare("DELETE FROM chat_filter_words WHERE word = ?1");
  stmt.Bind(1, word).Run();
  return db_.Changes() > 0;
}

void ChatStore::AddReport(const ChatReport& report) {
  auto stmt = db_.Prepare(
      "INSERT INTO chat_reports(report_id, reporter_account, reporter, target, reason, details, created_at) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  stmt.Bind(1, report.report_id)
      .Bind(2, report.reporter_account)
      .Bind(3, report.reporter)
      .Bind(4, report.target)
      .Bind(5, report.reason)
      .Bind(6, report.details)
      .Bind(7, report.created_ms)
      .Run();
}

int ChatStore::ReportsSince(std::string_view reporter_account, std::int64_t since_ms) {
  auto stmt = db_.Prepare("SELECT count(*) FROM chat_reports WHERE reporter_account = ?1 AND created_at > ?2");
  stmt.Bind(1, reporter_account).Bind(2, since_ms);
  stmt.Step();
  return static_cast<int>(stmt.Int(0));
}

std::vector<ChatReport> ChatStore::Reports() {
  auto stmt = db_.Prepare(
      "SELECT report_id, reporter_account, reporter, target, reason, details, created_at FROM chat_reports "
      "ORDER BY created_at, report_id");
  std::vector<ChatReport> out;
  while (stmt.Step()) {
    out.push_back(
        {stmt.Text(0), stmt.Text(1), stmt.Text(2), stmt.Text(3), stmt.Text(4), stmt.Text(5), stmt.Int(6)});
  }
  return out;
}

std::vector<std::pair<std::string, Json>> ChatStore::Append(std::vector<std::pair<std::string, Json>> events,
                                                            std::int64_t now_ms) {
  if (events.empty()) return events;
  // One atomic step of the counter takes the whole batch's numbers.
  auto counter = db_.Prepare("UPDATE sequences SET value = value + ?1 WHERE name = 'chat' RETURNING value");
  counter.Bind(1, static_cast<std::int64_t>(events.size()));
  counter.Step();
  std::int64_t seq = counter.Int(0) - static_cast<std::int64_t>(events.size());
  while (counter.Step()) {
  }
  for (auto& [account, event] : events) {
    event["seq"] = ++seq;
    auto insert = db_.Prepare("INSERT INTO chat_events(seq, account, body, created_at) VALUES(?1, ?2, ?3, ?4)");
    insert.Bind(1, seq).Bind(2, account).Bind(3, event.dump()).Bind(4, now_ms).Run();
  }
  return events;
}

std::vector<Json> ChatStore::Since(std::string_view account, std::int64_t after, int limit) {
  auto seen = db_.Prepare("DELETE FROM chat_events WHERE account = ?1 AND seq <= ?2");
  seen.Bind(1, account).Bind(2, after).Run();
  auto stmt = db_.Prepare("SELECT body FROM chat_events WHERE account = ?1 AND seq > ?2 ORDER BY seq LIMIT ?3");
  stmt.Bind(1, account).Bind(2, after).Bind(3, std::int64_t{limit});
  std::vector<Json> out;
  while (stmt.Step()) out.push_back(Json::parse(stmt.View(0)));
  return out;
}

void ChatStore::ExpireEvents(std::int64_t before_ms) {
  auto stmt = db_.Prepare("DELETE FROM chat_events WHERE created_at < ?1");
  stmt.Bind(1, before_ms).Run();
}

}  // namespace backend
