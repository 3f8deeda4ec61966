#pragma once
// The game-server service itself, in-process over one store (a SQLite file,
// or a PostgreSQL database several server processes share). It is the
// authority for every rule a real service checks; clients (one per device)
// hold only their login session. Thread-safe: calls are serialised, and each
// runs in one transaction, so a refused or failed call changes nothing.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/call_effects.h"
#include "platform/backend/chat_service.h"
#include "platform/backend/guild_rules.h"
#include "platform/backend/guild_raid_service.h"
#include "platform/backend/guild_service.h"
#include "platform/backend/json.h"
#include "platform/backend/log_store.h"
#include "platform/backend/member_store.h"
#include "platform/backend/notice_store.h"
#include "platform/backend/password_hasher.h"
#include "platform/backend/post_store.h"
#include "platform/backend/push_hub.h"
#include "platform/backend/reply.h"
#include "platform/backend/row_cache.h"
#include "platform/backend/ranking_store.h"
#include "platform/backend/row_store.h"
#include "platform/backend/server_clock.h"
#include "platform/backend/session.h"
#include "platform/backend/session_store.h"

namespace backend {

class Database;
class Param;

struct ServiceOptions {
  PasswordLimits password_limits = PasswordLimits::Interactive();
  std::shared_ptr<const ServerClock> clock;    // the system clock when null
  int busy_timeout_ms = 2000;                  // how long a call waits for another connection's lock
  std::string initial_latest_version = "1.0";  // written only into a new database
  bool create_missing = true;                  // false: a missing file is an error, never made anew
  // Tables made sure of at open (an existing table keeps its rows).
  std::vector<std::pair<std::string, TableVisibility>> tables;
  // Rankings and the row column each is fed from.
  std::vector<RankingTable> rankings;
  // Of a public table named here, another account reads only these columns.
  std::map<std::string, std::vector<std::string>, std::less<>> shared_columns;
  // Ranking puts one account may make in a minute; past it "429".
  int ranking_puts_per_minute = 4;
  // How many friends one account may keep; past it "412".
  int max_friends = 50;
  // Charts a database without any starts with (the shipped ones).
  std::vector<std::pair<std::string, Json>> initial_charts;
  // The public chat channels, the idle time-out and the other chat limits.
  ChatSettings chat;
  // The guild levels, skills and job levels the guild calls judge by.
  GuildRules guild_rules;
  // The guild raid's bosses, the guild quests and the players' zone.
  GuildRaidRules guild_raid_rules;
};

struct LoginResult {
  Reply reply;
  Session session;  // the account on success
};

class EmbeddedService {
 public:
  // Opens or creates the file (":memory:" for a private in-memory one).
  // Throws StorageError for a file that is corrupt, locked or of another schema.
  static std::shared_ptr<EmbeddedService> Open(const std::string& path, ServiceOptions options = {});
  // Opens the PostgreSQL database of `conninfo` (libpq's form), made or
  // checked as a file is; its pushes reach the other server processes on it.
  static std::shared_ptr<EmbeddedService> OpenPostgres(const std::string& conninfo, ServiceOptions options = {});
  // Over an opened store (SQLite or PostgreSQL); the schema is made or checked here.
  EmbeddedService(std::unique_ptr<Database> db, ServiceOptions options);
  ~EmbeddedService();
  EmbeddedService(const EmbeddedService&) = delete;
  EmbeddedService& operator=(const EmbeddedService&) = delete;

  // Client calls.
  Reply Ping();
  Reply ServerStatus();
  Reply LatestVersion();
  Reply ServerTime();
  Reply SignUp(std::string_view custom_id, std::string_view password);
  LoginResult Login(std::string_view custom_id, std::string_view password);
  Reply UserInfo(const Session& session);
  Reply SetNickname(const Session& session, std::string_view nickname);
  Reply Insert(const Session& session, std::string_view table, const Param& columns);
  Reply Update(const Session& session, std::string_view table, std::string_view row_id, const Param& columns);
  Reply UpdateWithAddition(const Session& session, std::string_view table, std::string_view row_id,
                           const Param& amounts);
  Reply OwnRows(const Session& session, std::string_view table);
  Reply RowsOf(const Session& session, std::string_view table, std::string_view owner);
  Reply InsertLog(const Session& session, std::string_view log_type, const Param& fields);
  Reply ChartList(const Session& session);
  Reply ChartContents(const Session& session, std::string_view file_id);
  // Real-time rankings: a put of the caller's own row (the score is the row's);
  // the caller's standing with `gap` (a whole number text, 0 to 50) neighbours.
  Reply PutRankingScore(const Session& session, std::string_view ranking, std::string_view row_id);
  Reply RankingNeighbours(const Session& session, std::string_view ranking, std::string_view gap);
  // Rank rewards: the caller's own waiting ones, and a claim (once, by the owner).
  Reply RankRewardList(const Session& session);
  Reply ClaimRankReward(const Session& session, std::string_view reward_id);
  Reply RedeemCoupon(const Session& session, std::string_view code);
  Reply PostList(const Session& session);
  Reply ReceivePost(const Session& session, PostKind kind, std::string_view post_id);
  Reply DeleteUserPost(const Session& session, std::string_view post_id);
  Reply DeleteRankReward(const Session& session, std::string_view reward_id);
  // The operator's boards: {"rows": [...]} of the newest notices or events.
  Reply BoardList(const Session& session, BoardKind kind);

