// A whole cloud upload of the character row (the columns the game's cloud
// save sends, with a full bag) beside a raw prepared UPDATE of the same row's
// stored text. The raw UPDATE runs on a copy of the file, so that each
// connection is, as in the game, the only writer of its file: on one shared
// file each commit emptied the other's page cache, and the WAL checkpoints
// fell on whichever connection's commit crossed the mark, so a change on one
// side moved whole milliseconds between the two figures. The "ratio" counter
// is upload / raw.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace {

// A plain connection to the same file, holding one prepared UPDATE.
class RawUpdate {
 public:
  // Copies the service's file to `copy` and opens the copy as the service
  // opens its own (WAL, synchronous=NORMAL).
  RawUpdate(const std::string& path, const std::string& copy) {
    sqlite3* source = nullptr;
    const std::string vacuum = "VACUUM INTO '" + copy + "'";
    const bool copied = sqlite3_open(path.c_str(), &source) == SQLITE_OK &&
                        sqlite3_exec(source, vacuum.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(source);
    if (!copied || sqlite3_open(copy.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot copy the file");
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "UPDATE game_rows SET data = ?2, updated_at = ?3 WHERE row_id = ?1", -1, &update_,
                       nullptr);
    sqlite3_prepare_v2(db_, "SELECT data FROM game_rows WHERE row_id = ?1", -1, &select_, nullptr);
  }
  ~RawUpdate() {
    sqlite3_finalize(update_);
    sqlite3_finalize(select_);
    sqlite3_close(db_);
  }
  RawUpdate(const RawUpdate&) = delete;
  RawUpdate& operator=(const RawUpdate&) = delete;

  std::string Stored(const std::string& row_id) {
    sqlite3_bind_text(select_, 1, row_id.c_str(), -1, SQLITE_TRANSIENT);
    std::string data;
    if (sqlite3_step(select_) == SQLITE_ROW) data = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    sqlite3_reset(select_);
    return data;
  }
  void Run(const std::string& row_id, const std::string& data, std::int64_t now) {
    sqlite3_bind_text(update_, 1, row_id.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(update_, 2, data.data(), static_cast<int>(data.size()), SQLITE_STATIC);
    sqlite3_bind_int64(update_, 3, now);
    if (sqlite3_step(update_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(update_);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
};

void BM_CloudUploadWholeRow(benchmark::State& state) {
  game::testing::TempDir dir;
  game::testing::TestGameOptions options;
  options.backend_path = (dir.Path() / "backend.sqlite3").string();
  game::testing::TestGame t(options);
  t.CreateAccount("bench", "pw-bench", "벤치");
  game::testing::ReachMainScene(t, "bench", "pw-bench");
  game::Inventory& bag = game::Inventory::Instance();
  for (const auto& row : game::ITEMDB::Instance().GetRowList()) {
    if (bag.Inventoryfull()) break;
    bag.AddtoInventory(game::CellInt(row, &game::ITEMDB::Row::Id), 1);
  }
  const backend::Param columns = game::BackendInGame::UploadColumns();
  const std::string row_id = game::Player::Instance().GameIndate;
  backend::BackendClient& client = game::BackendLink::Client(t.Game());
  if (!client.Update("character", row_id, columns).success) throw std::runtime_error("the upload failed");

  RawUpdate raw(options.backend_path, (dir.Path() / "raw.sqlite3").string());
  const std::string stored = raw.Stored(row_id);
  // One upload and one raw write of the same stored text in turn, so both
  // see the same machine load.
  double raw_seconds = 0;
  double upload_seconds = 0;
  std::int64_t now = 0;
  for (auto _ : state) {
    // Each upload is stamped a moment later, as in play: a row written with
    // every byte as it was dirties no page and is no write at all.
    t.ServerClock().Advance(std::chrono::milliseconds(1));
    auto start = std::chrono::steady_clock::now();
    if (!client.Update("character", row_id, columns).success) throw std::runtime_error("an upload failed");
    auto middle = std::chrono::steady_clock::now();
    raw.Run(row_id, stored, ++now);
    auto end = std::chrono::steady_clock::now();
    upload_seconds += std::chrono::duration<double>(middle - start).count();
    raw_seconds += std::chrono::duration<double>(end - middle).count();
  }
  const double runs = static_cast<double>(state.iterations());
  const double upload = upload_seconds / runs;
  raw_seconds /= runs;
  state.counters["raw_update_us"] = raw_seconds * 1e6;
  state.counters["upload_us"] = upload * 1e6;
  state.counters["ratio"] = upload / raw_seconds;
  state.counters["row_bytes"] = static_cast<double>(stored.size());
  state.counters["columns"] = static_cast<double>(columns.Size());
}
BENCHMARK(BM_CloudUploadWholeRow)->Unit(benchmark::kMicrosecond);

}  // namespace
