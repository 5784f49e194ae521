// A shared file's commit syncs the log after it lets go of the writers' turn
// and the engine's lock, and returns only after that sync: each terminal a
// process of its own, the one under test with a file layer over the
// engine's own that notes the log's writes and syncs, and can hold a sync
// (as a slow disk would) or fail it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "fixtures/child_process.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/write_queue.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::ExitCode;

enum class SyncMode { Pass, Hold, Fail };

// The file layer's state, in the child process that installs it.
struct Layer {
  sqlite3_vfs* engine = nullptr;  // the engine's own file layer
  sqlite3_vfs vfs{};
  fs::path database;
  SyncMode mode = SyncMode::Pass;
  std::string events;  // words, each followed by a space
  int held = -1;       // told a byte when a log sync is held
  int release = -1;    // a byte read from it ends the hold
};
Layer layer;

struct LayerFile {
  sqlite3_file base;
  bool log;
  sqlite3_file* engine() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Engine(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->engine(); }
bool IsLog(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->log; }

void Note(const char* event) { layer.events += std::string(event) + " "; }

// Whether another terminal could take the writers' turn now.
bool TurnFree() {
  detail::WriteQueue probe(layer.database);
  if (!probe.take(std::chrono::milliseconds(0))) return false;
  probe.release();
  return true;
}

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 at) {
  if (IsLog(file) && !layer.events.ends_with("frames ")) Note("frames");
  return Engine(file)->pMethods->xWrite(Engine(file), data, size, at);
}

int Sync(sqlite3_file* file, int flags) {
  if (IsLog(file)) {
    Note(TurnFree() ? "turn-free" : "turn-held");
    Note("sync");
    if (layer.mode == SyncMode::Fail) return SQLITE_IOERR_FSYNC;
    if (layer.mode == SyncMode::Hold) {
      char byte = 1;
      if (::write(layer.held, &byte, 1) != 1 || ::read(layer.release, &byte, 1) != 1) std::_Exit(4);
    }
  }
  return Engine(file)->pMethods->xSync(Engine(file), flags);
}

