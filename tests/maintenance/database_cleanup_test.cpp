// The database clean-up: what always goes, the ticked groups, one transaction.
#include "maintenance/database_cleanup.h"

#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "maintenance/fraCleanup.h"
#include "platform/app/app.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

void AddRows(ShopApp& t) {
  t.db().executeScript(
      "INSERT INTO tblclock (Date, Name, [In], out) VALUES ('12/16/2026', 'Fay', '9:00:00 AM', '');"
      "INSERT INTO tblmeals DEFAULT VALUES;"
      "INSERT INTO tblcustomers DEFAULT VALUES;"
      "INSERT INTO tblsuppliers DEFAULT VALUES;");
  makeFolders(t / "pictures");
  writeLines(t / "pictures/cake.jpg", {"jpeg"});
}

std::int64_t Count(ShopApp& t, const std::string& table) {
  return t.db().scalar("SELECT count(*) FROM " + table).toInt64();
}

// Suppliers ticked: they go with the placeholder "None"; customers, not ticked, stay; the running
// records always go; the window closes after "Clean Up Complete !".
TEST(DatabaseCleanup, TickedGroupsGoWithTheRunningRecords) {
  ShopApp t;
  AddRows(t);
  ASSERT_GT(Count(t, "tblsuppliers"), 1);
  t.closeDb();
  t.app().forms().get<fraCleanup>().chkSuppliers.setValue(1);
  CleanUpDatabase(t.app());
  EXPECT_EQ(Count(t, "tblclock"), 0);
  EXPECT_EQ(Count(t, "tblmeals"), 0);
  EXPECT_EQ(Count(t, "tblsuppliers"), 0);
  EXPECT_EQ(Count(t, "tblcustomers"), 1);
  EXPECT_TRUE(fileExists(t / "pictures/cake.jpg"));
  ASSERT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_EQ(t.dialogs().messages()[0].text, "Clean Up Complete !");
  EXPECT_FALSE(t.app().forms().isLoaded("fraCleanup"));
}

// Recipes and items ticked: the book keeps only its sample recipe, the master list only "No Cost",
// and the recipe pictures go after the commit.
TEST(DatabaseCleanup, RecipesAndItemsLeaveTheirSamples) {
  ShopApp t;
  AddRows(t);
  t.closeDb();
  fraCleanup& window = t.app().forms().get<fraCleanup>();
  window.ChkRecipes.setValue(1);
  window.chkInv.setValue(1);
  CleanUpDatabase(t.app());
  EXPECT_EQ(t.text("SELECT group_concat(Recipe) FROM tblrecipedetails"), "Simple Syrup");
  EXPECT_EQ(t.text("SELECT group_concat(Ingredients, ',') FROM tblingredients"), "sugar,Water");
  EXPECT_EQ(t.text("SELECT group_concat(ingredientlist) FROM tblingredlist"), "No Cost");
  EXPECT_FALSE(fileExists(t / "pictures/cake.jpg"));
}

// A failing deletion rolls every deletion back and says nothing of success.
TEST(DatabaseCleanup, FailureKeepsEverything) {
  ShopApp t;
  AddRows(t);
  t.db().executeScript("DROP TABLE tblmeals");
  t.closeDb();
  EXPECT_ANY_THROW(CleanUpDatabase(t.app()));
  t.app().dbMain.reset();
  EXPECT_EQ(Count(t, "tblclock"), 1);
  EXPECT_TRUE(t.dialogs().messages().empty());
  EXPECT_TRUE(t.app().forms().isLoaded("fraCleanup"));
}

}  // namespace
}  // namespace kelvaro
