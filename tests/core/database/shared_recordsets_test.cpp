// The shared record sets: opened at first use on the connection of the last
// OpenMainDatabase, replaced by the next call, invalid once it is closed.
#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "core/database/shared_recordsets.h"
#include "fixtures/shop_app.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

// The open reads no record set; the first use opens the routine's query.
TEST(SharedRecordsets, OpenAtFirstUse) {
  ShopApp t;
  t.db().execute("INSERT INTO tblunits (unit) VALUES ('Zz'), ('Aa')");
  OpenMainDatabase(t.app());
  SharedRecordsets& shared = t.app().state<SharedRecordsets>();
  EXPECT_FALSE(shared.rsUnits.isOpen());
  EXPECT_EQ(shared.rsUnits->field("unit").toText(), t.text("SELECT min(unit) FROM tblunits"));
  EXPECT_TRUE(shared.rsUnits.isOpen());
  EXPECT_EQ(shared.rsRecipeCount->field("Thecount"), Variant(t.db().scalar("SELECT count(*) FROM tblrecipedetails")));
}

// A query of the caller's own lasts until the next OpenMainDatabase.
TEST(SharedRecordsets, OwnQueryLastsUntilTheNextOpen) {
  ShopApp t;
  OpenMainDatabase(t.app());
  SharedRecordsets& shared = t.app().state<SharedRecordsets>();
  shared.rsWork.open("select * from tblstatus");
  EXPECT_EQ(shared.rsWork->field("currency"), Variant("$"));
  OpenMainDatabase(t.app());
  EXPECT_FALSE(shared.rsWork.isOpen());
  EXPECT_THROW(shared.rsWork->field("currency"), RuntimeError);  // tblrecipedetails again
}

// Once the operation closed dbMain, a shared record set raises 3420 until the next open.
TEST(SharedRecordsets, InvalidAfterTheConnectionCloses) {
  ShopApp t;
  OpenMainDatabase(t.app());
  SharedRecordsets& shared = t.app().state<SharedRecordsets>();
  shared.rsPlates.get();
  CloseMainDatabase(t.app());
  try {
    shared.rsPlates.get();
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 3420);
  }
  OpenMainDatabase(t.app());
  EXPECT_NO_THROW(shared.rsPlates.get());
}

}  // namespace
}  // namespace kelvaro
