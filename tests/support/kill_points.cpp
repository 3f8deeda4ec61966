/*
 * Ends the process at a chosen write, so that a test can see what a crash at that moment leaves
 * behind. Database writes and syncs, counted by a file layer around SQLite's own, and the stages
 * of the game's store file all pass through Point() and share one counter. Arm sets the counter
 * back and picks the point to die at; armed with 0 the run only counts, and Passed then tells how
 * many points there were. The database layer has to be registered before the database is opened,
 * because files already open keep their old methods.
 */
#include "tests/support/kill_points.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_file_storage.h"

namespace game::testing {
namespace {

// One process, one counter: the points of a C file layer cannot be reached any other way.
struct Counter {
  // Counted from 1; 0 lets the process live.
  int kill_at = 0;
  int passed = 0;
};
Counter& TheCounter() {
  static Counter counter;
  return counter;
}

// Counts first and compares after, so with kill_at 3 the process ends at the third point.
void Point() {
  Counter& c = TheCounter();
  ++c.passed;
  // _Exit runs no destructors or exit handlers and flushes no streams, so nothing gets the chance
  // to tidy up, as in a real crash. The exit code tells the parent that the kill point was
  // reached.
  if (c.kill_at != 0 && c.passed == c.kill_at) std::_Exit(KillPoints::kKilledCode);
}

// ---- A file layer that forwards to SQLite's own and counts writes and syncs ----

sqlite3_vfs* RealVfs() {
  // Looked up once and kept. It must happen before the counting layer becomes the default, or this
  // would find that layer and its calls would forward to themselves.
  static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  return real;
}

struct CountedFile {
  // Must stay the first member: SQLite only knows a sqlite3_file pointer, and Real() casts it back
  // to the whole struct.
  sqlite3_file base;
  sqlite3_file* real;  // in the same block, right after this struct
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<CountedFile*>(file)->real; }
const sqlite3_io_methods* RealMethods(sqlite3_file* file) { return Real(file)->pMethods; }

int Close(sqlite3_file* f) { return RealMethods(f)->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return RealMethods(f)->xRead(Real(f), buf, n, at); }
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
  // The real write comes first, so a kill here leaves it done and everything after it undone. Sync
  // keeps the same order.
  const int rc = RealMethods(f)->xWrite(Real(f), buf, n, at);
  Point();
  return rc;
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return RealMethods(f)->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) {
  const int rc = RealMethods(f)->xSync(Real(f), flags);
  Point();
  return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealMethods(f)->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return RealMethods(f)->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealMethods(f)->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealMethods(f)->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealMethods(f)->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return RealMethods(f)->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealMethods(f)->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return RealMethods(f)->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return RealMethods(f)->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { RealMethods(f)->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return RealMethods(f)->xShmUnmap(Real(f), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return RealMethods(f)->xFetch(Real(f), at, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return RealMethods(f)->xUnfetch(Real(f), at, p); }

// Filled by position, so the order must follow sqlite3_io_methods. Version 3 tells SQLite that the
// shared memory and fetch entries are present.
const sqlite3_io_methods kCountedMethods = {
    3,         Close,       Read,     Write,
    Truncate,  Sync,        FileSize, Lock,
    Unlock,    CheckReservedLock, FileControl, SectorSize,
    DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
    ShmUnmap,  Fetch,       Unfetch,
};

int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  auto* counted = reinterpret_cast<CountedFile*>(file);
  // The real file lives in the same block, right behind the wrapper; szOsFile below makes room for
  // both.
  counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
  counted->base.pMethods = nullptr;
  const int rc = RealVfs()->xOpen(RealVfs(), name, counted->real, flags, out_flags);
  // Follows the real file's methods and not rc: SQLite closes a file whose methods are set even
  // when opening it failed, and that close must reach the real one.
  if (counted->real->pMethods != nullptr) counted->base.pMethods = &kCountedMethods;
  return rc;
}

}  // namespace

void KillPoints::Arm(int kill_at) {
  TheCounter() = Counter{kill_at, 0};
}

int KillPoints::Passed() { return TheCounter().passed; }

void KillPoints::CountDatabaseWrites() {
  // Static because SQLite keeps the pointer it is given. The copy takes over everything from the
  // real layer except size, name and open.
  static sqlite3_vfs counted = [] {
    sqlite3_vfs vfs = *RealVfs();
    vfs.szOsFile = static_cast<int>(sizeof(CountedFile)) + RealVfs()->szOsFile;
    vfs.zName = "kill_points";
    vfs.xOpen = Open;
    return vfs;
  }();
  // The 1 makes this the default layer, so databases opened without naming one are counted.
  if (sqlite3_vfs_register(&counted, 1) != SQLITE_OK) throw std::runtime_error("cannot count the database's writes");
}

void KillPoints::CountStoreWrites(engine::Game& game) {
  auto* file = dynamic_cast<engine::FilePrefsStorage*>(&game.Service<engine::Prefs>().Storage());
  if (file == nullptr) throw std::logic_error("the game's store is not a file");
  engine::AtomicWriteOptions options;
  options.fault = StageHook();
  file->SetWriteOptions(options);
}

std::function<bool(engine::AtomicWriteStage)> KillPoints::StageHook() {
  // The stage is not looked at: each one reported is a point of its own.
  return [](engine::AtomicWriteStage) {
    Point();
    return true;
  };
}

}  // namespace game::testing
