/*
 * Runs player and operator calls as transactions on one database, one at a time under mutex_.
 * Player calls go through Call, which turns service and storage errors into failed replies;
 * operator calls go through Operate, which lets them throw. Both pass a body to InTransaction,
 * which reruns it after a conflict and holds its pushes and in-memory changes in CallEffects until
 * the commit. The bodies build short-lived stores over the shared connection, and helpers such as
 * AccountIdOf, Rows and GuildsOn take no lock themselves: they count on the call around them.
 */
#include "platform/backend/embedded_service.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "core/date_time.h"
#include "core/text.h"

#include "platform/backend/chart_store.h"
#include "platform/backend/coupon_store.h"
#include "platform/backend/friend_store.h"
#include "platform/backend/typed_value.h"
#include "platform/backend/param.h"
#include "platform/backend/schema.h"
#include "platform/backend/service_error.h"
#include "platform/backend/setting_store.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/postgres_database.h"
#include "platform/backend/postgres_push_relay.h"
#include "platform/backend/storage_error.h"
#include "platform/backend/text_rules.h"

namespace backend {
namespace {

constexpr std::size_t kMaxSettingBytes = 64;
constexpr std::size_t kMaxBlockReasonBytes = 200;
constexpr std::size_t kMaxPostTitleBytes = 200;
constexpr std::size_t kMaxPostContentBytes = 2000;
constexpr std::size_t kMaxBoardTitleBytes = 200;
constexpr std::size_t kMaxBoardAuthorBytes = 64;
constexpr std::size_t kMaxBoardContentBytes = 4000;
constexpr std::size_t kMaxBoardLinkBytes = 1000;
// 86,400,000, kept in 64 bits because callers multiply it by a number of days: 25 days make
// 2,160,000,000, already past a 32-bit int.
constexpr std::int64_t kMsPerDay = std::int64_t{24} * 60 * 60 * 1000;

// Throws rather than returning a reply, so it belongs inside a Call body, where the error becomes
// the 401 answer. The reference points into the caller's Session and is good only while that stays
// unchanged.
const std::string& RequireSession(const Session& session) {
  if (!session) throw ServiceError("401", errors::kBadUnauthorized, "not logged in");
  return *session;
}

// No rows still gives a "rows" field holding an empty array, so a reader of the body need not
// handle a missing field.
Json RowsBody(const std::vector<StoredRow>& rows) {
  Json list = Json::array();
  for (const auto& row : rows) list.push_back(RowStore::ToReplyRow(row));
  Json body = Json::object();
  body["rows"] = std::move(list);
  return body;
}

}  // namespace

// The database is opened first because it reads its timeout and create flag from options, which
// are moved away on the next line.
std::shared_ptr<EmbeddedService> EmbeddedService::Open(const std::string& path, ServiceOptions options) {
  auto db = std::make_unique<SqliteDatabase>(path, options.busy_timeout_ms, options.create_missing);
  return std::make_shared<EmbeddedService>(std::move(db), std::move(options));
}

// The relay works on the service's own pushes_, so the service has to exist before it. The service
// then owns the relay, and pushes_ gets only a plain pointer to it, which the destructor takes
// back.
std::shared_ptr<EmbeddedService> EmbeddedService::OpenPostgres(const std::string& conninfo, ServiceOptions options) {
  auto service = std::make_shared<EmbeddedService>(std::make_unique<PostgresDatabase>(conninfo), std::move(options));
  service->relay_ = std::make_unique<PostgresPushRelay>(conninfo, service->pushes_);
  service->pushes_.SetRelay(service->relay_.get());
  return service;
}

// path_ reads from db and db_ then takes it over. Members are initialised in the order the header
// declares them, not in the order of this list, so path_ must stay declared ahead of db_. Without
// a clock in the options the system clock is used. The body then creates the schemas before it
// seeds anything.
EmbeddedService::EmbeddedService(std::unique_ptr<Database> db, ServiceOptions options)
    : path_(db->Path()),
      clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemServerClock>()),
      hasher_(options.password_limits),
      db_(std::move(db)),
      rankings_(std::move(options.rankings)),
      shared_columns_(std::move(options.shared_columns)),
      ranking_puts_per_minute_(options.ranking_puts_per_minute),
      max_friends_(options.max_friends),
      guild_rules_(std::move(options.guild_rules)),
      guild_raid_rules_(std::move(options.guild_raid_rules)) {
  chat_.settings = std::move(options.chat);
  OpenSchema(*db_);
  RankingStore::EnsureSchema(*db_);
  SessionStore::EnsureSchema(*db_);
  // The seeding is one write transaction: an exception part way skips the commit, and the
  // constructor fails with it.
  Transaction tx(*db_, Transaction::Kind::kWrite);
  SettingStore settings(*db_);
  settings.SetDefault(kServerStatusKey, "0");
  settings.SetDefault(kLatestVersionKey, options.initial_latest_version);
  RowStore rows = Rows();
  for (const auto& [name, visibility] : options.tables) {
    // A table that is already defined keeps its stored visibility, even when the options now name
    // another one. Changing it takes DefineTable.
    if (!rows.FindTable(name)) rows.DefineTable(name, visibility);
  }
  ChartStore charts(*db_);
  // The initial charts go in only when no chart is stored at all. With a single chart present,
  // none of the others is added, so charts an operator has put in are not replaced at the next
  // start.
  if (charts.List().empty()) {
    for (const auto& [name, chart_rows] : options.initial_charts) charts.Put(name, chart_rows, NowMs());
  }
  tx.Commit();
}

// pushes_ holds a plain pointer to the relay, so it lets go here, before the members are destroyed
// and whatever their order. For a service opened without a relay this changes nothing.
EmbeddedService::~EmbeddedService() {
  pushes_.SetRelay(nullptr);
}

