// The App object: the error convention, area state by name, the single
// instance, and the scripted services of tests.
#include "platform/app/app.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "fixtures/test_app.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

using testing::TestApp;

// The one message box shown so far.
DialogRecord onlyMessage(TestApp& t) {
  std::vector<DialogRecord> messages = t.dialogs().messages();
  EXPECT_EQ(messages.size(), 1u);
  return messages.empty() ? DialogRecord{} : messages[0];
}

// A RuntimeError in guard shows "Error Reporting", only OK, and its number,
// description and source on three lines separated by CR.
TEST(AppGuardTest, RuntimeErrorShowsErrorReportingBox) {
  TestApp t;
  EXPECT_FALSE(t.app().guard("cmdSave_Click", [] { throw RuntimeError(3022, "Duplicate value", "DAO.Recordset"); }));
  DialogRecord box = onlyMessage(t);
  EXPECT_EQ(box.title, "Error Reporting");
  EXPECT_EQ(box.buttons, MsgButtons::OK);
  EXPECT_EQ(box.text, "Error Number = 3022\rError Description = Duplicate value\rError Source = DAO.Recordset");
}

// Any other exception shows number 51, its text, and the guard's source.
TEST(AppGuardTest, OtherExceptionShowsInternalError) {
  TestApp t;
  EXPECT_FALSE(t.app().guard("cmdSave_Click", [] { throw std::runtime_error("bad state"); }));
  EXPECT_EQ(onlyMessage(t).text, "Error Number = 51\rError Description = bad state\rError Source = cmdSave_Click");
}

// An operation that completes reports success and shows nothing.
TEST(AppGuardTest, SuccessShowsNothing) {
  TestApp t;
  int steps = 0;
  EXPECT_TRUE(t.app().guard("cmdSave_Click", [&] { ++steps; }));
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(t.dialogs().log().empty());
}

// A failing step stops the operation and rolls back what it wrote before.
TEST(AppGuardTest, FailingStepRollsBackTheOperation) {
  TestApp t;
  Database& db = *(t.app().dbMain = Database::open(t / "varda.mdb", true));
  db.executeScript("CREATE TABLE tblplates (ID INTEGER PRIMARY KEY, Plate TEXT UNIQUE);"
                   "INSERT INTO tblplates (Plate) VALUES ('Soup');");
  bool ranAfterFailure = false;
  EXPECT_FALSE(t.app().guard("cmdSave_Click", [&] {
    Database::Transaction transaction(db);
    db.execute("INSERT INTO tblplates (Plate) VALUES (?)", {"Salad"});
    db.execute("INSERT INTO tblplates (Plate) VALUES (?)", {"Soup"});  // duplicate
    ranAfterFailure = true;
    transaction.commit();
  }));
  EXPECT_FALSE(ranAfterFailure);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblplates"), Variant(1));
  EXPECT_EQ(onlyMessage(t).text.substr(0, 20), "Error Number = 3022\r");
}

struct SalesState {
  std::string strSaleMemory;
  std::int64_t lngTicket = 0;
  void bindVariables(VariableTable& table) {
    table.bind("strSaleMemory", &strSaleMemory);
    table.bind("lngTicket", &lngTicket);
  }
};

// An area's state is one instance per App, and its variables are reachable by name.
TEST(AppStateTest, OneStatePerAppNamedByVariables) {
  TestApp first, second;
  first.app().state<SalesState>().strSaleMemory = "Dine In";
  EXPECT_EQ(&first.app().state<SalesState>(), &first.app().state<SalesState>());
  EXPECT_EQ(first.app().variables().get("STRSALEMEMORY"), Variant("Dine In"));
  first.app().variables().set("lngticket", "70000");
  EXPECT_EQ(first.app().state<SalesState>().lngTicket, 70000);
  EXPECT_EQ(second.app().state<SalesState>().strSaleMemory, "");
}

// A second App on the same program folder finds the first one running.
TEST(AppInstanceTest, SecondAppOnFolderSeesRunningInstance) {
  TestApp first, other;
  ScriptedApp second(first.path());
  EXPECT_FALSE(first.app().anotherInstanceRunning());
  EXPECT_FALSE(first.app().anotherInstanceRunning());
  EXPECT_TRUE(second.app().anotherInstanceRunning());
  EXPECT_FALSE(other.app().anotherInstanceRunning());
}

// A test App runs on its own folder, a fixed clock, the set screen and the
// listed printers, whose jobs are captured.
TEST(ScriptedAppTest, ServicesAsSetUp) {
  TestApp t({.printers = {"Kitchen", "PDF"}, .screenWidth = 800, .screenHeight = 600});
  App& app = t.app();
  EXPECT_EQ(app.path(), t.path().string());
  EXPECT_EQ(app.clock().now(), ScriptedSetup::defaultNow());
  EXPECT_EQ(app.screen().width(), 800 * 15);
  EXPECT_EQ(app.printers().printer().deviceName(), "Kitchen");
  app.printers().printer().print({"NEW SALE"});
  app.printers().printer().endDoc();
  EXPECT_NE(t.printed().takePrintedText().find("NEW SALE"), std::string::npos);
}

}  // namespace
}  // namespace kelvaro
