// A stored text holding a TAB (pasted into a one-line box, or written by
// another program) stays in its own grid cell, and the row a user chooses
// drives the action on its own record: the paid holidays, the time card's
// shifts, the ingredient lines of a recipe, the planned meals, a supplier's
// items. On a file and on a server.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/startup/screen_layout.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "inventory/fraSuppliers.h"
#include "platform/data/database_copy.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/meals/fraMeal.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"
#include "staff/employees/fraHoliday.h"
#include "staff/timecard/fraSchedule.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::ShopApp;

// The shop on ShopApp's file, or copied onto a fresh database of the test
// server that the program folder's path file names.
class StoredTabGrids : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      server_.emplace();
      if (!server_->available()) GTEST_SKIP() << ServerDatabase::unavailable();
      address_ = server_->address();
      copyDatabase(shop_.db(), *Database::open(address_));
      std::ofstream(shop_.path() / "DefaultPath.txt") << address_ << "\r\n";
    } else {
      address_ = shop_.database().string();
    }
    shop_.closeDb();
    db_ = Database::open(address_);
    PrepareSystem(app());
    SelectScreenLayout(app());
  }
  void TearDown() override { app().dbMain.reset(); }
  App& app() { return shop_.app(); }
  Database& db() { return *db_; }
  std::string text(const std::string& sql) { return db().scalar(sql).toTextOrEmpty(); }
  template <class W>
  W& show(const char* name) {
    auto& w = dynamic_cast<W&>(*app().forms().get(name));
    w.show();
    return w;
  }

  ShopApp shop_;
  std::optional<ServerDatabase> server_;
  std::string address_;
  std::unique_ptr<Database> db_;
};

// Deleting the chosen holiday deletes that one, whatever its description holds.
TEST_P(StoredTabGrids, HolidayChosenIsTheOneDeleted) {
  db().execute(
      "INSERT INTO tblholiday (ID, Month, Day, Holiday) VALUES (1, '12', '25', 'Christmas'), (2, '12', '26', ?)",
      {Variant(std::string("Boxing\t1"))});
  auto& w = show<fraHoliday>("fraHoliday");
  ASSERT_EQ(w.flxg.rows(), 3);
  EXPECT_EQ(w.flxg.textMatrix(2, 2), "Boxing\t1");
  EXPECT_EQ(w.flxg.textMatrix(2, 3), "2");
  ASSERT_TRUE(w.flxg.userClickCell(2, 0));
  EXPECT_EQ(w.txtHoliday.text(), "Boxing\t1");
  EXPECT_EQ(w.lblDay.caption(), "26");
  shop_.dialogs().answer(MsgAnswer::Yes);
  w.cmdDelete.press();
  EXPECT_EQ(text("SELECT group_concat(Holiday, '|') FROM tblholiday"), "Christmas");
  ASSERT_EQ(w.flxg.rows(), 2);
  // The other one, chosen and described anew, is updated in place.
  ASSERT_TRUE(w.flxg.userClickCell(1, 0));
  w.txtHoliday.setText("Christmas Day");
  w.cmdAdd.press();
  EXPECT_EQ(text("SELECT ID || ' ' || Month || '/' || Day || ' ' || Holiday FROM tblholiday"), "1 12/25 Christmas Day");
}

// The time card lists, and a paycheck then marks, the shifts it shows, a job
// code holding a TAB or not; a row chosen loads its own shift.
TEST_P(StoredTabGrids, TimeCardKeepsEachShiftsId) {
  db().execute("INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (7, 'Bo Park', 'Hourly', '10')");
  auto& w = show<fraSchedule>("fraSchedule");
  db().execute("INSERT INTO tblclock (id, Date, Day, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES "
               "(41, ?1, '2', 7, '9:00 AM', '5:00 PM', 8, '0', 'Pending', ?2, 10), "
               "(42, ?1, '2', 7, '6:00 PM', '8:00 PM', 2, '0', 'Pending', 'JB1', 10)",
               {Variant(w.lblStart.caption()), Variant(std::string("JB\t9"))});
  w.cboEmployee.setListIndex(0);
  ASSERT_EQ(w.flxg.rows(), 3);
  EXPECT_EQ(w.listing().ids, (std::vector<std::int64_t>{41, 42}));
  EXPECT_EQ(w.flxg.textMatrix(1, 0), "JB\t9");
  EXPECT_EQ(w.flxg.textMatrix(1, 3), "9:00 AM");
  ASSERT_TRUE(w.flxg.userClickCell(1, 2));
  EXPECT_EQ(w.lblID.caption(), "41");
}