// A transaction another process won a race against runs again: each try
// starts from what is stored, so a retried call applies once. What a try
// does beside the store (pushes, counters in memory) waits for its commit.
template <class F>
auto EmbeddedService::InTransaction(bool write, F&& body) {
  constexpr int kMaxTries = 50;  // a hot row (one guild's raid under all its members) loses often
  constexpr std::uint64_t kBackOffMicros = 250;
  constexpr std::uint64_t kMaxBackOffMicros = 16'000;
  using Result = decltype(body());
  // The loop has no end condition of its own: it is left by a return after a commit or by a throw,
  // at the latest on the try numbered kMaxTries.
  for (int tries = 1;; ++tries) {
    // Each try gets its own effects, so what a lost try queued disappears with it and is not
    // applied twice. The member pointer lets code deep inside the body reach them through
    // Effects().
    CallEffects effects(pushes_);
    effects_ = &effects;
    // Clears effects_ on every way out of the try, a throw included, so the member never points at
    // a dead local. It is declared after effects and therefore destroyed before it.
    struct Done {
      CallEffects*& running;
      ~Done() { running = nullptr; }
    } done{effects_};
    try {
      Transaction tx(*db_, write ? Transaction::Kind::kWrite : Transaction::Kind::kRead);
      // A body without a result needs its own branch, since a void value cannot be stored in a
      // variable until the commit is done. The steps are otherwise the same in both.
      if constexpr (std::is_void_v<Result>) {
        body();
        tx.Commit();
        // The order matters. A commit that throws leaves the effects unapplied, and with the
        // pointer cleared first, an effect that tried to queue another one would get the error
        // from Effects() instead of adding to a list already being run.
        effects_ = nullptr;
        effects.Apply();
        return;
      } else {
        // The result is held back until the commit has succeeded, so a caller does not see an
        // answer from a try that was lost.
        Result result = body();
        tx.Commit();
        effects_ = nullptr;
        effects.Apply();
        return result;
      }
    } catch (const StorageError& e) {
      // Only conflicts are retried. Other storage errors, and the conflict on the fiftieth try, go
      // on to Call or Operate; a ServiceError is not caught here at all, so a refusal ends the
      // call at once.
      if (!e.Conflict() || tries == kMaxTries) throw;
      // A moment of random length, doubling with each loss up to a bound, so
      // that processes writing one row by turns do not starve one of them.
      thread_local std::minstd_rand jitter(std::random_device{}());
      // The bound is 500 microseconds after the first loss (250 << 1), then 1,000, 2,000, 4,000
      // and 8,000, and 16,000 from the sixth on. Capping the shift at 6 also keeps it from
      // overflowing at high try counts.
      const std::uint64_t most = std::min(kBackOffMicros << std::min(tries, 6), kMaxBackOffMicros);
      // The wait is anywhere from 0 to one below the bound. The lock taken by Call or Operate
      // stays held meanwhile, so the process's other calls queue behind this one and cannot run in
      // between.
      std::this_thread::sleep_for(std::chrono::microseconds(jitter() % most));
    }
  }
}

// There is something to return only while a body runs inside InTransaction. Before it, and once
// the commit is done, the pointer is null and this throws, so an effect cannot be queued where
// nothing would apply it.
CallEffects& EmbeddedService::Effects() {
  if (effects_ == nullptr) throw StorageError("an effect outside a call's transaction");
  return *effects_;
}

// The lock covers the tries, the commit and the effects, so effects are applied in the order of
// the commits. A body refuses by throwing, which skips the commit; one that returns a failed Reply
// still commits what it wrote. Exceptions other than the two kinds caught here pass through to the
// caller.
template <class F>
Reply EmbeddedService::Call(bool write, F&& body) {
  std::lock_guard lock(mutex_);
  try {
    return InTransaction(write, body);
  } catch (const ServiceError& e) {
    return Reply::Fail(e.StatusCode(), e.ErrorCode(), e.what());
  } catch (const StorageError& e) {
    return Reply::Fail("503", errors::kServiceUnavailable, e.what());
  }
}

// Same path as Call, but without the conversion to a Reply: the result comes back as the body's
// own type, and errors reach the operator's code as exceptions.
template <class F>
auto EmbeddedService::Operate(bool write, F&& body) {
  std::lock_guard lock(mutex_);
  return InTransaction(write, body);
}

// A store is built anew for each use; what has to last from one call to the next lives in
// row_cache_. Use it only inside a running body, as it takes no lock.
RowStore EmbeddedService::Rows() {
  return RowStore(*db_, row_cache_);
}

std::int64_t EmbeddedService::NowMs() const {
  return ToUnixMillis(clock_->Now());
}

Reply EmbeddedService::Ping() {
  return Call(false, [&] {
    // The value is thrown away: the read is there to reach the database, so that a storage failure
    // turns into a 503 instead of an Ok.
    SettingStore(*db_).Get(kServerStatusKey);
    return Reply::Ok();
  });
}

Reply EmbeddedService::ServerStatus() {
  return Call(false, [&] {
    Json body = Json::object();
    body["serverStatus"] = SettingStore(*db_).Get(kServerStatusKey).value_or("0");
    return Reply::Ok(std::move(body));
  });
}

Reply EmbeddedService::LatestVersion() {
  return Call(false, [&] {
    Json body = Json::object();
    body["version"] = SettingStore(*db_).Get(kLatestVersionKey).value_or("");
    return Reply::Ok(std::move(body));
  });
}

// Uses neither the lock nor the database, so it answers even while another call holds both for
// long.
Reply EmbeddedService::ServerTime() {
  Json body = Json::object();
  body["utcTime"] = FormatUtc(clock_->Now());
  return Reply::Ok(std::move(body));
}

Reply EmbeddedService::SignUp(std::string_view custom_id, std::string_view password) {
  // The check comes before the hashing, so malformed credentials cost no slow work. It also stands
  // outside Call, which is why its error has to be turned into a reply here.
  try {
    MemberStore::CheckCredentials(custom_id, password);
  } catch (const ServiceError& e) {
    return Reply::Fail(e.StatusCode(), e.ErrorCode(), e.what());
  }
  // Hashing is slow on purpose; it runs outside the lock.
  const std::string hash = hasher_.Hash(password);
  // Only the insert is in the transaction. A retry after a conflict reuses the finished hash and
  // draws just a new id.
  return Call(true, [&] {
    SettingStore settings(*db_);
    MemberStore(*db_).Create(settings.NewId(clock_->Now()), custom_id, hash, NowMs());
    return Reply::Ok(Json::object(), "201");
  });
}