  // Chat: status, channels, membership, messages, settings, blocks, reports
  // and the poll of waiting events (chat_service.h has the rules).
  Reply ChatStatus(const Session& session);
  Reply ChatChannels(const Session& session);
  Reply GuildChatChannel(const Session& session);
  Reply JoinChat(const Session& session, std::string_view kind, std::string_view channel);
  Reply LeaveChat(const Session& session, std::string_view kind);
  Reply SendChat(const Session& session, std::string_view kind, std::string_view text);
  Reply Whisper(const Session& session, std::string_view nickname, std::string_view text);
  Reply SetChatTexts(const Session& session, std::string_view repeat_text, std::string_view idle_text);
  Reply SetChatFilterOn(const Session& session, std::string_view on);
  Reply SetChatFilterChar(const Session& session, std::string_view replacement);
  Reply BlockChat(const Session& session, std::string_view nickname);
  Reply UnblockChat(const Session& session, std::string_view nickname);
  Reply IsChatBlocked(const Session& session, std::string_view nickname);
  Reply ReportChat(const Session& session, std::string_view nickname, std::string_view reason,
                   std::string_view details);
  Reply PollChat(const Session& session, std::string_view after);
  // The address the channel records name (a server's push channel).
  void SetChatEndpoint(std::string_view host, std::uint16_t port);

  // {"rows": [{"inDate": the account}]} of the nickname, empty when no one has it.
  Reply FindPlayer(const Session& session, std::string_view nickname);
  // The first `limit` (a whole number text, 1 to 100) of any ranking.
  Reply RankingTop(const Session& session, std::string_view ranking, std::string_view limit);
  // Friends: the caller's own list and the requests sent to the caller.
  Reply FriendList(const Session& session);
  Reply ReceivedFriendRequests(const Session& session);
  Reply RequestFriend(const Session& session, std::string_view account);
  Reply AcceptFriend(const Session& session, std::string_view account);
  Reply RejectFriend(const Session& session, std::string_view account);
  Reply RemoveFriend(const Session& session, std::string_view account);

  // A guild call for the session's account, in one transaction; the pushes
  // it makes go out once it is committed.
  using GuildBody = std::function<Reply(GuildService& guilds, const std::string& account)>;
  Reply Guilds(const Session& session, bool write, const GuildBody& body);
  // A guild raid or guild quest write for the session's account, in one transaction.
  using GuildRaidBody = std::function<Reply(GuildRaidService& raids, const std::string& account)>;
  Reply GuildRaids(const Session& session, const GuildRaidBody& body);

  // The guild channel is the guild's membership: the guild whose channel the
  // account may enter (none when guildless), and the accounts that may enter
  // a guild's channel. Leaving, disbanding and expulsion push
  // {"guildEvent": "leave", "guildInDate", "reason"} to the account that is out;
  // creating, joining and approval {"guildEvent": "join", ...} to the one that is in.
  std::optional<std::string> GuildChannelOf(std::string_view account);
  std::vector<std::string> GuildChannelMembers(std::string_view guild_id);

  // Operator calls; they throw ServiceError or StorageError.
  void DefineTable(std::string_view name, TableVisibility visibility);
  std::vector<std::pair<std::string, TableVisibility>> Tables();
  std::string GetServerStatus();
  void SetServerStatus(std::string_view status);
  std::string GetLatestVersion();
  void SetLatestVersion(std::string_view version);
  // Puts every chart, or none when one of them is refused.
  void PutCharts(const std::vector<std::pair<std::string, Json>>& charts);
  // False when no account has the login id.
  bool Block(std::string_view custom_id, std::string_view reason);
  bool Unblock(std::string_view custom_id);
  std::optional<Account> FindAccount(std::string_view custom_id);
  std::vector<StoredRow> RowsOfAccount(std::string_view custom_id);
  std::vector<StoredLog> LogsOfAccount(std::string_view custom_id);
  // Gives every account ranked in a reward's range its item, all in one
  // transaction; returns how many rewards were made.
  int SettleRanking(std::string_view ranking, const std::vector<RankReward>& rewards);
  std::vector<Standing> RankingStandings(std::string_view ranking);
  // "y" when chat is on.
  std::string GetChatStatus();
  void SetChatStatus(bool on);
  std::vector<std::string> ChatFilterWords();
  void AddChatFilterWord(std::string_view word);
  bool RemoveChatFilterWord(std::string_view word);
  std::vector<ChatReport> ChatReports();

