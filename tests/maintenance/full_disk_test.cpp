// A disk that takes no more (here the process's file-size limit, SIGXFSZ
// ignored, in a child process) under the database backup, the database
// restore and the text restore: each says in words what happened and that
// nothing was lost, and the previous backup or the shop's data stands as it
// was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/database/database_copies.h"
#include "core/database/open_database.h"
#include "fixtures/child_process.h"
#include "fixtures/shop_app.h"
#include "maintenance/text_backups.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::ShopApp;

// 3,000 categories: the shop's database and its text backup well above the limit.
constexpr const char* kCategories =
    "DELETE FROM tblcategory; WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 3000)"
    " INSERT INTO tblcategory (category) SELECT 'Category number ' || x FROM n";
constexpr rlim_t kLimit = 64 * 1024;

// Runs `work` in a child process whose files can't grow past the limit (the
// database opened before it); gives the child's boxes, one a line, or why it failed.
std::string UnderTheLimit(ShopApp& t, const std::function<void()>& work) {
  t.closeDb();
  t.app().dbMain.reset();
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = testing::Child([&] {
    ::close(out[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    MainDatabase(t.app());
    const rlimit limit{kLimit, kLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("no limit");
    t.dialogs().clearLog();
    work();
    std::string said;
    for (const auto& m : t.dialogs().messages()) said += m.text + "\n";
    if (::write(out[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) throw std::runtime_error("");
  });
  ::close(out[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  const int code = testing::ExitCode(child);
  return code == 0 ? said : "the child failed (" + std::to_string(code) + "): " + said;
}

// The database backup keeps the backup before it whole, with no half copy beside it.
TEST(FullDisk, TheDatabaseBackupSaysSoAndKeepsThePreviousBackup) {
  ShopApp t;
  t.db().backupTo(t / "VardaBackup.mdb");
  const std::string previous = readText(t / "VardaBackup.mdb");
  t.db().executeScript(kCategories);
  ASSERT_GT(fs::file_size(t.database()), kLimit);
  EXPECT_EQ(UnderTheLimit(t, [&] {
              if (RunDatabaseBackup(t.app(), "cmdBackup_Click")) throw std::runtime_error("backed up");
            }),
            std::string(kBackupDiskFullMessage) + "\n");
  EXPECT_EQ(readText(t / "VardaBackup.mdb"), previous);
  for (const auto& entry : fs::directory_iterator(t.path()))
    EXPECT_EQ(entry.path().filename().string().find("VardaBackup.mdb."), std::string::npos) << entry.path();
}

// The database restore leaves the shop's database as it was.
TEST(FullDisk, TheDatabaseRestoreSaysSoAndKeepsTheShop) {
  ShopApp t;
  t.db().executeScript(kCategories);
  t.db().backupTo(t / "VardaBackup.mdb");
  t.db().execute("DELETE FROM tblcategory WHERE category <> 'Category number 7'");
  t.dialogs().answer(MsgAnswer::Yes);
  const std::string said = UnderTheLimit(t, [&] { RestoreBackup(t.app()); });
  EXPECT_NE(said.find(std::string(kRestoreDiskFullMessage) + "\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("Error"), std::string::npos) << said;
  EXPECT_EQ(t.text("SELECT group_concat(category) FROM tblcategory"), "Category number 7");
}

// The text restore, one transaction, rolls all of it back.
TEST(FullDisk, TheTextRestoreSaysSoAndKeepsTheBook) {
  ShopApp t;
  t.db().executeScript(kCategories);
  ASSERT_TRUE(BackupChosenDataSets(t.app(), [](const BackupDataSet&) { return true; }));
  t.db().execute("DELETE FROM tblcategory WHERE category <> 'Category number 7'");
  const std::string said =
      UnderTheLimit(t, [&] {
        if (RestoreDataSets(t.app(), [](const BackupDataSet&) { return true; }, {}))
          throw std::runtime_error("restored");
      });
  EXPECT_EQ(said, std::string(kRestoreDiskFullMessage) + "\n");
  EXPECT_EQ(t.text("SELECT group_concat(category) FROM tblcategory"), "Category number 7");
}

}  // namespace
}  // namespace kelvaro