// Looks the account up under the lock, then verifies the password on a copy outside it, so a slow
// check holds up nobody else. The session id is returned only on the last line; each earlier way
// out carries nullopt.
LoginResult EmbeddedService::Login(std::string_view custom_id, std::string_view password) {
  // One reply serves malformed credentials, an unknown id and a wrong password alike, so the
  // answer does not tell the player which of them it was.
  const Reply refused = Reply::Fail("401", errors::kBadUnauthorized, "wrong id or password");
  try {
    MemberStore::CheckCredentials(custom_id, password);
  } catch (const ServiceError&) {
    return {refused, std::nullopt};
  }
  std::optional<Account> account;
  Reply looked_up = Call(false, [&] {
    account = MemberStore(*db_).FindByCustomId(custom_id);
    return Reply::Ok();
  });
  // A storage failure keeps its own 503. Without this line the empty account would make it look
  // like a wrong password.
  if (!looked_up.success) return {looked_up, std::nullopt};
  if (!account || !hasher_.Verify(account->password_hash, password)) return {refused, std::nullopt};
  // Tested after the password, so only someone who knows it learns that the account is blocked.
  // The operator's reason takes the place of the error code in the reply.
  if (account->blocked_reason) {
    return {Reply::Fail("403", *account->blocked_reason, "the account is blocked"), std::nullopt};
  }
  return {Reply::Ok(), account->account_id};
}

Reply EmbeddedService::UserInfo(const Session& session) {
  return Call(false, [&] {
    auto account = MemberStore(*db_).FindById(RequireSession(session));
    if (!account) throw ServiceError("404", errors::kNotFound, "account not found");
    Json row = Json::object();
    row["inDate"] = account->account_id;
    // An account without a nickname has no such field in the row, rather than an empty one.
    if (account->nickname) row["nickname"] = *account->nickname;
    Json body = Json::object();
    body["row"] = std::move(row);
    return Reply::Ok(std::move(body));
  });
}

Reply EmbeddedService::SetNickname(const Session& session, std::string_view nickname) {
  return Call(true, [&] {
    const std::string& account = RequireSession(session);
    MemberStore::CheckNickname(nickname);
    MemberStore(*db_).SetNickname(account, nickname);
    return Reply::Ok(Json::object(), "204");
  });
}

Reply EmbeddedService::Insert(const Session& session, std::string_view table, const Param& columns) {
  return Call(true, [&] {
    const std::string& account = RequireSession(session);
    const std::string row_id = SettingStore(*db_).NewId(clock_->Now());
    // Converted once, so the row and the rankings are given the same values.
    const Json written = columns.ToJson();
    Rows().Insert(account, table, row_id, written, NowMs());
    // Runs in the insert's transaction: the row and its scores are committed together or not at
    // all.
    KeepRankings(account, table, written);
    Json body = Json::object();
    body["inDate"] = row_id;
    return Reply::Ok(std::move(body));
  });
}

Reply EmbeddedService::Update(const Session& session, std::string_view table, std::string_view row_id,
                              const Param& columns) {
  return Call(true, [&] {
    const std::string& account = RequireSession(session);
    // A named local, so the store is still there while the row reference it hands out is being
    // read below.
    RowStore rows = Rows();
    const ParsedRow& row = rows.Update(account, table, row_id, columns, NowMs());
    KeepRankings(account, table, row_id, row);
    return Reply::Ok();
  });
}

Reply EmbeddedService::UpdateWithAddition(const Session& session, std::string_view table,
                                          std::string_view row_id, const Param& amounts) {
  return Call(true, [&] {
    const std::string& account = RequireSession(session);
    RowStore rows = Rows();
    const ParsedRow& row = rows.Add(account, table, row_id, amounts, NowMs());
    // The scores are read from the row that Add hands back, not from amounts, which holds only
    // what this call passed in.
    KeepRankings(account, table, row_id, row);
    return Reply::Ok();
  });
}

Reply EmbeddedService::OwnRows(const Session& session, std::string_view table) {
  return Call(false,
              [&] { return Reply::Ok(RowsBody(Rows().OwnRows(RequireSession(session), table))); });
}

Reply EmbeddedService::RowsOf(const Session& session, std::string_view table, std::string_view owner) {
  return Call(false, [&] {
    const std::string& caller = RequireSession(session);
    RowStore store = Rows();
    std::vector<StoredRow> rows = store.RowsOf(caller, table, owner);
    // Another player reads only what others need of the row.
    if (auto shared = shared_columns_.find(table); shared != shared_columns_.end() && caller != owner) {
      for (StoredRow& row : rows) ShareOnly(row, shared->second);
    }
    // A public row names its owner's guild.
    if (auto guild = GuildsOn(store).GuildNameOf(owner)) {
      for (StoredRow& row : rows) row.columns["guildName"] = WrapText(*guild);
    }
    return Reply::Ok(RowsBody(rows));
  });
}

// Builds a new column object instead of deleting from the old one, so a column nobody listed stays
// private by default. With "level" shared and a row holding "level" and "gold", others get "level"
// and "updatedAt", plus the account's nickname if it has one. A shared column the row lacks is
// simply left out.
void EmbeddedService::ShareOnly(StoredRow& row, const std::vector<std::string>& shared) {
  Json kept = Json::object();
  for (const std::string& column : shared) {
    if (const Json* value = Field(row.columns, column)) kept[column] = *value;
  }
  // The name others see is the account's, never what the row claims.
  auto account = MemberStore(*db_).FindById(row.owner);
  if (account && account->nickname) kept["nickname"] = WrapText(*account->nickname);
  // Written after the shared columns, so the store's own time replaces a column of the same name.
  kept["updatedAt"] = WrapText(FormatUnixMillis(row.updated_ms));
  row.columns = std::move(kept);
}

Reply EmbeddedService::InsertLog(const Session& session, std::string_view log_type, const Param& fields) {
  return Call(true, [&] {
    LogStore(*db_).Insert(RequireSession(session), log_type, fields.ToJson(), NowMs());
    return Reply::Ok(Json::object(), "204");
  });
}

