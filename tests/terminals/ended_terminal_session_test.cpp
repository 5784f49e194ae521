// A terminal that ends leaves the server's list of running terminals: the
// desktop ended by SIGTERM (a shut-down) or SIGHUP (a log-out) takes its
// entry out as a close does, and the entry of another computer's terminal
// whose session the server no longer holds refuses no restore.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/database/database_files.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "platform/data/database_copy.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

constexpr const char* kShopOid = "(SELECT oid FROM pg_database WHERE datname = current_database())";

std::int64_t EntriesOf(const std::string& address, pid_t pid) {
  return Database::open(address)
      ->scalar(std::string("SELECT count(*) FROM kv_meta.terminals WHERE db = ") + kShopOid +
               " AND pid = " + std::to_string(pid))
      .toInt64();
}

// The desktop program on the shop, drawn off-screen.
pid_t StartDesktop(const std::filesystem::path& home) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::execl(KELVARO_PROGRAM, KELVARO_PROGRAM, "--home", home.c_str(), static_cast<char*>(nullptr));
  std::_Exit(127);
}

TEST(EndedTerminalSession, TheDesktopEndedByASignalLeavesTheRunningTerminals) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
    testing::ServerDatabase server;
    if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    testing::ShopApp t;
    copyDatabase(t.db(), *Database::open(server.address()));
    t.closeDb();
    writeLines(t / "DefaultPath.txt", {server.address()});
    const pid_t desktop = StartDesktop(t.path());
    // Until its entry is there (a bound only against a program that never gets there).
    bool entered = false;
    for (int look = 0; look < 6000 && !entered; ++look) {
      int status = 0;
      ASSERT_EQ(::waitpid(desktop, &status, WNOHANG), 0) << "the desktop ended by itself";
      entered = EntriesOf(server.address(), desktop) == 1;
      if (!entered) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(entered);
    ASSERT_EQ(::kill(desktop, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(desktop, &status, 0), desktop);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(EntriesOf(server.address(), desktop), 0);
  }
}

TEST(EndedTerminalSession, AnotherComputersTerminalWithoutASessionRefusesNoRestore) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  testing::ShopApp t;
  copyDatabase(t.db(), *Database::open(server.address()));
  t.db().execute("UPDATE tblstatus SET name = 'Restored'");
  t.db().backupTo(t / "VardaBackup.mdb");
  t.closeDb();
  Database::open(server.address())
      ->execute(std::string("INSERT INTO kv_meta.terminals (db, host, pid, name) VALUES (") + kShopOid +
                ", 'till-2.invalid', 4242, 'Kelvaro on till-2.invalid (process 4242)')");
  std::string inUseBy;
  EXPECT_TRUE(ReplaceDatabase(t.app(), t / "VardaBackup.mdb", server.address(), &inUseBy)) << inUseBy;
  EXPECT_EQ(Database::open(server.address())->scalar("SELECT name FROM tblstatus"), Variant("Restored"));
  EXPECT_EQ(Database::open(server.address())
                ->scalar("SELECT count(*) FROM kv_meta.terminals WHERE host = 'till-2.invalid'")
                .toInt64(),
            0);
}

}  // namespace
}  // namespace kelvaro