const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return Engine(f)->pMethods->xClose(Engine(f)); },
    [](sqlite3_file* f, void* data, int size, sqlite3_int64 at) {
      return Engine(f)->pMethods->xRead(Engine(f), data, size, at);
    },
    Write,
    [](sqlite3_file* f, sqlite3_int64 size) { return Engine(f)->pMethods->xTruncate(Engine(f), size); },
    Sync,
    [](sqlite3_file* f, sqlite3_int64* size) { return Engine(f)->pMethods->xFileSize(Engine(f), size); },
    [](sqlite3_file* f, int lock) { return Engine(f)->pMethods->xLock(Engine(f), lock); },
    [](sqlite3_file* f, int lock) { return Engine(f)->pMethods->xUnlock(Engine(f), lock); },
    [](sqlite3_file* f, int* out) { return Engine(f)->pMethods->xCheckReservedLock(Engine(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return Engine(f)->pMethods->xFileControl(Engine(f), op, arg); },
    [](sqlite3_file* f) { return Engine(f)->pMethods->xSectorSize(Engine(f)); },
    [](sqlite3_file* f) { return Engine(f)->pMethods->xDeviceCharacteristics(Engine(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** at) {
      return Engine(f)->pMethods->xShmMap(Engine(f), page, size, extend, at);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
      return Engine(f)->pMethods->xShmLock(Engine(f), offset, n, flags);
    },
    [](sqlite3_file* f) { Engine(f)->pMethods->xShmBarrier(Engine(f)); },
    [](sqlite3_file* f, int remove) { return Engine(f)->pMethods->xShmUnmap(Engine(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 at, int size, void** p) {
      return Engine(f)->pMethods->xFetch(Engine(f), at, size, p);
    },
    [](sqlite3_file* f, sqlite3_int64 at, void* p) { return Engine(f)->pMethods->xUnfetch(Engine(f), at, p); },
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* f = reinterpret_cast<LayerFile*>(file);
  f->log = (flags & SQLITE_OPEN_WAL) != 0;
  const int rc = layer.engine->xOpen(layer.engine, name, f->engine(), flags, outFlags);
  f->base.pMethods = f->engine()->pMethods ? &kMethods : nullptr;
  return rc;
}

// Makes the layer every connection of this (child) process opens through.
void InstallLayer(const fs::path& database) {
  layer.engine = sqlite3_vfs_find(nullptr);
  layer.vfs = *layer.engine;
  layer.vfs.szOsFile = static_cast<int>(sizeof(LayerFile)) + layer.engine->szOsFile;
  layer.vfs.zName = "noting";
  layer.vfs.xOpen = Open;
  layer.database = database;
  sqlite3_vfs_register(&layer.vfs, 1);
}

struct Shop {
  testing::TempFolder temp;
  fs::path file = temp / "shop.mdb";
  fs::path events = temp / "events";
  Shop() { Database::open(file, true)->execute("CREATE TABLE sold (till INTEGER, n INTEGER)"); }
  std::int64_t count(const std::string& where) const {
    return Database::open(file)->scalar("SELECT count(*) FROM sold WHERE " + where).toInt64();
  }
  std::string noted() const {
    std::ifstream in(events);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

// A till that writes a sale of three rows in a transaction, then one row on
// its own, noting whether each returned or failed; the first write (a new
// log's header and its sync) before the layer begins to note.
void Till(const Shop& shop, SyncMode mode) {
  InstallLayer(shop.file);
  const auto db = Database::open(shop.file);
  db->execute("INSERT INTO sold VALUES (1, 0)");
  layer.events.clear();
  layer.mode = mode;
  const auto noteEnd = [](const std::function<void()>& write) {
    try {
      write();
      Note("returned");
    } catch (const RuntimeError&) {
      Note("failed");
    }
  };
  noteEnd([&] {
    Database::Transaction sale(*db);
    for (int n = 1; n <= 3; ++n) db->execute("INSERT INTO sold VALUES (1, ?1)", {Variant(n)});
    sale.commit();
  });
  noteEnd([&] { db->execute("INSERT INTO sold VALUES (1, 4)"); });
  layer.mode = SyncMode::Pass;  // the close's checkpoint syncs the log too
  std::ofstream(shop.events) << layer.events;
}

// Every commit, a transaction's or a write's on its own, writes its frames,
// lets go of the turn, syncs once and returns; a failed sync fails it.
TEST(LogSync, ACommitReturnsAfterTheLogIsSyncedOnceWithTheTurnLetGo) {
  struct Case {
    SyncMode mode;
    const char* noted;
  };
  for (const Case& c : {Case{SyncMode::Pass, "frames turn-free sync returned frames turn-free sync returned "},
                        Case{SyncMode::Fail, "frames turn-free sync failed frames turn-free sync failed "}}) {
    Shop shop;
    EXPECT_EQ(ExitCode(Child([&] { Till(shop, c.mode); })), 0);
    EXPECT_EQ(shop.noted(), c.noted);
  }
}

// A till whose log sync is held (a slow disk) holds up no other terminal:
// another process commits meanwhile, its turn and the engine's lock free.
// Then the held till either goes on (its sale and row stored) or is killed
// before its sync: its sale is there whole or not at all, the file sound,
// and the others go on writing.
void ExpectAHeldSyncHoldsUpNobody(bool killed) {
  Shop shop;
  int held[2], release[2];
  ASSERT_EQ(::pipe(held), 0);
  ASSERT_EQ(::pipe(release), 0);
  layer.held = held[1];
  layer.release = release[0];
  const pid_t till = Child([&] {
    ::close(held[0]);  // a parent that ends early ends the till's wait
    ::close(release[1]);
    Till(shop, SyncMode::Hold);
  });
  ::close(held[1]);  // a till that ends early ends the parent's read
  ::close(release[0]);
  char byte = 0;
  ASSERT_EQ(::read(held[0], &byte, 1), 1) << "the till's commit did not sync";
  {
    const auto other = Database::open(shop.file);
    Database::Transaction write(*other);
    other->execute("INSERT INTO sold VALUES (2, 1)");
    write.commit();
  }
  int status = 0;
  EXPECT_EQ(::waitpid(till, &status, WNOHANG), 0) << "the till's commit returned before its sync";
  if (killed) {
    ::kill(till, SIGKILL);
    EXPECT_EQ(ExitCode(till), -1);
    const std::int64_t sale = shop.count("till = 1 AND n BETWEEN 1 AND 3");
    EXPECT_TRUE(sale == 0 || sale == 3) << sale << " of the sale's 3 rows";
    EXPECT_TRUE(Database::open(shop.file)->integrityCheck());
    Database::open(shop.file)->execute("INSERT INTO sold VALUES (2, 2)");
    EXPECT_EQ(shop.count("till = 2"), 2);
  } else {
    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    ASSERT_EQ(::read(held[0], &byte, 1), 1) << "the till's write on its own did not sync";
    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    EXPECT_EQ(ExitCode(till), 0);
    EXPECT_EQ(shop.noted(), "frames turn-free sync returned frames turn-free sync returned ");
    EXPECT_EQ(shop.count("till = 1"), 5);
    EXPECT_EQ(shop.count("till = 2"), 1);
  }
  ::close(held[0]);
  ::close(release[1]);
}

TEST(LogSync, AHeldSyncHoldsUpNoOtherTerminal) { ExpectAHeldSyncHoldsUpNobody(false); }

TEST(LogSync, ATillKilledBeforeItsSyncLosesNothingItWasToldAndBreaksNothing) { ExpectAHeldSyncHoldsUpNobody(true); }

}  // namespace
}  // namespace kelvaro