Reply EmbeddedService::ChartList(const Session& session) {
  return Call(false, [&] {
    // Called only for its throw: charts are the same for every account, but reading them takes a
    // login.
    RequireSession(session);
    Json rows = Json::array();
    for (const auto& chart : ChartStore(*db_).List()) {
      if (!ChartStore::IsServerOnly(chart.name)) rows.push_back(ChartStore::ToListRow(chart));
    }
    Json body = Json::object();
    body["rows"] = std::move(rows);
    return Reply::Ok(std::move(body));
  });
}

Reply EmbeddedService::ChartContents(const Session& session, std::string_view file_id) {
  return Call(false, [&] {
    RequireSession(session);
    auto chart = ChartStore(*db_).Find(file_id);
    // A server-only chart gets the same 404 as one that does not exist, so a player who guesses
    // its id learns nothing about it. ChartList leaves such charts out by the same test.
    if (!chart || ChartStore::IsServerOnly(chart->name)) throw ServiceError("404", errors::kNotFound, "chart not found");
    Json rows = Json::array();
    for (const auto& row : chart->rows) rows.push_back(ChartStore::ToContentsRow(row));
    Json body = Json::object();
    body["rows"] = std::move(rows);
    return Reply::Ok(std::move(body));
  });
}

Reply EmbeddedService::RedeemCoupon(const Session& session, std::string_view code) {
  return Call(true, [&] { return Reply::Ok(CouponStore(*db_).Redeem(RequireSession(session), code, NowMs())); });
}

void EmbeddedService::DefineTable(std::string_view name, TableVisibility visibility) {
  Operate(true, [&] { Rows().DefineTable(name, visibility); });
}

std::vector<std::pair<std::string, TableVisibility>> EmbeddedService::Tables() {
  return Operate(false, [&] { return Rows().Tables(); });
}

std::string EmbeddedService::GetServerStatus() {
  return Operate(false, [&] { return SettingStore(*db_).Get(kServerStatusKey).value_or("0"); });
}

void EmbeddedService::SetServerStatus(std::string_view status) {
  CheckName("server status", status, kMaxSettingBytes);
  Operate(true, [&] { SettingStore(*db_).Set(kServerStatusKey, status); });
}

std::string EmbeddedService::GetLatestVersion() {
  return Operate(false, [&] { return SettingStore(*db_).Get(kLatestVersionKey).value_or(""); });
}

void EmbeddedService::SetLatestVersion(std::string_view version) {
  CheckName("version", version, kMaxSettingBytes);
  Operate(true, [&] { SettingStore(*db_).Set(kLatestVersionKey, version); });
}

void EmbeddedService::PutCharts(const std::vector<std::pair<std::string, Json>>& charts) {
  // The charts go in as one set: if one of them is refused, the throw skips the commit and the
  // stored charts stay as they were.
  Operate(true, [&] {
    ChartStore store(*db_);
    for (const auto& [name, rows] : charts) store.Put(name, rows, NowMs());
  });
}

// Login gives this text to the player as the error code of the refusal, so it is not a private
// note. The length check runs before the lock is taken.
bool EmbeddedService::Block(std::string_view custom_id, std::string_view reason) {
  CheckName("block reason", reason, kMaxBlockReasonBytes);
  return Operate(true, [&] { return MemberStore(*db_).SetBlockedReason(custom_id, std::string(reason)); });
}

bool EmbeddedService::Unblock(std::string_view custom_id) {
  // Clears the reason with nullopt, not with an empty text: Login counts an account as blocked
  // whenever a reason is present, whatever it says.
  return Operate(true, [&] { return MemberStore(*db_).SetBlockedReason(custom_id, std::nullopt); });
}

std::optional<Account> EmbeddedService::FindAccount(std::string_view custom_id) {
  return Operate(false, [&] { return MemberStore(*db_).FindByCustomId(custom_id); });
}

std::vector<StoredRow> EmbeddedService::RowsOfAccount(std::string_view custom_id) {
  return Operate(false, [&] {
    auto account = MemberStore(*db_).FindByCustomId(custom_id);
    // An unknown account throws, so the operator does not mistake a mistyped id for an account
    // without rows.
    if (!account) throw ServiceError("404", errors::kNotFound, fmt::format("no account '{}'", custom_id));
    return Rows().AllRowsOf(account->account_id);
  });
}

std::vector<StoredLog> EmbeddedService::LogsOfAccount(std::string_view custom_id) {
  return Operate(false, [&] {
    auto account = MemberStore(*db_).FindByCustomId(custom_id);
    if (!account) throw ServiceError("404", errors::kNotFound, fmt::format("no account '{}'", custom_id));
    return LogStore(*db_).LogsOf(account->account_id);
  });
}

// ---- Sessions ----------------------------------------------------------------------------

void EmbeddedService::SaveSession(std::string_view key, std::string_view account, std::int64_t now_ms) {
  // The session calls take their times from the caller, while the rest of the service reads
  // clock_. The now_ms given here and to TouchSession has to come from the same clock as the
  // before_ms given to DropSessionsUnusedSince.
  Operate(true, [&] { SessionStore(*db_).Save(key, account, now_ms); });
}

std::optional<StoredSession> EmbeddedService::FindSession(std::string_view key) {
  return Operate(false, [&] { return SessionStore(*db_).Find(key); });
}

void EmbeddedService::TouchSession(std::string_view key, std::int64_t now_ms) {
  Operate(true, [&] { SessionStore(*db_).Touch(key, now_ms); });
}

bool EmbeddedService::DropSession(std::string_view key) {
  return Operate(true, [&] { return SessionStore(*db_).Drop(key); });
}

std::int64_t EmbeddedService::DropSessionsUnusedSince(std::int64_t before_ms) {
  return Operate(true, [&] { return SessionStore(*db_).DropUnusedSince(before_ms); });
}

// ---- Mail --------------------------------------------------------------------------------

Reply EmbeddedService::PostList(const Session& session) {
  return Call(false, [&] { return Reply::Ok(PostStore(*db_).List(RequireSession(session), NowMs())); });
}

