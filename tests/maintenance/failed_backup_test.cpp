// A text backup that fails half-way, on its third file, leaves the backup
// before it whole: a full disk (which says so), a file-size limit on the
// process, and a process killed there. Nothing of the failed run takes a
// name, and the earlier backup restores the earlier book whole; what a killed
// run left is removed by the next backup.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "core/database/open_database.h"
#include "core/text_files.h"
#include "fixtures/child_process.h"
#include "fixtures/shop_app.h"
#include "maintenance/maintenance_state.h"
#include "maintenance/text_backups.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

// Two rows of the first three data sets (recipes, plates, categories).
constexpr const char* kBook =
    "DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections; DELETE FROM tblplates;"
    "DELETE FROM tblplateitems; DELETE FROM tblcategory;"
    "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, Categoryname) VALUES "
    "(1, '1', 'Stew', 4, 'Soups'), (2, '2', 'Bread', 6, 'Breads');"
    "INSERT INTO tblplates (id, Plate, Creator, Cost, Waste, Price, Description) VALUES "
    "(1, 'Chili', 'Al', 2.35, 5, 6.95, 'Spicy'), (2, 'Toast', '', 0.5, 0, 2, 'Warm');"
    "INSERT INTO tblcategory (category) VALUES ('Soups'), ('Breads');";

// The book grown after its backup: a recipe, a plate and 3,000 categories,
// so that the categories' file is the run's first one above 16 KB.
constexpr const char* kGrowth =
    "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (3, '3', 'Soup', 2);"
    "INSERT INTO tblplates (id, Plate, Cost, Waste, Price) VALUES (3, 'Salad', 1, 0, 4);"
    "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 3000)"
    " INSERT INTO tblcategory (category) SELECT 'Category ' || x FROM n";

std::string Book(testing::ShopApp& t) {
  return t.text("SELECT (SELECT count(*) FROM tblrecipedetails) || '|' || (SELECT count(*) FROM tblplates) || '|' ||"
                " (SELECT count(*) FROM tblcategory)");
}

// The backup folder's files and their bytes.
std::map<std::string, std::string> Folder(const testing::ShopApp& t) {
  std::map<std::string, std::string> files;
  for (const std::string& name : listFiles(t.path() / "Backup")) files[name] = ReadFileBytes(t.path() / "Backup" / name);
  return files;
}

const auto kEverySet = [](const BackupDataSet&) { return true; };

