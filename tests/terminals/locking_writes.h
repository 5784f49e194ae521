// The held-lock table: every write a user makes by a button on a server
// (the saves of shop_saves.h and retail_saves.h, the writes of
// button_writes.h), a write of several commits (a long plate import), and
// those whose ticket or row another terminal changed meanwhile. Shared by
// the tests that hold or freeze a write's terminal at each of its exchanges.
#pragma once

#include <deque>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "menu/plate_exchange_records.h"
#include "recipes/exchange/recipe_store.h"
#include "terminals/button_writes.h"
#include "terminals/retail_saves.h"
#include "terminals/shop_saves.h"

namespace kelvaro::testing {

// Writes whose ticket (or row) another terminal changed once the window was
// filled in: the first check finds it changed, and nothing is stored
// (`stored` gives 1 while it is not).
struct Changed {
  const char* name;
  const char* change;
  const char* stored;
};
inline const Changed kChangedTickets[] = {
    {"Refund", "UPDATE tblreceipt SET Total = 20 WHERE ID = 9{n}",
     "SELECT 1 - count(*) FROM tblrefund WHERE Invoice = 9{n}"},
    // The line picked for return changed: no refund, no mark.
    {"PartialRefund", "UPDATE tblsales SET Total = 14 WHERE Invoice = 9{n} AND Item = 'Burger'",
     "SELECT 1 - count(*) - (SELECT count(*) FROM tblsales WHERE Invoice = 9{n} AND \"Return\" = 'X') FROM tblrefund "
     "WHERE Invoice = 9{n}"},
    {"DeleteRefund", "UPDATE tblreceipt SET Total = 20 WHERE ID = 9{n}",
     "SELECT count(*) FROM tblrefund WHERE Invoice = 9{n}"},
    {"Void", "UPDATE tblreceipt SET Total = 20 WHERE ID = 9{n}", "SELECT 1 - count(*) FROM tblVoid WHERE Invoice = 9{n}"},
    {"Payment", "UPDATE tblsales SET Total = Total + 1 WHERE Invoice = (SELECT max(ID) FROM tblreceipt)",
     "SELECT 1 - count(*) FROM tblreceipt WHERE Status = 'Paid'"},
    // The retail line writes: neither the line nor its stock is written.
    {"RetailLineAdd", "UPDATE tblreceipt SET Total = 20 WHERE ID = (SELECT max(ID) FROM tblreceipt)",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 10 THEN 1 - count(*) ELSE -1 END "
     "FROM tblsales WHERE Item = 'Hammer {n}'"},
    {"RetailLineUpdate", "UPDATE tblreceipt SET Total = 20 WHERE ID = (SELECT max(ID) FROM tblreceipt)",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 8 THEN count(*) ELSE -1 END "
     "FROM tblsales WHERE Item = 'Hammer {n}' AND Quantity = 2"},
    {"RetailLineDelete", "UPDATE tblreceipt SET Total = 20 WHERE ID = (SELECT max(ID) FROM tblreceipt)",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 8 THEN count(*) ELSE -1 END "
     "FROM tblsales WHERE Item = 'Hammer {n}'"},
    // ---- the restaurant's line rewrite: the line keeps its quantity ----
    {"LineUpdate", "UPDATE tblreceipt SET Total = 20 WHERE ID = (SELECT max(ID) FROM tblreceipt)",
     "SELECT count(*) FROM tblsales WHERE Invoice = (SELECT max(ID) FROM tblreceipt) AND Quantity = 1"},
    // ---- end of the restaurant's line rewrite ----
    // The part swapped at another terminal after the window read it.
    {"PadPartSwap", "UPDATE tblsales SET Item = '> fries' WHERE Item = '> Sides'",
     "SELECT 1 - count(*) FROM tblsales WHERE Item = '> onion rings'"},
    {"PartSwap", "UPDATE tblsales SET Item = '> fries' WHERE Item = '> Sides'",
     "SELECT 1 - count(*) FROM tblsales WHERE Item = '> Onion Rings'"},
    // The driver sent out at another terminal after the dispatch's log-in read him in.
    {"Dispatch",
     "UPDATE tblservers SET Status = 'OUT', TimeIN = '------------', TimeOUT = '6:00:00 PM', LastOut = '6:00:00 PM' "
     "WHERE EmpID = 6{n}",
     "SELECT 1 - count(*) FROM tblreceipt WHERE ID = 97{n} AND Delivered = 'Yes'"},
    // The back office's rows a window loaded: changed elsewhere after it read them.
    {"Schedule", "UPDATE tblschedule SET Tue = '8:00 AM' WHERE EmpID = 5{n}",
     "SELECT 1 - count(*) FROM tblschedule WHERE EmpID = 5{n} AND Mon = '9:07 AM'"},
    {"PaycheckDelete", "UPDATE tblpaycheck SET Amount = 310 WHERE EmpID = 4{n}",
     "SELECT count(*) FROM tblpaycheck WHERE EmpID = 4{n}"},
    {"EmployeeUpdate", "UPDATE tblemployee SET Pay = 11 WHERE EmpID = 82{n}",
     "SELECT 1 - count(*) FROM tblschedule WHERE EmpID = 82{n} AND Name = 'Ross {n}'"},
    {"InventoryItemUpdate", "UPDATE tblingredlist SET Onhand = 3 WHERE ID = 73{n}",
     "SELECT 1 - count(*) FROM tblingredlist WHERE Note = 'new {n}'"},
    {"InventoryCount", "UPDATE tblingredlist SET Onhand = 5 WHERE ID = 9000{n}",
     "SELECT 1 - count(*) FROM tblingredlist WHERE ingredid = '9000{n}' AND Onhand = 6"},
    {"OrderUpdate", "UPDATE tblingredlist SET Par = 2 WHERE ID = 78{n}",
     "SELECT 1 - count(*) FROM tblingredlist WHERE Note = 'ripe {n}'"},
    {"ReceivingUpdate", "UPDATE tblpurchase SET payamount = 25 WHERE ID = 79{n}",
     "SELECT 1 - count(*) FROM tblpurchase WHERE ID = 79{n} AND Discount = 12.5"},
    {"ExpenseUpdate", "UPDATE tblshop SET Cost = '40.00' WHERE Item = 'Rent {n}'",
     "SELECT 1 - count(*) FROM tblshop WHERE Item = 'Soap {n}'"},
    {"IngredientCosting", "UPDATE tblrecipedetails SET costwaste = 5 WHERE ID = {n}6",
     "SELECT 1 - count(*) FROM tblrecipedetails WHERE ID = {n}6 AND laborcost = 12"},
    {"HolidayUpdate", "UPDATE tblholiday SET holiday = 'Yule {n}' WHERE holiday = 'Xmas {n}'",
     "SELECT 1 - count(*) FROM tblholiday WHERE holiday = 'Noel {n}'"},
    {"HolidayDelete", "UPDATE tblholiday SET holiday = 'Yule {n}' WHERE holiday = 'Xmas {n}'",
     "SELECT count(*) FROM tblholiday WHERE holiday = 'Yule {n}'"},
    {"MonthStartAdjust", "UPDATE tblreport SET InvCost = 990 WHERE id = 5{n}",
     "SELECT count(*) FROM tblreport WHERE id = 5{n} AND InvStart = 900"},
    {"SaleTypeChange", "UPDATE tblreceipt SET Total = 20 WHERE ID = (SELECT max(ID) FROM tblreceipt)",
     "SELECT 1 - count(*) FROM tblreceipt WHERE SaleType = 'Gst # 2'"},
    {"PlatePriceEdit", "UPDATE tblplates SET price = 6.5 WHERE Plate = 'Stew {n}'",
     "SELECT 1 - count(*) FROM tblplates WHERE Plate = 'Stew {n}' AND price = 7"},
    {"PlateWasteEdit", "UPDATE tblplates SET price = 6.5 WHERE Plate = 'Stew {n}'",
     "SELECT 1 - count(*) FROM tblplates WHERE Plate = 'Stew {n}' AND Waste = 10"},
    {"PlateCostEdit", "UPDATE tblplates SET price = 6.5 WHERE Plate = 'Stew {n}'",
     "SELECT 1 - count(*) FROM tblplates WHERE Plate = 'Stew {n}' AND price = 0.5"},
    {"ComboUpdate", "UPDATE tblcombo SET Cost = '7' WHERE combo = 'Lunch {n}'",
     "SELECT 1 - count(*) FROM tblcombo WHERE combo = 'Lunch {n}' AND CAST(Cost AS REAL) = 6"},
    {"SubmenuUpdate", "UPDATE tblSubmenu SET ExtraP1 = '0.90' WHERE Menu = 'Wings {n}'",
     "SELECT 1 - count(*) FROM tblSubmenu WHERE Prep2 = 'Salty {n}'"},
    {"ReceivingLineUpdate", "UPDATE tblpurchaseitems SET Quantity = 6 WHERE Item = 'Sugar {n}'",
     "SELECT 1 - count(*) FROM tblpurchaseitems WHERE Item = 'Sugar {n}' AND Total = 22"},
};

// The lines of a plate file of a batch of plates and one more, as the
// scenario runner's `file` command takes them, each plate named
// "Big {n} k" and made by "Big {n}".
inline std::string LongPlateFile() {
  std::string file = "file \"in.plt\"";
  for (std::size_t k = 1; k <= plates::kPlateBatch + 1; ++k)
    file += " \"\" \"* Plates exported from Kelvaro *\" \"\" \"Big {n} " + std::to_string(k) +
            "\" \"\" \"   Created By  : Big {n}\" \"   Total Cost  : $ 2.35\" \"Waste Percent  : 5\""
            " \"Selling Price  : $ 6.95\" \"\" \"  Amount  Measure       Plate Items \""
            " \"--------  ------------  -----------------------------------------\" \"  1  1/2            lb  Mixed greens                        $ 1.80\""
            " \"\" \"Description\" \"-----------\" \"\" \"Serve cold.\" \"\""
            " \"                   - - - - - - - - - - - - - - - - - -\"";
  return file + "\nshow fraPlate";
}

// The same for a recipe file of a batch of recipes and one more, each
// named "Big {n} k", with ingredient lines and directions: a batch too
// long to reach the server in one piece.
inline std::string LongRecipeFile() {
  std::string lines, directions;
  for (int line = 1; line <= 8; ++line) lines += " \"      1 ea crust " + std::to_string(line) + "\"";
  for (int step = 1; step <= 4; ++step)
    directions += " \"" + std::to_string(step) + "   Bake it slowly in a warm oven until the crust is golden and crisp.\"";
  std::string file = "file \"big.mmf\"";
  for (std::size_t k = 1; k <= kRecipeBatch + 1; ++k)
    file += " \"MMMMM----- Recipe via Meal-Master (tm) v8.05\" \"\" \"      Title: Big {n} " + std::to_string(k) +
            "\" \" Categories: Desserts\" \"   Servings: 8\" \"\"" + lines + " \"\"" + directions + " \"\" \"MMMMM\" \"\"";
  return file + "\nshow frmMain2";
}

// Writes of more than one commit, held at each exchange of each: a plate
// or recipe file longer than a batch stores each batch in its own commit.
inline const std::vector<LostSave>& LongWrites() {
  static const std::string recipes = LongRecipeFile();
  static const std::string recipesStored =
      "SELECT CASE count(*) WHEN 0 THEN 0 WHEN " + std::to_string(kRecipeBatch + 1) +
      " THEN 1 ELSE -1 END FROM tblrecipedetails r WHERE Recipe LIKE 'Big {n} *' AND EXISTS (SELECT 1 FROM "
      "tblingredients i WHERE i.RecipeID = r.ID) AND EXISTS (SELECT 1 FROM tbldirections d WHERE d.RecipeID = r.ID)";
  static const std::string recipesCounted =
      "SELECT count(*) FROM tblrecipedetails r WHERE Recipe LIKE 'Big {n} *' AND EXISTS (SELECT 1 FROM tblingredients "
      "i WHERE i.RecipeID = r.ID)";
  static const std::string open = LongPlateFile();
  static const std::string stored = "SELECT CASE count(*) WHEN 0 THEN 0 WHEN " +
                                    std::to_string(plates::kPlateBatch + 1) +
                                    " THEN 1 ELSE -1 END FROM tblplates p WHERE Creator = 'Big {n}' AND EXISTS "
                                    "(SELECT 1 FROM tblplateitems i WHERE i.PlateID = p.id)";
  static const std::vector<LostSave> writes = {
      {"LongPlateImport",
       "DELETE FROM tblplates WHERE Plate LIKE '*- New';UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', "
       "Menu1 = 'Entrees';INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', "
       "'Entrees', 0)",
       open.c_str(), "fraPlate", "mnuImport", "",
       stored.c_str(), "", "", "choose \"in.plt\""},
      // Its first recipe's name is taken, as the short recipe import's: stored
      // as "... - New", which keeps the import from being pressed again
      // before it is renamed.
      {"LongRecipeImport",
       "DELETE FROM tblrecipedetails WHERE Recipe LIKE '*- New';INSERT INTO tblrecipedetails (Recipe, Servings) "
       "VALUES ('Big {n} 1', 4)",
       recipes.c_str(), "frmMain2", "Import", "Import Complete", recipesStored.c_str(), "", "", "choose \"big.mmf\"",
       "", "", false, recipesCounted.c_str()},
  };
  return writes;
}

// Those, the other writes and the saves of the lost-save table, but those
// that still take the write lock in an early exchange (a name goes from
// `notYet` as its write goes with its commit).
inline std::vector<LostSave> LockingWrites() {
  // A text restore with the recipes chosen holds the write lock for its
  // whole run, whole or nothing by design (the other terminals' writes are
  // refused meanwhile rather than waiting: restore_pauses_writes_test.cpp).
  const std::set<std::string> notYet = {"TextRestoreRecipes"};
  std::vector<LostSave> writes;
  for (const std::span<const LostSave> table :
       {std::span<const LostSave>(testing::kTicketWrites), std::span<const LostSave>(testing::kMoreWrites),
        std::span<const LostSave>(testing::kSaves), std::span<const LostSave>(testing::kRetailSaves),
        std::span<const LostSave>(testing::kLineRewrites), std::span<const LostSave>(LongWrites())})
    for (const LostSave& save : table)
      if (!notYet.contains(save.name)) writes.push_back(save);
  static std::deque<std::string> names;
  for (const Changed& changed : kChangedTickets)
    for (const LostSave& write : std::vector<LostSave>(writes))
      if (std::string(write.name) == changed.name) {
        LostSave refused = write;
        refused.name = names.emplace_back(std::string(write.name) + "OfAChangedTicket").c_str();
        refused.done = "";
        refused.stored = changed.stored;
        refused.change = changed.change;
        writes.push_back(refused);
      }
  return writes;
}

}  // namespace kelvaro::testing