Reply EmbeddedService::ReceivePost(const Session& session, PostKind kind, std::string_view post_id) {
  return Call(true, [&] { return Reply::Ok(PostStore(*db_).Receive(RequireSession(session), kind, post_id, NowMs())); });
}

Reply EmbeddedService::DeleteUserPost(const Session& session, std::string_view post_id) {
  return Call(true, [&] {
    PostStore(*db_).DeleteUserPost(RequireSession(session), post_id);
    return Reply::Ok(Json::object(), "204");
  });
}

// Turns the id a player logs in with into the account id that the stores use. It opens no
// transaction, so call it inside an Operate body; the throw for an unknown id then also skips that
// body's commit.
std::string EmbeddedService::AccountIdOf(std::string_view custom_id) {
  auto account = MemberStore(*db_).FindByCustomId(custom_id);
  if (!account) throw ServiceError("404", errors::kNotFound, fmt::format("no account '{}'", custom_id));
  return account->account_id;
}

// ---- Boards ------------------------------------------------------------------------------

Reply EmbeddedService::BoardList(const Session& session, BoardKind kind) {
  return Call(false, [&] {
    RequireSession(session);
    return Reply::Ok(NoticeStore(*db_).ListBody(kind));
  });
}

// The common last step of notices and events. The entry is taken by value because the id is filled
// in here, inside the transaction, so that each try draws a fresh one.
std::string EmbeddedService::Publish(BoardKind kind, BoardEntry entry) {
  CheckName("title", entry.title, kMaxBoardTitleBytes);
  CheckLines("text", entry.content, kMaxBoardContentBytes);
  return Operate(true, [&] {
    entry.id = SettingStore(*db_).NewId(clock_->Now());
    NoticeStore(*db_).Add(kind, entry);
    return entry.id;
  });
}

std::string EmbeddedService::PublishNotice(BoardEntry notice) {
  CheckName("author", notice.author, kMaxBoardAuthorBytes);
  if (notice.link_url) {
    CheckName("link", *notice.link_url, kMaxBoardLinkBytes);
    // Players' browsers open it: only a web address.
    if (!core::IsWebAddress(*notice.link_url)) ThrowBadParameter("the link is not an http or https address");
  }
  // Replaces any posting time the caller set, as PublishEvent does too.
  notice.posted_ms = NowMs();
  return Publish(BoardKind::kNotice, std::move(notice));
}

std::string EmbeddedService::PublishEvent(BoardEntry event, int days) {
  if (days < 1) ThrowBadParameter("an event lasts at least one day");
  event.posted_ms = NowMs();
  // The end is counted from the posting time in whole days of 24 hours: 7 days end 604,800,000 ms
  // later, at the same time of day in UTC.
  event.ends_ms = event.posted_ms + std::int64_t{days} * kMsPerDay;
  // Events carry no link. One given by the caller is dropped silently, which is why it is not
  // checked as a notice's is.
  event.link_url.reset();
  return Publish(BoardKind::kEvent, std::move(event));
}

std::vector<BoardEntry> EmbeddedService::BoardEntries(BoardKind kind) {
  return Operate(false, [&] { return NoticeStore(*db_).Newest(kind, NoticeStore::kAll); });
}

bool EmbeddedService::RemoveBoardEntry(BoardKind kind, std::string_view id) {
  return Operate(true, [&] { return NoticeStore(*db_).Remove(kind, id); });
}

std::string EmbeddedService::SendPost(const std::optional<std::string>& to_custom_id, NewPost post, int days) {
  // The checks need no stored data, so they run before the lock and a bad post opens no
  // transaction.
  CheckName("post title", post.title, kMaxPostTitleBytes);
  if (post.content) CheckName("post content", *post.content, kMaxPostContentBytes);
  if (post.count < 1) ThrowBadParameter("a post carries at least one item");
  if (days < 1) ThrowBadParameter("a post is kept at least one day");
  return Operate(true, [&] {
    // Without a recipient id the addressee stays empty. With one, an unknown id throws here and no
    // post is stored.
    post.addressee = to_custom_id ? std::optional(AccountIdOf(*to_custom_id)) : std::nullopt;
    post.expires_ms = NowMs() + std::int64_t{days} * kMsPerDay;
    std::string id = SettingStore(*db_).NewId(clock_->Now());
    PostStore(*db_).Add(id, post, NowMs());
    return id;
  });
}

std::string EmbeddedService::SendUserPost(std::string_view from_custom_id, std::string_view to_custom_id,
                                          std::int64_t item, int days) {
  NewPost post;
  post.kind = PostKind::kUser;
  post.item = item;
  post.count = 1;
  // FindAccount finishes its own transaction and gives up the lock before SendPost takes it again,
  // so the two steps are separate and not nested. SendPost then checks the title and the
  // recipient.
  std::optional<Account> from = FindAccount(from_custom_id);
  if (!from) throw ServiceError("404", errors::kNotFound, fmt::format("no account '{}'", from_custom_id));
  post.sender = from->account_id;
  // The post shows the sender's nickname, or the login id if there is none. It is a copy made now,
  // so a later change of nickname does not alter it; sender holds the account id.
  post.title = from->nickname.value_or(from->custom_id);
  return SendPost(std::string(to_custom_id), std::move(post), days);
}

std::vector<WaitingPost> EmbeddedService::WaitingPostsOf(std::string_view custom_id) {
  return Operate(false, [&] {
    const std::string account = AccountIdOf(custom_id);
    std::vector<WaitingPost> out = PostStore(*db_).Waiting(account, NowMs());
    // Rank rewards live in another store and come in the form of a reply body, so the loop reads
    // them back field by field into the shape that mail has. Both are read in one transaction and
    // show the same moment.
    const Json rewards = RankingStore(*db_).Rewards(account, NowMs());
    for (const Json& row : rewards["rows"]) {
      WaitingPost reward;
      reward.post_id = ReadText(row, "inDate").value_or("");
      // Tells the operator's list which entries are rank rewards, since they stand in one list
      // with the mail and follow it.
      reward.rank = true;
      reward.title = ReadText(row, "title").value_or("");
      reward.item = ReadInt(Field(*ReadMap(row, "item"), "itemid")).value_or(0);
      reward.count = ReadInt(row, "itemCount").value_or(0);
      const auto end = core::DateTime::ParseIso8601(ReadText(row, "expirationDate").value_or(""));
      // The text is parsed to whole seconds and scaled to milliseconds, so 1,700,000,000 becomes
      // 1,700,000,000,000. A missing or unreadable date gives 0.
      reward.expires_ms = end ? end->ToUnixSeconds() * 1000 : 0;
      out.push_back(std::move(reward));
    }
    return out;
  });
}

