/*
 * Publishes, lists and removes entries on two boards, notices and events, through the
 * EmbeddedService. RunBoardCommand takes the board from the first word and the action from the
 * second; both boards then share the same functions, which part ways only on the BoardKind. Add
 * has ReadAdd sort its words and refuses with code 1 before anything is published if they do not
 * fit.
 */
#include "app/backend_admin/board_commands.h"

#include <ostream>
#include <string_view>

#include <fmt/format.h>

#include "platform/backend/embedded_service.h"
#include "platform/backend/server_clock.h"
#include "platform/backend/typed_value.h"

namespace backend::admin {
namespace {

constexpr int kDefaultEventDays = 7;
constexpr std::string_view kDefaultAuthor = "운영자";

std::string TimeText(std::int64_t unix_ms) { return FormatUtc(TimePoint{} + std::chrono::milliseconds(unix_ms)); }

int Refuse(std::ostream& err, std::string_view problem) {
  err << "backend_admin: " << problem << "\n";
  return 1;
}

// The two plain arguments and the options of "add"; false when they do not fit.
struct AddArgs {
  std::vector<std::string> plain;
  std::optional<std::string> author;
  std::optional<std::string> link;
  std::optional<std::string> days;
};

// Starts at 2, past the board and the action. An option counts only on its own board and with a
// word after it; otherwise it is a plain word. So "event add T X --link u" yields four plain words
// and is refused. An option given twice keeps its last value.
bool ReadAdd(const std::vector<std::string>& cmd, BoardKind kind, AddArgs& args) {
  for (std::size_t i = 2; i < cmd.size(); ++i) {
    const bool has_value = i + 1 < cmd.size();
    if (kind == BoardKind::kNotice && cmd[i] == "--author" && has_value) {
      args.author = cmd[++i];
    } else if (kind == BoardKind::kNotice && cmd[i] == "--link" && has_value) {
      args.link = cmd[++i];
    } else if (kind == BoardKind::kEvent && cmd[i] == "--days" && has_value) {
      args.days = cmd[++i];
    } else {
      args.plain.push_back(cmd[i]);
    }
  }
  return args.plain.size() == 2;
}

int Add(EmbeddedService& service, const std::vector<std::string>& cmd, BoardKind kind, std::ostream& out,
        std::ostream& err) {
  AddArgs args;
  if (!ReadAdd(cmd, kind, args)) {
    return Refuse(err, kind == BoardKind::kNotice ? "usage: notice add TITLE TEXT [--author NAME] [--link URL]"
                                                  : "usage: event add TITLE TEXT [--days N]");
  }
  BoardEntry entry;
  entry.title = args.plain[0];
  entry.content = args.plain[1];
  std::string id;
  if (kind == BoardKind::kNotice) {
    // A missing author gets the default, while a missing link is passed on as an empty optional.
    entry.author = args.author.value_or(std::string(kDefaultAuthor));
    entry.link_url = args.link;
    id = service.PublishNotice(std::move(entry));
  } else {
    int days = kDefaultEventDays;
    if (args.days) {
      const auto n = ParseInt(*args.days);
      // The range is tested on the parsed value before the cast to int, so the cast cannot cut
      // anything off: 3650 passes, 0 and 3651 are refused.
      if (!n || *n < 1 || *n > 3650) return Refuse(err, fmt::format("--days '{}' is not 1 to 3650", *args.days));
      days = static_cast<int>(*n);
    }
    id = service.PublishEvent(std::move(entry), days);
  }
  out << fmt::format("{} {}\n", kind == BoardKind::kNotice ? "notice" : "event", id);
  return 0;
}

void List(EmbeddedService& service, BoardKind kind, std::ostream& out) {
  for (const BoardEntry& e : service.BoardEntries(kind)) {
    if (kind == BoardKind::kNotice) {
      // The link brings its own leading space, so a notice without one ends right after the
      // author.
      out << fmt::format("{} {} \"{}\" by {}{}\n", e.id, TimeText(e.posted_ms), e.title, e.author,
                         e.link_url ? " " + *e.link_url : "");
    } else {
      out << fmt::format("{} {} to {} \"{}\"\n", e.id, TimeText(e.posted_ms), TimeText(e.ends_ms), e.title);
    }
  }
}

}  // namespace

std::optional<int> RunBoardCommand(EmbeddedService& service, const std::vector<std::string>& cmd, std::ostream& out,
                                   std::ostream& err) {
  // The size comes first because cmd[1] is read below.
  if (cmd.size() < 2 || (cmd[0] != "notice" && cmd[0] != "event")) return std::nullopt;
  const BoardKind kind = cmd[0] == "notice" ? BoardKind::kNotice : BoardKind::kEvent;
  if (cmd[1] == "add") return Add(service, cmd, kind, out, err);
  if (cmd[1] == "list" && cmd.size() == 2) {
    List(service, kind, out);
    return 0;
  }
  if (cmd[1] == "remove" && cmd.size() == 3) {
    // The kind goes along with the id, so the removal is asked of the board the operator named.
    if (!service.RemoveBoardEntry(kind, cmd[2])) return Refuse(err, fmt::format("no {} '{}'", cmd[0], cmd[2]));
    out << fmt::format("{} {} removed\n", cmd[0], cmd[2]);
    return 0;
  }
  // "notice list x" gets here: its three words fit no branch, and the caller goes on to its other
  // handlers.
  return std::nullopt;
}

}  // namespace backend::admin
