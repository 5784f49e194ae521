// The writes a user makes by a button on a server besides the saves of
// shop_saves.h, each as a user makes it on the real windows: the ticket
// writes of the check-out and the back office's and the till's other
// writes. Shared by the tests that hold a write's link at its exchanges.
#pragma once

#include "terminals/shop_saves.h"

namespace kelvaro::testing {

// The ticket writes besides those of the lost-save table (its void and its
// close-out), as a cashier or a manager makes them. The cashier of the walks
// (7001) is on sales duty.
inline const LostSave kTicketWrites[] = {
    {"Refund",
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Customer, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (9{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '90', 'Dine In', 'Bo', 'Cash', 'Paid', 12.5, 1.25, 13.75, 0, 0, 7001, 'Walk Cashier', 'No', 'Yes');"
     "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES "
     "(9{n}, 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1')",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n"
     "set fraSales2.txtSInvoice \"9{n}\"\nset fraSales2.cmdSearch True\nclick fraSales2.cmdRefund",
     "fraReceipt", "Command1", "Invoice Refund Complete.", "SELECT count(*) FROM tblrefund WHERE Invoice = 9{n}"},
    // The wide screen's partial return: the ticket's first line picked for
    // return, its refund storing the line's mark.
    {"PartialRefund",
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Customer, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (9{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '90', 'Dine In', 'Bo', 'Cash', 'Paid', 14.5, 1.45, 15.95, 0, 0, 7001, 'Walk Cashier', 'No', 'Yes');"
     "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Parent, Date, Cost) VALUES "
     "(9{n}, 'Burger', 12.5, 1, 13.75, 1.25, '1', 0, '12/17/2026', '1'), (9{n}, 'Soda', 2, 1, 2.2, 0.2, '2', 0, "
     "'12/17/2026', '1')",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n"
     "set fraSales2.txtSInvoice \"9{n}\"\nset fraSales2.cmdSearch True\ngrid fraSales2.flxg 1 0\nclick "
     "fraSales2.cmdRefund\nclick fraReturns.cmdPartialReturn\ngrid fraSales2.flxg 1 1\nclick "
     "fraSales2.cmdSelectReturn\nclick fraSales2.cmdRefund",
     "fraReceipt", "Command1", "Invoice Refund Complete.",
     "SELECT CASE WHEN (SELECT count(*) FROM tblsales WHERE Invoice = 9{n} AND \"Return\" = 'X') = count(*) THEN "
     "count(*) ELSE -1 END FROM tblrefund WHERE Invoice = 9{n}"},
    {"DeleteRefund",
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Customer, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (9{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '90', 'Dine In', 'Bo', 'Cash', 'Paid', 12.5, 1.25, 13.75, 0, 0, 7001, 'Walk Cashier', 'No', 'Yes');"
     "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES "
     "(9{n}, 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1');"
     "INSERT INTO tblrefund (Invoice, Date, Total, PayMethod, SaleType) VALUES (9{n}, '12/17/2026', 13.75, 'Cash', "
     "'Dine In')",
     "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.mnuRefund\n"
     "set fraDisplay.Command1 True\ngrid fraDisplay.flxg 1 0\nclick fraDisplay.Command2\nclick fraSales2.cmdRefund",
     "fraReceipt", "cmdDeleteRefund", "Refund Has Been Deleted.",
     "SELECT 1 - count(*) FROM tblrefund WHERE Invoice = 9{n}", "delete this Refund"},
    // Each try's sale the shop's only ticket (those of the tries before taken away).
    {"Payment", "DELETE FROM tblsales;DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n"
     "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\n"
     "click fraMenuSelect.cmdMenu1\nclick fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\n"
     "click fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\n"
     "type fraReceipt.txtReceived \"100\"",
     "fraReceipt", "Command2", "CHECK-OUT COMPLETED, THANK YOU",
     "SELECT count(*) FROM tblreceipt WHERE Status = 'Paid'"},
    {"Transfer",
     "INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (6{n}, 'Shift {n}', '6{n}');"
     "INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (6{n}, 'Shift {n}', '------------');"
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Delivered, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (96{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '1', 'Pick-Up', 'No', 'Bill Later', 'Pending', 10, 0, 10, 0, 10, 6{n}, 'Shift {n}', 'No', 'Yes')",
     "show fraCollect\nselect fraCollect.cboEmployee \"Shift {n}\"\ngrid fraCollect.flxg 1 0", "fraCollect",
     "cmdTransfer", "Pending Sale Transfer Complete.",
     "SELECT count(*) FROM tblreceipt WHERE ID = 96{n} AND EmpID = 1111", "Transfered To Manager"},
    // The check-out's sale type chosen again: the new ticket of the try its
    // only one, for two guests.
    {"SaleTypeChange", "DELETE FROM tblsales;DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n"
     "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\n"
     "click fraMenuSelect.cmdMenu1\nclick fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\n"
     "click fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdSaletype\n"
     "set fraSaleType.txtGuests \"2\"\nclick fraSaleType.cmdDine",
     "fraSaleType", "Command1", "", "SELECT count(*) FROM tblreceipt WHERE SaleType = 'Gst # 2'"},
};

// The other writes a user makes by a button on a server, back office and
// front of house, each as a user makes it.
inline const LostSave kMoreWrites[] = {
    // The item list: each try's item the only one listed, so that the grid's row 1 is it.
    {"ItemUpdate",
     "DELETE FROM tblingredlist WHERE ingredid <> '93';INSERT INTO tblingredlist (ID, ingredid, ItemID, "
     "ingredientlist, UnitPrice, Cost, Unit) VALUES (70{n}, '70{n}', 'U{n}', 'upd {n}', 1, 0.25, 'oz')",
     "show fraIngredients\ngrid fraIngredients.flxg 1 1\nset fraIngredients.txtCost \"0.30\"", "fraIngredients",
     "cmdCategoryAdd", "", "SELECT count(*) FROM tblingredlist WHERE ingredid = '70{n}' AND Cost = 0.3"},
    {"ItemDelete",
     "DELETE FROM tblingredlist WHERE ingredid <> '93';INSERT INTO tblingredlist (ID, ingredid, ItemID, "
     "ingredientlist, Cost, Unit) VALUES (71{n}, '71{n}', 'D{n}', 'del {n}', 1, 'lb');INSERT INTO tblingredients "
     "(Ingredients, ingredid) VALUES ('del {n}', '71{n}')",
     "show fraIngredients\ngrid fraIngredients.flxg 1 1", "fraIngredients", "cmdCategoryDelete", "",
     "SELECT (SELECT 1 - count(*) FROM tblingredlist WHERE ingredid = '71{n}') * (SELECT count(*) FROM "
     "tblingredients WHERE Ingredients = 'del {n}' AND ingredid = '93')",
     "", "", "answer Yes"},
    {"ItemDeleteAll",
     "INSERT INTO tblingredlist (ingredid, ingredientlist, Cost, Unit) VALUES ('72{n}', 'Oil {n}', 1, 'Qt')",
     "show fraIngredients", "fraIngredients", "mnuDeleteAll", "",
     "SELECT 1 - count(*) FROM tblingredlist WHERE ingredid = '72{n}'", "", "", "answer Yes"},
    {"ItemAttach", "INSERT INTO tblingredients (Ingredients, Units, ingredid) VALUES ('Yeast {n}', 'tsp', '')",
     "show fraIngredients", "fraIngredients", "mnuAttach", "",
     "SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'Yeast {n}'", "", "", "answer Yes"},
    {"ItemCostImport", "",
     "file \"items.csv\" \"itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\" "
     "\"1,Flour {n},50 lbs,bag,20.00,0,lb\"\nshow fraIngredients",
     "fraIngredients", "mnuImport", "", "SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'flour {n}'", "", "",
     "answer Yes\nchoose \"items.csv\"\nanswer No"},
    // The inventory manager: each try's item the only one listed.
    {"InventoryItemUpdate",
     "DELETE FROM tblingredlist WHERE ingredid <> '93';INSERT INTO tblingredlist (ID, ingredid, ItemID, "
     "ingredientlist, UnitPrice, Par, Onhand, Note) VALUES (73{n}, '73{n}', 'N{n}', 'note {n}', 1, 10, 4, 'old')",
     "click fraMenu.cmdInventory\ngrid fraMainInv2.flxg3 1 1\nset fraMainInv2.txtNote \"new {n}\"", "fraMainInv2",
     "cmdAdd", "", "SELECT count(*) FROM tblingredlist WHERE Note = 'new {n}'"},
    {"InventoryItemDelete",
     "DELETE FROM tblingredlist WHERE ingredid <> '93';INSERT INTO tblingredlist (ID, ingredid, ItemID, "
     "ingredientlist, Onhand) VALUES (74{n}, '74{n}', 'K{n}', 'ketchup {n}', 3)",
     "click fraMenu.cmdInventory\ngrid fraMainInv2.flxg3 1 1", "fraMainInv2", "cmdDelete", "",
     "SELECT 1 - count(*) FROM tblingredlist WHERE ingredid = '74{n}'", "", "", "answer Yes"},
    {"InventoryDeleteAll",
     "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitPrice, Par, Onhand, Inventory) VALUES "
     "('75{n}', 'E{n}', 'eggs {n}', 3, 10, 2, 'Yes')",
     "click fraMenu.cmdInventory", "fraMainInv2", "mnuDeleteAll", "",
     "SELECT 1 - count(*) FROM tblingredlist WHERE ingredid = '75{n}'", "", "", "answer Yes"},
    {"MonthFigures", "DELETE FROM tblreport", "click fraMenu.cmdInventory", "fraMainInv2", "mnuInventory", "",
     "SELECT count(*) FROM tblreport"},
    // The month start adjusted from the viewer's inventory report: each try's month the only one listed.
    {"MonthStartAdjust",
     "DELETE FROM tblreport;INSERT INTO tblreport (id, Month, Year, Period, InvStart, InvCost, InvBudget, "
     "InvPercent) VALUES (5{n}, '3', 2008, 32008, 900, 950, 1000, 95)",
     "click fraMenu.cmdReports\nclick fraReportMenu.cmdMonthly\nsql \"DELETE FROM tblreport WHERE id <> 5{n}\"\nclick fraDisplay.Command1\n"
     "grid fraDisplay.flxg 1 0\ndblclick fraDisplay.flxg\nset fraInventory.txtStart \"8{n}.25\"",
     "fraInventory", "cmdAdjust", "", "SELECT count(*) FROM tblreport WHERE id = 5{n} AND InvStart = 8{n}.25"},
    {"OrderAdd", "",
     "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 1\nset fraMainInv2.cboOItem \"Basil {n}\"\n"
     "set fraMainInv2.txtOItemID \"B{n}\"\nset fraMainInv2.txtOReorderQ \"12\"",
     "fraMainInv2", "cmdOAdd", "", "SELECT count(*) FROM tblingredlist WHERE ItemID = 'B{n}'"},
    {"OrderUpdate",
     "DELETE FROM tblingredlist WHERE ingredid <> '93';INSERT INTO tblingredlist (ID, ingredid, ItemID, "
     "ingredientlist, UnitPrice, Par, Shop) VALUES (78{n}, '78{n}', 'O{n}', 'leeks {n}', 0.5, 1, 'Yes')",
     "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 1\ngrid fraMainInv2.flxg2 1 1\n"
     "set fraMainInv2.txtONote \"ripe {n}\"",
     "fraMainInv2", "cmdOAdd", "", "SELECT count(*) FROM tblingredlist WHERE Note = 'ripe {n}'"},
    // A finished invoice opened again and its header changed.
    {"ReceivingUpdate",
     "INSERT INTO tblpurchase (ID, \"Date\", \"Month\", \"Year\", Invoice, Supplier, Discount, Salestax, Shipping, "
     "PayType, payamount, Checknumber) VALUES (79{n}, '2/27/2026', '3', '2026', '79{n}', 'Acme', 0, 0, 0, 'Cash', 20, "
     "'');INSERT INTO tblpurchaseitems (\"Date\", Invoice, ItemID, Item, UnitSpec, Unit, UnitCost, Quantity, Total) "
     "VALUES ('2/27/2026', '79{n}', 'SU1', 'Sugar', '1', 'lb', 2, 10, 20)",
     "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nset fraMainInv2.txtPInvoice \"79{n}\"\n"
     "set fraMainInv2.cmdPRefresh True\nset fraMainInv2.txtPDiscount \"12.5\"",
     "fraMainInv2", "cmdPNew", "", "SELECT count(*) FROM tblpurchase WHERE ID = 79{n} AND Discount = 12.5"},
    {"SupplierUpdate",
     "INSERT INTO tblsuppliers (id, Supplier, notes) VALUES (80{n}, 'Acme {n}', 'old');INSERT INTO tblingredlist "
     "(ID, ingredid, ingredientlist, Supplier, SupplierID) VALUES (80{n}, '80{n}', 'flour {n}', 'Acme {n}', '80{n}')",
     "show fraSuppliers\nselect fraSuppliers.lstSuppliers \"Acme {n}\"\nset fraSuppliers.txtSupplier \"Mill {n}\"",
     "fraSuppliers", "Command2", "", "SELECT count(*) FROM tblingredlist WHERE ID = 80{n} AND Supplier = 'Mill {n}'"},
    {"SupplierDelete",
     "INSERT INTO tblsuppliers (id, Supplier, notes) VALUES (81{n}, 'Gone {n}', '');INSERT INTO tblingredlist "
     "(ID, ingredid, ingredientlist, Supplier, SupplierID) VALUES (81{n}, '81{n}', 'oats {n}', 'Gone {n}', '81{n}')",
     "show fraSuppliers\nselect fraSuppliers.lstSuppliers \"Gone {n}\"", "fraSuppliers", "Command3", "",
     "SELECT 1 - count(*) FROM tblsuppliers WHERE id = 81{n}", "", "", "answer Yes"},
    {"CustomerDelete",
     "INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2) VALUES ('Adam {n}', '555', '123', '4567')",
     "show fraCustomers\nselect fraCustomers.lstCustomers \"Adam {n}\"", "fraCustomers", "Command3", "",
     "SELECT 1 - count(*) FROM tblcustomers WHERE Customer = 'Adam {n}'", "", "", "answer Yes"},
    // The delivery step's Next over the customer found by her phone (the
    // shop's only customer, so that the phone finds this try's).
    {"DeliveryNext",
     "UPDATE tblCashdrawer SET Areacode = '555';DELETE FROM tblcustomers;INSERT INTO tblcustomers (Customer, "
     "customerid, Date, Area, Phone1, Phone2, Address1, Address2, Notes) VALUES ('Dee {n}', '1', '1/2/2026', '555', "
     "'123', '4567', '9 Oak Rd', '', 'Ring twice')",
     "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDelivery\n"
     "type fraCustomerSearch2.txtSearch \"123-4567\"\nkey fraCustomerSearch2.txtSearch 13\n"
     "set fraCustomerSearch2.txtAddress2 \"Apt {n}\"",
     "fraCustomerSearch2", "cmdNext", "",
     "SELECT count(*) FROM tblcustomers WHERE Customer = 'Dee {n}' AND Address2 = 'Apt {n}'"},
    {"EmployeeUpdate",
     "INSERT INTO tblemployee (EmpID, Name, Category, ssn, Active, Title, Pay, Tax1, idtype, idnumber, dob, Phone, "
     "Address, hiredate) VALUES (82{n}, 'Ann {n}', 'Cook', '82{n}', 'Yes', 'Cook', 9, 'FICA', 'L', '1', '1/1/1990', "
     "'555', 'Here', '1/1/2020');INSERT INTO tblschedule (EmpID, Name, Category, Active) VALUES (82{n}, 'Ann {n}', "
     "'Cook', 'Yes')",
     "show fraEmployee2\nselect fraEmployee2.lstEmployee \"Ann {n}\"\nset fraEmployee2.txtName \"Ross {n}\"",
     "fraEmployee2", "cmdAdd", "", "SELECT count(*) FROM tblschedule WHERE EmpID = 82{n} AND Name = 'Ross {n}'"},
    {"EmployeeDelete",
     "INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (83{n}, 'Bob {n}', '83{n}');INSERT INTO tblschedule (EmpID, "
     "Name) VALUES (83{n}, 'Bob {n}');INSERT INTO tblclock (EmpID, Name, paid) VALUES (83{n}, 'Bob {n}', 'No')",
     "show fraEmployee2\nselect fraEmployee2.lstEmployee \"Bob {n}\"", "fraEmployee2", "cmdDelete", "",
     "SELECT 1 - count(*) FROM tblclock WHERE EmpID = 83{n}", "", "", "answer Yes"},
    // The menu editors, each opened from the menu item editor over a plate of the try's own.
    {"MenuRename",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblQMenu (ID, MenuID, Menu) VALUES (9{n}, '9{n}', 'Bar {n}')",
     "show fraPlate\nclick fraPlate.mnuTabs\nselect fraMenuName.cboSelect \"...Edit Menu\"\n"
     "select fraQMenu.lstCategoryList \"Bar {n}\"\nset fraQMenu.txtNewcategory \"Pub {n}\"",
     "fraQMenu", "cmdCategoryAdd", "", "SELECT count(*) FROM tblQMenu WHERE Menu = 'Pub {n}'"},
    {"MenuTabsSave",
     "UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees';"
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', 'Entrees', 0)",
     "show fraPlate\nclick fraPlate.mnuTabs\nset fraMenuName.txtMenuName(1) \"Tab {n}\"", "fraMenuName", "cmdSave",
     "Menu Change Saved.", "SELECT count(*) FROM tblMenuTab WHERE Menu2 = 'TAB {n}'"},
    {"StorageRename", "INSERT INTO tblStorage (Storage) VALUES ('Walk {n}')",
     "show fraStorage\nselect fraStorage.lstCategoryList \"Walk {n}\"\nset fraStorage.txtNewcategory \"Cooler {n}\"",
     "fraStorage", "cmdCategoryAdd", "", "SELECT count(*) FROM tblStorage WHERE Storage = 'Cooler {n}'"},
    {"ComboAdd", "INSERT INTO tblplates (Plate, Waste) VALUES ('Soup {n}', 0)",
     "show fraCombo\nclick fraCombo.Command5\ntype fraCombo.Text3 \"Deal {n}\"\nset fraCombo.txtCost \"12.50\"",
     "fraCombo", "Command2", "", "SELECT count(*) FROM tblcombo WHERE combo = 'Deal {n}'"},
    {"SubmenuSave",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Wings {n}', 'Main', '1', '', 0)",
     "show fraPlate\nselect fraPlate.lstPlate \"Wings {n}\"\nclick fraPlate.cmdSubmenu\n"
     "set fraSubmenu.txtItem(1) \"Crispy {n}\"",
     "fraSubmenu", "cmdOk", "", "SELECT count(*) FROM tblSubmenu WHERE Prep1 = 'Crispy {n}'", "", "", "answer Yes"},
    // A listed menu item's sub-menu as stored, a preparation changed.
    {"SubmenuUpdate",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Wings {n}', 'Main', '1', '', 0);"
     "INSERT INTO tblSubmenu (PlateID, PlateID2, Combi, Menu, Prep1, Prep2, ExtraP1) SELECT CAST(id AS TEXT), "
     "CAST(id AS TEXT), 'Combi', 'Wings {n}', 'Rare', '', '0.75' FROM tblplates WHERE Plate = 'Wings {n}'",
     "show fraPlate\nselect fraPlate.lstPlate \"Wings {n}\"\nclick fraPlate.cmdSubmenu\n"
     "set fraSubmenu.txtItem(2) \"Salty {n}\"",
     "fraSubmenu", "cmdOk", "", "SELECT count(*) FROM tblSubmenu WHERE Prep1 = 'Rare' AND Prep2 = 'Salty {n}'", "", "",
     "answer Yes"},
    // A plate file of one plate, whose name is taken: stored as "... - New",
    // which keeps the import from being pressed again before it is renamed.
    {"PlateImport",
     "DELETE FROM tblplates WHERE Plate LIKE '*- New';UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', "
     "Menu1 = 'Entrees';INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', "
     "'Entrees', 0), ('Dish {n}', 'Main', '1', 'Entrees', 0)",
     "file \"in.plt\" \"\" \"\" \"* Plates exported from Kelvaro *\" \"\" \"Dish {n}\" \"\""
     " \"   Created By  : Kitchen\" \"      Picture  : \" \"   Total Cost  : $ 2.35\""
     " \"Waste Percent  : 5\" \"Selling Price  : $ 6.95\" \" Cost Percent  : 33.81 %\" \"\" \"\""
     " \"  Amount  Measure       Plate Items \""
     " \"--------  ------------  -----------------------------------------\""
     " \"  1  1/2            lb  Mixed greens                        $ 1.80\" \"\" \"\" \"Description\""
     " \"-----------\" \"\" \"Serve cold.\" \"\""
     " \"                   - - - - - - - - - - - - - - - - - -\"\nshow fraPlate",
     "fraPlate", "mnuImport", "", "SELECT count(*) FROM tblplates WHERE Plate IN ('Dish {n} - New', 'Dish {n} (2) - New')",
     "", "", "choose \"in.plt\""},
    // A recipe file of one recipe, whose name is taken, as the plate file's.
    {"RecipeImport",
     "DELETE FROM tblrecipedetails WHERE Recipe LIKE '*- New';INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, "
     "Servings) VALUES ({n}6, '{n}6', 'Pie {n}', 4)",
     "file \"pie.mmf\" \"MMMMM----- Recipe via Meal-Master (tm) v8.05\" \"\" \"      Title: Pie {n}\""
     " \" Categories: Desserts\" \"   Servings: 8\" \"\" \"      1 ea crust\" \"\" \"  Bake.\" \"\" \"MMMMM\"\nshow frmMain2",
     "frmMain2", "Import", "Import Complete",
     "SELECT count(*) FROM tblrecipedetails WHERE Recipe IN ('Pie {n} - New', 'Pie {n} (2) - New')", "", "", "choose \"pie.mmf\""},
    {"FindReplace", "INSERT INTO tblingredients (RecipeID, Ingredients, Units) VALUES (1, 'Onion{n}', 'lb')",
     "show fraFind\nclick fraFind.Option1\ntype fraFind.Text1 \"onion{n}\"\ntype fraFind.Text2 \"Shallot{n}\"",
     "fraFind", "Command1", "", "SELECT count(*) FROM tblingredients WHERE Ingredients = 'Shallot{n}'"},
    // The recipe book: each try's recipe of its own.
    {"RecipeCategorize",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES ({n}6, '{n}6', 'Loaf {n}z', 4);"
     "INSERT INTO tblcategory (category) VALUES ('Breads')",
     "show frmMain2\nclick frmMain2.mnuAdvanced\nselect fraAdvanced.Combo1 \"Breads\"\ntype fraAdvanced.Text1 \"Loaf "
     "{n}z\"",
     "fraAdvanced", "Command1", "Finished Categorizing !",
     "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Loaf {n}z' AND Categoryname = 'Breads'"},
    {"RecipeCategoriesRemove",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, Categoryname) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'Dessert')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"", "frmMain2", "mnuRemoveCategory", "",
     "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Pie {n}' AND ifnull(Categoryname, '') = ''", "", "",
     "answer Yes"},
    {"RecipeCategoriesEdit",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, Categoryname) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'Dessert')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nclick frmMain2.mnuPCategories\n"
     "set fraEditCategories.lstCategories(1).Selected(0) True",
     "fraEditCategories", "cmdExit", "",
     "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Pie {n}' AND ifnull(Categoryname, '') = ''"},
    {"RecipePreparationsRemove",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES ({n}6, '{n}6', 'Pie {n}', 4);"
     "INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Ingredients) VALUES ({n}6, '{n}6', 1, "
     "'butter{n} -- softened')",
     "show frmMain2", "frmMain2", "mnuRemoveMethods", "",
     "SELECT count(*) FROM tblingredients WHERE Ingredients = 'butter{n} '", "", "", "answer Yes"},
    {"DirectionUpdate",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES ({n}6, '{n}6', 'Pie {n}', 4);"
     "INSERT INTO tbldirections (RecipeID, recipeid2, Steps, steps2, Directions) VALUES ({n}6, '{n}6', 1, 1, 'Bake.')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nclick frmMain2.cmdDirections\n"
     "grid fraDirections.flxg 1 0\nset fraDirections.Text1 \"Bake {n}.\"",
     "fraDirections", "cmdAdd", "", "SELECT count(*) FROM tbldirections WHERE Directions = 'Bake {n}.'"},
    {"DirectionDelete",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES ({n}6, '{n}6', 'Pie {n}', 4);"
     "INSERT INTO tbldirections (RecipeID, recipeid2, Steps, steps2, Directions) VALUES ({n}6, '{n}6', 1, 1, 'Cut "
     "{n}.')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nclick frmMain2.cmdDirections\n"
     "grid fraDirections.flxg 1 0",
     "fraDirections", "cmdDeleteIngredient", "", "SELECT 1 - count(*) FROM tbldirections WHERE Directions = 'Cut {n}.'",
     "", "", "answer Yes"},
    {"DirectionMove",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES ({n}6, '{n}6', 'Pie {n}', 4);"
     "INSERT INTO tbldirections (RecipeID, recipeid2, Steps, steps2, Directions) VALUES ({n}6, '{n}6', 1, 1, 'Mix "
     "{n}.'), ({n}6, '{n}6', 2, 2, 'Bake {n}.')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nclick frmMain2.cmdDirections\n"
     "grid fraDirections.flxg 1 0",
     "fraDirections", "", "", "SELECT count(*) FROM tbldirections WHERE Steps = 1 AND Directions = 'Bake {n}.'", "", "",
     "key fraDirections.UpDown1 40"},
    {"RecipeDuplicatesRemove",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES ({n}6, '{n}6', 'Stew {n}', 4), "
     "({n}7, '{n}7', 'Stew {n} - New', 4)",
     "show frmMain2\nclick frmMain2.mnuDuplicates\nset fraDuplicates.Option1 False\nset fraDuplicates.Option2 False",
     "fraDuplicates", "Command1", "Finished Removing Duplicate Recipes",
     "SELECT 2 - count(*) FROM tblrecipedetails WHERE Recipe LIKE 'Stew {n}*'"},
    {"RecipeToInventory",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES ({n}6, '{n}6', 'Pie {n}', 4);"
     "INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Ingredients, ingredid) VALUES "
     "({n}6, '{n}6', 1, 2, 'Ea.', 'Apple {n}', '93')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"", "frmMain2", "mnuInventory", "",
     "SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'Apple {n}' AND Inventory = 'Yes'", "", "",
     "answer Yes"},
    {"EmbeddedRecipesMark",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES ({n}6, '{n}6', 'Stock {n}', 4), "
     "({n}7, '{n}7', 'Soup {n}', 4);INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, "
     "Ingredients, ingredid) VALUES ({n}7, '{n}7', 1, 1, 'Qt', 'stock {n}', '93')",
     "show frmMain2", "frmMain2", "mnuAttachEmbed", "",
     "SELECT count(*) FROM tblingredients WHERE Ingredients = 'Stock {n} (Recipe)'", "", "", "answer Yes"},
    {"IngredientAdd",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, ServingType) VALUES ({n}6, '{n}6', 'Bread {n}', 4, "
     "'loaves')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Bread {n}\"\nshow fraEditIngredient\n"
     "select fraEditIngredient.Combo3(0) \"Main Ingredient\"\nset fraEditIngredient.txtInput(0) \"12\"\n"
     "set fraEditIngredient.Combo1 \"lb\"\nset fraEditIngredient.Combo2 \"Flour {n}\"",
     "fraEditIngredient", "cmdAdd", "", "SELECT count(*) FROM tblingredients WHERE Ingredients = 'Flour {n}'"},
    // The line's item added to the inventory list with it.
    {"IngredientAddWithItem",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, ServingType) VALUES ({n}6, '{n}6', 'Bread {n}', 4, "
     "'loaves')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Bread {n}\"\nshow fraEditIngredient\n"
     "select fraEditIngredient.Combo3(0) \"Quantity\"\nset fraEditIngredient.txtInput(0) \"12\"\n"
     "set fraEditIngredient.Combo1 \"lb\"\nset fraEditIngredient.Combo2 \"Rye {n}\"\n"
     "set fraEditIngredient.chkAddIngred 1",
     "fraEditIngredient", "cmdAdd", "",
     "SELECT count(*) FROM tblingredients i JOIN tblingredlist l ON l.ingredid = i.ingredid WHERE i.Ingredients = "
     "'Rye {n}' AND l.ingredientlist = 'Rye {n}' AND l.Unit = 'lb'"},
    {"RecipeDeleteAll",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt')",
     "show frmMain2", "frmMain2", "mnuDeleteAll", "",
     "SELECT 1 - count(*) FROM tblrecipedetails WHERE Recipe = 'Pie {n}'", "", "", "answer Yes"},
    {"RecipeScale",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
     "Units, staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES ({n}1, '{n}1', {n}6, '{n}6', 1, "
     "4, 4, 'lb', 'lb', 'Flour {n}', 4, '93', 100, 100), ({n}2, '{n}2', {n}6, '{n}6', 2, 1, 1, 'lb', 'lb', 'Sugar "
     "{n}', 1, '93', 0, 0)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nset frmMain2.txtScale \"6\"", "frmMain2", "cmdScale",
     "", "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Pie {n}' AND newservings = 6"},
    {"RecipeYieldMeasure",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Ingredients, Yield) VALUES "
     "({n}6, '{n}6', 1, 2, 'lb', 'Flour {n}', 2)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nset frmMain2.SSTab1.Tab \"2\"", "frmMain2", "", "",
     "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Pie {n}' AND YieldType = 'metricvol'", "", "",
     "click frmMain2.optMetricVol"},
    {"IngredientUpdate",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
     "Units, staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES ({n}1, '{n}1', {n}6, '{n}6', 1, "
     "4, 4, 'lb', 'lb', 'Flour {n}', 4, '93', 100, 100), ({n}2, '{n}2', {n}6, '{n}6', 2, 1, 1, 'lb', 'lb', 'Sugar "
     "{n}', 1, '93', 0, 0)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nshow fraEditIngredient\ngrid fraEditIngredient.flxg 2 "
     "1\nset fraEditIngredient.txtInput(0) \"3\"",
     "fraEditIngredient", "cmdAdd", "",
     "SELECT count(*) FROM tblingredients WHERE Ingredients = 'Sugar {n}' AND Quantity = 3"},
    {"IngredientDelete",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
     "Units, staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES ({n}1, '{n}1', {n}6, '{n}6', 1, "
     "4, 4, 'lb', 'lb', 'Flour {n}', 4, '93', 100, 100), ({n}2, '{n}2', {n}6, '{n}6', 2, 1, 1, 'lb', 'lb', 'Sugar "
     "{n}', 1, '93', 0, 0)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nshow fraEditIngredient\ngrid fraEditIngredient.flxg 2 "
     "1",
     "fraEditIngredient", "cmdDeleteIngredient", "",
     "SELECT 1 - count(*) FROM tblingredients WHERE Ingredients = 'Sugar {n}'", "", "", "answer Yes"},
    {"IngredientMoveUp",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
     "Units, staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES ({n}1, '{n}1', {n}6, '{n}6', 1, "
     "4, 4, 'lb', 'lb', 'Flour {n}', 4, '93', 100, 100), ({n}2, '{n}2', {n}6, '{n}6', 2, 1, 1, 'lb', 'lb', 'Sugar "
     "{n}', 1, '93', 0, 0)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nshow fraEditIngredient\ngrid fraEditIngredient.flxg 2 "
     "1",
     "fraEditIngredient", "", "", "SELECT count(*) FROM tblingredients WHERE Ingredients = 'Sugar {n}' AND Steps = 1",
     "", "", "key fraEditIngredient.UpDown1 38"},
    {"IngredientPercentages",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
     "Units, staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES ({n}1, '{n}1', {n}6, '{n}6', 1, "
     "4, 4, 'lb', 'lb', 'Flour {n}', 4, '93', 100, 100), ({n}2, '{n}2', {n}6, '{n}6', 2, 1, 1, 'lb', 'lb', 'Sugar "
     "{n}', 1, '93', 0, 0)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nshow fraEditIngredient\nset fraEditIngredient.SSTab1 1",
     "fraEditIngredient", "mnuPct", "",
     "SELECT count(*) FROM tblingredients WHERE Ingredients = 'Sugar {n}' AND Percent = 25"},
    {"IngredientMainCleared",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
     "Units, staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES ({n}1, '{n}1', {n}6, '{n}6', 1, "
     "4, 4, 'lb', 'lb', 'Flour {n}', 4, '93', 100, 100), ({n}2, '{n}2', {n}6, '{n}6', 2, 1, 1, 'lb', 'lb', 'Sugar "
     "{n}', 1, '93', 0, 0)",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nshow fraEditIngredient\ngrid fraEditIngredient.flxg 1 "
     "1",
     "fraEditIngredient", "mnuDeselectMain", "",
     "SELECT count(*) FROM tblingredients WHERE Ingredients = 'Flour {n}' AND PercentMain = 0"},
    // Recalculate Total Cost with the rate typed: 1.5 hours at 12.00.
    {"IngredientCosting",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType, PrepTime, laborcost, costwaste) VALUES "
     "({n}6, '{n}6', 'Pie {n}', 4, 'uswt', '1.30', 10, 0);INSERT INTO tblingredients (ingredientid, ingredientid2, "
     "RecipeID, recipeid2, Steps, Quantity, Static, Units, staticunits, Ingredients, Yield, ingredid) VALUES ({n}1, "
     "'{n}1', {n}6, '{n}6', 1, 4, 4, 'lb', 'lb', 'Flour {n}', 4, '93')",
     "show frmMain2\nselect frmMain2.lstRecipeList \"Pie {n}\"\nshow fraEditIngredient\nset fraEditIngredient.SSTab1 1\n"
     "set fraEditIngredient.txtLaborCost \"12\"",
     "fraEditIngredient", "Command2", "",
     "SELECT count(*) FROM tblrecipedetails WHERE ID = {n}6 AND laborcost = 12 AND TotalCost = 18"},
    {"RecipeExport",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt')",
     "show frmMain2\nclick frmMain2.mnuExportAll\nclick fraExport.Option3", "fraExport", "Command2",
     "Recipe Export Complete", "SELECT 1", "", "", "choose \"all{n}.mxp\""},
    {"MealShopping",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES ({n}6, '{n}6', 'Pie {n}', 4, "
     "'uswt');INSERT INTO tblingredients (RecipeID, Ingredients, Units, Quantity) VALUES ({n}6, 'Rye {n}', 'Cup', "
     "2);DELETE FROM tblmeals;INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) "
     "VALUES ('12/14/2026 ', 'Pie {n}', '6 Servings', 'Dessert', 2, '', 'No', 'No', {n}6)",
     "show fraMeal\nset fraMeal.SSTab1 \"0\"\ngrid fraMeal.flxg(0) 1 1", "fraMeal", "mnuShop", "",
     "SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'Rye {n}' AND Shop = 'Yes'", "", "", "answer Yes"},
    // The meal planner: each try's meal the week's only one, so that the grid's row 1 is it.
    {"MealUpdate",
     "DELETE FROM tblmeals;INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) "
     "VALUES ('12/14/2026 ', 'Pie {n}', '6', 'Dessert', 2, 'warm it', 'No', 'Yes', 0)",
     "show fraMeal\nset fraMeal.SSTab1 \"0\"\ngrid fraMeal.flxg(0) 1 1\nset fraMeal.Text1 \"hot {n}\"", "fraMeal",
     "cmdAdd", "", "SELECT count(*) FROM tblmeals WHERE Recipe = 'Pie {n}' AND Note = 'hot {n}'"},
    {"MealDelete",
     "DELETE FROM tblmeals;INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) "
     "VALUES ('12/14/2026 ', 'Pie {n}', '6', 'Dessert', 2, 'warm it', 'No', 'Yes', 0)",
     "show fraMeal\nset fraMeal.SSTab1 \"0\"\ngrid fraMeal.flxg(0) 1 1", "fraMeal", "cmdDelete", "",
     "SELECT 1 - count(*) FROM tblmeals WHERE Recipe = 'Pie {n}'", "delete this Meal"},
    // The till's own: the walks' cashier (7001) on a new dine-in ticket of
    // menu 1, the shop's only ticket (those of the tries before taken away,
    // so that what a try stored is counted alone, whatever the tries before
    // stored).
    {"ItemPress", "DELETE FROM tblsales;DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1",
     "fraQuick", "cmdItem(1)", "", "SELECT count(*) FROM tblsales", "", "", "", "", "", true},
    // The pizza window's OK over the ticket's pizza line, a topping added.
    {"PizzaWindowOk",
     "UPDATE tblplates SET Pizza = 'Yes', Small = '14' WHERE plate = 'Walk item 1';DELETE FROM tblPizza;"
     "INSERT INTO tblPizza (Item1) VALUES ('Olive')",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdSmallpz\nclick fraQuick.cmdOkpz\nclick "
     "fraQuick.Command2\nset fraSales2.cmdCombo True\ngrid fraSales2.flxg 1 0\ndblclick fraSales2.flxg\nclick "
     "fraPizza.cmdAddItem(1)",
     "fraPizza", "cmdOkpz", "",
     "SELECT count(*) FROM tblsales WHERE Item LIKE '*olive*' AND Invoice = (SELECT max(ID) FROM tblreceipt)"},
    {"PadLineDelete", "DELETE FROM tblsales;DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdOk\ngrid fraQuick.flxg 1 0",
     "fraQuick", "cmdGridDelete", "", "SELECT 1 - count(*) FROM tblsales", "", "", "answer Yes"},
    {"LineDelete", "DELETE FROM tblsales;DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdOk\nclick fraQuick.Command2\ngrid "
     "fraSales2.flxg 1 0",
     "fraSales2", "cmdSDelete", "", "SELECT 1 - count(*) FROM tblsales", "", "", "answer Yes"},
    // A modifier line, which the wide sales screen deletes on its own: the
    // pad's preparation of the try's own under the ticket's first item.
    {"ModifierLineDelete",
     "DELETE FROM tblsales;DELETE FROM tblreceipt;DELETE FROM tblSubmenu;INSERT INTO tblSubmenu (PlateID, Prep1) "
     "SELECT CAST(id AS TEXT), 'Rare{n}x' FROM tblplates WHERE plate = 'Walk item 1'",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdChoose(1)\nclick fraQuick.cmdOk\nclick "
     "fraQuick.Command2\ngrid fraSales2.flxg 2 0",
     "fraSales2", "cmdSDelete", "", "SELECT 1 - count(*) FROM tblsales WHERE Item LIKE '*rare{n}x*'", "", "",
     "answer Yes"},
    {"NewTicketDelete", "DELETE FROM tblsales;DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.Command2",
     "fraSales2", "cmdSDelete", "", "SELECT 1 - count(*) FROM tblreceipt"},
    {"KitchenTicket", "DELETE FROM tblsales;DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.Command2",
     "fraSales2", "cmdPrint", "", "SELECT count(*) FROM tblreceipt WHERE Reprint = 'Yes'"},
    // Staff: the time card, the paychecks, the sales duty; the dispatch of deliveries.
    {"ShiftUpdate",
     "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (4{n}, 'Bo {n}', 'Hourly', '10');INSERT INTO tblclock "
     "(Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES ('12/15/2026', '3', 4{n}, 'Bo "
     "{n}', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 10)",
     "show fraSchedule\nselect fraSchedule.cboEmployee \"Bo {n}\"\nclick fraSchedule.mnuUnpaid\ngrid fraSchedule.flxg "
     "1 0\nset fraSchedule.txtOutHr \"3\"",
     "fraSchedule", "cmdAdd", "", "SELECT count(*) FROM tblclock WHERE EmpID = 4{n} AND out = '3:00 PM'"},
    {"ShiftDelete",
     "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (4{n}, 'Bo {n}', 'Hourly', '10');INSERT INTO tblclock "
     "(Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES ('12/15/2026', '3', 4{n}, 'Bo "
     "{n}', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 10)",
     "show fraSchedule\nselect fraSchedule.cboEmployee \"Bo {n}\"\nclick fraSchedule.mnuUnpaid\ngrid fraSchedule.flxg "
     "1 1",
     "fraSchedule", "cmdDelete", "", "SELECT 1 - count(*) FROM tblclock WHERE EmpID = 4{n}", "", "", "answer Yes"},
    {"PaycheckRenumber",
     "DELETE FROM tblpaycheck;INSERT INTO tblpaycheck (\"Date\", \"Check\", Name, Start, \"End\", Amount, gross, "
     "EmpID, Year) VALUES ('12/15/2026', '5{n}', 'Ann {n}', '11/30/2026', '12/13/2026', 300, 300, 4{n}, 2026);INSERT "
     "INTO tblclock (EmpID, Date, Name, paid) VALUES (4{n}, '12/2/2026', 'Ann {n}', '5{n}')",
     "click fraMenu.cmdEmployee\nclick fraMenu2.mnuPaycheck\ngrid fraPayroll.flxg 1 0\nclick fraPayroll.Command2\nset "
     "fraPaycheck.txtCheck \"6{n}\"",
     "fraPaycheck", "cmdOk", "", "SELECT count(*) FROM tblclock WHERE EmpID = 4{n} AND paid = '6{n}'"},
    {"PaycheckDelete",
     "DELETE FROM tblpaycheck;INSERT INTO tblpaycheck (\"Date\", \"Check\", Name, Start, \"End\", Amount, gross, "
     "EmpID, Year) VALUES ('12/15/2026', '5{n}', 'Ann {n}', '11/30/2026', '12/13/2026', 300, 300, 4{n}, 2026);INSERT "
     "INTO tblclock (EmpID, Date, Name, paid) VALUES (4{n}, '12/2/2026', 'Ann {n}', '5{n}')",
     "click fraMenu.cmdEmployee\nclick fraMenu2.mnuPaycheck\ngrid fraPayroll.flxg 1 0\nclick fraPayroll.Command2",
     "fraPaycheck", "cmdDelete", "", "SELECT 1 - count(*) FROM tblpaycheck WHERE EmpID = 4{n}", "", "", "answer Yes"},
    {"SalesDutyLogin", "INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (4{n}, 'Fay {n}', 'Hourly', 10)",
     "show fraLogin\nclick fraLogin.cmdServer\nset fraLogin.txtEmpID \"4{n}\"\nset fraLogin.txtBank \"12.50\"",
     "fraLogin", "cmdLogin", "Log In Successful.", "SELECT count(*) FROM tblservers WHERE EmpID = 4{n}"},
    {"DriverLogin",
     "INSERT INTO tblemployee (EmpID, Name) VALUES (4{n}, 'Raj {n}');INSERT INTO tblclock (EmpID, Name, out) VALUES "
     "(4{n}, 'Raj {n}', '')",
     "click fraMenu.cmdSales\nclick fraSales2.cmdDispatch\ntype fraDispatch.txtEmpID \"4{n}\"\nclick "
     "fraDispatch.cmdLogin",
     "fraLogin", "cmdLogin", "", "SELECT count(*) FROM tblservers WHERE EmpID = 4{n}"},
    // Maintenance: the clean-up asked for, the text backup and restore, the transfer, the shut-down's totals.
    {"CleanupAsked", "", "click fraMenu.cmdSettings\nclick fraPref.cmd3\nclick fraPref.cmdCleanup", "fraCleanup",
     "cmdCleanup", "", "SELECT 1", "", "", "answer Yes"},
    {"CleanupRun",
     "INSERT INTO tblclock (Date, Name, \"In\", out) VALUES ('12/16/2026', 'Fay {n}', '9:00 AM', '5:00 PM')",
     "file \"usb/readme.txt\" \"stick\"\nclick fraMenu.cmdSettings\nclick fraPref.cmd3\nclick fraPref.cmdCleanup\n"
     "answer Yes\nclick fraCleanup.cmdCleanup\nset fraTransfer.Dir1.Path \"usb\"",
     "fraTransfer", "Command1", "Clean Up Complete !", "SELECT 1 - count(*) FROM tblclock WHERE Name = 'Fay {n}'", "",
     "", "answer Yes"},
    {"TextBackup", "", "show frmMain2\nclick frmMain2.Backup", "fraBackup", "Command2", "Backup Complete !",
     "SELECT 1"},
    // The restore window closes at the end of every run, so that its press,
    // made again, opens it anew from the recipe window.
    {"TextRestore", "", "file \"Backup/categories.csv\" \"Cat{n}\"\nshow frmMain2", "fraBackup", "Command2",
     "Restore Complete !", "SELECT count(*) FROM tblcategory WHERE category = 'Cat{n}'", "", "",
     "click frmMain2.RestoreAutobackup\nclick fraBackup.Check3"},
    // With the recipes chosen: whole or nothing in one transaction that holds
    // the write lock from its first file to its commit (the held-lock table
    // leaves it out). Stored again after it was stored, a recipe of the same
    // name comes as " - New", which the next try's restore would refuse.
    {"TextRestoreRecipes", "DELETE FROM tblrecipedetails WHERE Recipe LIKE '*- New'",
     "file \"Backup/recipes.qzw\" \"\" \"* Exported from Kelvaro *\" \"\" \"Tart {n}\" \"\" \"Recipe By     : \""
     " \"Picture       : \" \"Serving Size  : 4     Servings\" \"Categories    : ,,,,,,,\" \"\" \"\""
     " \"  Amount  Measure       Ingredient -- Preparation Method\" \"--------  ------------  --------------------------------\""
     " \"       2            lb  Apples\" \"\" \"1   Bake.\" \"\" \"\" \"\" \"\" \"\""
     " \"                   - - - - - - - - - - - - - - - - - -\" \"\" \"Per Serving (excluding unknown items): 0 Calories;"
     " 0g Fat (0% calories from fat); 0g Protein; 0g Carbohydrate; 0g Dietary Fiber; 0mg Cholesterol; 0mg Sodium.  "
     "Exchanges: 0 Grain(Starch); 0 Lean Meat; 0 Fat; 0 Other Carbohydrates.\" \"\" \"\" \"Nutr. Assoc. : 0 0 0 0 0 0"
     " 0 0 0\" \"\"\nshow frmMain2",
     "fraBackup", "Command2", "Restore Complete !", "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Tart {n}'",
     "", "", "click frmMain2.RestoreAutobackup\nclick fraBackup.Check1"},
    {"DatabaseTransfer", "",
     "file \"usb/readme.txt\" \"stick\"\nclick fraMenu.mnuTransfer\nclick fraTransfer.Option2\nset "
     "fraTransfer.Dir1.Path \"usb\"",
     "fraTransfer", "Command1", "", "SELECT 1", "", "", "answer Yes"},
    // A combination's part swapped to its second alternative: on the order
    // pad's ITEM SELECT, its first part taken up as the meal is pressed, and
    // at the sales screen, the part's line picked in its grid.
    {"PadPartSwap",
     "DELETE FROM tblsales;DELETE FROM tblreceipt;UPDATE tblplates SET combo = 'Yes' WHERE plate = 'Walk item 1';"
     "DELETE FROM tblplateitems;INSERT INTO tblplateitems (PlateID, item, Quantity, ParentID) SELECT id, 'Sides', 1, "
     "0 FROM tblplates WHERE plate = 'Walk item 1';DELETE FROM tblcombo;INSERT INTO tblcombo (combo, opt1, opt2) "
     "VALUES ('SIDES', 'Fries', 'Onion Rings')",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)",
     "fraQuick", "cmdCSSelect(1)", "", "SELECT count(*) FROM tblsales WHERE Item = '> onion rings'"},
    {"PartSwap",
     "DELETE FROM tblsales;DELETE FROM tblreceipt;UPDATE tblplates SET combo = 'Yes' WHERE plate = 'Walk item 1';"
     "DELETE FROM tblplateitems;INSERT INTO tblplateitems (PlateID, item, Quantity, ParentID) SELECT id, 'Sides', 1, "
     "0 FROM tblplates WHERE plate = 'Walk item 1';DELETE FROM tblcombo;INSERT INTO tblcombo (combo, opt1, opt2) "
     "VALUES ('SIDES', 'Fries', 'Onion Rings')",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdOk\nclick fraQuick.Command2\n"
     "set fraSales2.cmdCombo True\ngrid fraSales2.flxg 2 0\nexpect var strEditPartLine == \"Y\"\n"
     "set fraSales2.cboCombo \"Onion Rings\"",
     "fraSales2", "cmdSAdd", "", "SELECT count(*) FROM tblsales WHERE Item = '> Onion Rings'"},
    {"PadQuantityChange", "DELETE FROM tblsales;DELETE FROM tblreceipt",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdOk\ngrid fraQuick.flxg 1 0\nset "
     "fraQuick.txtEditQnty \"4\"",
     "fraQuick", "cmdGridEdit", "", "SELECT count(*) FROM tblsales WHERE Quantity = 4"},
    // A size button of the option frame over the item just pressed: the
    // walks' first menu item sold in sizes, its line made large.
    {"PadLineSize",
     "DELETE FROM tblsales;DELETE FROM tblreceipt;UPDATE tblplates SET Portion = 'T', Small = '1', Large = '2' "
     "WHERE Plate = 'Walk item 1'",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick "
     "fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraMenuSelect.cmdMenu1\nclick "
     "fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)",
     "fraQuick", "cmdLarge", "",
     "SELECT count(*) FROM tblsales WHERE Item = 'Walk item 1 [lrg]' AND UnitPrice = 2"},
    {"ReceivingLineDelete",
     "INSERT INTO tblpurchase (ID, \"Date\", \"Month\", \"Year\", Invoice, Supplier, Discount, Salestax, Shipping, "
     "PayType, payamount, Checknumber) VALUES (79{n}, '2/27/2026', '3', '2026', '79{n}', 'Acme', 0, 0, 0, 'Cash', 20, "
     "'');INSERT INTO tblpurchaseitems (\"Date\", Invoice, ItemID, Item, UnitSpec, Unit, UnitCost, Quantity, Total) "
     "VALUES ('2/27/2026', '79{n}', 'SU1', 'Sugar {n}', '1', 'lb', 2, 10, 20)",
     "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nset fraMainInv2.txtPInvoice \"79{n}\"\nset "
     "fraMainInv2.cmdPRefresh True\ngrid fraMainInv2.flxg4 1 1",
     "fraMainInv2", "cmdPDelete", "", "SELECT 1 - count(*) FROM tblpurchaseitems WHERE Item = 'Sugar {n}'", "", "",
     "answer Yes"},
    {"ReceivingLineUpdate",
     "INSERT INTO tblpurchase (ID, \"Date\", \"Month\", \"Year\", Invoice, Supplier, Discount, Salestax, Shipping, "
     "PayType, payamount, Checknumber) VALUES (79{n}, '2/27/2026', '3', '2026', '79{n}', 'Acme', 0, 0, 0, 'Cash', 20, "
     "'');INSERT INTO tblpurchaseitems (\"Date\", Invoice, ItemID, Item, UnitSpec, Unit, UnitCost, Quantity, Total) "
     "VALUES ('2/27/2026', '79{n}', 'SU1', 'Sugar {n}', '1', 'lb', 2, 10, 20)",
     "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nset fraMainInv2.txtPInvoice \"79{n}\"\nset "
     "fraMainInv2.cmdPRefresh True\ngrid fraMainInv2.flxg4 1 1\nset fraMainInv2.txtPTotal \"22.00\"",
     "fraMainInv2", "cmdPAdd", "", "SELECT count(*) FROM tblpurchaseitems WHERE Item = 'Sugar {n}' AND Total = 22"},
    {"ReceivingInvoiceDelete",
     "INSERT INTO tblpurchase (ID, \"Date\", \"Month\", \"Year\", Invoice, Supplier, Discount, Salestax, Shipping, "
     "PayType, payamount, Checknumber) VALUES (79{n}, '2/27/2026', '3', '2026', '79{n}', 'Acme', 0, 0, 0, 'Cash', 20, "
     "'');INSERT INTO tblpurchaseitems (\"Date\", Invoice, ItemID, Item, UnitSpec, Unit, UnitCost, Quantity, Total) "
     "VALUES ('2/27/2026', '79{n}', 'SU1', 'Sugar {n}', '1', 'lb', 2, 10, 20)",
     "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nset fraMainInv2.txtPInvoice \"79{n}\"\nset "
     "fraMainInv2.cmdPRefresh True",
     "fraMainInv2", "cmdPDelete", "", "SELECT 1 - count(*) FROM tblpurchase WHERE Invoice = '79{n}'", "", "",
     "answer Yes"},
    // A try whose Cancel was not known to be stored leaves its placeholder
    // (the one plate named "New" a shop may hold), which the next try's New
    // would refuse.
    {"PlateNewCancel",
     "DELETE FROM tblplateitems WHERE PlateID IN (SELECT id FROM tblplates WHERE Plate = 'New');DELETE FROM "
     "tblplates WHERE Plate = 'New';UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees';"
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0)",
     "show fraPlate\nselect fraPlate.lstPlate \"Stew {n}\"\nclick fraPlate.cmdNew\nset fraPlate.SSTab1 1\nset "
     "fraPlate.txtQuantity \"2\"\nset fraPlate.Combo2 \"Ea.\"\nset fraPlate.Combo3 \"Bread {n}\"\nclick "
     "fraPlate.cmdAdd",
     "fraPlate", "cmdCancel", "", "SELECT 1 - count(*) FROM tblplateitems WHERE item = 'Bread {n}'"},
    // The menu item's picture added and deleted, each on the try's own item.
    {"PlatePictureAdd",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Pic {n}', 'Main', '1', 'Entrees', 0)",
     "file \"photo.jpg\" \"jpeg bytes\"\nshow fraPlate\nselect fraPlate.lstPlate \"Pic {n}\"\nset fraPlate.SSTab1 2",
     "fraPlate", "cmdAddP", "",
     "SELECT count(*) FROM tblplates WHERE Plate = 'Pic {n}' AND picturepath = '\\platepictures\\Pic {n}.jpg'", "",
     "", "choose \"photo.jpg\""},
    {"PlatePictureDelete",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste, picturepath) VALUES ('Pic {n}', 'Main', '1', "
     "'Entrees', 0, '\\platepictures\\Pic {n}.jpg')",
     "show fraPlate\nselect fraPlate.lstPlate \"Pic {n}\"\nset fraPlate.SSTab1 2", "fraPlate", "cmdDeleteP", "",
     "SELECT count(*) FROM tblplates WHERE Plate = 'Pic {n}' AND coalesce(picturepath, '') = ''"},
    // A listed menu item's price and waste edits, on the try's own item with
    // a line (the waste works on the lines' cost).
    {"PlatePriceEdit",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1, 'lb', 'Flour {n}', 0.25 FROM "
     "tblplates WHERE Plate = 'Stew {n}'",
     "show fraPlate\nselect fraPlate.lstPlate \"Stew {n}\"\nset fraPlate.SSTab1 1\nset fraPlate.txtValue \"7\"",
     "fraPlate", "cmdPrice", "", "SELECT count(*) FROM tblplates WHERE Plate = 'Stew {n}' AND price = 7"},
    {"PlateWasteEdit",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1, 'lb', 'Flour {n}', 0.25 FROM "
     "tblplates WHERE Plate = 'Stew {n}'",
     "show fraPlate\nselect fraPlate.lstPlate \"Stew {n}\"\nset fraPlate.SSTab1 1\nset fraPlate.txtValue \"10\"",
     "fraPlate", "cmdWaste", "", "SELECT count(*) FROM tblplates WHERE Plate = 'Stew {n}' AND Waste = 10"},
    // The cost edit: the price at 50 percent of the lines' cost.
    {"PlateCostEdit",
     "INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Stew {n}', 'Main', '1', 'Entrees', 0);"
     "INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) SELECT id, 1, 'lb', 'Flour {n}', 0.25 FROM "
     "tblplates WHERE Plate = 'Stew {n}'",
     "show fraPlate\nselect fraPlate.lstPlate \"Stew {n}\"\nset fraPlate.SSTab1 1\nset fraPlate.txtValue \"50\"",
     "fraPlate", "cmdCost", "", "SELECT count(*) FROM tblplates WHERE Plate = 'Stew {n}' AND price = 0.5"},
    {"FindReplaceCategory",
     "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Categoryname3) VALUES ({n}6, '{n}6', 'Pie {n}', 'Soup{n}')",
     "show fraFind\nclick fraFind.Option3\ntype fraFind.Text1 \"Soup{n}\"\ntype fraFind.Text2 \"Stew{n}\"", "fraFind",
     "Command1", "", "SELECT count(*) FROM tblrecipedetails WHERE Categoryname3 = 'Stew{n}'"},
    {"RecipeSaveNew", "",
     "show frmMain2\nclick frmMain2.cmdNewRecipe\nset frmMain2.txtRecipeName \"Cake {n}\"\nset frmMain2.txtScale "
     "\"4\"\nclick frmMain2.cmdSave\nselect fraEditIngredient.Combo3(0) \"Quantity\"\nset "
     "fraEditIngredient.txtInput(0) \"2\"\nset fraEditIngredient.Combo1 \"lb\"\nset fraEditIngredient.Combo2 \"Flour "
     "{n}\"\nclick fraEditIngredient.cmdAdd\nclick fraEditIngredient.cmdExit",
     "frmMain2", "cmdSave", "", "SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Cake {n}'"},
    // Lone writes (no transaction of their own).
    {"ComboDelete", "INSERT INTO tblcombo (combo, Cost) VALUES ('Gone {n}', '1')",
     "show fraCombo\nselect fraCombo.List1 \"Gone {n}\"", "fraCombo", "Command3", "",
     "SELECT 1 - count(*) FROM tblcombo WHERE combo = 'Gone {n}'", "", "", "answer Yes"},
    // The try's own combination picked after an Add, which puts the window
    // in its Update mode.
    {"ComboUpdate", "INSERT INTO tblcombo (combo, Cost) VALUES ('Lunch {n}', '5')",
     "show fraCombo\nclick fraCombo.Command5\ntype fraCombo.Text3 \"Brunch {n}\"\nclick fraCombo.Command2\n"
     "select fraCombo.List1 \"Lunch {n}\"\nset fraCombo.txtCost \"6\"",
     "fraCombo", "Command2", "", "SELECT count(*) FROM tblcombo WHERE combo = 'Lunch {n}' AND CAST(Cost AS REAL) = 6"},
    {"ExpenseUpdate", "DELETE FROM tblshop",
     "show fraShop\ntype fraShop.txtItem \"Rent {n}\"\nset fraShop.txtCost \"5.00\"\nclick fraShop.cmdAdd\ngrid "
     "fraShop.flxgshop 1 1\nset fraShop.txtItem \"Soap {n}\"",
     "fraShop", "cmdAdd", "", "SELECT count(*) FROM tblshop WHERE Item = 'Soap {n}'"},
    {"ExpenseDelete", "DELETE FROM tblshop",
     "show fraShop\ntype fraShop.txtItem \"Rent {n}\"\nset fraShop.txtCost \"5.00\"\nclick fraShop.cmdAdd\ngrid "
     "fraShop.flxgshop 1 1",
     "fraShop", "cmdDelete", "", "SELECT 1 - count(*) FROM tblshop WHERE Item = 'Rent {n}'", "", "", "answer Yes"},
    {"GlossaryDelete", "INSERT INTO tblglossary (item, Desc) VALUES ('Term {n}', 'Cut fine')",
     "show fraGlossary\nselect fraGlossary.List1 \"Term {n}\"", "fraGlossary", "Command3", "",
     "SELECT 1 - count(*) FROM tblglossary WHERE item = 'Term {n}'", "", "", "answer Yes"},
    {"GlossaryUpdate", "INSERT INTO tblglossary (item, Desc) VALUES ('Term {n}', 'Cut fine')",
     "show fraGlossary\nselect fraGlossary.List1 \"Term {n}\"\nset fraGlossary.Text2 \"Cut thin {n}\"",
     "fraGlossary", "Command2", "", "SELECT count(*) FROM tblglossary WHERE Desc = 'Cut thin {n}'"},
    {"SubstitutionAdd", "",
     "show fraSubstitutions\nclick fraSubstitutions.Command5\nset fraSubstitutions.Text3 \"Butter {n}\"\n"
     "set fraSubstitutions.Text2 \"7/8 cup oil\"",
     "fraSubstitutions", "Command2", "", "SELECT count(*) FROM tblsubstitutions WHERE ingredients = 'Butter {n}'"},
    {"SubstitutionUpdate",
     "INSERT INTO tblsubstitutions (ingredients, Measure, equivalent, Substitutions) VALUES ('Lard {n}', '1 cup', "
     "'Oil', '7/8 cup')",
     "show fraSubstitutions\nselect fraSubstitutions.List1 \"Lard {n}\"\nset fraSubstitutions.Text5 \"Ghee {n}\"",
     "fraSubstitutions", "Command2", "", "SELECT count(*) FROM tblsubstitutions WHERE equivalent = 'Ghee {n}'"},
    {"SubstitutionDelete",
     "INSERT INTO tblsubstitutions (ingredients, Measure, equivalent, Substitutions) VALUES ('Suet {n}', '1 cup', "
     "'Oil', '7/8 cup')",
     "show fraSubstitutions\nselect fraSubstitutions.List1 \"Suet {n}\"", "fraSubstitutions", "Command3", "",
     "SELECT 1 - count(*) FROM tblsubstitutions WHERE ingredients = 'Suet {n}'", "delete this Item"},
};

}  // namespace kelvaro::testing
