// A text restore with recipes chosen holds the server's write lock from its
// first file to its commit (whole or nothing). Another terminal, a program of
// its own, whose write begins meanwhile is refused at once instead of waiting
// for it: told that selling pauses and at which terminal the restore runs,
// nothing stored. Once the restore has finished, the same press stores.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "fixtures/temp_folder.h"
#include "maintenance/fraBackup.h"
#include "platform/data/database_copy.h"

namespace kelvaro {
namespace {

// The customer Ann added at another terminal on `database`, followed by
// `expectations`; the runner's log when it failed, else "".
std::string AddCustomerElsewhere(const std::string& database, const std::string& expectations) {
  testing::TempFolder other;
  std::ofstream(other / "DefaultPath.txt") << database << "\r\n";
  std::ofstream(other / "add.scn") << "start\nshow fraCustomers\nclick fraCustomers.Command5\n"
                                      "type fraCustomers.txtCustomer \"Ann\"\ntype fraCustomers.txtArea \"555\"\n"
                                      "type fraCustomers.txt1 \"123\"\ntype fraCustomers.txt2 \"4567\"\n"
                                      "click fraCustomers.Command2\n"
                                   << expectations;
  const std::string command = std::string(KELVARO_SCRIPT) + " '" + (other / "add.scn").string() + "' --home '" +
                              other.path().string() + "' > '" + (other / "log").string() + "' 2>&1";
  if (std::system(command.c_str()) == 0) return "";
  std::ostringstream log;
  log << std::ifstream(other / "log").rdbuf();
  return "(failed) " + log.str();
}

TEST(RestorePausesWrites, AnotherTerminalsWriteIsRefusedAtOnceAndStoresOnceTheRestoreHasFinished) {
  testing::ShopApp t;
  t.db().executeScript(
      "DELETE FROM tblcategory; DELETE FROM tblcustomers; INSERT INTO tblcategory (category) VALUES ('Soups');"
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', 'Stew', 4);"
      "INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Ingredients) VALUES (1, '1', 1, '2', "
      "'lb', 'Beef')");
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const std::string database = server.tcpAddress();
  {
    const auto serverDb = Database::open(database);
    copyDatabase(t.db(), *serverDb);
  }
  t.write("DefaultPath.txt", database + "\r\n");
  t.closeDb();
  // The recipes and the categories backed up, then restored.
  const auto run = [&](bool restore) {
    auto& window = t.app().forms().get<fraBackup>();
    window.show();
    if (restore) window.setRestoreMode();
    window.Check1.setValue(1);
    window.Check3.setValue(1);
    window.Command2.press();
  };
  run(false);
  ASSERT_EQ(t.dialogs().messages().back().text, "Backup Complete !");
  // The restore held at its category, the recipes restored before it, by a
  // session of the test's own that keeps its table from being written.
  PGconn* holder = PQconnectdb(database.c_str());
  PQclear(PQexec(holder, "DELETE FROM tblcategory"));
  PQclear(PQexec(holder, "BEGIN; LOCK TABLE tblcategory IN SHARE MODE"));
  std::string told = "the restore never came to its categories";
  std::thread other([&] {
    if (testing::AwaitLockWaitersOn(database, "tblcategory", 1)) {
      char host[256] = {};
      ::gethostname(host, sizeof host - 1);
      const std::string restoring = "Kelvaro on " + std::string(host) + " (process " + std::to_string(::getpid()) + ")";
      told = AddCustomerElsewhere(
          database, "expect msg contains \"Selling pauses: a restore is running at " + restoring +
                        ". Nothing was stored: press again once it has finished.\"\n"
                        "expect sql \"SELECT count(*) FROM tblcustomers WHERE Customer = 'Ann'\" == \"0\"\n");
    }
    PQclear(PQexec(holder, "ROLLBACK"));
  });
  run(true);
  other.join();
  PQfinish(holder);
  EXPECT_EQ(told, "");
  EXPECT_EQ(t.dialogs().messages().back().text, "Restore Complete !");
  {
    const auto serverDb = Database::open(database);
    EXPECT_EQ(serverDb->scalar("SELECT count(*) FROM tblcategory WHERE category = 'Soups'").toInt64(), 1);
  }
  EXPECT_EQ(AddCustomerElsewhere(database, "expect nomsg\nexpect sql \"SELECT count(*) FROM tblcustomers WHERE "
                                           "Customer = 'Ann'\" == \"1\"\n"),
            "");
}

}  // namespace
}  // namespace kelvaro
