// The start's file decisions: a damaged database kept aside, a file that is
// no database never made into an empty shop, a corrupt one left unchanged,
// an interrupted start's files removed, and terminals starting together on
// one new folder never losing each other's rows.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "fixtures/shop_app.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

constexpr const char* kRepairText =
    "Either the database is corrupt or the Path is not valid, Kelvaro Orvane will now attempt to fix the problem.";

std::vector<std::string> Texts(ShopApp& t) {
  std::vector<std::string> texts;
  for (const auto& m : t.dialogs().messages()) texts.push_back(m.text);
  return texts;
}

// A zero-byte or foreign varda.mdb takes the repair road with its messages; the file is kept
// aside under a new name (never over an earlier one) and a new database takes its place.
TEST(StartFiles, DamagedDatabaseIsKeptAside) {
  for (const std::string& content : {std::string(), std::string("not a database at all, just text")}) {
    ShopApp t;
    t.write("terminal.txt", "Main");
    t.write("varda.mdb.damaged-1", "earlier");
    std::filesystem::remove(t.database());
    t.write("varda.mdb", content);
    OpenMainDatabase(t.app());
    EXPECT_EQ(Texts(t), (std::vector<std::string>{kRepairText, "Database has been fixed."}));
    EXPECT_TRUE(t.app().state<CoreSettings>().blnDatabaseOpen);
    EXPECT_EQ(readText(t / "varda.mdb.damaged-1"), "earlier");
    EXPECT_EQ(readText(t / "varda.mdb.damaged-2"), content);
    EXPECT_EQ(t.app().dbMain->scalar("SELECT count(*) FROM tblstatus"), Variant(1LL));
  }
}

// "DefaultPath.txt" naming a file that is no database and not named as one (the instance lock):
// the repair messages, the file untouched, the terminal back on its own database.
TEST(StartFiles, PathToAFileThatIsNoDatabase) {
  ShopApp t;
  t.write("kelvaro.lock", "");
  t.write("DefaultPath.txt", (t / "kelvaro.lock").string());
  OpenMainDatabase(t.app());
  EXPECT_EQ(Texts(t), (std::vector<std::string>{kRepairText, "Database has been fixed."}));
  EXPECT_TRUE(fileExists(t / "kelvaro.lock"));
  EXPECT_EQ(std::filesystem::file_size(t / "kelvaro.lock"), 0u);
  EXPECT_EQ(t.app().dbMain->path(), t.database());
  EXPECT_EQ(readFirstLine(t / "DefaultPath.txt"), t.database().string());
}

// A database whose header is right but whose pages are damaged fails the open with the engine's
// description and the file's path; no connection is left and the file is not changed.
TEST(StartFiles, CorruptDatabaseIsReportedAndLeftAlone) {
  ShopApp t;
  std::string bytes = readText(t.database());
  for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0x5a);
  t.write("varda.mdb", bytes);
  OpenMainDatabase(t.app());
  EXPECT_FALSE(t.app().state<CoreSettings>().blnDatabaseOpen);
  EXPECT_EQ(t.app().dbMain, nullptr);
  ASSERT_NE(LastOpenFailure(t.app()), nullptr);
  EXPECT_NE(LastOpenFailure(t.app())->description().find(t.database().string()), std::string::npos);
  EXPECT_EQ(readText(t.database()), bytes);
  EXPECT_FALSE(fileExists(t / "varda.mdb.damaged-1"));
  try {
    MainDatabase(t.app());
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), LastOpenFailure(t.app())->number());
  }
}

// The temporary files of an interrupted start are removed by the next start; a build of a
// process that still runs is left to it.
TEST(StartFiles, InterruptedStartLeavesNothingBehind) {
  ShopApp t;
  const std::string alive = "newvarda.mdb.building-" + std::to_string(::getpid());
  for (const std::string& name : {std::string("varda.mdb.template"), std::string("newvarda.mdb.building-999999999"),
                                 std::string("newvarda.mdb.building-999999999-wal"), alive})
    t.write(name, "x");
  OpenMainDatabase(t.app());
  EXPECT_TRUE(t.app().state<CoreSettings>().blnDatabaseOpen);
  EXPECT_EQ(listFiles(t.path(), "*.building-999999999*").size(), 0u);
  EXPECT_FALSE(fileExists(t / "varda.mdb.template"));
  EXPECT_TRUE(fileExists(t / alive));
}

// Two terminals start together on one installed folder whose database is gone; each one that
// opens writes a row. Every row written survives, in every try.
TEST(StartFiles, RacingStartsKeepEachOthersRows) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    ShopApp t;
    t.write("terminal.txt", "Main");
    std::filesystem::copy_file(testing::ShopTemplate(), t / "newvarda.mdb");
    std::filesystem::remove(t.database());
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
      children[c] = ::fork();
      ASSERT_GE(children[c], 0);
      if (children[c] > 0) continue;
      char byte;
      ::close(go[1]);
      if (::read(go[0], &byte, 1) < 0) ::_exit(3);
      int code = 1;
      try {
        ScriptedApp app(t.path());
        OpenMainDatabase(app.app());
        if (app.app().dbMain) {
          app.app().dbMain->execute("INSERT INTO tblservers (EmpID, Employee) VALUES (?, 'racer')",
                                    {static_cast<long long>(c + 1)});
          code = 0;
        }
        app.app().dbMain.reset();
      } catch (...) {
        code = 2;
      }
      ::_exit(code);
    }
    ::close(go[0]);
    ::close(go[1]);  // both start now
    int wrote = 0;
    for (int c = 0; c < 2; ++c) {
      int status = 0;
      ::waitpid(children[c], &status, 0);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        ++wrote;
        EXPECT_EQ(t.text("SELECT count(*) FROM tblservers WHERE EmpID = " + std::to_string(c + 1)), "1")
            << "attempt " << attempt << ", terminal " << c + 1;
      }
    }
    EXPECT_GE(wrote, 1) << "attempt " << attempt;
  }
}

}  // namespace
}  // namespace kelvaro
