// The final stage of the shut-down and the compaction of the database in use.
#include <gtest/gtest.h>

#include "core/database/database_files.h"
#include "core/menu/access_state.h"
#include "shell/menu/fraMenu.h"
#include "core/settings.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "fixtures/test_app.h"
#include "core/database/database_copies.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

class Shutdown : public ::testing::Test {
 protected:
  Shutdown() {
    PrepareSystem(t.app());
    StartUp(t.app());
  }
  App& app() { return t.app(); }
  testing::TestApp t;
};

// A confirmed shut-down unloads every window, then opens the pending update address once.
TEST_F(Shutdown, FinalStageOpensUpdateAfterEveryWindowUnloaded) {
  writeLines(t.path() / "web_addresses.txt", {"https://example.org", "https://example.org/update", ""});
  app().state<CoreSettings>().strShutdownConfirmed = "Yes";
  app().state<AccessState>().strUpdateOnExit = "Yes";
  app().forms().get<fraMenu>().cmdShutdown.press();
  EXPECT_TRUE(app().forms().loadedForms().empty());
  ASSERT_EQ(t.shell().requests().size(), 1u);
  EXPECT_EQ(t.shell().requests()[0].target, "https://example.org/update");
  EXPECT_TRUE(fileExists(t.path() / "VardaBackup.mdb"));
}

// An empty address opens nothing: Software Revisions without an installation address.
TEST_F(Shutdown, EmptyRevisionAddressOpensNothing) {
  app().forms().get<fraMenu>().mnuRevision.userClick();
  EXPECT_TRUE(t.shell().requests().empty());
}

// Compaction runs only while no other connection has the database open.
TEST_F(Shutdown, CompactionSkippedWhileAnotherTerminalHasTheDatabase) {
  auto other = Database::open(DefaultDatabasePath(app()));
  EXPECT_FALSE(CompactMainDatabase(app()));
  other.reset();
  EXPECT_TRUE(CompactMainDatabase(app()));
}

}  // namespace
}  // namespace kelvaro
