/*
 * Turns the operator's arguments into one command against an EmbeddedService and returns a process
 * exit code. RunAdmin separates the store options from the command words, settles which store to
 * open and whether it may be made, and hands the opened service to Run. Run matches a command by
 * its name and number of arguments, answers the simple ones itself and offers the rest to the
 * post, board, chat and guild handlers in turn. Results go to out and problems to err; a
 * std::exception thrown while the store is opened or used ends in RunAdmin as exit code 1.
 */
#include "app/backend_admin/admin_commands.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <ostream>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "app/backend_admin/board_commands.h"
#include "app/backend_admin/chat_commands.h"
#include "app/backend_admin/guild_commands.h"
#include "app/backend_admin/post_commands.h"
#include "platform/backend/chart_files.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/ranking_store.h"
#include "platform/backend/server_clock.h"
#include "platform/backend/typed_value.h"

namespace backend::admin {
namespace {

// Goes to out for --help and to err for a usage error. Nothing derives this text from the matching
// code, so a new or changed command needs its line edited here by hand.
constexpr const char* kUsage = R"(usage: backend_admin [--db FILE | --postgres CONNINFO] COMMAND [ARGS]
  --db FILE                the database to work on; it must exist (see create)
  --postgres CONNINFO      work on the PostgreSQL database of the game servers instead
                           (libpq's form, e.g. "host=/run/postgresql dbname=game")
  create                   make a new, empty database at --db FILE (or the default file), or the
                           tables in the --postgres database
  status [TEXT]            show or set the server status ("0" open, "2" maintenance)
  version [TEXT]           show or set the latest app version
  charts [FOLDER]          load every FOLDER/<ChartName>.json (default: server_data/charts)
  block ID REASON          block the account with login id ID; its logins answer "403" with REASON
  unblock ID               lift the block
  rows ID                  list the account's rows in every table
  logs ID                  list the account's event logs
  tables                   list the server tables
  table NAME public|private  define a server table
  settle RANKING FILE      give each account ranked in a range of the reward table FILE (lines
                           "from,to,item,count") its reward, all in one transaction
  post send ID|--all TITLE ITEM COUNT [--content T] [--days N]
                           mail COUNT of ITEM to the account with login id ID, or to every account
                           (each receives it once), kept N days (default 7)
  post user FROM TO ITEM   one ITEM from the account FROM to the account TO
  rankreward send ID TITLE ITEM COUNT
                           a rank reward of COUNT of ITEM for the account ID, kept 30 days
  posts ID                 list the mail waiting for the account
  notice add TITLE TEXT [--author NAME] [--link URL]
                           publish a notice (by NAME, default "운영자"; URL an http or https address,
                           none: the game's fan page)
  event add TITLE TEXT [--days N]
                           publish an event from now for N days (default 7)
  notice list | event list list the board, newest first (the game shows the newest 10)
  notice remove ID | event remove ID
  chat status [y|n]        show or switch the chat service
  chat filter [add|remove WORD]
                           list the chat filter words, or add or remove one
  chat reports             list the players' reports, oldest first
  guild-seed NAME current|previous LEVEL MASTER [MEMBER...] [--goods N=AMOUNT...]
                           a guild of that generation (previous: an older record the game moves) and
                           level, its members by login id (the first is the master; none may be in a
                           guild), its goods counters 1 to 10 set
)";

// Counts the milliseconds from a default TimePoint, the clock's epoch, so 1500 is one and a half
// seconds after it.
std::string TimeText(std::int64_t unix_ms) {
  return FormatUtc(TimePoint{} + std::chrono::milliseconds(unix_ms));
}

// An empty problem prints the usage text alone, which is what a call without a command gets.
// Returning the exit code lets callers print and leave in one statement.
int Usage(std::ostream& err, std::string_view problem) {
  if (!problem.empty()) err << "backend_admin: " << problem << "\n";
  err << kUsage;
  return 2;
}

// cmd must hold at least the command name: cmd[0] is read untested and argc is the size less one.
// RunAdmin turns an empty command away before it gets here. Each branch tests the name together
// with argc, so the reads of cmd[1] and cmd[2] inside it stay in range.
int Run(EmbeddedService& service, const std::vector<std::string>& cmd, const AdminPaths& paths,
        std::ostream& out, std::ostream& err) {
  const std::string& name = cmd[0];
  const std::size_t argc = cmd.size() - 1;
  if (name == "status" && argc <= 1) {
    // Sets first and reads back afterwards, so the printed line shows what the service answers and
    // not the argument.
    if (argc == 1) service.SetServerStatus(cmd[1]);
    out << "server status: " << service.GetServerStatus() << "\n";
    return 0;
  }
  if (name == "version" && argc <= 1) {
    if (argc == 1) service.SetLatestVersion(cmd[1]);
    out << "latest version: " << service.GetLatestVersion() << "\n";
    return 0;
  }
  if (name == "charts" && argc <= 1) {
    const std::filesystem::path folder = argc == 1 ? std::filesystem::path(cmd[1]) : paths.charts_folder;
    const auto charts = ReadChartFiles(folder);
    // The whole folder has been read by now; if reading throws, no chart has been handed to the
    // service.
    service.PutCharts(charts);
    for (const auto& [chart, rows] : charts) out << fmt::format("chart {}: {} rows\n", chart, rows.size());
    return 0;
  }
  if ((name == "block" && argc == 2) || (name == "unblock" && argc == 1)) {
    // cmd[2] exists only for block, whose argc is 2, so unblock must not reach that side of the
    // conditional.
    const bool found = name == "block" ? service.Block(cmd[1], cmd[2]) : service.Unblock(cmd[1]);
    if (!found) {
      err << fmt::format("no account with id '{}'\n", cmd[1]);
      return 1;
    }
    out << fmt::format("{} {}\n", cmd[1], name == "block" ? "blocked" : "unblocked");
    return 0;
  }
  if (name == "rows" && argc == 1) {
    // An empty result prints nothing and still ends with 0.
    for (const auto& row : service.RowsOfAccount(cmd[1])) {
      out << fmt::format("{} {} updated {}\n  {}\n", row.table, row.row_id, TimeText(row.updated_ms),
                         Unwrap(row.columns).dump());
    }
    return 0;
  }
  if (name == "logs" && argc == 1) {
    for (const auto& log : service.LogsOfAccount(cmd[1])) {
      out << fmt::format("{} {}\n  {}\n", TimeText(log.created_ms), log.log_type, Unwrap(log.fields).dump());
    }
    return 0;
  }
  if (name == "tables" && argc == 0) {
    for (const auto& [table, visibility] : service.Tables()) {
      out << fmt::format("{} {}\n", table, visibility == TableVisibility::kPrivate ? "private" : "public");
    }
    return 0;
  }
  // Any other visibility word fails this test and ends as a usage error, which is why the
  // conditional below can take everything but "private" as public.
  if (name == "table" && argc == 2 && (cmd[2] == "public" || cmd[2] == "private")) {
    service.DefineTable(cmd[1], cmd[2] == "private" ? TableVisibility::kPrivate : TableVisibility::kPublic);
    out << fmt::format("table {} {}\n", cmd[1], cmd[2]);
    return 0;
  }
  if (name == "settle" && argc == 2) {
    // Binary mode passes the bytes on as they are, without the line-end translation some platforms
    // do in text mode.
    std::ifstream file(cmd[2], std::ios::binary);
    if (!file) {
      err << fmt::format("backend_admin: cannot read '{}'\n", cmd[2]);
      return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The reward table is parsed before SettleRanking is entered, so an exception from the parser
    // leaves the ranking unsettled.
    const int made = service.SettleRanking(cmd[1], ParseRankRewards(text));
    out << fmt::format("ranking {} settled: {} rewards\n", cmd[1], made);
    return 0;
  }
  // A handler gives nullopt for words it does not take, else its exit code. The test is on the
  // optional and not on the code in it, so a 0 counts as handled and ends the search.
  if (auto done = RunPostCommand(service, cmd, paths.items_table, out, err)) return *done;
  if (auto done = RunBoardCommand(service, cmd, out, err)) return *done;
  if (auto done = RunChatCommand(service, cmd, out, err)) return *done;
  if (auto done = RunGuildCommand(service, cmd, out, err)) return *done;
  // A known name with the wrong number of arguments lands here too: "posts" without an ID fits no
  // branch and no handler, and so returns 2.
  return Usage(err, fmt::format("unknown command or wrong arguments: {}", name));
}

}  // namespace

// Store options may stand anywhere among the command words: "status --db f 2" opens f and runs
// "status 2". Words not known here, such as --days, stay in cmd for the handlers.
int RunAdmin(const std::vector<std::string>& args, const AdminPaths& paths, std::ostream& out,
             std::ostream& err) {
  std::filesystem::path database = paths.database;
  // Tells a path the operator gave from the default one; a missing file is an error for the first
  // and is created for the second.
  bool explicit_db = false;
  std::optional<std::string> postgres;  // never printed: it may hold a password
  std::vector<std::string> cmd;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--db") {
      // The bound is tested before ++i reads the value. The value itself is skipped by the loop,
      // so it is never taken for an option.
      if (i + 1 == args.size()) return Usage(err, "--db needs a file");
      database = args[++i];
      explicit_db = true;
    } else if (args[i] == "--postgres") {
      if (i + 1 == args.size() || args[i + 1].empty()) return Usage(err, "--postgres needs a conninfo");
      postgres = args[++i];
    } else if (args[i] == "--help" || args[i] == "-h") {
      // Leaves before a store is opened, even when a command came earlier on the line.
      out << kUsage;
      return 0;
    } else {
      cmd.push_back(args[i]);
    }
  }
  if (cmd.empty()) return Usage(err, "");
  const bool create = cmd[0] == "create";
  if (create && cmd.size() != 1) return Usage(err, "create takes no arguments");
  // Tested after the loop, so the order of the two options makes no difference.
  if (postgres && explicit_db) return Usage(err, "--db and --postgres name two stores: give one");
  try {
    if (postgres) {
      // The file tests further down do not apply here. With create, this branch only opens the
      // store and prints its path, so a second create is not turned away as it is for an existing
      // file.
      auto service = EmbeddedService::OpenPostgres(*postgres);
      if (create) {
        out << fmt::format("ready {}\n", service->Path());
        return 0;
      }
      return Run(*service, cmd, paths, out, err);
    }
    std::error_code ec;
    // With an error_code this overload does not throw; a path that cannot be examined gives false
    // and counts as missing.
    const bool exists = std::filesystem::exists(database, ec);
    if (create && exists) {
      err << fmt::format("backend_admin: '{}' already exists\n", database.string());
      return 1;
    }
    // A mistyped --db must not become a new, empty database.
    if (!create && explicit_db && !exists) {
      err << fmt::format("backend_admin: no database at '{}' (make one with: backend_admin --db {} create)\n",
                         database.string(), database.string());
      return 1;
    }
    ServiceOptions options;
    // True for create and for a command on the default path, which therefore needs no create
    // beforehand. It is false only for an ordinary command with --db, whose file was found to
    // exist just above.
    options.create_missing = create || !explicit_db;
    auto service = EmbeddedService::Open(database.string(), std::move(options));
    if (create) {
      out << fmt::format("created {}\n", database.string());
      return 0;
    }
    return Run(*service, cmd, paths, out, err);
  } catch (const std::exception& e) {
    err << "backend_admin: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace backend::admin
