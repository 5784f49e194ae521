// The boxes of a failed text restore come after its rollback: while the box
// is up, another terminal (a program of its own on the same database) writes
// at once, also a row the restore had written before it failed; on the file
// and on the server.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixtures/other_terminal.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "maintenance/fraBackup.h"
#include "platform/data/database_copy.h"

namespace kelvaro {
namespace {

using namespace std::string_literals;

struct Failure {
  const char* name;
  const char* fileName;  // the failing file, and its box in the window
  const char* check;
  std::string bytes;
  const char* box;  // the start of the failure's box: its title or text
};

class FailedRestoreBoxes : public ::testing::TestWithParam<bool> {};

TEST_P(FailedRestoreBoxes, AnotherTerminalWritesWhileTheBoxIsUp) {
  const std::vector<Failure> failures = {
      // Two plans of one recipe, where the test allows one.
      {"a refused store", "Meals.csv", "Check9",
       "Stew\t12/17/2026\t4\tDinner\t1\t4\t\t\t\r\nStew\t12/18/2026\t4\tDinner\t1\t5\t\t\t\r\n",
       "Error Reporting"},
      {"a damaged file", "glossary.csv", "Check10", "Roux\tflour\0\0\0 and fat\r\n"s,
       "glossary.csv is not a text file"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.name);
    testing::ShopApp t;
    // One row a category: the other terminal's category meets the
    // restore's uncommitted one on the server too.
    t.db().executeScript(
        "DELETE FROM tblcategory; DELETE FROM tblglossary; CREATE UNIQUE INDEX one_category ON tblcategory (category);"
        "DELETE FROM tblmeals; CREATE UNIQUE INDEX one_plan_a_recipe ON tblmeals (recipe);");
    std::optional<testing::ServerDatabase> server;
    std::unique_ptr<Database> serverDb;
    std::string database = t.database().string();
    if (GetParam()) {
      server.emplace();
      if (!server->available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
      database = server->tcpAddress();
      serverDb = Database::open(database);
      copyDatabase(t.db(), *serverDb);
      t.write("DefaultPath.txt", database + "\r\n");
    }
    t.closeDb();
    Database& db = serverDb ? *serverDb : t.db();
    t.write("Backup/categories.csv", "Soups\r\n");
    t.write(std::string("Backup/") + failure.fileName, failure.bytes);
    int written = 0;
    t.dialogs().whileShown = [&](const DialogRecord& box) {
      if (!box.title.starts_with(failure.box) && !box.text.starts_with(failure.box)) return;
      testing::WriteOnAnotherTerminal(database, "INSERT INTO tblcategory (category) VALUES ('Soups')");
      ++written;
    };
    auto& window = t.app().forms().get<fraBackup>();
    window.show();
    window.setRestoreMode();
    window.Check3.setValue(1);
    window.control<CheckBox>(failure.check).setValue(1);
    window.Command2.press();
    t.dialogs().whileShown = nullptr;
    EXPECT_EQ(written, 1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblcategory WHERE category = 'Soups'").toTextOrEmpty(), "1");
    EXPECT_EQ(db.scalar("SELECT (SELECT count(*) FROM tblglossary) + (SELECT count(*) FROM tblmeals)").toTextOrEmpty(),
              "0");
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, FailedRestoreBoxes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
