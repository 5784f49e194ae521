// The settings row: the lowest rowid of tblstatus for every reader and writer, passwords with
// NULL read as "".
#include <gtest/gtest.h>

#include "core/database/settings_row.h"
#include "fixtures/shop_app.h"
#include "platform/data/recordset.h"

namespace kelvaro {
namespace {

TEST(SettingsRow, LowestRowidWhateverItsId) {
  testing::ShopApp t;
  t.db().execute("UPDATE tblstatus SET ID = 7, passwd = 'clerk', upasswd = 'x'");
  t.db().execute("INSERT INTO tblstatus (ID, passwd, upasswd) VALUES (3, NULL, 'boss')");
  const StoredPasswords stored = ReadStoredPasswords(t.db());
  EXPECT_EQ(stored.lower, "");
  EXPECT_EQ(stored.upper, "boss");
  auto row = OpenSettingsRow(t.db());
  ASSERT_TRUE(row->updatable());
  EXPECT_EQ(row->field("ID"), Variant(3LL));
  row->edit();
  row->setField("currency", "€");
  row->update();
  EXPECT_EQ(t.text("SELECT currency FROM tblstatus WHERE ID = 3"), "€");
  t.db().execute("DELETE FROM tblstatus");
  EXPECT_EQ(ReadStoredPasswords(t.db()).upper, "");
}

}  // namespace
}  // namespace kelvaro
