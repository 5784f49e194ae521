// A text restore on a server, the rows its file's keys find changed at
// another terminal between the restore's read and its commit (the commit's
// request held on the terminal's link meanwhile): the check with the commit
// finds them changed, nothing of that try is stored, and the restore is
// worked out again on what now stands; changed again before every try's
// commit, the user is told and nothing is restored.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

constexpr const char* kOpen =
    "file \"Backup/categories.csv\" \"Soup\"\nshow frmMain2\nclick frmMain2.RestoreAutobackup\nclick fraBackup.Check3\n";
constexpr const char* kPress = "click fraBackup.Command2\n";
// The categories of that name, in the order of their ids, each with whether
// its link is its own id.
constexpr const char* kStored =
    "SELECT string_agg(category || CASE WHEN categoryid = ID THEN '+' ELSE '' END, ',' ORDER BY ID) "
    "FROM tblcategory WHERE lower(category) = 'soup'";

TEST(TextRestoreChangedElsewhere, IsWorkedOutAgainOnWhatNowStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  struct Case {
    const char* name;
    const char* seed;    // "" for none
    const char* change;  // the other terminal's, before each held commit
    int times;           // how many of the restore's tries it meets
    const char* box;     // a box the press shows ("" for none)
    const char* stored;  // kStored
  } cases[] = {
      {"added meanwhile: not added again", "", "INSERT INTO tblcategory (category) VALUES ('SOUP')", 1,
       "Restore Complete !", "SOUP"},
      {"deleted meanwhile: added anew", "INSERT INTO tblcategory (category) VALUES ('Soup')",
       "DELETE FROM tblcategory WHERE category = 'Soup'", 1, "Restore Complete !", "Soup+"},
      {"renamed every time", "INSERT INTO tblcategory (category) VALUES ('Soup')",
       "UPDATE tblcategory SET category = CASE WHEN category = 'Soup' COLLATE BINARY THEN 'soup' ELSE 'Soup' END "
       "WHERE lower(category) = 'soup'",
       kCheckedWriteTries, "changed at another terminal", "soup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblcategory WHERE lower(category) = 'soup'");
    if (*c.seed) server->execute(c.seed);
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(), kOpen, kPress, c.times, [&] { server->execute(c.change); });
    EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
    if (c.times < kCheckedWriteTries) {
      EXPECT_EQ(boxes.find("changed"), std::string::npos) << boxes;
    }
    EXPECT_EQ(server->scalar(kStored).toTextOrEmpty(), c.stored);
  }
}

}  // namespace
}  // namespace kelvaro