// A recipe line whose ingredient holds a TAB is updated and deleted as chosen.
TEST_P(StoredTabGrids, IngredientLineUpdatedAndDeleted) {
  db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, ServingType) VALUES "
               "(500, '500', 'Bread', 4, 'loaves')");
  db().execute("INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, Steps, Quantity, Units, Ingredients) "
               "VALUES (701, '701', 500, 1, 1, 'lb', ?), (702, '702', 500, 2, 2, 'lb', 'Onion')",
               {Variant(std::string("Salt\tfine"))});
  app().state<ScreenLayout>().frmCurrentRecipe = "frmMain2";
  auto& recipes = show<RecipeWindow>("frmMain2");
  recipes.lstRecipeList.setListIndex(0);
  auto& e = show<fraEditIngredient>("fraEditIngredient");
  ASSERT_EQ(e.flxg.rows(), 3);
  EXPECT_EQ(e.flxg.textMatrix(1, 3), "Salt\tfine");
  EXPECT_EQ(e.flxg.textMatrix(1, 4), ".00");
  ASSERT_TRUE(e.flxg.userClickCell(1, 1));
  EXPECT_EQ(e.cmdAdd.caption(), "Update");
  EXPECT_EQ(e.Text2.text(), "701");
  e.txtInput.setText("3");
  e.cmdAdd.press();
  EXPECT_EQ(text("SELECT Quantity FROM tblingredients WHERE ingredientid = 701"), "3");
  EXPECT_EQ(text("SELECT Quantity FROM tblingredients WHERE ingredientid = 702"), "2");
  ASSERT_TRUE(e.flxg.userClickCell(1, 1));
  shop_.dialogs().answer(MsgAnswer::Yes);
  e.cmdDeleteIngredient.press();
  EXPECT_EQ(text("SELECT group_concat(ingredientid, '|') FROM tblingredients WHERE RecipeID = 500"), "702");
  ASSERT_EQ(e.flxg.rows(), 2);
  EXPECT_EQ(e.flxg.textMatrix(1, 3), "Onion");
}

// The planned meal chosen is the one deleted, whatever its recipe text holds.
TEST_P(StoredTabGrids, PlannedMealChosenIsTheOneDeleted) {
  db().execute("INSERT INTO tblmeals (id, Date, Recipe, Type, Day, Daily, NoteID) VALUES "
               "(2, '12/14/2026', 'Stew', 'Dinner', 2, 'No', 'No'), (8, '12/14/2026', ?, 'Lunch', 2, 'No', 'No')",
               {Variant(std::string("Soup\t1"))});
  auto& w = show<fraMeal>("fraMeal");
  w.SSTab1.setTab(MealWeekdayTab(2));
  Grid& grid = w.shownGrid();
  ASSERT_EQ(grid.rows(), 3);
  EXPECT_EQ(grid.textMatrix(2, 1), "Soup\t1");
  EXPECT_EQ(grid.textMatrix(2, 3), "Lunch");
  ASSERT_TRUE(grid.userClickCell(2, 1));
  EXPECT_EQ(w.cboType.text(), "Lunch");
  EXPECT_EQ(w.lblID.caption(), "8");
  shop_.dialogs().answer(MsgAnswer::Yes);
  w.cmdDelete.press();
  EXPECT_EQ(text("SELECT group_concat(Recipe, '|') FROM tblmeals"), "Stew");
}

// A supplier's item whose name holds a TAB keeps its unit size and price in their columns.
TEST_P(StoredTabGrids, SupplierItemsKeepTheirColumns) {
  db().execute("INSERT INTO tblsuppliers (id, Supplier) VALUES (5, 'Baker Bros')");
  db().execute("INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Supplier) "
               "VALUES ('70', 'R1', ?, '25 lbs', 'bag', 9.5, 'Baker Bros')",
               {Variant(std::string("rye\tflour"))});
  auto& w = show<fraSuppliers>("fraSuppliers");
  for (int i = 0; i < w.lstSuppliers.listCount(); ++i)
    if (w.lstSuppliers.list(i) == "Baker Bros") w.lstSuppliers.setListIndex(i);
  ASSERT_EQ(w.flxg.rows(), 2);
  const char* cells[] = {"R1", "rye\tflour", "25 lbs", "bag"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(w.flxg.textMatrix(1, c), cells[c]) << c;
  EXPECT_EQ(w.flxg.textMatrix(1, 4).substr(0, 3), "9.5");
}

INSTANTIATE_TEST_SUITE_P(Engines, StoredTabGrids, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "Server" : "File"; });

}  // namespace
}  // namespace kelvaro
