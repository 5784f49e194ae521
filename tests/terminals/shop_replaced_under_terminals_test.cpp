// A server shop that other terminals work on is never replaced under them:
// the move onto it and a restore into it are refused, naming them, also
// while one of them sits idle after the server restarted (its session gone,
// its program still running); once they ended, both go through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/database/database_files.h"
#include "fixtures/child_process.h"
#include "fixtures/private_server.h"
#include "fixtures/shop_app.h"
#include "fixtures/temp_folder.h"
#include "maintenance/database_move.h"
#include "platform/data/database_copy.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using ::testing::HasSubstr;

// A terminal of its own process on the shop: it reads the settings once,
// says so on `ready`, then sits idle until a byte comes on `done`; with
// `readAtEnd` it reads once more (on a new connection when the server
// dropped its own) before it ends.
class IdleTerminal {
 public:
  IdleTerminal(const std::string& address, bool readAtEnd) {
    int ready[2], done[2];
    if (::pipe(ready) != 0 || ::pipe(done) != 0) return;
    pid_ = testing::Child([&] {
      ::close(ready[0]);
      ::close(done[1]);
      auto shop = Database::open(address);
      shop->scalar("SELECT count(*) FROM tblstatus");
      char byte = 1;
      if (::write(ready[1], &byte, 1) != 1) throw std::runtime_error("no parent");
      if (::read(done[0], &byte, 1) != 1) throw std::runtime_error("no parent");
      if (readAtEnd) shop->scalar("SELECT count(*) FROM tblstatus");
    });
    ::close(ready[1]);
    ::close(done[0]);
    done_ = done[1];
    char byte = 0;
    started_ = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~IdleTerminal() { end(); }
  bool started() const { return started_; }
  pid_t pid() const { return pid_; }
  // The terminal's program ends; its exit code.
  int end() {
    if (done_ < 0) return code_;
    char byte = 1;
    if (::write(done_, &byte, 1) != 1) byte = 0;
    ::close(done_);
    done_ = -1;
    code_ = testing::ExitCode(pid_);
    return code_;
  }

 private:
  pid_t pid_ = -1;
  int done_ = -1;
  int code_ = -1;
  bool started_ = false;
};

std::string Process(pid_t pid) { return "(process " + std::to_string(pid) + ")"; }

TEST(ShopReplacedUnderTerminals, MoveAndRestoreAreRefusedWhileTerminalsRunAlsoAfterARestart) {
  testing::TempFolder temp;
  testing::PrivateServer server(temp / "run");
  if (!server.ok()) GTEST_SKIP() << "the test's own server did not start";
  Database::open(server.address("postgres"))->execute("CREATE DATABASE shop");
  const std::string address = server.address("shop");
  testing::ShopApp t;
  copyDatabase(t.db(), *Database::open(address));
  Database::open(address)->execute("UPDATE tblstatus SET name = 'On the server'");
  t.db().execute("UPDATE tblstatus SET name = 'Moved'");
  t.db().backupTo(t / "VardaBackup.mdb");
  t.closeDb();
  writeLines(t / "DefaultPath.txt", {t.database().string()});
  const auto name = [&] { return Database::open(address)->scalar("SELECT name FROM tblstatus"); };

  IdleTerminal busy(address, true), idle(address, false);
  ASSERT_TRUE(busy.started() && idle.started());
  const auto refusedNaming = [&](const std::string& said, bool idleConnected) {
    EXPECT_THAT(said, HasSubstr(Process(busy.pid()) + " at this computer"));
    EXPECT_THAT(said, HasSubstr(Process(idle.pid()) + (idleConnected ? " at this computer" : ", not connected now")));
  };

  // Both connected: the move onto the shop is refused before it asks anything.
  EXPECT_FALSE(MoveShopDatabase(t.app(), address));
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_THAT(t.dialogs().messages()[0].text, HasSubstr("The database " + address + " is open on another terminal."));
  refusedNaming(t.dialogs().messages()[0].text, true);
  EXPECT_EQ(readFirstLine(t / "DefaultPath.txt"), t.database().string());

  // The server restarted: no terminal holds a session now, both still run.
  ASSERT_TRUE(server.control("kill"));
  ASSERT_TRUE(server.control("restart"));
  std::string inUseBy;
  EXPECT_FALSE(ReplaceDatabase(t.app(), t / "VardaBackup.mdb", address, &inUseBy));
  EXPECT_THAT(inUseBy, HasSubstr(Process(busy.pid()) + ", not connected now"));
  EXPECT_THAT(inUseBy, HasSubstr(Process(idle.pid()) + ", not connected now"));
  t.dialogs().clearLog();
  EXPECT_FALSE(MoveShopDatabase(t.app(), address));
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_THAT(t.dialogs().messages()[0].text, HasSubstr(Process(idle.pid()) + ", not connected now"));
  EXPECT_EQ(name(), Variant("On the server"));

  // One works again (a new connection of its own), then ends; the idle one
  // still counts, then ends without a word to the server.
  EXPECT_EQ(busy.end(), 0);
  inUseBy.clear();
  EXPECT_FALSE(ReplaceDatabase(t.app(), t / "VardaBackup.mdb", address, &inUseBy));
  EXPECT_THAT(inUseBy, ::testing::Not(HasSubstr(Process(busy.pid()))));
  EXPECT_THAT(inUseBy, HasSubstr(Process(idle.pid()) + ", not connected now"));
  EXPECT_EQ(name(), Variant("On the server"));
  EXPECT_EQ(idle.end(), 0);
  EXPECT_TRUE(ReplaceDatabase(t.app(), t / "VardaBackup.mdb", address, &inUseBy));
  EXPECT_EQ(name(), Variant("Moved"));
  t.dialogs().clearLog();
  t.dialogs().answer(MsgAnswer::Yes);
  EXPECT_TRUE(MoveShopDatabase(t.app(), address)) << t.dialogs().messages().back().text;
  EXPECT_EQ(readFirstLine(t / "DefaultPath.txt"), address);
}

}  // namespace
}  // namespace kelvaro