  // Login sessions of the server processes on this store, by token hash;
  // times are the server's own clock in milliseconds. They throw StorageError.
  void SaveSession(std::string_view key, std::string_view account, std::int64_t now_ms);
  std::optional<StoredSession> FindSession(std::string_view key);
  void TouchSession(std::string_view key, std::int64_t now_ms);
  bool DropSession(std::string_view key);
  std::int64_t DropSessionsUnusedSince(std::int64_t before_ms);

  // Pushes to accounts; a server hands them to the accounts' push channels.
  PushHub& Pushes() { return pushes_; }
  // Mail by login ids (an operator post with no addressee goes to every
  // account); answers the new post's id. "404" for an unknown account.
  std::string SendPost(const std::optional<std::string>& to_custom_id, NewPost post, int days);
  std::string SendUserPost(std::string_view from_custom_id, std::string_view to_custom_id, std::int64_t item,
                           int days);
  std::string SendRankReward(std::string_view to_custom_id, std::string_view title, std::int64_t item,
                             std::int64_t count);
  // A guild of any generation, its members by login id (the first is the
  // master); answers its id. The only way to an older record.
  std::string SeedGuild(GuildSeed seed);
  // Posts, then rank rewards.
  std::vector<WaitingPost> WaitingPostsOf(std::string_view custom_id);
  // The boards: a notice posted now (its link, when any, an http or https
  // address) or an event from now for `days` days; answers the new id.
  std::string PublishNotice(BoardEntry notice);
  std::string PublishEvent(BoardEntry event, int days);
  // Newest first, all of them.
  std::vector<BoardEntry> BoardEntries(BoardKind kind);
  // False when there is no such entry.
  bool RemoveBoardEntry(BoardKind kind, std::string_view id);

  const ServerClock& Clock() const { return *clock_; }
  // True when other server processes share the store (PostgreSQL): what
  // this process keeps in memory may be changed there.
  bool SharedStore() const { return relay_ != nullptr; }
  // Names the store in messages.
  const std::string& Path() const { return path_; }

 private:
  template <class F>
  Reply Call(bool write, F&& body);
  // A chat call: the account, the service's rules and its events published after the commit.
  template <class F>
  Reply ChatCall(const Session& session, bool write, F&& body);
  template <class F>
  auto Operate(bool write, F&& body);
  template <class F>
  auto InTransaction(bool write, F&& body);
  // The running try's effects: they take effect after its commit.
  CallEffects& Effects();
  std::int64_t NowMs() const;
  RowStore Rows();
  const RankingTable& RequireRanking(std::string_view uuid) const;
  void CountRankingPut(const std::string& account);
  // The rankings kept with the rows of that table take a new row's scores.
  void KeepRankings(const std::string& account, std::string_view table, const Json& written);
  // After an update of a kept row: a score is read again only where its
  // column changed, or where this service has not yet kept it from the row.
  void KeepRankings(const std::string& account, std::string_view table, std::string_view row_id,
                    const ParsedRow& row);
  // What another player reads of a row: the shared columns, the account's
  // nickname and the row's last update.
  void ShareOnly(StoredRow& row, const std::vector<std::string>& shared);
  std::string AccountIdOf(std::string_view custom_id);
  std::string Publish(BoardKind kind, BoardEntry entry);
  GuildService GuildsOn(RowStore& rows);

  std::string path_;
  std::shared_ptr<const ServerClock> clock_;
  PasswordHasher hasher_;
  std::mutex mutex_;
  std::unique_ptr<Database> db_;
  RowCache row_cache_;  // guarded by mutex_, like db_
  PushHub pushes_;
  std::unique_ptr<PushRelay> relay_;  // none: pushes stay in this process
  std::vector<RankingTable> rankings_;
  std::map<std::string, std::vector<std::string>, std::less<>> shared_columns_;
  int ranking_puts_per_minute_;
  int max_friends_;
  GuildRules guild_rules_;
  GuildRaidRules guild_raid_rules_;
  std::map<std::string, std::deque<std::int64_t>> ranking_puts_;  // guarded by mutex_
  ChatState chat_;                                                 // guarded by mutex_
  CallEffects* effects_ = nullptr;                                 // the running try's; guarded by mutex_
};

}  // namespace backend
