// The runner's command line: folders, exit status and the failure message.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script/script_main.h"
#include "fixtures/temp_folder.h"
#include "script/forms/test_forms.h"

namespace kelvaro::script {
namespace {

class ScriptProgramRun : public ::testing::Test {
 protected:
  int run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return runScriptProgram(args, kelvaro::testing::testProgram(), out, err);
  }
  kelvaro::testing::TempFolder scripts;
  std::ostringstream out, err;
};

// A failed check exits 1 with FILE:LINE: and what was expected and seen.
TEST_F(ScriptProgramRun, FailureNamesFileAndLine) {
  const auto file = scripts.write("f.scn", "# a check that fails\nshow frmTest\nexpect frmTest.Caption == \"x\"\n");
  EXPECT_EQ(run({file.string()}), kScriptFailed);
  EXPECT_EQ(err.str(), file.string() + ":3: expected frmTest.Caption == \"x\" but saw \"Runner Test\"\n");
}

// --home runs in that folder; --keep leaves the temporary folder and names it.
TEST_F(ScriptProgramRun, HomeAndKeepLeaveTheFolder) {
  const auto file = scripts.write("ok.scn", "file \"terminal.txt\" \"Sales\"\nexpect file \"terminal.txt\" exists\n");
  EXPECT_EQ(run({file.string(), "--home", (scripts / "home").string()}), 0) << err.str();
  EXPECT_TRUE(std::filesystem::exists(scripts / "home" / "terminal.txt"));
  EXPECT_EQ(run({file.string(), "--keep"}), 0);
  const std::string kept = out.str().substr(out.str().find(": /") + 2, out.str().find('\n') - out.str().find(": /") - 2);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(kept) / "terminal.txt")) << out.str();
  std::filesystem::remove_all(kept);
}

// A bad command line or an unreadable script exits 2 without running anything.
TEST_F(ScriptProgramRun, BadCommandLineExitsTwo) {
  EXPECT_EQ(run({}), kBadCommandLine);
  EXPECT_EQ(run({"a.scn", "b.scn"}), kBadCommandLine);
  EXPECT_EQ(run({"a.scn", "--home"}), kBadCommandLine);
  EXPECT_EQ(run({(scripts / "missing.scn").string()}), kBadCommandLine);
  EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace kelvaro::script
