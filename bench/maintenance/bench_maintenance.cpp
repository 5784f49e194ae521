// Benchmarks of the whole-database copies and the clean-up on a busy year's
// database, each beside its raw counterpart: the backup through SQLite's own
// backup calls, a plain copy of the same file, and the bare DELETE
// statements in one transaction.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "fixtures/busy_year.h"
#include "maintenance/database_cleanup.h"
#include "core/database/database_copies.h"
#include "platform/app/scripted_app.h"
#include "platform/data/database.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

// The floor of the copies and the restore: the database file copied by the
// file system (in the kernel, no engine between), the fastest way to write
// its bytes anew.
void BM_PlainFileCopy(benchmark::State& state) {
  const fs::path folder = bench::BusyYearFolder();
  for (auto _ : state)
    fs::copy_file(folder / "varda.mdb", folder / "plain-copy.mdb", fs::copy_options::overwrite_existing);
  fs::remove(folder / "plain-copy.mdb");
}
BENCHMARK(BM_PlainFileCopy)->Unit(benchmark::kMillisecond);

void BM_BackupDatabase(benchmark::State& state) {
  ScriptedApp session(bench::BusyYearFolder());
  for (auto _ : state) BackupDatabase(session.app());
}
BENCHMARK(BM_BackupDatabase)->Unit(benchmark::kMillisecond);

// Writes a file's (or folder's) data to the disk, as a finished copy is.
void SyncPath(const fs::path& path, bool folder) {
  const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The backup's work through SQLite itself: the database opened, every page
// copied in one step into a new file, the copy turned to a rollback journal,
// closed, synced and renamed over the last backup, the folder synced.
void BM_BackupDatabaseRawSql(benchmark::State& state) {
  const fs::path folder = bench::BusyYearFolder();
  const fs::path partial = folder / "raw-backup.mdb.partial", target = folder / "raw-backup.mdb";
  for (auto _ : state) {
    sqlite3* source = nullptr;
    sqlite3* dest = nullptr;
    sqlite3_open_v2((folder / "varda.mdb").c_str(), &source, SQLITE_OPEN_READWRITE, nullptr);
    fs::remove(partial);
    sqlite3_open_v2(partial.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(dest);
    sqlite3_close(source);
    if (rc != SQLITE_DONE) state.SkipWithError("the pages were not copied");
    SyncPath(partial, false);
    fs::rename(partial, target);
    SyncPath(folder, true);
  }
  fs::remove(target);
}
BENCHMARK(BM_BackupDatabaseRawSql)->Unit(benchmark::kMillisecond);

// The backup copy written back over the database in use, as a restore does
// once no terminal has it open: the session that made the copy ends first,
// its connection with it.
void BM_RestoreBackup(benchmark::State& state) {
  const fs::path folder = bench::BusyYearFolder();
  {
    ScriptedApp session(folder);
    BackupDatabase(session.app());
  }
  // The restore's own session, which holds no connection of its own.
  ScriptedApp restorer(folder);
  for (auto _ : state)
    if (!ReplaceDatabase(restorer.app(), folder / "VardaBackup.mdb", folder / "varda.mdb"))
      state.SkipWithError("database in use");
}
BENCHMARK(BM_RestoreBackup)->Unit(benchmark::kMillisecond);

// The transfer of the backup copy: a temporary file written, synced and renamed.
void BM_TransferBackupCopy(benchmark::State& state) {
  const fs::path folder = bench::BusyYearFolder();
  ScriptedApp session(folder);
  BackupDatabase(session.app());
  for (auto _ : state) copyFileWhole(folder / "VardaBackup.mdb", folder / "transfer-copy.mdb");
  fs::remove(folder / "transfer-copy.mdb");
}
BENCHMARK(BM_TransferBackupCopy)->Unit(benchmark::kMillisecond);

// Runs `work` on a fresh copy of the busy year each time; the copy is not timed.
template <class Work>
void OnFreshCopies(benchmark::State& state, const char* folderName, Work work) {
  const fs::path folder = bench::ScratchFolder(folderName);
  for (auto _ : state) {
    state.PauseTiming();
    auto db = Database::open(bench::CopyBusyYear(folder));
    state.ResumeTiming();
    work(*db);
  }
  fs::remove_all(folder);
}

// The clean-up's deletions with every group ticked.
void BM_CleanupDeletions(benchmark::State& state) {
  OnFreshCopies(state, "kelvaro-bench-cleanup", [](Database& db) {
    Database::Transaction tx(db);
    DeleteCleanupRows(db, {true, true, true, true, true});
    tx.commit();
  });
}
BENCHMARK(BM_CleanupDeletions)->Unit(benchmark::kMillisecond)->Iterations(3);

// The raw yardstick: the same tables emptied by bare statements in one transaction.
void BM_CleanupRawDeletes(benchmark::State& state) {
  OnFreshCopies(state, "kelvaro-bench-cleanup-raw", [](Database& db) {
    db.executeScript(
        "BEGIN; DELETE FROM tblclock; DELETE FROM tblpaycheck; DELETE FROM tblTips; DELETE FROM tblservers;"
        " DELETE FROM tblpurchase; DELETE FROM tblpurchaseitems; DELETE FROM tblshop; DELETE FROM tblreport;"
        " DELETE FROM tblmonthly; DELETE FROM tblreceipt; DELETE FROM tblrefund; DELETE FROM tblVoid;"
        " DELETE FROM tblsales; DELETE FROM tblmeals; DELETE FROM tblcustomers; DELETE FROM tblplates;"
        " DELETE FROM tblplateitems; DELETE FROM tblsuppliers; UPDATE tblingredients SET ingredid = '93' WHERE"
        " ingredid <> '93'; UPDATE tblplateitems SET ingredid = '93' WHERE ingredid <> '93';"
        " DELETE FROM tblingredlist; DELETE FROM tblrecipedetails; DELETE FROM tblingredients;"
        " DELETE FROM tbldirections; COMMIT;");
  });
}
BENCHMARK(BM_CleanupRawDeletes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kelvaro

BENCHMARK_MAIN();