Reply EmbeddedService::DeleteRankReward(const Session& session, std::string_view reward_id) {
  return Call(true, [&] {
    RankingStore(*db_).Delete(RequireSession(session), reward_id);
    return Reply::Ok(Json::object(), "204");
  });
}

std::string EmbeddedService::SendRankReward(std::string_view to_custom_id, std::string_view title, std::int64_t item,
                                            std::int64_t count) {
  CheckName("reward title", title, kMaxPostTitleBytes);
  if (count < 1) ThrowBadParameter("a reward carries at least one item");
  return Operate(true, [&] {
    const std::string account = AccountIdOf(to_custom_id);
    std::string id = SettingStore(*db_).NewId(clock_->Now());
    RankingStore(*db_).Send(id, account, title, item, count, NowMs());
    return id;
  });
}

// ---- Chat --------------------------------------------------------------------------------

template <class F>
Reply EmbeddedService::ChatCall(const Session& session, bool write, F&& body) {
  // Published after the commit, still under the lock, so every account gets its events in their order.
  return Call(write, [&] {
    // The three services are built in the order they depend on each other: the guilds use rows,
    // and the chat uses the guilds and the effects of the current try. They are rebuilt on every
    // try, so none of them keeps anything from a lost one.
    const std::string& account = RequireSession(session);
    RowStore rows = Rows();
    GuildService guilds = GuildsOn(rows);
    ChatService chat(*db_, chat_, NowMs(), Effects(), guilds);
    return body(chat, account);
  });
}

namespace {
// The answer of chat calls whose service method returns nothing. Join, Send and Whisper make a
// Reply of their own and pass it straight through.
Reply Done() {
  return Reply::Ok(Json::object(), "204");
}
}  // namespace

Reply EmbeddedService::ChatStatus(const Session& session) {
  return ChatCall(session, false, [](ChatService& chat, const std::string&) { return Reply::Ok(chat.Status()); });
}

Reply EmbeddedService::ChatChannels(const Session& session) {
  return ChatCall(session, true, [](ChatService& chat, const std::string& me) { return Reply::Ok(chat.Channels(me)); });
}

Reply EmbeddedService::GuildChatChannel(const Session& session) {
  return ChatCall(session, false,
                  [](ChatService& chat, const std::string& me) { return Reply::Ok(chat.GuildChannel(me)); });
}

Reply EmbeddedService::JoinChat(const Session& session, std::string_view kind, std::string_view channel) {
  return ChatCall(session, true,
                  [&](ChatService& chat, const std::string& me) { return chat.Join(me, kind, channel); });
}

Reply EmbeddedService::LeaveChat(const Session& session, std::string_view kind) {
  return ChatCall(session, true, [&](ChatService& chat, const std::string& me) {
    chat.Leave(me, kind);
    return Done();
  });
}

Reply EmbeddedService::SendChat(const Session& session, std::string_view kind, std::string_view text) {
  return ChatCall(session, true, [&](ChatService& chat, const std::string& me) { return chat.Send(me, kind, text); });
}

Reply EmbeddedService::Whisper(const Session& session, std::string_view nickname, std::string_view text) {
  return ChatCall(session, true,
                  [&](ChatService& chat, const std::string& me) { return chat.Whisper(me, nickname, text); });
}

Reply EmbeddedService::SetChatTexts(const Session& session, std::string_view repeat_text, std::string_view idle_text) {
  return ChatCall(session, true, [&](ChatService& chat, const std::string& me) {
    chat.SetTexts(me, repeat_text, idle_text);
    return Done();
  });
}

Reply EmbeddedService::SetChatFilterOn(const Session& session, std::string_view on) {
  return ChatCall(session, true, [&](ChatService& chat, const std::string& me) {
    chat.SetFilterOn(me, on);
    return Done();
  });
}

Reply EmbeddedService::SetChatFilterChar(const Session& session, std::string_view replacement) {
  return ChatCall(session, true, [&](ChatService& chat, const std::string& me) {
    chat.SetFilterChar(me, replacement);
    return Done();
  });
}

Reply EmbeddedService::BlockChat(const Session& session, std::string_view nickname) {
  return ChatCall(session, true, [&](ChatService& chat, const std::string& me) {
    chat.Block(me, nickname);
    return Done();
  });
}

Reply EmbeddedService::UnblockChat(const Session& session, std::string_view nickname) {
  return ChatCall(session, true, [&](ChatService& chat, const std::string& me) {
    chat.Unblock(me, nickname);
    return Done();
  });
}

Reply EmbeddedService::IsChatBlocked(const Session& session, std::string_view nickname) {
  return ChatCall(session, false,
                  [&](ChatService& chat, const std::string& me) { return Reply::Ok(chat.IsBlocked(me, nickname)); });
}

Reply EmbeddedService::ReportChat(const Session& session, std::string_view nickname, std::string_view reason,
                                  std::string_view details) {
  return ChatCall(session, true, [&](ChatService& chat, const std::string& me) {
    // The report's id is drawn in the same transaction that stores the report.
    chat.Report(me, SettingStore(*db_).NewId(clock_->Now()), nickname, reason, details);
    return Done();
  });
}

Reply EmbeddedService::PollChat(const Session& session, std::string_view after) {
  return ChatCall(session, true,
                  [&](ChatService& chat, const std::string& me) { return Reply::Ok(chat.Poll(me, after)); });
}

void EmbeddedService::SetChatEndpoint(std::string_view host, std::uint16_t port) {
  // Chat calls read chat_ under this lock, so they do not see a new host with an old port. The
  // endpoint is held in memory only and has to be set again on each new service.
  std::lock_guard lock(mutex_);
  chat_.host = host;
  chat_.port = port;
}

