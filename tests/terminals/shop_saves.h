// The saves a shop makes on a server, each as a user makes it on the real
// windows: the rows it needs, the commands up to the press, the press, and
// how many times it is stored. Shared by the tests that hold a save's link
// at each of its exchanges.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/script/script_parser.h"
#include "fixtures/lost_link.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/dialogs/scripted_dialogs.h"

namespace kelvaro::testing {

// One kind of lone save. In every text "{n}" is the try's own number, so
// that each try stores a row of its own.
struct LostSave {
  const char* name;
  const char* seed;     // rows the try needs, set up on the server first ("" for none; ";" between statements)
  const char* open;     // the user's commands up to the press
  const char* form;     // the window of the press, and its button
  const char* button;
  const char* done;     // the box of a save that went through ("" for none)
  const char* stored;   // how many times the try's save is stored
  // A question the user answers Yes only when it names this, as one reads
  // what a delete will delete ("" for none: the box's own default).
  const char* asks = "";
  // Another terminal's change made once the window is filled in, before the
  // press ("" for none).
  const char* change = "";
  // Commands of the press's own run before its click: the answers to its
  // boxes and the files its dialogs choose ("" for none). With no `button`
  // they are the press (a key, a list's double click).
  const char* before = "";
  // For a new row the press goes on with: the control ("form.control", a
  // list, a grid or a box) that shows the stored row by this text once it
  // is stored ("" for none). Such a save carries a key its terminal chose
  // before sending, so that a lost answer is settled by it whenever the
  // server can be asked: never "not known".
  const char* shownIn = "";
  const char* shownText = "";
  // A press that adds another row each time (an item press): made again
  // only while the first stored nothing.
  bool addsAnother = false;
  // For an import: how many of the try's records the server holds, which a
  // box of the press counting what it imported ("512 recipes imported.")
  // must say ("" for none).
  const char* counted = "";
};

// The try's ticket billed later, the one pending ticket of the open orders.
inline constexpr char kPendingBillLater[] =
    "DELETE FROM tblreceipt WHERE Status = 'Pending';INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, "
    "SaleType, Customer, PayMethod, Status, Subtotal, Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) "
    "VALUES (9{n}, '12/17/2026', '12', '2026', '5:00:00 PM', '4', 'Dine In', 'Bo', 'Bill Later', 'Pending', 12.5, "
    "1.25, 13.75, 0, 13.75, 1111, 'Manager', 'No', 'No');INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, "
    "Total, Salestax, ID2, Date, Cost) VALUES (9{n}, 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1')";

inline const LostSave kSaves[] = {
    {"ExpenseAdd", "", "show fraShop\ntype fraShop.txtItem \"Rent {n}\"\nset fraShop.txtCost \"5.00\"", "fraShop",
     "cmdAdd", "", "SELECT count(*) FROM tblshop WHERE Item = 'Rent {n}'"},
    {"StorageAdd", "", "show fraStorage\nset fraStorage.txtNewcategory \"Shelf {n}\"", "fraStorage", "cmdCategoryAdd", "",
     "SELECT count(*) FROM tblStorage WHERE Storage = 'Shelf {n}'"},
    {"GlossaryAdd", "",
     "show fraGlossary\nclick fraGlossary.Command5\nset fraGlossary.Text3 \"Term {n}\"\n"
     "set fraGlossary.Text2 \"Cut fine\"",
     "fraGlossary", "Command2", "", "SELECT count(*) FROM tblglossary WHERE item = 'Term {n}'"},
    {"EmployeeAdd", "",
     "show fraEmployee2\nset fraEmployee2.cboCategory \"Server\"\nset fraEmployee2.txtName \"Cook {n}\"\n"
     "set fraEmployee2.txtIDType \"Licence\"\nset fraEmployee2.txtID \"D-{n}\"\n"
     "set fraEmployee2.txtSSN \"123-45-{n}\"\nset fraEmployee2.txtEmpID \"7{n}\"\n"
     "set fraEmployee2.txtDob \"7/4/1985\"\nset fraEmployee2.txtPhone \"555-0100\"\n"
     "set fraEmployee2.txtAddress \"1 Main St\"\nset fraEmployee2.lblHireDate \"1/5/2026\"\n"
     "set fraEmployee2.txtTitle \"Cook\"\nset fraEmployee2.txtRate \"12.50\"",
     "fraEmployee2", "cmdAdd", "", "SELECT count(*) FROM tblemployee WHERE Name = 'Cook {n}'"},
    {"ReceivingLineAdd", "",
     "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
     "set fraMainInv2.txtPInvoice \"50{n}\"\nset fraMainInv2.txtItemIDR \"SU1\"\n"
     "set fraMainInv2.cboPItem \"Sugar {n}\"\nset fraMainInv2.txtPUnit \"Case\"\n"
     "set fraMainInv2.txtPQuantity \"30\"\nset fraMainInv2.txtPTotal \"1080.00\"",
     "fraMainInv2", "cmdPAdd", "", "SELECT count(*) FROM tblpurchaseitems WHERE Item = 'Sugar {n}'",
     "", "", "", "fraMainInv2.flxg4", "Sugar {n}"},
    // The invoice's header and its line's stock booked together: their product is the times it was stored.
    {"ReceivingFinish",
     "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand) VALUES "
     "(880{n}, '880{n}', 'F{n}', 'Flour {n}', 'lb', 'lb', '1', 0)",
     "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
     "set fraMainInv2.txtPInvoice \"60{n}\"\nset fraMainInv2.txtItemIDR \"F{n}\"\nclick fraMainInv2.cmdItemIDR\n"
     "set fraMainInv2.txtPQuantity \"3\"\nset fraMainInv2.txtPTotal \"6\"\nclick fraMainInv2.cmdPAdd",
     "fraMainInv2", "cmdPNew", "",
     "SELECT (SELECT count(*) FROM tblpurchase WHERE Invoice = '60{n}') * CAST((SELECT Onhand FROM tblingredlist "
     "WHERE ItemID = 'F{n}') AS INTEGER) / 3",
     "Inventory will now be updated"},
    {"Void",
     "INSERT INTO tblreceipt (ID, Date, Month, Year, PayMethod, Total, EmpID, Employee, Status, SaleType, Ticket, "
     "Reprint) VALUES (9{n}, '12/17/2026', '12', '2026', 'Bill Later', 13.75, 1111, 'Manager', 'Pending', 'Dine In', "
     "'3', 'No')",
     "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"9{n}\"\n"
     "set fraSales2.cmdSearch True\nset fraSales2.cmdSDelete.Enabled \"True\"\nanswer Yes\n"
     "click fraSales2.cmdSDelete",
     "fraVoid", "cmdVoid", "Pending Sale Has Been Successfully Voided.",
     "SELECT count(*) FROM tblVoid WHERE Invoice = 9{n}"},
    // A pending ticket opened from the open orders and billed later again
    // under a new name, its kitchen ticket sent (the question's default):
    // stored whole with the mark, or not at all. The earlier tries' tickets
    // are gone first, so that the try's is the one listed.
    {"BillLater", kPendingBillLater,
     "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdPending\ngrid fraDisplay3.flxg 1 0\n"
     "click fraDisplay3.Command2\nexpect fraSales2.txtSInvoice.Text == \"9{n}\"\ngrid fraSales2.flxg 1 0\n"
     "click fraSales2.cmdRefund\nset fraBillLater.txtCustomer \"Later {n}\"",
     "fraBillLater", "cmdPend", "",
     "SELECT count(*) FROM tblreceipt WHERE ID = 9{n} AND Customer = 'Later {n}' AND PayMethod = 'Bill Later' AND "
     "Status = 'Pending' AND Reprint = 'Yes' AND (SELECT count(*) FROM tblsales WHERE Invoice = 9{n} AND Customer = "
     "'Later {n}') = 1"},
    {"SupplierAdd", "", "show fraSuppliers\nclick fraSuppliers.Command5\nset fraSuppliers.txtSupplier \"Farm {n}\"",
     "fraSuppliers", "Command2", "", "SELECT count(*) FROM tblsuppliers WHERE Supplier = 'Farm {n}'"},
    {"CustomerSave",
     "INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2) VALUES ('Old {n}', '555', '123', '4567')",
     "show fraCustomers\nselect fraCustomers.lstCustomers \"Old {n}\"\nset fraCustomers.txtCustomer \"New {n}\"",
     "fraCustomers", "Command2", "", "SELECT count(*) FROM tblcustomers WHERE Customer = 'New {n}'"},
    {"HolidayAdd", "",
     "show fraEmployee2\nclick fraEmployee2.mnuHoliday\nclick fraHoliday.cmdDate\n"
     "set fraCalendar.Calendar1 \"3/5/2027\"\nclick fraCalendar.Command1\ntype fraHoliday.txtHoliday \"Day {n}\"",
     "fraHoliday", "cmdAdd", "", "SELECT count(*) FROM tblholiday WHERE holiday = 'Day {n}'"},
    {"HolidayUpdate",
     "DELETE FROM tblholiday;INSERT INTO tblholiday (month, day, holiday) VALUES ('12', '25', 'Xmas {n}')",
     "show fraEmployee2\nclick fraEmployee2.mnuHoliday\ngrid fraHoliday.flxg 1 0\n"
     "set fraHoliday.txtHoliday \"Noel {n}\"",
     "fraHoliday", "cmdAdd", "", "SELECT count(*) FROM tblholiday WHERE holiday = 'Noel {n}'"},
    // 1 once "b" is gone, more when a recipe the user didn't choose goes too.
    {"RecipeDelete",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, picturepath) VALUES ({n}1, '{n}1', 'a {n}', 2, ''), "
     "({n}2, '{n}2', 'b {n}', 2, ''), ({n}3, '{n}3', 'c {n}', 2, '')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"b {n}\"", "frmMain2", "cmdDelete", "",
     "SELECT (SELECT 1 - count(*) FROM tblrecipedetails WHERE Recipe = 'b {n}') + 2 * (SELECT 2 - count(*) FROM "
     "tblrecipedetails WHERE Recipe IN ('a {n}', 'c {n}'))",
     "b {n}"},
    {"ClockIn", "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (8{n}, 'Clock {n}', 'Hourly', 11)",
     "click fraMenu.Command2\ntype fraSignIN.txtID \"8{n}\"", "fraSignIN", "Command1", "",
     "SELECT count(*) FROM tblclock WHERE EmpID = 8{n}"},
    {"ClockOut",
     "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (8{n}, 'Clock {n}', 'Hourly', 11);"
     "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Type) VALUES "
     "('12/17/2026', '5', 8{n}, 'Clock {n}', '9:00 AM', '', 0, '0', 'Pending', 'JB1', 11, 'R')",
     "click fraMenu.Command2\ntype fraSignIN.txtID \"8{n}\"", "fraSignIN", "Command1", "",
     "SELECT count(*) FROM tblclock WHERE EmpID = 8{n} AND ifnull(out, '') <> ''"},
    {"ItemAdd", "",
     "show fraIngredients\ntype fraIngredients.txtItemID \"I{n}\"\ntype fraIngredients.Combo4 \"item {n}\"\n"
     "type fraIngredients.txtUnitS \"4 lbs\"\ntype fraIngredients.txtParUnit \"bag\"\n"
     "type fraIngredients.txtUnitP \"10\"\nclick fraIngredients.Command1",
     "fraIngredients", "cmdCategoryAdd", "", "SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'item {n}'"},
    {"RecipeSave",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, ServingType) VALUES "
     "({n}5, '{n}5', 'tart {n}', 'Bob', 6, 'pieces')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"tart {n}\"\nset frmMain2.txtRecipeName \"Pie {n}\"", "frmMain2",
     "cmdSave", "", "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Pie {n}'"},
    // A terminal's first save of a recipe whose line is linked to an item it
    // adds, in the costing's transaction. The name stays: a new one sorting
    // elsewhere would have the save cost the recipe that takes its place.
    {"RecipeSaveLinking",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, ServingType) VALUES "
     "({n}6, '{n}6', 'flan {n}', 'Bob', 6, 'pieces');"
     "INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Static, staticunits, Ingredients, Yield) "
     "VALUES ({n}6, '{n}6', 1, 2, 'lb', 2, 'lb', 'sugar {n}', 2)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"flan {n}\"", "frmMain2",
     "cmdSave", "",
     "SELECT count(*) FROM tblingredients i JOIN tblingredlist l ON l.ingredid = i.ingredid WHERE i.RecipeID = {n}6 AND "
     "l.ingredientlist = 'sugar {n}' AND i.TheCost IS NOT NULL"},
    // A placeholder an earlier try's terminal left unsaved is gone first.
    {"PlateSave",
     "DELETE FROM tblplates WHERE Plate = 'New';"
     "UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees', Menu2 = 'Sides';"
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0)",
     "show fraPlate\nclick fraPlate.cmdNew\ntype fraPlate.txtPlateName \"Dish {n}\"\nselect fraPlate.cboSelect \"Main\"\n"
     "select fraPlate.cboQuick(0) \"Sides\"\nset fraPlate.SSTab1 1\nset fraPlate.txtValue \"8.5\"\n"
     "click fraPlate.cmdPrice",
     "fraPlate", "cmdSave", "", "SELECT count(*) FROM tblplates WHERE Creator = 'Dish {n}'"},
    // ---- The menu item editor's Save of a listed menu item ----
    // Its row and the list's reads go with its commit.
    {"PlateUpdate",
     "UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees', Menu2 = 'Sides';"
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1, 'lb', 'Flour {n}', 0.25 FROM "
     "tblplates WHERE Plate = 'Stew {n}'",
     "show fraPlate\nselect fraPlate.lstPlate \"Stew {n}\"\nset fraPlate.txtDesc \"Rich {n}\"", "fraPlate", "cmdSave", "",
     "SELECT count(*) FROM tblplates WHERE Plate = 'Stew {n}' AND Description = 'Rich {n}'"},
    // ---- end of the Save of a listed menu item ----
    // ---- The menu item editor's New Item: the placeholder's insert ----
    // The tabs of its menu are read with its commit; a placeholder an
    // earlier try left is gone first.
    {"PlateNew",
     "DELETE FROM tblplates WHERE Plate = 'New';"
     "UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees', Menu2 = 'Sides';"
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0)",
     "show fraPlate", "fraPlate", "cmdNew", "", "SELECT count(*) FROM tblplates WHERE Plate = 'New'"},
    // ---- end of New Item ----
    // A plate's line added, rewritten and deleted: each the try's own plate
    // with a line (two for the delete), the first picked.
    {"PlateLineAdd",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0)",
     "show fraPlate\nselect fraPlate.lstPlate \"Stew {n}\"\nset fraPlate.SSTab1 1\nset fraPlate.txtQuantity \"2\"\n"
     "set fraPlate.Combo2 \"oz\"\nset fraPlate.Combo3 \"Salt {n}\"\nset fraPlate.txtCost \"0.10\"",
     "fraPlate", "cmdAdd", "", "SELECT count(*) FROM tblplateitems WHERE item = 'Salt {n}'",
     "", "", "", "fraPlate.flxg", "Salt {n}"},
    {"PlateLineUpdate",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1, 'lb', 'Flour {n}', 0.25 FROM "
     "tblplates WHERE Plate = 'Stew {n}'",
     "show fraPlate\nselect fraPlate.lstPlate \"Stew {n}\"\nset fraPlate.SSTab1 1\ngrid fraPlate.flxg 1 0\n"
     "set fraPlate.txtQuantity \"3\"",
     "fraPlate", "cmdAdd", "", "SELECT count(*) FROM tblplateitems WHERE item = 'Flour {n}' AND Quantity = 3"},
    // 1 once the picked line is gone, more when the other goes too.
    {"PlateLineDelete",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1, 'lb', 'Flour {n}', 0.25 FROM "
     "tblplates WHERE Plate = 'Stew {n}';"
     "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1, 'lb', 'Salt {n}', 0.05 FROM "
     "tblplates WHERE Plate = 'Stew {n}'",
     "show fraPlate\nselect fraPlate.lstPlate \"Stew {n}\"\nset fraPlate.SSTab1 1\ngrid fraPlate.flxg 1 0",
     "fraPlate", "cmdDeleteI", "",
     "SELECT (SELECT 1 - count(*) FROM tblplateitems WHERE item = 'Flour {n}') + 2 * (SELECT 1 - count(*) FROM "
     "tblplateitems WHERE item = 'Salt {n}')"},
    // A second copy of a plate is refused ("This Menu Item already has a copy !").
    {"PlateCopy",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1, 'lb', 'Flour {n}', 0.25 FROM "
     "tblplates WHERE Plate = 'Soup {n}'",
     "show fraPlate\nselect fraPlate.lstPlate \"Soup {n}\"", "fraPlate", "mnuCopy", "",
     "SELECT count(*) FROM tblplates WHERE Plate = 'Soup {n} (Copy)'"},
    {"PlateDelete",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Gone {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1, 'lb', 'Flour {n}', 0.25 FROM "
     "tblplates WHERE Plate = 'Gone {n}'",
     "show fraPlate\nselect fraPlate.lstPlate \"Gone {n}\"", "fraPlate", "cmdDelete", "",
     "SELECT 1 - count(*) FROM tblplates WHERE Plate = 'Gone {n}'", "Gone {n}"},
    {"CashDrop",
     "INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
     "('12/17/2026', 'Drop {n}', '3{n}', '0', '0', '0', '0', '0', '0', '0', 'No')",
     "show fraCollect\nset fraCollect.SSTab1 \"2\"\nselect fraCollect.cboCashdrop \"Drop {n}\"\n"
     "set fraCollect.txtCashdrop(0) \"\"\ntype fraCollect.txtCashdrop(0) \"20\"",
     "fraCollect", "cmdSaveCashdrop", "CASH DROP COMPLETE.",
     "SELECT count(*) FROM tblDriver WHERE EmpID = '3{n}' AND val(CDT) = 20"},
    {"Preferences", "", "click fraMenu.cmdSettings\nset fraPref.txtName \"Shop {n}\"", "fraPref", "Command1", "",
     "SELECT count(*) FROM tblstatus WHERE name = 'Shop {n}'"},
    {"Password", "UPDATE tblstatus SET passwd = '', upasswd = ''",
     "show fraPref\nclick fraPref.Option1\nclick fraPref.Command3\nset fraPasswd.Text1 \"Boss{n}\"\n"
     "set fraPasswd.Text2 \"Boss{n}\"",
     "fraPasswd", "Command2", "Password Successfully Entered !",
     "SELECT count(*) FROM tblstatus WHERE ifnull(upasswd, '') <> ''"},
    // The try's employee closed out, another on duty beside her.
    {"CloseOut",
     "INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (6{n}, 'Shift {n}', '6{n}');"
     "INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (6{n}, 'Shift {n}', '------------');"
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Delivered, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (96{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '1', 'Pick-Up', 'No', 'Cash', 'Paid', 10, 0, 10, 10, 0, 6{n}, 'Shift {n}', 'No', 'Yes');"
     "INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (5{n}, 'Other {n}', '5{n}');"
     "INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (5{n}, 'Other {n}', '------------')",
     "show fraCollect\nselect fraCollect.cboEmployee \"Shift {n}\"\ntype fraCollect.txtAmount \"10\"",
     "fraCollect", "cmdComplete", "Employee Close Out Is Complete, Print Close-Out Report ?",
     "SELECT count(*) FROM tblTips WHERE EmpID = 6{n}"},
    {"Paycheck",
     "INSERT INTO tblemployee (EmpID, Name, PayType, Pay, Status, Dependants) VALUES "
     "(7{n}, 'Pay {n}', 'Hourly', '10', 'Single', '2');"
     "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Type) VALUES "
     "('12/14/2026', '2', 7{n}, 'Pay {n}', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 10, 'R')",
     "show fraSchedule\nselect fraSchedule.cboEmployee \"Pay {n}\"\nclick fraSchedule.cmdPrint\n"
     "set fraPaycheck.txtTip \"12\"",
     "fraPaycheck", "cmdOk", "Paycheck Record Has Been Saved.", "SELECT count(*) FROM tblpaycheck WHERE EmpID = 7{n}"},
    // The try's employee the one active in the schedule, so that the grid's row 2 is hers.
    {"Schedule",
     "UPDATE tblstatus SET Mon = '3/7/2005', Tue = '3/8/2005', Wed = '3/9/2005', Thur = '3/10/2005', "
     "Fri = '3/11/2005', Sat = '3/12/2005', Sun = '3/13/2005';UPDATE tblschedule SET Active = 'No';"
     "INSERT INTO tblemployee (EmpID, Name, Category) VALUES (5{n}, 'Sched {n}', 'Cook');"
     "INSERT INTO tblschedule (EmpID, Name, Active) VALUES (5{n}, 'Sched {n}', 'Yes')",
     "click fraMenu.cmdEmployee\nclick fraMenu2.cmdSchedule\ngrid fraWorkSchedule2.flxg 2 1\n"
     "click fraWorkSchedule2.cmdEdit\nclick fraScheduleEdit.chk1(0)\nset fraScheduleEdit.txtINhr(0) \"9\"\n"
     "set fraScheduleEdit.txtINMin(0) \"07\"\nset fraScheduleEdit.txtOutHr(0) \" 5\"\n"
     "set fraScheduleEdit.txtOutMin(0) \"30\"",
     "fraScheduleEdit", "Command3", "Schedule has been updated.",
     "SELECT count(*) FROM tblschedule WHERE EmpID = 5{n} AND Mon = '9:07 AM'"},
    // The try's item the one listed, so that the grid's row 1 is it.
    {"InventoryCount",
     "DELETE FROM tblingredlist WHERE Note = 'lost save';"
     "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, UnitPrice, Par, Onhand, Note) VALUES "
     "(9000{n}, '9000{n}', 'C{n}', 'count {n}', 1, 10, 4, 'lost save')",
     "click fraMenu.cmdInventory\ngrid fraMainInv2.flxg3 1 1\nset fraMainInv2.txtBegin \"6\"", "fraMainInv2", "cmdAdd",
     "", "SELECT count(*) FROM tblingredlist WHERE ingredid = '9000{n}' AND Onhand = 6"},    // A driver on the clock sends the try's one waiting delivery out, and is
    // checked in back from it. An earlier try's delivery still waiting is
    // taken off the list and its driver off the queue, so that this try's
    // driver is next and its delivery the list's one row.
    {"Dispatch",
     "UPDATE tblreceipt SET SaleType = 'Pick Up' WHERE SaleType = 'Delivery' AND Delivered = 'No';"
     "DELETE FROM tblservers WHERE Duty = 'Driver';"
     "INSERT INTO tblemployee (EmpID, Name) VALUES (6{n}, 'Driver {n}');"
     "INSERT INTO tblclock (EmpID, Name, out) VALUES (6{n}, 'Driver {n}', '');"
     "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) VALUES (6{n}, 'Driver {n}', "
     "'Driver', 'IN', '5:00:00 PM', '------------', '1{n}');"
     "INSERT INTO tblreceipt (ID, Date, Time, Ticket, SaleType, Delivered, Address, EmpID, Employee) VALUES (97{n}, "
     "'12/17/2026', '4:50:00 PM', '97{n}', 'Delivery', 'No', 'A', 7001, 'Walk Cashier')",
     "show fraDispatch\ntype fraDispatch.txtEmpID \"6{n}\"\nclick fraDispatch.cmdLogin\ngrid fraDispatch.flxg 1 1\n"
     "click fraDispatch.cmdSelect",
     "fraDispatch", "cmdDispatch", "", "SELECT count(*) FROM tblreceipt WHERE ID = 97{n} AND Delivered = 'Yes'",
     "Dispatch Selected Orders"},
    {"CheckIn",
     "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder, LastOut) VALUES (6{n}, "
     "'Driver {n}', 'Driver', 'OUT', '------------', '6:10:00 PM', '1{n}', '6:10:00 PM');"
     "INSERT INTO tblreceipt (ID, Date, Ticket, Delivered, DriverID, DelOut) VALUES (97{n}, '12/17/2026', '97{n}', "
     "'Yes', '6{n}', '6:10:00 PM')",
     "show fraDispatch\nset fraDispatch.SSTab1 1\ntype fraDispatch.txtIn \"6{n}\"", "fraDispatch", "cmdIn", "",
     "SELECT count(*) FROM tblreceipt WHERE ID = 97{n} AND trim(ifnull(DelTime, '')) <> ''"},
    // The saves that add a row whose id the press goes on with, each try's own
    // (the recipe book's new record the one more recipe).
    {"CustomerAdd", "",
     "show fraCustomers\nclick fraCustomers.Command5\ntype fraCustomers.txtCustomer \"Ann {n}\"\n"
     "type fraCustomers.txtArea \"555\"\ntype fraCustomers.txt1 \"123\"\ntype fraCustomers.txt2 \"4567\"",
     "fraCustomers", "Command2", "", "SELECT count(*) FROM tblcustomers WHERE Customer = 'Ann {n}'",
     "", "", "", "fraCustomers.lstCustomers", "Ann {n}"},
    {"RecipeCategoryAdd", "",
     "show frmMain2\nclick frmMain2.Categories\ntype fraEditCategory.txtNewcategory \"Cakes {n}\"", "fraEditCategory",
     "cmdCategoryAdd", "", "SELECT count(*) FROM tblcategory WHERE category = 'Cakes {n}'",
     "", "", "", "fraEditCategory.lstCategoryList", "Cakes {n}"},
    {"DirectionAdd",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES ({n}6, '{n}6', 'Pie {n}', 4)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nclick frmMain2.cmdDirections\n"
     "set fraDirections.Text1 \"Mix {n}.\"",
     "fraDirections", "cmdAdd", "", "SELECT count(*) FROM tbldirections WHERE Directions = 'Mix {n}.'",
     "", "", "", "fraDirections.flxg", "Mix {n}."},
    {"GlossaryImport", "", "file \"terms.txt\" \"Term{n}x - meaning\"\nshow frmMain2\nclick frmMain2.mnuGlossary",
     "fraGlossary", "mnuImport", "Glossary Import Complete", "SELECT count(*) FROM tblglossary WHERE item = 'Term{n}x'",
     "", "", "choose \"terms.txt\""},
    {"RecipeNewRecord",
     "DELETE FROM tblrecipedetails;INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES "
     "({n}6, '{n}6', 'Pie {n}', 4, 'uswt')",
     "show frmMain2", "frmMain2", "cmdNewRecipe", "", "SELECT count(*) - 1 FROM tblrecipedetails",
     "", "", "", "frmMain2.Text1", "Serving"},
    {"RecipeCopy",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"", "frmMain2", "cmdCopy", "",
     "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Pie {n} (Copy)'"},
    {"UnitAdd",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nshow fraEditIngredient\nselect "
     "fraEditIngredient.Combo1 \"..Edit Units\"\ntype fraUnits.txtNewcategory \"Pinch{n}\"",
     "fraUnits", "cmdCategoryAdd", "", "SELECT count(*) FROM tblunits WHERE Unit = 'Pinch{n}'",
     "", "", "", "fraUnits.lstUnits", "Pinch{n}"},
    // The walks' cashier (7001) on a new dine-in ticket of menu 1: the try's
    // ticket the only one.
    {"TicketStart", "DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine",
     "fraSaleType", "Command1", "", "SELECT count(*) FROM tblreceipt",
     "", "", "", "fraSales2.lblCustomer2", "Dine-In tckt # 1"},
    // ---- the time card's clock-in correction of a shift it listed open (its
    // Update and Delete are in the held-lock table's own writes) ----
    {"ClockInUpdate",
     "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (8{n}, 'Cy {n}', 'Hourly', '10');"
     "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Type) VALUES "
     "('12/15/2026', '3', 8{n}, 'Cy {n}', '9:00 AM', '', 0, '', 'Pending', 'JB1', 10, 'R')",
     "show fraSchedule\nselect fraSchedule.cboEmployee \"Cy {n}\"\nclick fraSchedule.mnuClockin\n"
     "grid fraSchedule.flxg 1 1\nset fraSchedule.txtINhr \"08\"",
     "fraSchedule", "cmdAdd", "",
     "SELECT count(*) FROM tblclock WHERE EmpID = 8{n} AND \"In\" = '08:00 AM' AND out = ''"},
    // ---- end of the time card's clock-in correction ----
    {"ShiftAdd", "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (4{n}, 'Bo {n}', 'Hourly', '10')",
     "show fraSchedule\nselect fraSchedule.cboEmployee \"Bo {n}\"\nclick fraSchedule.cmdDate\nset "
     "fraCalendar.Calendar1 \"12/15/2026\"\nclick fraCalendar.Command1\nset fraSchedule.txtINhr \"9\"\nset "
     "fraSchedule.txtINMin \"00\"\nselect fraSchedule.cboDayIN \"AM\"\nset fraSchedule.txtOutHr \"5\"\nset "
     "fraSchedule.txtOutMin \"00\"\nselect fraSchedule.cboDayOut \"PM\"",
     "fraSchedule", "cmdAdd", "", "SELECT count(*) FROM tblclock WHERE EmpID = 4{n}",
     "", "", "", "fraSchedule.flxg", "12/15/2026"},
    // Deletes of the one row the user chose, asked by its name (answered Yes
    // only when the question names it).
    {"HolidayDelete",
     "DELETE FROM tblholiday;INSERT INTO tblholiday (month, day, holiday) VALUES ('12', '25', 'Xmas {n}')",
     "show fraEmployee2\nclick fraEmployee2.mnuHoliday\ngrid fraHoliday.flxg 1 0", "fraHoliday", "cmdDelete", "",
     "SELECT 1 - count(*) FROM tblholiday WHERE holiday = 'Xmas {n}'", "Xmas {n}"},
    {"StorageDelete", "INSERT INTO tblStorage (Storage) VALUES ('Bin {n}')",
     "show fraStorage\nselect fraStorage.lstCategoryList \"Bin {n}\"", "fraStorage", "cmdCategoryDelete", "",
     "SELECT 1 - count(*) FROM tblStorage WHERE Storage = 'Bin {n}'", "Bin {n}"},
    {"MenuDelete",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblQMenu (ID, MenuID, Menu) VALUES (9{n}, '9{n}', 'Old {n}')",
     "show fraPlate\nclick fraPlate.mnuTabs\nselect fraMenuName.cboSelect \"...Edit Menu\"\n"
     "select fraQMenu.lstCategoryList \"Old {n}\"",
     "fraQMenu", "cmdCategoryDelete", "", "SELECT 1 - count(*) FROM tblQMenu WHERE Menu = 'Old {n}'", "Old {n}"},
    // A press of several writes: once the first is stored, a loss in the others says so.
    {"UnitConversion",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
     "Units, staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES ({n}1, '{n}1', {n}6, '{n}6', 1, "
     "4, 4, 'lb', 'lb', 'Flour {n}', 4, '93', 100, 100), ({n}2, '{n}2', {n}6, '{n}6', 2, 1, 1, 'lb', 'lb', 'Sugar "
     "{n}', 1, '93', 0, 0)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"", "frmMain2", "Option2", "",
     "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Pie {n}' AND YieldType = 'metrickg'"},
    {"IngredientEditorClose",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
     "Units, staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES ({n}1, '{n}1', {n}6, '{n}6', 1, "
     "4, 4, 'lb', 'lb', 'Flour {n}', 4, '93', 100, 100), ({n}2, '{n}2', {n}6, '{n}6', 2, 1, 1, 'lb', 'lb', 'Sugar "
     "{n}', 1, '93', 0, 0)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nshow fraEditIngredient", "fraEditIngredient", "cmdExit",
     "", "SELECT count(*) FROM tblingredients WHERE Ingredients = 'Flour {n}' AND TheCost IS NOT NULL", "", "",
     // The editor closed, a close made again opens it first.
     "show fraEditIngredient"},
    // A failed save keeps the window open, with what was typed.
    {"PizzaEdit",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', 'Entrees', 0)",
     "show fraPlate\nclick fraPlate.mnuPizza\nset fraEditPizza.txtTop(1) \"Olive {n}\"", "fraEditPizza", "cmdOk", "",
     "SELECT count(*) FROM tblPizza WHERE Item1 = 'Olive {n}'"},
    // The order pad's pizza OK, sized small with one topping: the walks'
    // cashier (7001) on a new dine-in ticket of menu 1.
    {"PizzaOk",
     "UPDATE tblplates SET Pizza = 'Yes', Small = '14' WHERE plate = 'Walk item 1';DELETE FROM tblPizza;"
     "INSERT INTO tblPizza (Item1) VALUES ('Olive')",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdSmallpz\nset fraQuick.SSTab1pz.Tab 1\nclick fraQuick.cmdAddItem(1)",
     "fraQuick", "cmdOkpz", "",
     "SELECT count(*) FROM tblsales WHERE Item LIKE '*olive*' AND Invoice = (SELECT max(ID) FROM "
     "tblreceipt)"},
    // A combination's press: its line and its part's line.
    {"CombinationPress",
     "UPDATE tblplates SET combo = 'Yes' WHERE plate = 'Walk item 1';DELETE FROM tblplateitems;INSERT INTO "
     "tblplateitems (PlateID, item, Quantity, ParentID) SELECT id, 'Sides', 1, 0 FROM tblplates WHERE plate = 'Walk "
     "item 1';DELETE FROM tblcombo;INSERT INTO tblcombo (combo, opt1) VALUES ('SIDES', 'Fries')",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1",
     "fraQuick", "cmdItem(1)", "",
     "SELECT count(*) FROM tblsales WHERE Item = '> Sides' AND Invoice = (SELECT max(ID) FROM tblreceipt) AND "
     "Parent IN (SELECT ID FROM tblsales WHERE Item = 'Walk item 1')",
     "", "", "", "", "", true},
    // The till's new lines of a chosen option, each the try's own: the
    // walks' cashier (7001) on a new dine-in ticket of menu 1, its first
    // item given the try's options. The pad's preparation, its priced extra
    // on a line of 3, and the modifier window's extra on the sales screen.
    {"PadItemOptions",
     "DELETE FROM tblSubmenu;INSERT INTO tblSubmenu (PlateID, Prep1) SELECT CAST(id AS TEXT), 'Rare{n}x' FROM "
     "tblplates WHERE plate = 'Walk item 1'",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdChoose(1)",
     "fraQuick", "cmdOk", "", "SELECT count(*) FROM tblsales WHERE Item LIKE '*rare{n}x*'", "", "", "", "fraQuick.flxg",
     "rare{n}x"},
    {"PadExtraAtQuantity",
     "DELETE FROM tblSubmenu;INSERT INTO tblSubmenu (PlateID, Extra1, ExtraP1) SELECT CAST(id AS TEXT), 'Bacon{n}x', "
     "'2.50' FROM tblplates WHERE plate = 'Walk item 1'",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nset fraQuick.txtQnt \"3\"\nclick fraQuick.cmd4\nclick "
     "fraQuick.cmdChoose(25)",
     "fraQuick", "cmdOk", "", "SELECT count(*) FROM tblsales WHERE Item LIKE '*bacon{n}x*'", "", "", "",
     "fraQuick.flxg", "bacon{n}x"},
    {"ModifierOk",
     "DELETE FROM tblSubmenu;INSERT INTO tblSubmenu (PlateID, Extra1, ExtraP1) SELECT CAST(id AS TEXT), 'Cheese{n}x', "
     "'1.00' FROM tblplates WHERE plate = 'Walk item 1'",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdOk\nclick fraQuick.Command2\n"
     "set fraSales2.cmdCombo True\ngrid fraSales2.flxg 1 0\ndblclick fraSales2.flxg\nclick fraSubmenu.cmd4\n"
     "click fraSubmenu.cmdChoose(25)",
     "fraSubmenu", "cmdOk", "", "SELECT count(*) FROM tblsales WHERE Item LIKE '*cheese{n}x*'", "", "", "",
     "fraSales2.flxg", "cheese{n}x"},
    // A menu added from the menu item editor over a plate of the try's own.
    {"MenuAdd",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', 'Entrees', 0)",
     "show fraPlate\nclick fraPlate.mnuTabs\nselect fraMenuName.cboSelect \"...Edit Menu\"\n"
     "type fraQMenu.txtNewcategory \"Lunch {n}\"",
     "fraQMenu", "cmdCategoryAdd", "", "SELECT count(*) FROM tblQMenu WHERE Menu = 'Lunch {n}'", "", "", "",
     "fraQMenu.lstCategoryList", "Lunch {n}"},
};

inline std::string Numbered(std::string text, int n) {
  for (std::size_t at; (at = text.find("{n}")) != std::string::npos;) text.replace(at, 3, std::to_string(n));
  return text;
}

inline void PrintTo(const LostSave& save, std::ostream* out) { *out << save.name; }

// The press of a save: its commands, and as the scenario runner takes them.
inline std::string PressText(const LostSave& save) {
  const std::string click = *save.button ? std::string("click ") + save.form + "." + save.button + "\n" : "";
  return std::string(save.before) + (*save.before ? "\n" : "") + click;
}
inline script::Script PressOf(const LostSave& save) { return script::parseScript(PressText(save), "the save"); }

// The rows a save's try needs (its seed, numbered), set up on the server.
inline void SeedRows(Database& server, const std::string& seed) {
  for (std::size_t from = 0; from < seed.size();) {  // statements apart at each ";"
    const std::size_t end = std::min(seed.find(';', from), seed.size());
    server.execute(seed.substr(from, end - from));
    from = end + 1;
  }
}

// A try of a save on a terminal just started: its rows set up on the server
// (`server`) and the window filled in up to the press, with the try's own
// number `n`.
inline void ReadyToPress(WalkTerminal& user, Database& server, const LostSave& save, int n) {
  if (*save.asks) {
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(user.app().dialogs());
    dialogs.whenMessageShown([&dialogs, named = Numbered(save.asks, n)](const DialogRecord& box) {
      if (box.buttons == MsgButtons::YesNo)
        dialogs.answer(box.text.find(named) != std::string::npos ? MsgAnswer::Yes : MsgAnswer::No);
    });
  }
  // The terminal takes the change notices of the other connection's
  // statements at once: one still on its way when the press begins would
  // have its step read the settings again, an exchange more some tries only.
  const auto takeNotices = [&user] {
    if (Database* own = user.app().dbMain.get(); own && !own->inTransaction()) TakeChangeNotices(*own);
  };
  SeedRows(server, Numbered(save.seed, n));
  if (*save.seed) takeNotices();
  user.runner().run(script::parseScript(Numbered(save.open, n) + "\n", "open"));
  if (*save.change) {
    server.execute(Numbered(save.change, n));
    takeNotices();
  }
}

// How many times try `n` of the save is stored.
inline std::int64_t StoredTimes(Database& server, const LostSave& save, int n) {
  return server.scalar(Numbered(save.stored, n)).toInt64();
}

// The exchanges a press of the save costs through `proxy`, counted on a
// terminal's second try (the first makes what a new database lacks); each
// try, numbered on from `n`, must store the save once. 0 when one did not.
// `inside`, when given, takes the count the terminal's connection made of
// the same press (lost_link.h).
inline long long CountPressExchanges(PgProxy& proxy, const std::string& address, Database& server,
                                     const LostSave& save, int& n, long long* inside = nullptr) {
  const script::Script press = PressOf(save);
  long long exchanges = 0;
  for (int run = 0; run < 2; ++run) {
    TempFolder till;
    WalkTerminal user(till.path(), address);
    ReadyToPress(user, server, save, ++n);
    if (proxy.command("reset") != "ok") return 0;
    {
      const LostLink counting;
      user.runner().run(press);
      if (inside) *inside = counting.exchanges();
    }
    exchanges = proxy.exchanges();
    const std::int64_t stored = StoredTimes(server, save, n);
    EXPECT_EQ(stored, 1) << save.name;
    if (stored != 1) return 0;
  }
  return exchanges;
}

}  // namespace kelvaro::testing
