/*
 * Sends mail and rank rewards and lists the mail waiting for an account. RunPostCommand matches
 * the words; the sending forms pass their item through CheckItem, which looks it up in the item
 * table on disk, and call the service only if it reports no problem. Refusals return 1, and words
 * that fit no form give nullopt for the caller's next handler.
 */
#include "app/backend_admin/post_commands.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "data/csv_parser.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/server_clock.h"
#include "platform/backend/typed_value.h"

namespace backend::admin {
namespace {

constexpr int kDefaultDays = 7;

// The "Id" cells of the shipped item table; empty when it cannot be read.
std::set<std::int64_t> ShippedItems(const std::filesystem::path& table) {
  // A file that cannot be opened gives an empty text and so no ids, which makes CheckItem refuse
  // every item.
  std::ifstream file(table, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const game::CsvRecords records = game::CsvParser2::Parse(text);
  std::set<std::int64_t> ids;
  if (records.empty()) return ids;
  std::size_t column = records.front().size();
  for (std::size_t c = 0; c < records.front().size(); ++c) {
    // The column is found by its header title, so its position in the table does not matter.
    if (records.front()[c] == "Id") column = c;
  }
  for (std::size_t r = 1; r < records.size(); ++r) {
    // A row may be shorter than the header; reading the cell regardless would run past its end.
    // Cells that ParseInt does not accept are left out as well.
    if (column >= records[r].size()) continue;
    if (auto id = ParseInt(records[r][column])) ids.insert(*id);
  }
  return ids;
}

// The item and count of a command, or an error text.
struct ItemArgs {
  std::int64_t item = 0;
  std::int64_t count = 0;
  std::string problem;
};

// Fills either problem or both numbers. Callers must look at problem first, since item and count
// stay 0 on a refusal. The count is tested before the item, so the table is read only when both
// words parsed, and it is read anew on each such call.
ItemArgs CheckItem(const std::filesystem::path& table, std::string_view item, std::string_view count) {
  ItemArgs args;
  const auto id = ParseInt(item);
  const auto n = ParseInt(count);
  if (!n || *n < 1) {
    args.problem = fmt::format("the count '{}' is not a whole number of at least 1", count);
  } else if (!id || ShippedItems(table).count(*id) == 0) {
    args.problem = fmt::format("no item '{}' in the item table {}", item, table.string());
  } else {
    args.item = *id;
    args.count = *n;
  }
  return args;
}

std::string TimeText(std::int64_t unix_ms) { return FormatUtc(TimePoint{} + std::chrono::milliseconds(unix_ms)); }

int Refuse(std::ostream& err, std::string_view problem) {
  err << "backend_admin: " << problem << "\n";
  return 1;
}

// post send ID|--all TITLE ITEM COUNT [--content T] [--days N]
int Send(EmbeddedService& service, const std::vector<std::string>& cmd, const std::filesystem::path& table,
         std::ostream& out, std::ostream& err) {
  NewPost post;
  int days = kDefaultDays;
  std::vector<std::string> plain;
  // "--all" is not an option of this loop; it falls among the plain words and takes the place of
  // ID. So "post send --all T 5 2" gives the four plain words "--all", "T", "5" and "2".
  for (std::size_t i = 2; i < cmd.size(); ++i) {
    const bool has_value = i + 1 < cmd.size();
    if (cmd[i] == "--content" && has_value) {
      post.content = cmd[++i];
    } else if (cmd[i] == "--days" && has_value) {
      const auto n = ParseInt(cmd[++i]);
      // The ++i above has already moved i to the value, so cmd[i] quotes the value and not
      // "--days".
      if (!n || *n < 1 || *n > 3650) return Refuse(err, fmt::format("--days '{}' is not 1 to 3650", cmd[i]));
      days = static_cast<int>(*n);
    } else {
      plain.push_back(cmd[i]);
    }
  }
  if (plain.size() != 4) return Refuse(err, "usage: post send ID|--all TITLE ITEM COUNT [--content T] [--days N]");
  const ItemArgs item = CheckItem(table, plain[2], plain[3]);
  if (!item.problem.empty()) return Refuse(err, item.problem);
  post.title = plain[1];
  post.item = item.item;
  post.count = item.count;
  const bool to_all = plain[0] == "--all";
  // nullopt as the receiver stands for every account. Wrapping plain[0] in std::optional gives
  // both sides of the conditional a common type.
  const std::string id = service.SendPost(to_all ? std::nullopt : std::optional(plain[0]), post, days);
  out << fmt::format("post {} to {}: {} x {}\n", id, to_all ? "every account" : plain[0], item.item, item.count);
  return 0;
}

}  // namespace

std::optional<int> RunPostCommand(EmbeddedService& service, const std::vector<std::string>& cmd,
                                  const std::filesystem::path& items_table, std::ostream& out, std::ostream& err) {
  // cmd must not be empty: the size is unsigned, so taking one from 0 would wrap around, and
  // cmd[0] is read next.
  const std::size_t argc = cmd.size() - 1;
  // Takes any number of arguments, because Send prints its own usage line. The other forms need
  // their exact count, else they end in nullopt.
  if (cmd[0] == "post" && argc >= 1 && cmd[1] == "send") return Send(service, cmd, items_table, out, err);
  if (cmd[0] == "post" && argc == 4 && cmd[1] == "user") {
    // A user post carries one item, so the count is fixed and only the item can be refused.
    const ItemArgs item = CheckItem(items_table, cmd[4], "1");
    if (!item.problem.empty()) return Refuse(err, item.problem);
    const std::string id = service.SendUserPost(cmd[2], cmd[3], item.item, kDefaultDays);
    out << fmt::format("post {} from {} to {}: {}\n", id, cmd[2], cmd[3], item.item);
    return 0;
  }
  if (cmd[0] == "rankreward" && argc == 5 && cmd[1] == "send") {
    const ItemArgs item = CheckItem(items_table, cmd[4], cmd[5]);
    if (!item.problem.empty()) return Refuse(err, item.problem);
    const std::string id = service.SendRankReward(cmd[2], cmd[3], item.item, item.count);
    out << fmt::format("rank reward {} to {}: {} x {}\n", id, cmd[2], item.item, item.count);
    return 0;
  }
  if (cmd[0] == "posts" && argc == 1) {
    for (const WaitingPost& p : service.WaitingPostsOf(cmd[1])) {
      // rank is looked at before kind, so a rank post shows as "rank" whatever its kind is.
      const char* kind = p.rank ? "rank" : p.kind == PostKind::kAdmin ? "admin" : "user";
      out << fmt::format("{} {}{} \"{}\" {} x {} until {}\n", p.post_id, kind, p.to_all ? " (to all)" : "", p.title,
                         p.item, p.count, TimeText(p.expires_ms));
    }
    return 0;
  }
  return std::nullopt;
}

}  // namespace backend::admin
