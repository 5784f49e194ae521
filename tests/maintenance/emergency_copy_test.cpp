// The emergency copy and its restore offer.
#include "maintenance/emergency_copy.h"

#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

constexpr const char* kQuestion = "An Emergency Backup Has Been Detected, Do You Want Restore The Database ?";

// A copy holding name 'Saved' while the live database says 'Live'.
void PrepareCopy(ShopApp& t) {
  t.db().execute("UPDATE tblstatus SET name = 'Saved'");
  t.db().backupTo(t / "EMBackup.mdb");
  t.db().execute("UPDATE tblstatus SET name = 'Live'");
  t.closeDb();
}

// Yes: the copy replaces the database's content and is deleted.
TEST(EmergencyCopy, RestoreOnYes) {
  ShopApp t;
  PrepareCopy(t);
  t.dialogs().answer(MsgAnswer::Yes);
  EXPECT_TRUE(OfferEmergencyRestore(t.app()));
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_EQ(t.dialogs().messages()[0].text, kQuestion);
  EXPECT_EQ(t.dialogs().messages()[0].title, "Restoring Emergency Backup");
  EXPECT_EQ(t.dialogs().messages()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(t.text("SELECT name FROM tblstatus"), "Saved");
  EXPECT_FALSE(fileExists(t / "EMBackup.mdb"));
  EXPECT_EQ(t.app().dbMain, nullptr);
}

// No: both files stay as they are, so the question comes again.
TEST(EmergencyCopy, KeepOnNo) {
  ShopApp t;
  PrepareCopy(t);
  t.dialogs().answer(MsgAnswer::No);
  EXPECT_FALSE(OfferEmergencyRestore(t.app()));
  EXPECT_EQ(t.text("SELECT name FROM tblstatus"), "Live");
  EXPECT_TRUE(fileExists(t / "EMBackup.mdb"));
}

// No copy: no question.
TEST(EmergencyCopy, NoCopyNoQuestion) {
  ShopApp t;
  EXPECT_FALSE(OfferEmergencyRestore(t.app()));
  EXPECT_TRUE(t.dialogs().log().empty());
}

// While another connection has the database open, the restore is refused and both files stay.
TEST(EmergencyCopy, RefusedWhileTheDatabaseIsInUse) {
  ShopApp t;
  PrepareCopy(t);
  t.db();  // another terminal's connection
  t.dialogs().answer(MsgAnswer::Yes);
  EXPECT_FALSE(OfferEmergencyRestore(t.app()));
  ASSERT_EQ(t.dialogs().messages().size(), 2u);
  EXPECT_NE(t.dialogs().messages()[1].text.find("open on another terminal"), std::string::npos);
  EXPECT_EQ(t.text("SELECT name FROM tblstatus"), "Live");
  EXPECT_TRUE(fileExists(t / "EMBackup.mdb"));
}

// A copy that is not a database is refused, naming it; the live database and the copy stay.
TEST(EmergencyCopy, BrokenCopyIsReported) {
  ShopApp t;
  t.write("EMBackup.mdb", "not a database");
  t.dialogs().answer(MsgAnswer::Yes);
  EXPECT_FALSE(OfferEmergencyRestore(t.app()));
  ASSERT_EQ(t.dialogs().messages().size(), 2u);
  EXPECT_EQ(t.dialogs().messages()[1].text, "EMBackup.mdb is not a database; nothing was restored.");
  EXPECT_EQ(t.dialogs().messages()[1].title, "Restoring Emergency Backup");
  EXPECT_TRUE(fileExists(t / "EMBackup.mdb"));
  EXPECT_EQ(t.text("SELECT currency FROM tblstatus"), "$");
}

// The copy is a readable database with the same rows, private to owner and group.
TEST(EmergencyCopy, SaveCopiesTheDatabase) {
  ShopApp t;
  t.db().execute("UPDATE tblstatus SET name = 'Saved'");
  t.write("EMBackup.mdb", "older copy");
  SaveEmergencyBackup(t.app());
  EXPECT_EQ(Database::open(t / "EMBackup.mdb")->scalar("SELECT name FROM tblstatus"), Variant("Saved"));
  const auto perms = std::filesystem::status(t / "EMBackup.mdb").permissions();
  EXPECT_EQ(perms & std::filesystem::perms::others_all, std::filesystem::perms::none);
}

// Without a database file nothing is copied and nothing is said.
TEST(EmergencyCopy, SaveWithoutDatabaseDoesNothing) {
  ShopApp t;
  std::filesystem::remove(t.database());
  SaveEmergencyBackup(t.app());
  EXPECT_FALSE(fileExists(t / "EMBackup.mdb"));
  EXPECT_TRUE(t.dialogs().log().empty());
}

}  // namespace
}  // namespace kelvaro