// The write of the text backup, with `onThird` run instead when it writes
// the categories' file, the run's third.
WriteBytes AtTheThirdFile(std::function<bool()> onThird) {
  return [onThird](int fd, const char* data, std::size_t size) {
    char name[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    if (::readlink(link.c_str(), name, sizeof name - 1) > 0 && std::string(name).find("categories.csv") != std::string::npos)
      return onThird();
    while (size > 0) {
      const ssize_t written = ::write(fd, data, size);
      if (written < 0) return false;
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  };
}

struct Failure {
  const char* name;
  // Runs the failing backup; what the run left beside the earlier files
  // (the killed run's temporary files) is then expected to be there.
  std::function<void(testing::ShopApp& t)> run;
  bool leavesTemporaryFiles;
};

const std::vector<Failure>& Failures() {
  static const std::vector<Failure> failures = {
      {"a full disk",
       [](testing::ShopApp& t) {
         t.app().state<MaintenanceState>().backupWrite = AtTheThirdFile([] {
           errno = ENOSPC;
           return false;
         });
         t.dialogs().clearLog();
         EXPECT_FALSE(BackupChosenDataSets(t.app(), kEverySet));
         t.app().state<MaintenanceState>().backupWrite = nullptr;
         ASSERT_EQ(t.dialogs().messages().size(), 1u);
         EXPECT_EQ(t.dialogs().messages()[0].text, kBackupDiskFullMessage);
       },
       false},
      {"a file-size limit on the process",
       [](testing::ShopApp& t) {
         t.closeDb();
         t.app().dbMain.reset();
         const pid_t child = testing::Child([&] {
           ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
           MainDatabase(t.app());       // open (its shared-memory file is larger) before the limit
           const rlimit limit{16384, 16384};
           if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("no limit");
           t.dialogs().clearLog();
           if (BackupChosenDataSets(t.app(), kEverySet)) throw std::runtime_error("the backup was complete");
           // A file that can't grow is a full disk to the shop, and said so.
           const auto messages = t.dialogs().messages();
           if (messages.size() != 1 || messages[0].text != kBackupDiskFullMessage) throw std::runtime_error("not said");
         });
         EXPECT_EQ(testing::ExitCode(child), 0);
       },
       false},
      {"the process killed",
       [](testing::ShopApp& t) {
         t.closeDb();
         t.app().dbMain.reset();
         const pid_t child = testing::Child([&] {
           t.app().state<MaintenanceState>().backupWrite = AtTheThirdFile([] {
             ::raise(SIGKILL);
             return false;
           });
           BackupChosenDataSets(t.app(), kEverySet);
         });
         EXPECT_EQ(testing::ExitCode(child), -1);
       },
       true},
  };
  return failures;
}

TEST(FailedBackup, TheBackupBeforeItRestoresWhole) {
  for (const Failure& failure : Failures()) {
    SCOPED_TRACE(failure.name);
    testing::ShopApp t;
    t.db().executeScript(kBook);
    ASSERT_TRUE(BackupChosenDataSets(t.app(), kEverySet));
    const std::string book = Book(t);
    const std::map<std::string, std::string> backup = Folder(t);
    ASSERT_EQ(backup.count(kBackupListFile), 1u);
    t.db().executeScript(kGrowth);
    failure.run(t);

    std::map<std::string, std::string> after = Folder(t);
    std::vector<std::string> temporary;
    for (auto it = after.begin(); it != after.end();)
      if (it->first.find(".tmp") != std::string::npos) {
        temporary.push_back(it->first);
        it = after.erase(it);
      } else {
        ++it;
      }
    EXPECT_TRUE(after == backup) << "the earlier backup's files were changed";
    EXPECT_EQ(temporary.size(), failure.leavesTemporaryFiles ? 3u : 0u);

    t.db().executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblplates; DELETE FROM tblcategory;");
    t.dialogs().clearLog();
    EXPECT_TRUE(RestoreDataSets(t.app(), kEverySet, {}));
    EXPECT_TRUE(t.dialogs().messages().empty()) << t.dialogs().messages().front().text;
    EXPECT_EQ(Book(t), book);

    // The next backup removes what the killed one left and is whole.
    t.db().executeScript(kGrowth);
    ASSERT_TRUE(BackupChosenDataSets(t.app(), kEverySet));
    for (const auto& [name, bytes] : Folder(t)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    // The limit meets the third file first.
    EXPECT_LT(fs::file_size(t.path() / "Backup" / "recipes.qzw"), 16384u);
    EXPECT_LT(fs::file_size(t.path() / "Backup" / "plates.plt"), 16384u);
    EXPECT_GT(fs::file_size(t.path() / "Backup" / "categories.csv"), 16384u);
    const std::string grown = Book(t);
    t.db().executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblplates; DELETE FROM tblcategory;");
    EXPECT_TRUE(RestoreDataSets(t.app(), kEverySet, {}));
    EXPECT_EQ(Book(t), grown);
    if (::testing::Test::HasFailure()) return;
  }
}

// A backup stopped before each rename of its placement, killed or failing
// there: the folder restores whole, as the earlier backup while the new list
// has not switched, as the new one from then on; the next backup finishes
// or drops what was left and is whole.
TEST(FailedBackup, AStopAtEveryRenameOfThePlacementLeavesABackup) {
  const std::int64_t files = static_cast<std::int64_t>(BackupDataSets().size());
  const std::int64_t renames = 2 * files + 2;  // each file twice, and the list
  for (const bool killed : {true, false})
    for (std::int64_t stop = 1; stop <= renames; ++stop) {
      SCOPED_TRACE((killed ? "killed before rename " : "failing at rename ") + std::to_string(stop));
      testing::ShopApp t;
      t.db().executeScript(kBook);
      ASSERT_TRUE(BackupChosenDataSets(t.app(), kEverySet));
      const std::string earlier = Book(t);
      t.db().executeScript(kGrowth);
      const std::string grown = Book(t);
      std::int64_t count = 0;
      t.app().state<MaintenanceState>().backupRename = [&](const fs::path&, const fs::path&) {
        if (++count < stop) return;
        if (killed) ::raise(SIGKILL);
        throw std::runtime_error("the rename failed");
      };
      if (killed) {
        t.closeDb();
        t.app().dbMain.reset();
        const pid_t child = testing::Child([&] { BackupChosenDataSets(t.app(), kEverySet); });
        ASSERT_EQ(testing::ExitCode(child), -1);
      } else {
        t.dialogs().clearLog();
        EXPECT_FALSE(BackupChosenDataSets(t.app(), kEverySet));
        ASSERT_EQ(t.dialogs().messages().size(), 1u);
        EXPECT_EQ(t.dialogs().messages()[0].title, "Error Reporting");
      }
      t.app().state<MaintenanceState>().backupRename = nullptr;

      const auto restored = [&] {
        t.db().executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblplates; DELETE FROM tblcategory;");
        t.dialogs().clearLog();
        EXPECT_TRUE(RestoreDataSets(t.app(), kEverySet, {}));
        for (const auto& m : t.dialogs().messages()) ADD_FAILURE() << m.text;
        return Book(t);
      };
      EXPECT_EQ(restored(), stop <= files + 1 ? earlier : grown);

      t.db().executeScript(kBook);
      t.db().executeScript(kGrowth);
      ASSERT_TRUE(BackupChosenDataSets(t.app(), kEverySet));
      for (const auto& [name, bytes] : Folder(t)) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        EXPECT_EQ(name.find(".placing"), std::string::npos) << name;
      }
      EXPECT_EQ(restored(), grown);
      if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace kelvaro
