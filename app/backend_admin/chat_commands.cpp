/*
 * Reads or switches the chat status, keeps the filter words and lists the reports, all through the
 * EmbeddedService. One function matches the second word and the argument count; words that fit no
 * form give nullopt, so the caller can go on.
 */
#include "app/backend_admin/chat_commands.h"

#include <chrono>
#include <ostream>

#include <fmt/format.h>

#include "platform/backend/embedded_service.h"
#include "platform/backend/server_clock.h"

namespace backend::admin {

std::optional<int> RunChatCommand(EmbeddedService& service, const std::vector<std::string>& cmd, std::ostream& out,
                                  std::ostream& err) {
  if (cmd.size() < 2 || cmd[0] != "chat") return std::nullopt;
  const std::string& what = cmd[1];
  // Counts the words after the first two, so "chat filter add x" has argc 2 and its word is
  // cmd[3].
  const std::size_t argc = cmd.size() - 2;
  if (what == "status" && argc <= 1) {
    if (argc == 1) {
      // Without this test any word but "y" would switch the status as "n" does.
      if (cmd[2] != "y" && cmd[2] != "n") {
        err << "backend_admin: chat status is y or n\n";
        return 2;
      }
      service.SetChatStatus(cmd[2] == "y");
    }
    out << "chat status: " << service.GetChatStatus() << "\n";
    return 0;
  }
  if (what == "filter" && argc == 0) {
    for (const std::string& word : service.ChatFilterWords()) out << word << "\n";
    return 0;
  }
  if (what == "filter" && argc == 2 && (cmd[2] == "add" || cmd[2] == "remove")) {
    if (cmd[2] == "add") {
      service.AddChatFilterWord(cmd[3]);
    } else if (!service.RemoveChatFilterWord(cmd[3])) {
      err << fmt::format("no filter word '{}'\n", cmd[3]);
      return 1;
    }
    out << fmt::format("filter word {} {}\n", cmd[3], cmd[2] == "add" ? "added" : "removed");
    return 0;
  }
  if (what == "reports" && argc == 0) {
    for (const ChatReport& report : service.ChatReports()) {
      out << fmt::format("{} {} reported {} ({})\n  {}\n",
                         FormatUtc(TimePoint{} + std::chrono::milliseconds(report.created_ms)), report.reporter,
                         report.target, report.reason, report.details);
    }
    return 0;
  }
  return std::nullopt;
}

}  // namespace backend::admin
