// The scenario runner's commands on the test forms: what each action does,
// what each check accepts and how a failure reads.
#include <gtest/gtest.h>

#include "app/script/script_runner.h"
#include "fixtures/temp_folder.h"
#include "script/forms/test_forms.h"

namespace kelvaro::script {
namespace {

// Runs short scripts against the test forms and compares the outcome as text. The helper parses
// and runs a script, turning a ScriptError into its line and message, and success into an empty
// string. Two tables drive it, one of scripts that must pass and one of scripts that must fail in
// a given way; the tests after them check message order, database connections and the folder lock.
// Each test gets its own folder, session and runner, but calls within one test share them, so
// loaded forms and message boxes carry over.
class ScriptRun : public ::testing::Test {
 protected:
  // "" when every command held, else "LINE: message".
  std::string run(std::string_view text) {
    // Parse errors and failed commands come back in the same form. Other exceptions are not caught
    // and fail the test. Lines count from 1 in each text passed in, not across calls.
    try {
      runner.run(parseScript(text, "t.scn"));
      return "";
    } catch (const ScriptError& e) {
      return std::to_string(e.line()) + ": " + e.what();
    }
  }
  // The order of these three members matters: the session is built on the folder's path and the
  // runner on the session. They are destroyed in reverse, so the folder outlasts whatever was
  // using it.
  kelvaro::testing::TempFolder folder;
  ScriptedApp session{folder.path()};
  ScriptRunner runner{session, kelvaro::testing::testProgram()};
};

// name becomes part of the test's name, so it may hold only letters and digits here and must be
// unique within its table.
struct Case {
  const char* name;
  const char* script;
  const char* failure;  // "" when the script must pass, else the start of the message
};

class ScriptCommands : public ScriptRun, public ::testing::WithParamInterface<Case> {};

// Each command does what a user (or the set-up) would; each failure names its line and what was seen.
TEST_P(ScriptCommands, RunAsWritten) {
  const std::string failure = run(GetParam().script);
  const std::string expected = GetParam().failure;
  // An empty expectation needs its own exact check, since an empty prefix would match every
  // failure. Otherwise only the start is compared, which lets a row leave out the tail of a long
  // message.
  if (expected.empty()) EXPECT_EQ(failure, "");
  else EXPECT_EQ(failure.substr(0, expected.size()), expected) << failure;
}

// Replies to dialogs are queued before the click that opens them. Printer names are read at Load,
// so the form is closed and shown again after the list changes. cmdTab has three elements, 0 to 2,
// so element 7 counts as unloaded. In SqlBeforeStart the first sql already makes the database, and
// start keeps its row: one plus the saved one gives 2. File names match in either case and with
// either slash, and SQL finds Dee by 'DEE'. Once a printed check has matched, the next sees only
// newer output, here nothing.
INSTANTIATE_TEST_SUITE_P(
    Passing, ScriptCommands,
    ::testing::Values(
        Case{"Dialogs",
             "show frmTest\nanswer No\nclick frmTest.cmdAsk\nexpect frmTest.lblResult == \"No\"\n"
             "expect msg \"Delete it?\" title \"Deleting Item\"\ninput \"Ann\"\nclick frmTest.cmdName\n"
             "expect frmTest.lblResult.Caption == \"Ann\"\nchoose \"data/in.txt\"\nclick frmTest.cmdOpen\n"
             "expect frmTest.lblResult matches \"/data/in.txt$\"\nexpect nomsg\n",
             ""},
        Case{"TextAndKeys",
             "show frmTest\ntype frmTest.txtName \"Bo\"\nexpect frmTest.lblEcho.Caption == \"Bo\"\n"
             "set frmTest.txtName \"Cy\"\nexpect frmTest.lblEcho.Caption == \"Cy\"\n"
             "key frmTest.txtName 13\nexpect frmTest.lblResult.Caption == \"Enter\"\n",
             ""},
        Case{"ButtonsAndLists",
             "show frmTest\nclick frmTest.chkDone\nclick frmTest.chkDone\nexpect frmTest.lblClicks.Caption == \"2\"\n"
             "expect frmTest.chkDone.Value == \"0\"\nclick frmTest.optB\nexpect frmTest.optA.Value == \"False\"\n"
             "select frmTest.cboKind \"Take Out\"\nexpect frmTest.lblResult.Caption == \"Take Out\"\n"
             "expect frmTest.cboKind.ListIndex == \"1\"\nclick frmTest.cmdTab(2)\n"
             "expect frmTest.lblResult contains \"Tab 2\"\nclick frmTest.mnuFileSave\n"
             "expect frmTest.lblResult.Caption == \"Saved\"\n",
             ""},
        Case{"GridAndTimer",
             "now 1/2/2027 9:05:00\nshow frmTest\ngrid frmTest.flxg 2 1\nexpect frmTest.lblResult.Caption == \"r2c1\"\n"
             "expect frmTest.flxg.Row == \"2\"\nexpect frmTest.flxg.TextMatrix(1, 0) == \"r1c0\"\n"
             "dblclick frmTest.flxg\nexpect frmTest.lblResult.Caption contains \"double\"\n"
             "tick frmTest.tmrClock\nexpect frmTest.lblClock.Caption == \"9:05 AM\"\n",
             ""},
        Case{"PrinterLists",
             "printers \"Kitchen\" \"PDF\"\nshow frmTest\nexpect frmTest.lblPrinters.Caption == \"Kitchen,PDF\"\n"
             "close frmTest\nprinters none\nshow frmTest\nexpect frmTest.lblPrinters.Caption == \"\"\n",
             ""},
        Case{"FormsAndStates",
             "screen 800 600\nexpect unloaded frmTest\nshow frmTest\nexpect loaded frmTest\nexpect visible frmTest\n"
             "expect frmTest.lblScreen.Caption < 1000\nexpect frmTest.Caption == \"Runner Test\"\n"
             "expect disabled frmTest.cmdOff\nexpect enabled frmTest.cmdHello\nexpect loaded frmTest.cmdTab(1)\n"
             "expect unloaded frmTest.cmdTab(7)\nclick frmTest.cmdOther\nclose frmOther\nexpect unloaded frmOther\n"
             "click frmTest.cmdOther\nclick frmOther.chkKeep\nclose frmOther\nexpect visible frmOther\n",
             ""},
        Case{"DataAndVariables",
             "expect var strTestFlag == \"No\"\nstart\nshow frmTest\nset frmTest.txtName \"Dee\"\nclick frmTest.cmdSave\n"
             "sql \"INSERT INTO tblTest (Name) VALUES ('Eve')\"\n"
             "expect sql \"SELECT count(*) FROM tblTest\" == \"2\"\n"
             "expect sql \"SELECT Name FROM tblTest WHERE Name = 'DEE'\" == \"Dee\"\nexpect var strTestFlag == \"Yes\"\n",
             ""},
        Case{"SqlBeforeStart",
             "sql \"INSERT INTO tblTest (Name) VALUES ('Eve')\"\nexpect sql \"SELECT count(*) FROM tblTest\" == \"1\"\n"
             "start\nshow frmTest\nclick frmTest.cmdSave\nexpect sql \"SELECT count(*) FROM tblTest\" == \"2\"\n",
             ""},
        Case{"FilesAndPrinting",
             "file \"terminal.txt\" \"Sales\" \"2\"\nexpect file \"TERMINAL.TXT\" matches \"^Sales\\r\\n2\\r\\n$\"\n"
             "expect nofile \"export\\names.txt\"\nprinters \"Kitchen\"\nshow frmTest\nset frmTest.txtName \"Fay\"\n"
             "click frmTest.cmdExport\nexpect file \"export/names.txt\" exists\n"
             "expect file \"export\\names.txt\" contains \"Fay\"\nclick frmTest.cmdPrint\n"
             "expect printed contains \"NEW SALE\"\nexpect printed == \"\"\n",
             ""}),
    [](const auto& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Failing, ScriptCommands,
    ::testing::Values(
        Case{"UnknownForm", "start\nshow frmNone", "2: unknown form frmNone"},
        Case{"FormNotLoaded", "click frmTest.cmdHello", "1: form frmTest is not loaded"},
        Case{"UnknownControl", "show frmTest\nclick frmTest.cmdNope", "2: form frmTest has no control cmdNope"},
        Case{"UnknownProperty", "show frmTest\nexpect frmTest.cmdHello.Colour == \"x\"",
             "2: frmTest.cmdHello has no property Colour"},
        Case{"ArrayWithoutIndex", "show frmTest\nclick frmTest.cmdTab",
             "2: frmTest.cmdTab is a control array: give the index, cmdTab(i)"},
        Case{"DisabledButton", "show frmTest\nclick frmTest.cmdOff",
             "2: cannot click frmTest.cmdOff: hidden or disabled"},
        Case{"ValueDiffers", "show frmTest\nexpect frmTest.lblEcho.Caption == \"x\"",
             "2: expected frmTest.lblEcho.Caption == \"x\" but saw \"\""},
        Case{"NotANumber", "show frmTest\nexpect frmTest.Caption > 1",
             "2: expected frmTest.Caption > \"1\" but saw \"Runner Test\""},
        Case{"MissingEntry", "show frmTest\nselect frmTest.cboKind \"Delivery\"",
             "2: frmTest.cboKind has no entry \"Delivery\""},
        Case{"StoppedTimer", "show frmTest\ntick frmTest.tmrOff",
             "2: timer frmTest.tmrOff is not running (disabled or Interval 0)"},
        Case{"SecondInstanceLock", "instance running\ninstance running",
             "2: the program's folder is already locked by an instance"},
        Case{"BadSql", "start\nsql \"DELETE FROM tblNowhere\"", "2: error "},
        Case{"NoSuchMessage", "expect msg \"Hello\"", "1: expected msg \"Hello\" but saw no message box"},
        Case{"WrongTitle", "show frmTest\nclick frmTest.cmdHello\nexpect msg \"Hello\" title \"Hi\"",
             "3: expected msg \"Hello\" title \"Hi\" but saw \"Hello\" title \"Greeting\""},
        Case{"UnexpectedMessage", "show frmTest\nclick frmTest.cmdHello\nexpect nomsg",
             "3: expected no message box but saw \"Hello\" title \"Greeting\""},
        Case{"UnusedAnswer", "show frmTest\nanswer Yes\nanswer No\nclick frmTest.cmdAsk",
             "3: the answer for a message box was never used: no such dialog came"},
        Case{"UnknownVariable", "expect var strNothing == \"\"", "1: no shared variable is named strNothing"},
        Case{"MissingFile", "expect file \"a.txt\" contains \"x\"",
             "1: expected file \"a.txt\" contains \"x\" but saw no such file"},
        Case{"HiddenForm", "expect visible frmOther", "1: expected frmOther visible but saw it hidden"}),
    [](const auto& p) { return std::string(p.param.name); });

// Each expect msg moves past the box it found: boxes are checked in the order shown.
TEST_F(ScriptRun, MessagesAreCheckedInOrder) {
  // nomsg holds at the end although two boxes were shown, because it looks only at boxes that no
  // earlier expect msg has passed.
  EXPECT_EQ(run("show frmTest\nclick frmTest.cmdHello\nanswer Yes\nclick frmTest.cmdAsk\n"
                "expect msg \"Hello\"\nexpect msg \"Delete it?\"\nexpect nomsg"),
            "");
  EXPECT_EQ(run("click frmTest.cmdHello\nclick frmTest.cmdHello\nexpect msg \"Hello\"\nexpect msg \"Hello\"\n"
                "expect msg \"Hello\""),
            "5: expected msg \"Hello\" but saw no message box");
}

// The script's SQL needs no dbMain and leaves the file free between commands.
TEST_F(ScriptRun, SqlUsesItsOwnConnection) {
  // start creates the database and tblTest; if it fails, the rest of the test has nothing to work
  // on, hence ASSERT.
  ASSERT_EQ(run("start"), "");
  // Dropping the program's connection proves that sql does not borrow it, and keeps it from
  // blocking the exclusive open below.
  session.app().dbMain.reset();
  EXPECT_EQ(run("sql \"INSERT INTO tblTest (Name) VALUES ('Eve')\"\nexpect sql \"SELECT Name FROM tblTest\" == \"Eve\""),
            "");
  // An exclusive open fails while another connection holds the file, so this shows that neither
  // the insert nor the query left one open.
  EXPECT_NO_THROW(Database::open(folder / kMainDatabaseFileName, false, Database::Mode::Exclusive));
}

// Only before start is a missing database made: afterwards its absence is the script's failure.
TEST_F(ScriptRun, MissingDatabaseAfterStartFails) {
  ASSERT_EQ(run("start"), "");
  // The connection is closed before the file is removed, so that nothing still holds it.
  session.app().dbMain.reset();
  std::filesystem::remove(folder / kMainDatabaseFileName);
  // The first 11 characters are exactly "1: error 53"; the rest of the message is left free.
  EXPECT_EQ(run("expect sql \"SELECT 1\" == \"1\"").substr(0, 11), "1: error 53");
  // The failed query must not leave a new, empty database behind, unlike sql before start, which
  // does make one.
  EXPECT_FALSE(std::filesystem::exists(folder / kMainDatabaseFileName));
}

// `instance running` holds the folder's lock as another instance would, until the runner ends.
TEST_F(ScriptRun, InstanceHoldsTheFolderLock) {
  {
    // A second session on the same folder as the fixture's, so that both compete for one lock.
    ScriptedApp other(folder.path());
    ScriptRunner holder(other, kelvaro::testing::testProgram());
    // Run on this holder directly, since the fixture's helper would take the lock with its own
    // runner. An error here escapes and fails the test.
    holder.run(parseScript("instance running", "t.scn"));
    EXPECT_TRUE(session.app().anotherInstanceRunning());
  }
  // The inner block has ended, destroying the holder and its session, so the lock must be free
  // again.
  EXPECT_FALSE(session.app().anotherInstanceRunning());
}

}  // namespace
}  // namespace kelvaro::script