std::string EmbeddedService::GetChatStatus() {
  // Chat that was never switched counts as on; SetChatStatus stores "y" or "n" under the same key.
  return Operate(false, [&] { return SettingStore(*db_).Get(kChatStatusKey).value_or("y"); });
}

void EmbeddedService::SetChatStatus(bool on) {
  Operate(true, [&] { SettingStore(*db_).Set(kChatStatusKey, on ? "y" : "n"); });
}

std::vector<std::string> EmbeddedService::ChatFilterWords() {
  return Operate(false, [&] { return ChatStore(*db_).FilterWords(); });
}

void EmbeddedService::AddChatFilterWord(std::string_view word) {
  CheckName("filter word", word, kMaxChatSettingBytes);
  if (HasMarkup(word)) ThrowBadParameter("a filter word holds no markup");
  Operate(true, [&] { ChatStore(*db_).AddFilterWord(word); });
}

bool EmbeddedService::RemoveChatFilterWord(std::string_view word) {
  return Operate(true, [&] { return ChatStore(*db_).RemoveFilterWord(word); });
}

std::vector<ChatReport> EmbeddedService::ChatReports() {
  return Operate(false, [&] { return ChatStore(*db_).Reports(); });
}

}  // namespace backend

namespace backend {

// The reference points into rankings_, which the constructor fills. The list is searched from the
// front, so of two entries with one uuid the first is used.
const RankingTable& EmbeddedService::RequireRanking(std::string_view uuid) const {
  for (const RankingTable& r : rankings_) {
    if (r.uuid == uuid) return r;
  }
  throw ServiceError("404", errors::kNotFound, fmt::format("ranking '{}' not found", uuid));
}

// Allows a number of puts in a sliding minute, per account and for all rankings together. With a
// limit of 3 and puts at 0, 10,000 and 20,000 ms, a fourth is refused at 59,999 but accepted at
// 60,000, when the first has just dropped out. The times are held in memory, so a new service
// starts counting from nothing.
void EmbeddedService::CountRankingPut(const std::string& account) {
  constexpr std::int64_t kMinuteMs = 60'000;
  std::deque<std::int64_t>& puts = ranking_puts_[account];
  const std::int64_t now = NowMs();
  while (!puts.empty() && puts.front() <= now - kMinuteMs) puts.pop_front();
  if (static_cast<int>(puts.size()) >= ranking_puts_per_minute_) {
    // Thrown before anything is queued, so refused tries do not count and a player who keeps
    // trying does not lengthen the wait.
    throw ServiceError("429", "TooManyRequestsException", "too many ranking updates; try again shortly");
  }
  // Counted once the put is committed.
  Effects().After([&puts, now] { puts.push_back(now); });
}

// The form for a new row, which has no earlier score to compare with: each ranking kept on this
// table gets its column's value without a test for change.
void EmbeddedService::KeepRankings(const std::string& account, std::string_view table, const Json& written) {
  for (const RankingTable& r : rankings_) {
    if (r.kept_with_rows && r.table == table) {
      RankingStore(*db_).Keep(r.uuid, account, ReadDouble(Field(written, r.column)), NowMs());
    }
  }
}

// The form for a changed row. A score is skipped only if the column is unchanged and the row is
// also marked as keeping that ranking; a row without the mark has its score written even when the
// column stayed the same.
void EmbeddedService::KeepRankings(const std::string& account, std::string_view table, std::string_view row_id,
                                   const ParsedRow& row) {
  for (const RankingTable& r : rankings_) {
    if (!r.kept_with_rows || r.table != table) continue;
    // Every write of the row keeps its scores, so one that leaves the
    // column as it was leaves the score as it was too.
    if (!row.Changed(r.column) && row.Keeps(r.uuid)) continue;
    RankingStore(*db_).Keep(r.uuid, account, RowStore::NumberIn(row, r.column), NowMs());
    // The mark is set after the commit, since a mark from a lost try would make the next one skip
    // a score that was never stored. The id is copied because row_id is only a view.
    Effects().After([this, id = std::string(row_id), uuid = r.uuid] { row_cache_.Kept(id, uuid); });
  }
}

Reply EmbeddedService::PutRankingScore(const Session& session, std::string_view ranking, std::string_view row_id) {
  return Call(true, [&] {
    const std::string& caller = RequireSession(session);
    const RankingTable& table = RequireRanking(ranking);
    // Checked ahead of the count, so a put to the wrong kind of ranking does not use up the
    // player's allowance.
    if (table.kept_with_rows) ThrowBadParameter("this ranking is kept with its rows");
    CountRankingPut(caller);
    RowStore rows = Rows();
    RankingStore(*db_).Put(rows, table, caller, row_id, NowMs());
    return Reply::Ok(Json::object(), "204");
  });
}

Reply EmbeddedService::RankingNeighbours(const Session& session, std::string_view ranking, std::string_view gap) {
  return Call(false, [&] {
    const std::string& caller = RequireSession(session);
    RequireRanking(ranking);
    const auto n = ParseInt(gap);
    // Text that is no number is refused like one out of range, and 0 is allowed. The bounds also
    // make the narrowing to int below lossless.
    if (!n || *n < 0 || *n > 50) ThrowBadParameter("gap must be a whole number from 0 to 50");
    return Reply::Ok(RankingStore(*db_).Neighbours(ranking, caller, static_cast<int>(*n)));
  });
}

Reply EmbeddedService::RankingTop(const Session& session, std::string_view ranking, std::string_view limit) {
  return Call(false, [&] {
    RequireSession(session);
    RequireRanking(ranking);
    const auto n = ParseInt(limit);
    // Unlike the gap above, 0 is refused here: a list of no places is not a valid request.
    if (!n || *n < 1 || *n > 100) ThrowBadParameter("limit must be a whole number from 1 to 100");
    return Reply::Ok(RankingStore(*db_).Top(ranking, static_cast<int>(*n)));
  });
}

Reply EmbeddedService::RankRewardList(const Session& session) {
  return Call(false, [&] { return Reply::Ok(RankingStore(*db_).Rewards(RequireSession(session), NowMs())); });
}

Reply EmbeddedService::ClaimRankReward(const Session& session, std::string_view reward_id) {
  return Call(true, [&] { return Reply::Ok(RankingStore(*db_).Claim(RequireSession(session), reward_id, NowMs())); });
}

int EmbeddedService::SettleRanking(std::string_view ranking, const std::vector<RankReward>& rewards) {
  return Operate(true, [&] {
    RankingStore store(*db_);
    SettingStore settings(*db_);
    std::vector<std::string> ids;
    // The store takes its ids ready-made, so enough are drawn for the largest case, every standing
    // earning every reward: 200 standings and 3 rewards make 600. Ids left over are just not used,
    // and an empty ranking draws none.
    const std::size_t most = store.Standings(ranking).size() * rewards.size();
    ids.reserve(most);
    for (std::size_t i = 0; i < most; ++i) ids.push_back(settings.NewId(clock_->Now()));
    return store.Settle(ranking, rewards, NowMs(), ids);
  });
}

std::vector<Standing> EmbeddedService::RankingStandings(std::string_view ranking) {
  return Operate(false, [&] { return RankingStore(*db_).Standings(ranking); });
}

}  // namespace backend

