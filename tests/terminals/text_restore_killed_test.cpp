// A text-backup restore is complete or none: a terminal killed between its
// files (the recipes stored, the big plates file under way) leaves the book
// as it was, and the restore run again gives the book one uninterrupted run
// gives. Each step is a process of the scenario runner on a shop folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/temp_folder.h"
#include "platform/data/database.h"

extern char** environ;

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

constexpr int kRecipes = 50;
constexpr int kPlates = 40000;

// The scenario runner on `script` in the folder; its output in "run.log".
class ScriptRun {
 public:
  ScriptRun(const fs::path& folder, const std::string& script) : folder_(folder) {
    std::ofstream(folder / "run.scn") << script;
    const std::string program = KELVARO_SCRIPT, scn = (folder / "run.scn").string(), home = folder.string(),
                      log = (folder / "run.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(scn.c_str()),
                               const_cast<char*>("--home"), const_cast<char*>(home.c_str()), nullptr};
    started_ = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ScriptRun() {
    if (started_ && status_ == kRunning) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }
  bool running() const { return status_ == kRunning && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  void kill() const { ::kill(pid_, SIGKILL); }
  // The exit code, -1 when killed.
  int wait() {
    if (status_ == kRunning) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
  }
  std::string log() const {
    std::ifstream in(folder_ / "run.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  static constexpr int kRunning = -2;
  fs::path folder_;
  pid_t pid_ = 0;
  bool started_ = false;
  int status_ = kRunning;
};

// A book of kRecipes recipes of five lines each, kPlates plates of four item
// lines each and a few list rows, backed up to the folder "Backup", then
// emptied.
std::string BookScript() {
  const auto numbers = [](int last) {
    return "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " + std::to_string(last) + ")";
  };
  return "start\n"
         "sql \"DELETE FROM tblrecipedetails\"\n"
         "sql \"" + numbers(kRecipes) + " INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, Categoryname) "
         "SELECT x, CAST(x AS TEXT), 'Stew ' || x, 4, 'Soups' FROM n\"\n"
         "sql \"" + numbers(kRecipes) + ", s(k) AS (VALUES (1), (2), (3), (4), (5)) INSERT INTO tblingredients "
         "(RecipeID, recipeid2, Steps, Quantity, Units, Ingredients) SELECT x, CAST(x AS TEXT), k, '2', 'lb', "
         "'Beef ' || k FROM n, s\"\n"
         "sql \"DELETE FROM tblplates\"\n"
         "sql \"" + numbers(kPlates) + " INSERT INTO tblplates (id, Plate, Creator, Cost, Waste, Price, Description) "
         "SELECT x, 'Plate ' || x, 'Kitchen', 2.5, 0, 6.95, 'Serve warm.' FROM n\"\n"
         "sql \"" + numbers(kPlates) + ", s(k) AS (VALUES (1), (2), (3), (4)) INSERT INTO tblplateitems (PlateID, "
         "Quantity, Unit, Item, Cost) SELECT x, k, 'oz', 'Item ' || k, 0.5 FROM n, s\"\n"
         "sql \"INSERT INTO tblcategory (category) VALUES ('Soups')\"\n"
         "sql \"INSERT INTO tblglossary (Item, Desc) VALUES ('Roux', 'flour and fat')\"\n"
         "show frmMain2\nclick frmMain2.Backup\nclick fraBackup.Command2\nexpect msg \"Backup Complete !\"\n"
         "sql \"DELETE FROM tblrecipedetails\"\nsql \"DELETE FROM tblingredients\"\n"
         "sql \"DELETE FROM tblplates\"\nsql \"DELETE FROM tblplateitems\"\n"
         "sql \"DELETE FROM tblcategory\"\nsql \"DELETE FROM tblglossary\"\n";
}

// A full restore, after a mark in the clock table that says it is about to begin.
constexpr const char* kRestoreScript =
    "start\nsql \"INSERT INTO tblclock (Date, Name) VALUES ('12/17/2026', 'restoring')\"\n"
    "show frmMain2\nclick frmMain2.RestoreAutobackup\nclick fraBackup.Command2\n"
    "expect msg \"Restore Complete !\"\n";

// Waits until the restorer has made its mark; the time then (since the epoch).
std::chrono::steady_clock::duration WaitForTheMark(ScriptRun& restorer, const fs::path& database) {
  auto watcher = Database::open(database);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (restorer.running() && std::chrono::steady_clock::now() < deadline &&
         watcher->scalar("SELECT count(*) FROM tblclock WHERE Name = 'restoring'").toInt64() == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return std::chrono::steady_clock::now().time_since_epoch();
}

std::string Book(Database& db) {
  return db.scalar("SELECT (SELECT count(*) FROM tblrecipedetails) || '|' || (SELECT count(*) FROM tblingredients)"
                   " || '|' || (SELECT count(*) FROM tblrecipedetails WHERE substr(Recipe, -6) = ' - New') || '|' || "
                   "(SELECT count(*) FROM tblplates) || '|' || (SELECT count(*) FROM tblplateitems) || '|' || "
                   "(SELECT count(*) FROM tblcategory) || '|' || (SELECT count(*) FROM tblglossary)")
      .toTextOrEmpty();
}

TEST(TextRestore, KilledMidRestoreLeavesTheBookAsItWasAndRunsAgainWhole) {
  testing::TempFolder temp;
  const fs::path shop = temp / "shop";
  fs::create_directories(shop);
  {
    ScriptRun maker(shop, BookScript());
    ASSERT_EQ(maker.wait(), 0) << maker.log();
  }
  const fs::path database = shop / "varda.mdb";
  std::string emptied;
  {
    auto db = Database::open(database);
    emptied = Book(*db);
  }
  // The same shop restored in one uninterrupted run, for comparison.
  const fs::path whole = temp / "whole";
  fs::copy(shop, whole, fs::copy_options::recursive);
  std::ofstream(whole / "DefaultPath.txt", std::ios::trunc) << (whole / "varda.mdb").string() << "\r\n";
  std::string restoredWhole;
  std::chrono::steady_clock::duration restoring{};
  {
    ScriptRun restorer(whole, kRestoreScript);
    restoring = WaitForTheMark(restorer, whole / "varda.mdb");
    ASSERT_EQ(restorer.wait(), 0) << restorer.log();
    restoring = std::chrono::steady_clock::now().time_since_epoch() - restoring;
    auto db = Database::open(whole / "varda.mdb");
    restoredWhole = Book(*db);
  }
  EXPECT_EQ(restoredWhole, std::to_string(kRecipes) + "|" + std::to_string(5 * kRecipes) + "|0|" +
                               std::to_string(kPlates) + "|" + std::to_string(4 * kPlates) + "|1|1");
  {
    ScriptRun restorer(shop, kRestoreScript);
    WaitForTheMark(restorer, database);
    // A quarter of the whole run: the recipes, the first of the ten files,
    // are long stored, the plates under way. (Half way was too late once,
    // when a busy machine slowed the timed run and not this one.)
    std::this_thread::sleep_for(restoring / 4);
    ASSERT_TRUE(restorer.running()) << "the restore ended before it was killed:\n" << restorer.log();
    restorer.kill();
    EXPECT_EQ(restorer.wait(), -1);
  }
  {
    auto db = Database::open(database);
    EXPECT_EQ(Book(*db), emptied) << "the killed restore left part of the book";
  }
  {
    ScriptRun again(shop, kRestoreScript);
    ASSERT_EQ(again.wait(), 0) << again.log();
  }
  auto db = Database::open(database);
  EXPECT_EQ(Book(*db), restoredWhole);
}

}  // namespace
}  // namespace kelvaro
