// The mailbox's server side with 1,000 posts waiting for one account: a
// listing, and a claim, each beside a raw SQLite statement over the same
// bytes on the same file (a prepared SELECT of the rows the listing reads; a
// prepared INSERT of the receipt a claim writes, in a transaction of its own).
// The "x_raw" counter is the call's time over the raw statement's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/backend/embedded_client.h"
#include "platform/backend/embedded_service.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWaiting = 1000;
constexpr int kClaims = 500;  // the claim run's iterations: 1,000 or more stay waiting throughout

// A database file in a temporary directory, filled with posts for one account and held open twice:
// by the service, through which the client works, and by a plain SQLite connection for the
// baseline. Both sides therefore run against the same file.
class MailFile {
 public:
  explicit MailFile(int posts)
      : dir_(std::filesystem::temp_directory_path() / ("mail_bench_" + std::to_string(::getpid()))) {
    // The directory's name depends on the process id alone, so a run of the benchmark function in
    // the same process, or a leftover from an earlier one, would otherwise bring old posts into
    // the count. For the same reason only one MailFile may live at a time.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    backend::ServiceOptions options;
    options.password_limits = backend::PasswordLimits::Min();
    service_ = backend::EmbeddedService::Open(Path(), options);
    client_ = std::make_unique<backend::EmbeddedClient>(service_);
    client_->CustomSignUp("bench01", "bench-pw", "");
    client_->CustomLogin("bench01", "bench-pw", "");
    for (int i = 0; i < posts; ++i) {
      backend::NewPost post;
      post.title = "점검 보상 " + std::to_string(i);
      post.content = "불편을 드려 죄송합니다";
      post.item = 1002;
      post.count = 5;
      ids_.push_back(service_->SendPost(std::string("bench01"), post, 7));
    }
    // The account's inDate is what the baseline SELECT binds as the addressee, not the login name.
    account_ = client_->GetUserInfo().body["row"]["inDate"].get<std::string>();
    // Opened after the service, as the baseline SELECT needs the posts table to exist when it is
    // prepared.
    if (sqlite3_open(Path().c_str(), &raw_) != SQLITE_OK) throw std::runtime_error("cannot open the file");
    // Two connections share the file, so a statement that meets the other's lock retries for up to
    // two seconds before it reports busy.
    sqlite3_busy_timeout(raw_, 2000);
    sqlite3_exec(raw_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);  // as the service's connection
    // Raw receipts get a table of their own, so the baseline's inserts leave the service's record
    // of claimed posts untouched.
    sqlite3_exec(raw_, "CREATE TABLE IF NOT EXISTS raw_receipts(post_id TEXT, account TEXT, received_at INTEGER)",
                 nullptr, nullptr, nullptr);
  }
  ~MailFile() {
    // SQLite refuses to close a connection that still has unfinalized statements, so each
    // benchmark finalizes its own before the MailFile goes out of scope.
    sqlite3_close(raw_);
    client_.reset();
    service_.reset();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
  }
  MailFile(const MailFile&) = delete;
  MailFile& operator=(const MailFile&) = delete;

  std::string Path() const { return (dir_ / "backend.sqlite3").string(); }
  backend::EmbeddedClient& Client() { return *client_; }
  // Ids stand in sending order, one for each post.
  const std::vector<std::string>& Ids() const { return ids_; }
  const std::string& Account() const { return account_; }
  sqlite3* Raw() { return raw_; }

 private:
  std::filesystem::path dir_;
  std::shared_ptr<backend::EmbeddedService> service_;
  std::unique_ptr<backend::EmbeddedClient> client_;
  std::vector<std::string> ids_;
  std::string account_;
  sqlite3* raw_ = nullptr;
};

// Listing claims nothing, so each iteration must see the same 1,000 posts; the size check after
// the clock stops holds it to that.
void BM_PostList_1000Waiting(benchmark::State& state) {
  MailFile file(kWaiting);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(file.Raw(),
                     "SELECT post_id, title, content, item, item_count, expires_at FROM posts WHERE kind = 'admin' "
                     "AND (addressee = ?1 OR addressee IS NULL) ORDER BY created_at, post_id",
                     -1, &select, nullptr);
  double raw = 0;
  double list = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    sqlite3_exec(file.Raw(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_text(select, 1, file.Account().c_str(), -1, SQLITE_TRANSIENT);
    // Restarted each time, so raw_bytes reports one listing and not the sum of all iterations.
    bytes = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
      // Asking for the byte length makes SQLite produce each value as text or blob: item 1002
      // counts as four bytes, a NULL as none.
      for (int c = 0; c < 6; ++c) bytes += static_cast<std::size_t>(sqlite3_column_bytes(select, c));
    }
    // A stepped statement must be reset before the next iteration can bind to it again.
    sqlite3_reset(select);
    sqlite3_exec(file.Raw(), "COMMIT", nullptr, nullptr, nullptr);
    const auto t1 = Clock::now();
    const backend::Reply reply = file.Client().GetPostList();
    benchmark::DoNotOptimize(reply.body.size());
    const auto t2 = Clock::now();
    if (reply.body["fromAdmin"].size() != static_cast<std::size_t>(kWaiting)) state.SkipWithError("wrong listing");
    raw += std::chrono::duration<double>(t1 - t0).count();
    list += std::chrono::duration<double>(t2 - t1).count();
  }
  sqlite3_finalize(select);
  const auto n = static_cast<double>(state.iterations());
  state.counters["listings_per_s"] = n / list;
  state.counters["raw_selects_per_s"] = n / raw;
  // Both totals cover the same iterations, so their ratio needs no division by n: 2 s of listings
  // over 0.5 s of selects gives 4.
  state.counters["x_raw"] = list / raw;
  state.counters["raw_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PostList_1000Waiting);

// Starts with 1,500 posts and claims a different one in each of 500 iterations, so the last claim
// still leaves 1,000 waiting.
void BM_PostClaim_1000Waiting(benchmark::State& state) {
  MailFile file(kWaiting + kClaims);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(file.Raw(), "INSERT INTO raw_receipts(post_id, account, received_at) VALUES(?1, ?2, ?3)", -1,
                     &insert, nullptr);
  double raw = 0;
  double claim = 0;
  std::size_t at = 0;
  for (auto _ : state) {
    // The index has no bound check of its own; the fixed iteration count at the registration keeps
    // it within the ids.
    const std::string& id = file.Ids()[at++];
    const auto t0 = Clock::now();
    // IMMEDIATE takes the write lock at the start and not at the first write, so any wait for it
    // falls here, inside the timed span.
    sqlite3_exec(file.Raw(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, file.Account().c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert, 3, 1);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_exec(file.Raw(), "COMMIT", nullptr, nullptr, nullptr);
    const auto t1 = Clock::now();
    const backend::Reply reply = file.Client().ReceiveAdminPost(id);
    const auto t2 = Clock::now();
    if (!reply.success) state.SkipWithError("a claim failed");
    raw += std::chrono::duration<double>(t1 - t0).count();
    claim += std::chrono::duration<double>(t2 - t1).count();
  }
  sqlite3_finalize(insert);
  const auto n = static_cast<double>(state.iterations());
  state.counters["claims_per_s"] = n / claim;
  state.counters["raw_inserts_per_s"] = n / raw;
  state.counters["x_raw"] = claim / raw;
}
// The count is fixed because the library would otherwise choose it by time and could run past the
// posts sent.
BENCHMARK(BM_PostClaim_1000Waiting)->Iterations(kClaims);

}  // namespace