namespace backend {

Reply EmbeddedService::FindPlayer(const Session& session, std::string_view nickname) {
  return Call(false, [&] {
    RequireSession(session);
    MemberStore::CheckNickname(nickname);
    Json rows = Json::array();
    // No match is not an error: the reply succeeds with an empty list, and only a nickname that
    // breaks the rules is refused.
    if (auto account = MemberStore(*db_).FindByNickname(nickname)) {
      Json row = Json::object();
      row["inDate"] = WrapText(account->account_id);
      rows.push_back(std::move(row));
    }
    Json body = Json::object();
    body["rows"] = std::move(rows);
    return Reply::Ok(std::move(body));
  });
}

Reply EmbeddedService::FriendList(const Session& session) {
  return Call(false, [&] { return Reply::Ok(FriendStore(*db_, max_friends_).Friends(RequireSession(session))); });
}

Reply EmbeddedService::ReceivedFriendRequests(const Session& session) {
  return Call(false, [&] { return Reply::Ok(FriendStore(*db_, max_friends_).Received(RequireSession(session))); });
}

Reply EmbeddedService::RequestFriend(const Session& session, std::string_view account) {
  return Call(true, [&] {
    FriendStore(*db_, max_friends_).Request(RequireSession(session), account, NowMs());
    return Reply::Ok(Json::object(), "204");
  });
}

Reply EmbeddedService::AcceptFriend(const Session& session, std::string_view account) {
  return Call(true, [&] {
    FriendStore(*db_, max_friends_).Accept(RequireSession(session), account, NowMs());
    return Reply::Ok(Json::object(), "204");
  });
}

Reply EmbeddedService::RejectFriend(const Session& session, std::string_view account) {
  return Call(true, [&] {
    FriendStore(*db_, max_friends_).Reject(RequireSession(session), account);
    return Reply::Ok(Json::object(), "204");
  });
}

Reply EmbeddedService::RemoveFriend(const Session& session, std::string_view account) {
  return Call(true, [&] {
    FriendStore(*db_, max_friends_).Remove(RequireSession(session), account);
    return Reply::Ok(Json::object(), "204");
  });
}

GuildService EmbeddedService::GuildsOn(RowStore& rows) {
  // The time is fixed when the service is built, so one call works with one moment. Ids are drawn
  // on demand through the callback, which uses this service's database and so falls inside the
  // running transaction.
  return GuildService(*db_, rows, guild_rules_, NowMs(), [this] { return SettingStore(*db_).NewId(clock_->Now()); });
}

// Runs a guild action and passes on the pushes it left behind. The chat is brought in only here,
// so the guild code need not know about channels.
Reply EmbeddedService::Guilds(const Session& session, bool write, const GuildBody& body) {
  return Call(write, [&] {
    const std::string& account = RequireSession(session);
    RowStore rows = Rows();
    GuildService guilds = GuildsOn(rows);
    Reply answer = body(guilds, account);
    // A refusal returned as a Reply leaves before TakePushes, so its pushes are not sent. The
    // transaction still commits, as the body has not thrown.
    if (!answer.success) return answer;
    ChatService chat(*db_, chat_, NowMs(), Effects(), guilds);
    for (auto& [to, push] : guilds.TakePushes()) {
      // Out of the guild is out of its channel, in the same transaction.
      if (push.value("guildEvent", "") == "leave") chat.LeaveGuildChannel(to, push.value("reason", ""));
      // Comes last in the loop because it moves the account and the push away, and the lines above
      // still read both. The push itself goes out after the commit.
      Effects().Publish(std::move(to), std::move(push));
    }
    return answer;
  });
}

Reply EmbeddedService::GuildRaids(const Session& session, const GuildRaidBody& body) {
  // Opened for writing whatever the body does, because the flag is fixed here and GuildRaids has
  // no parameter for it.
  return Call(true, [&] {
    GuildRaidService raids(*db_, guild_raid_rules_, NowMs());
    return body(raids, RequireSession(session));
  });
}

std::optional<std::string> EmbeddedService::GuildChannelOf(std::string_view account) {
  // Opens its own transaction and takes the lock, so it is for callers outside a body; inside one,
  // ask GuildsOn directly, as Guilds does.
  return Operate(false, [&] {
    RowStore rows = Rows();
    return GuildsOn(rows).GuildOf(account);
  });
}

std::vector<std::string> EmbeddedService::GuildChannelMembers(std::string_view guild_id) {
  return Operate(false, [&] {
    RowStore rows = Rows();
    // The accounts are those of the moment of the read. Members may join or leave as soon as the
    // lock is released.
    return GuildsOn(rows).MemberAccounts(guild_id);
  });
}

std::string EmbeddedService::SeedGuild(GuildSeed seed) {
  return Operate(true, [&] {
    for (std::string& member : seed.members) member = AccountIdOf(member);
    RowStore rows = Rows();
    return GuildsOn(rows).Seed(seed);
  });
}

}  // namespace backend
