// Every kind of window box that stores money or a quantity takes a plain
// decimal and nothing else, on a file and on a server: one table of boxes by
// the same seven typed texts. A refused text shows the box's message, stays
// in the box and stores nothing; a taken one is stored as typed and is what
// the expense list, the purchase line, the inventory value, the paycheck,
// the sale or the receipt then shows. The back office's boxes also by the
// silliest texts, a blank one among them, which reads 0.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "entries/entry_table.h"

namespace kelvaro {
namespace {

using testing::Box;
using testing::EntryTable;
using testing::kRefused;
using testing::Outcome;
using testing::RefusedWith;

// Each box's outcomes go by position in this list, so adding, dropping or moving a text means the
// same change in every row of Boxes(). The first four are refused by every box. "-1" is taken only
// by the expense cost, ".5" is refused only by the pay period, which starts at 1 hour, and "12" is
// taken everywhere. The texts that get stored stand last on purpose of the rows with no `tables`:
// nothing resets their figure between texts, so a refusal after a stored text would no longer find
// the value in `nothing`.
constexpr std::array<const char*, 7> kTyped = {"1,080.00", "1 000", "1e3", "$5", "-1", ".5", "12"};

// Every command ends in a newline, the last one too, so that a box can put its own clicks straight
// after it. The check-out box spells these clicks out instead, because it has to set rprinter
// between cmdMgr and cmdNewSale.
constexpr const char* kNewSale =
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\n"
    "click fraSaleType.Command1\n";
// The figures of both burger boxes rest on the price 4.5 here. A quantity of .5 gives 2.25 and 12
// gives 54.00; an extra priced .5 brings the sale to 5.00 and one at 12 to 16.50. These rows are
// inserted again for each typed text, so whatever is added here must also be covered by
// kSaleTables, or the next text starts with it twice.
constexpr const char* kBurger =
    "sql \"INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Burgers')\"\n"
    "sql \"INSERT INTO tblplates (id, plate, price, Tax, quick, menuID) VALUES (5, 'Burger', 4.5, 'F', 'Burgers', '1')\"\n"
    "sql \"INSERT INTO tblSubmenu (PlateID, Prep1, Extra1, ExtraP1) VALUES ('5', 'Rare', 'Bacon', '2')\"\n";
// The start-up needs the shop's own menu tabs.
const std::vector<const char*> kSaleTables = {"tblMenuTab WHERE Menu1 IN ('Burgers', 'Sweets')",
                                              "tblplates WHERE id = 5", "tblSubmenu", "tblsales", "tblreceipt"};
// Run twice for a stored drop: once to open the window and, after a close, once more to select the
// driver again, so the total checked is one the reopened window shows. The selection needs the
// tblDriver row that the box's setup inserts first.
constexpr const char* kCashDrops =
    "show fraCollect\nset fraCollect.SSTab1 \"2\"\nselect fraCollect.cboCashdrop \"Dan Driver\"\n";
// A menu item with one line of 3.00, on a menu tab of its own.
constexpr const char* kStew =
    "sql \"INSERT INTO tblMenuTab (Category, CategoryName, Menu1) VALUES (1, 'Main', 'Stews')\"\n"
    "sql \"INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste) VALUES (2, 'Stew', 'Main', '1', 'Stews', 0)\"\n"
    "sql \"INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid) VALUES (2, 1, 'Ea.', 'Beef', 3, "
    "'93')\"\n";
// Cleared before each text's terminal starts, since kStew inserts plate 2 and its tab anew every
// time. The first two entries remove only the rows kStew adds, by the same name and id, while
// tblplateitems is emptied whole because the boxes add Bread lines of their own to it.
const std::vector<const char*> kStewTables = {"tblMenuTab WHERE Menu1 = 'Stews'", "tblplates WHERE id = 2",
                                              "tblplateitems"};
// Leads from the item window back to the sale and on to its receipt. The burger boxes run it as
// `taken`, after the figure is stored, to read the receipt's total; the check-out box runs it
// while opening, because the box it types into is on the receipt itself.
constexpr const char* kToReceipt = "click fraQuick.Command2\nclick fraSales2.cmdReceipt\n";

// This goes into `done` because RunBoxes expects no message once that check has run, so a question
// that a successful save asks has to be named there. The delivery charge queues its Yes through
// `answers`, which is used only for a text that should be stored; the pay period has it in
// `press`, so it is queued for refused texts as well.
constexpr const char* kSaveQuestion = "expect msg \"Are you sure you want to save changes ?\"";

// The rows fill Box by position, and most of its fields are plain strings, so two swapped
// neighbours still compile. BackOfficeBoxes finds rows by `name`, so a renamed row must be renamed
// there too. The names also carry the fixed half of the sum: for a line of 2 Case, a total of 12
// stores 1200 and 600 hundredths and shows a unit cost of 6.00; for a line of 10.00, a quantity of
// 12 gives 10 / 12, stored as 83 and shown as ".83".
const std::vector<Box>& Boxes() {
  // Built on the first call, which comes from a running test, so kSaleTables and kStewTables are
  // already filled when the rows copy them. Many queries round to whole hundredths, which keeps
  // the comparison free of how an engine writes a decimal. Each `shown` check must hold "%" with
  // its quotes, as WithShown replaces those three characters together. The patterns for printed
  // text start and end with [\s\S]* because a dot does not match a line break. Some odd texts are
  // exact: a menu quantity of 12 shows with two trailing blanks, and .5 as 1/2.
  static const std::vector<Box> boxes = {
      {"expenses, cost", "fraShop.txtCost", "", "", "show fraShop\ntype fraShop.txtItem \"Mop\"\n",
       "click fraShop.cmdAdd", "", "", "Cost must be between -9,999,999.99 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT Cost FROM tblshop", "", "", "expect fraShop.lblTotal.Caption == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, Outcome{"-1.00", "-1.00"}, Outcome{".50", ".50"},
        Outcome{"12.00", "12.00"}},
       {"tblshop"}},
      {"receiving, a line of 2 Case, total", "fraMainInv2.txtPTotal", "", "",
       "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
       "set fraMainInv2.txtPInvoice \"1001\"\nset fraMainInv2.txtItemIDR \"SU1\"\nset fraMainInv2.cboPItem \"Sugar\"\n"
       "set fraMainInv2.txtPUnit \"Case\"\nset fraMainInv2.txtPQuantity \"2\"\n",
       "click fraMainInv2.cmdPAdd", "", "", "Total Price must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT CAST(round(Total * 100) AS INTEGER) || '|' || CAST(round(UnitCost * 100) AS INTEGER) "
       "FROM tblpurchaseitems",
       "", "", "expect fraMainInv2.flxg4.TextMatrix(1,4) == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"50|25", ".25"}, Outcome{"1200|600", "6.00"}},
       {"tblpurchaseitems", "tblpurchase"}},
      {"receiving, a line of 10.00, quantity", "fraMainInv2.txtPQuantity", "", "",
       "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
       "set fraMainInv2.txtPInvoice \"1001\"\nset fraMainInv2.txtItemIDR \"SU1\"\nset fraMainInv2.cboPItem \"Sugar\"\n"
       "set fraMainInv2.txtPUnit \"Case\"\nset fraMainInv2.txtPTotal \"10\"\n",
       "click fraMainInv2.cmdPAdd", "", "",
       "Qty received must be a number or a fraction above 0 and at most 999,999.99, such as 12, 2.5 or 1 1/2.",
       "Quantity", nullptr,
       "SELECT CAST(round(Quantity * 100) AS INTEGER) || '|' || CAST(round(UnitCost * 100) AS INTEGER) "
       "FROM tblpurchaseitems",
       "", "", "expect fraMainInv2.flxg4.TextMatrix(1,4) == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"50|2000", "20.00"},
        Outcome{"1200|83", ".83"}},
       {"tblpurchaseitems", "tblpurchase"}},
      {"inventory record at 2.50, on-hand count", "fraMainInv2.txtBegin", "", "",
       "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 0\nset fraMainInv2.cboItem \"Flour\"\n"
       "set fraMainInv2.txtItemID \"F1\"\nset fraMainInv2.txtUnitCost \"2.5\"\n",
       "click fraMainInv2.cmdAdd", "", "", "Beginning Qnt. must be a number or a fraction from 0 to 999,999.99, such as 12, 2.5 or 1 1/2.",
       "Quantity", nullptr, "SELECT CAST(round(Onhand * 100) AS INTEGER) FROM tblingredlist", "", "",
       "expect fraMainInv2.flxg3.TextMatrix(1,11) == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"50", "1.25"},
        Outcome{"1200", "30.00"}},
       {"tblingredlist"}},
      {"inventory record of 4 on hand, unit cost", "fraMainInv2.txtUnitCost", "", "",
       "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 0\nset fraMainInv2.cboItem \"Flour\"\n"
       "set fraMainInv2.txtItemID \"F1\"\nset fraMainInv2.txtBegin \"4\"\n",
       "click fraMainInv2.cmdAdd", "", "", "Unit Cost must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT CAST(round(UnitPrice * 100) AS INTEGER) FROM tblingredlist", "", "",
       "expect fraMainInv2.flxg3.TextMatrix(1,11) == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"50", "2.00"}, Outcome{"1200", "48.00"}},
       {"tblingredlist"}},
      {"employee file, salaried, JB1 pay rate", "fraEmployee2.txtRate", "file \"terminal.txt\" \"Main\"\n",
       "sql \"INSERT INTO tblempcategory (category) VALUES ('Server')\"\n",
       "show fraEmployee2\nselect fraEmployee2.cboCategory \"Server\"\ntype fraEmployee2.txtName \"Sal Ary\"\n"
       "type fraEmployee2.txtIDType \"Licence\"\ntype fraEmployee2.txtID \"D-55\"\n"
       "type fraEmployee2.txtSSN \"123-45-6789\"\ntype fraEmployee2.txtEmpID \"8\"\n"
       "type fraEmployee2.txtDob \"7/4/1985\"\ntype fraEmployee2.txtPhone \"555-0100\"\n"
       "type fraEmployee2.txtAddress \"1 Main St\"\nset fraEmployee2.lblHireDate \"1/5/2026\"\n"
       "click fraEmployee2.Option1\nset fraEmployee2.SSTab2 \"1\"\ntype fraEmployee2.txtTitle \"Cook\"\n"
       "click fraEmployee2.optSalary\n",
       "click fraEmployee2.cmdAdd", "", "", "JB1 Pay Rate must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT Pay FROM tblemployee", "",
       "sql \"INSERT INTO tblclock (Date, Day, EmpID, Name, \\\"In\\\", out, Total, TotalOT, paid, JobCode, Rate, "
       "Type) VALUES ('12/15/2026', '3', 8, 'Sal Ary', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 0, 'R')\"\n"
       "close fraEmployee2\nshow fraSchedule\nselect fraSchedule.cboEmployee \"Sal Ary\"\n"
       "click fraSchedule.cmdPrint\n",
       "expect fraPaycheck.lblPay.Caption == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"0.5", ".50"}, Outcome{"12", "12.00"}},
       {"tblempcategory", "tblemployee WHERE EmpID = 8", "tblschedule WHERE Name = 'Sal Ary'",
        "tblclock WHERE EmpID = 8"}},
      {"sale, a burger's quantity", "fraQuick.txtQnt", "", kBurger,
       std::string(kNewSale) + "click fraQuick.cmdItem(1)\n", "click fraQuick.cmdOk", "", "",
       "Quantity field does not have a valid quantity", nullptr, "1",
       "SELECT CAST(round(Quantity * 100) AS INTEGER) || '|' || CAST(round(Total * 100) AS INTEGER) FROM tblsales",
       "100|450", kToReceipt, "expect fraReceipt.lblTotal.Caption == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"50|225", "2.25"}, Outcome{"1200|5400", "54.00"}},
       kSaleTables},
      {"sale, the price of a burger's extra", "fraQuick.txtPrice(1)", "", kBurger,
       std::string(kNewSale) + "click fraQuick.cmdItem(1)\nclick fraQuick.cmd4\nclick fraQuick.cmdChoose(25)\n",
       "click fraQuick.cmdOk", "", "", "Price must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT CAST(round(sum(Total) * 100) AS INTEGER) FROM tblsales", "450", kToReceipt,
       "expect fraReceipt.lblTotal.Caption == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"500", "5.00"}, Outcome{"1650", "16.50"}},
       kSaleTables},
      {"check-out of a .25 ticket, cash tendered", "fraReceipt.txtReceived",
       "printers \"PDF\" \"Receipt\"\nfile \"receipt_printer.txt\" \"Receipt\"\n",
       "sql \"INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Sweets')\"\n"
       "sql \"INSERT INTO tblplates (id, plate, price, Tax, quick, menuID) VALUES (5, 'Gum', 0.25, 'F', 'Sweets', "
       "'1')\"\n",
       "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nsql \"UPDATE tblstatus SET rprinter = 'Yes'\"\n"
       "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraQuick.cmdItem(1)\n" +
           std::string(kToReceipt) + "click fraReceipt.cmdCash\n",
       "click fraReceipt.cmdPrint", "", "expect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"",
       "Cash Tendered must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT Status || '|' || CAST(round(Total * 100) AS INTEGER) FROM tblreceipt WHERE Status = 'Paid'", "", "",
       "expect printed matches \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused,
        Outcome{"Paid|25", "[\\s\\S]*\\n  Amount Tendered : \\.5\\n +Change : \\.25\\n[\\s\\S]*"},
        Outcome{"Paid|25", "[\\s\\S]*\\n  Amount Tendered : 12\\n +Change : 11\\.75\\n[\\s\\S]*"}},
       kSaleTables},
      {"cash drops, drop 1", "fraCollect.txtCashdrop(0)", "",
       "sql \"INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CD2, CD3, CD4, CD5, CD6, CDT, Closed) VALUES "
       "('12/17/2026', 'Dan Driver', '31', '0', '0', '0', '0', '0', '0', '0', 'No')\"\n",
       kCashDrops, "click fraCollect.cmdSaveCashdrop", "", "expect msg \"CASH DROP COMPLETE.\"",
       "Cash Drop 1 Is Not A Valid Amount.", nullptr, nullptr, "SELECT CD1 || '|' || CDT FROM tblDriver", "0|0",
       std::string("close fraCollect\n") + kCashDrops, "expect fraCollect.txtTotalCashdrop.Text == \"%\"",
       {kRefused, kRefused, kRefused, kRefused,
        RefusedWith("Cash Drop 1 must be between 0.00 and 9,999,999.99.", "Money Amount"), Outcome{"0.5|0.5", ".50"},
        Outcome{"12|12", "12.00"}},
       {"tblDriver"}},
      {"paycheck of 437.50, tips", "fraPaycheck.txtTip", "file \"terminal.txt\" \"Main\"\n",
       "sql \"INSERT INTO tblemployee (EmpID, Name, PayType, Pay, Status, Dependants) VALUES (7, 'Bo Park', "
       "'Hourly', '10', 'Single', '2')\"\n"
       "sql \"INSERT INTO tblclock (Date, Day, EmpID, Name, \\\"In\\\", out, Total, TotalOT, paid, JobCode, Rate, "
       "Type) VALUES ('12/14/2026', '2', 7, 'Bo Park', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 10, 'R'), "
       "('12/15/2026', '3', 7, 'Bo Park', '9:00 AM', '5:00 PM', 32, '2.5', 'Pending', 'JB1', 10, 'R')\"\n",
       "show fraSchedule\nselect fraSchedule.cboEmployee \"Bo Park\"\nclick fraSchedule.cmdPrint\n",
       "click fraPaycheck.cmdGross", "", "", "Please Enter A Number In The Box(es) And Try Again", "Invald Data Type!",
       nullptr, "SELECT count(*) FROM tblpaycheck", "0", "", "expect fraPaycheck.lblGross.Caption == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, RefusedWith("Tips must be between 0.00 and 9,999,999.99.", "Money Amount"),
        Outcome{"0", "438.00"}, Outcome{"0", "449.50"}},
       {"tblemployee WHERE EmpID = 7", "tblclock WHERE EmpID = 7", "tblpaycheck"}},
      {"ordering, unit cost of a reorder of 4", "fraMainInv2.txtOUnitCost", "", "",
       "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 1\nset fraMainInv2.cboOItem \"Basil\"\n"
       "set fraMainInv2.txtOItemID \"B2\"\nset fraMainInv2.txtOReorderQ \"4\"\n",
       "click fraMainInv2.cmdOAdd", "", "", "Unit Cost must be between 0.00 and 9,999,999.99.", "Money Amount",
       nullptr, "SELECT CAST(round(UnitPrice * 100) AS INTEGER) FROM tblingredlist", "", "",
       "expect fraMainInv2.lblOCost.Caption == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"50", "2.00"}, Outcome{"1200", "48.00"}},
       {"tblingredlist"}},
      {"close-out of a 10.00 ticket, Total Collected", "fraCollect.txtAmount", "",
       "sql \"INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 0)\"\n"
       "sql \"INSERT INTO tblreceipt (ID, Date, Time, SaleType, PayMethod, Total, EmpID, Employee, collected, "
       "Delivered) VALUES (201, '12/17/2026', '5:00:00 PM', 'Pick-Up', 'Cash', 10, 12, 'Sam Server', 'No', 'Yes')\"\n",
       "show fraCollect\nselect fraCollect.cboEmployee \"Sam Server\"\n", "click fraCollect.cmdComplete",
       "answer Yes\nanswer Yes\n",
       "expect msg matches \"Employee (Cash Is Short By|Has A Cash Balance Of) : .*\"\n"
       "expect msg \"Employee Close Out Is Complete, Print Close-Out Report ?\"",
       "Total Collected must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT CAST(round(collected * 100) AS INTEGER) FROM tblTips", "", "",
       "expect printed matches \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused,
        Outcome{"50", "[\\s\\S]*\\n +Amount Collected : \\$ \\.50\\n[\\s\\S]*"},
        Outcome{"1200", "[\\s\\S]*\\n +Amount Collected : \\$ 12\\.00\\n[\\s\\S]*"}},
       {"tblservers WHERE EmpID = 12", "tblreceipt", "tblTips", "tblDriver"}},
      {"menu item with portions, Sml Price", "fraPlate.txtSmall", "", kStew,
       "show fraPlate\nselect fraPlate.lstPlate \"Stew\"\nset fraPlate.Check3 1\n", "click fraPlate.cmdSave", "",
       "", "Sml Price must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT Small FROM tblplates WHERE id = 2", "", "click fraPlate.cmdViewAll\nselect fraPlate.lstPlate \"Stew\"\n",
       "expect fraPlate.txtSmall.Text == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{".5", ".5"}, Outcome{"12", "12"}},
       kStewTables},
      {"menu item, a line's cost", "fraPlate.txtCost", "", kStew,
       "show fraPlate\nselect fraPlate.lstPlate \"Stew\"\nset fraPlate.SSTab1 1\nset fraPlate.txtQuantity \"2\"\n"
       "set fraPlate.Combo2 \"Ea.\"\nset fraPlate.Combo3 \"Bread\"\n",
       "click fraPlate.cmdAdd", "", "", "Cost must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT cost FROM tblplateitems WHERE item = 'Bread'", "", "", "expect fraPlate.lblCost.Caption == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"0.5", "3.50"}, Outcome{"12", "15.00"}},
       kStewTables},
      {"menu item, a line's quantity", "fraPlate.txtQuantity", "", kStew,
       "show fraPlate\nselect fraPlate.lstPlate \"Stew\"\nset fraPlate.SSTab1 1\nset fraPlate.txtCost \"2\"\n"
       "set fraPlate.Combo2 \"Ea.\"\nset fraPlate.Combo3 \"Bread\"\n",
       "click fraPlate.cmdAdd", "", "", "Please Enter A Number or A Fraction In The 'Quantity' Field And Try Again",
       "Invalid Data Type!", nullptr, "SELECT Quantity FROM tblplateitems WHERE item = 'Bread'", "", "",
       "expect fraPlate.flxg.TextMatrix(2,0) == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"0.5", "1/2"},
        Outcome{"12", "12  "}},
       kStewTables},
      {"preferences, delivery charge", "fraPref.txtDCharge", "file \"terminal.txt\" \"Main\"\n", "",
       "click fraMenu.cmdSettings\n", "click fraPref.Command1", "answer Yes\n", kSaveQuestion,
       "Delivery Charge must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT DCharge FROM tblCashdrawer", "0", "click fraMenu.cmdSettings\n", "expect fraPref.txtDCharge.Text == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"0.5", "0.5"}, Outcome{"12", "12"}},
       {}},
      {"preferences, pay period in hours", "fraPref.txtWeek", "file \"terminal.txt\" \"Main\"\n", "",
       "click fraMenu.cmdSettings\n", "answer Yes\nclick fraPref.Command1", "", kSaveQuestion,
       "Pay Period In Hours must be a number from 1 to 744, such as 40.", nullptr, nullptr,
       "SELECT week FROM tblstatus", "40", "click fraMenu.cmdSettings\n", "expect fraPref.txtWeek.Text == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"12", "12"}},
       {}},
      {"recipe of 1.50 hours and 20.00, labour cost per hour", "fraEditIngredient.txtLaborCost", "",
       "sql \"INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, PrepTime) VALUES (500, '500', 'Bread', 4, "
       "'1.30')\"\n"
       "sql \"INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (300, '300', 'Flour', 'lb', "
       "2)\"\n"
       "sql \"INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Static, Units, staticunits, Ingredients, "
       "Yield, ingredid, TheCost) VALUES (500, '500', 1, 10, 10, 'lb', 'lb', 'Flour', 10, '300', 20)\"\n",
       "show frmMain2\nclick frmMain2.cmdEditIngredients\nset fraEditIngredient.SSTab1 1\n",
       "click fraEditIngredient.Command2", "", "", "Labor Cost Per Hr. must be between 0.00 and 9,999,999.99.",
       "Money Amount", nullptr, "SELECT laborcost FROM tblrecipedetails WHERE ID = 500", "", "",
       "expect fraEditIngredient.Label16.Caption == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"0.5", "20.75"}, Outcome{"12", "38.00"}},
       {"tblrecipedetails WHERE ID = 500", "tblingredients WHERE RecipeID = 500",
        "tblingredlist WHERE ID = 300 OR ingredientlist = 'Bread (Recipe)'"}},
      {"pizza prices, small", "fraEditPizza.txtSml", "", kStew,
       "sql \"UPDATE tblPizza SET Sml = '3'\"\nshow fraPlate\nclick fraPlate.mnuPizza\n", "click fraEditPizza.cmdOk", "", "",
       "Price must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr, "SELECT Sml FROM tblPizza", "3",
       "click fraPlate.mnuPizza\n", "expect fraEditPizza.txtSml.Text == \"%\"",
       {kRefused, kRefused, kRefused, kRefused, kRefused, Outcome{"0.5", ".50"}, Outcome{"12", "12.00"}},
       kStewTables},
  };
  // Both tests and both engines get this same table, so it is handed out as const; a caller that
  // needs other outcomes has to change a copy.
  return boxes;
}

// Adds nothing of its own but gives the suite its name. The parameter picks the engine, true for
// the server, and gtest makes a new fixture for each test and engine, so SetUp asks for the
// database anew each time. Within one test all boxes share that database, which is why each row
// must clear what it and its neighbours leave behind.
class TypedAmounts : public EntryTable {};

// Twenty boxes by seven texts make 140 terminals for each engine. A row whose outcomes do not
// match the texts in number ends RunBoxes before anything is typed, whereas an exception in one
// text is recorded as a failure and the next text still runs; the trace names the box and the
// text. The braces in the call take a pair of iterators, so the vector receives the seven texts
// and not two entries.
TEST_P(TypedAmounts, EveryBoxTakesAPlainDecimalOnly) {
  RunBoxes({kTyped.begin(), kTyped.end()}, Boxes());
}

// The back office's money boxes given the silliest texts: a blank box, a
// blank, a TAB, a control character, a decimal comma, a figure beyond the
// money range, a percent sign and a minus. Each is refused naming its box
// (the paycheck's own word for a text that is no number), kept in it and
// nothing stored; a blank box reads 0 and stores it as 0.
const std::vector<const char*> kSilliest = {"", " ", "\t", "\x01", "8,25", "99999999999999", "150%", "-5"};

// Refused but for the three blank texts, each of which gives `blank`;
// "-5" refused with `minus` where the box says so apart.
std::vector<Outcome> BlankOnly(Outcome blank, Outcome minus = kRefused) {
  // The eight places follow kSilliest: the empty text, the blank and the TAB first, then the
  // control character, the decimal comma, the oversized figure and the percent sign, and "-5"
  // last. The control character does not count as blank. `blank` may itself be a refusal, as it is
  // for the receiving total, which has a message of its own for an empty box.
  return {blank, blank, blank, kRefused, kRefused, kRefused, kRefused, minus};
}

// Returns a list of its own by value: one shipping box that exists only here, then copies of
// chosen rows of Boxes() with their outcomes replaced. Windows, setup, queries, messages and
// tables stay those of the shared rows, so a change to such a row reaches both tests.
std::vector<Box> BackOfficeBoxes() {
  // For the two boxes where even a blank is refused. A blank would read 0, and a received quantity
  // must be above 0 while the pay period starts at 1. The round brackets matter: they ask for as
  // many copies of kRefused as there are texts, so this list grows with kSilliest.
  const std::vector<Outcome> refused(kSilliest.size(), kRefused);
  // A blank read as 0 leaves just the fixed part of each sum. The recipe shows its 20.00 of
  // ingredients with no labour added. The paycheck shows 437.50, which is 8 + 32 hours at 10 and
  // 2.5 overtime hours at 15. The zeros are written as each window shows them, so "0.00" in the
  // inventory list and ".00" in the ordering total are both exact.
  const struct {
    // Must repeat the name of a row in Boxes() letter for letter, as it is the only link to that
    // row's window, setup and queries.
    const char* box;
    std::vector<Outcome> outcomes;
  } silliest[] = {
      {"receiving, a line of 2 Case, total",
       BlankOnly(testing::RefusedWith("Total Price is blank: enter the line's total as the invoice gives it, or its "
                                      "New Unit Cost for the total to be worked out from it.",
                                      "Money Amount"))},
      {"receiving, a line of 10.00, quantity", refused},
      {"inventory record at 2.50, on-hand count", BlankOnly(Outcome{"0", "0.00"})},
      {"inventory record of 4 on hand, unit cost", BlankOnly(Outcome{"0", "0.00"})},
      {"ordering, unit cost of a reorder of 4", BlankOnly(Outcome{"0", ".00"})},
      {"recipe of 1.50 hours and 20.00, labour cost per hour", BlankOnly(Outcome{"0", "20.00"})},
      {"paycheck of 437.50, tips",
       BlankOnly(Outcome{"0", "437.50"}, RefusedWith("Tips must be between 0.00 and 9,999,999.99.", "Money Amount"))},
      {"preferences, delivery charge", BlankOnly(Outcome{"0", "0"})},
      {"preferences, pay period in hours", refused},
  };
  // A finished invoice of one line, opened again for what it stored.
  std::vector<Box> boxes = {
      {"receiving, a finished invoice of a 10.00 line, shipping", "fraMainInv2.txtPShipping", "", "",
       "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
       "set fraMainInv2.txtPInvoice \"1001\"\nset fraMainInv2.txtItemIDR \"SU1\"\nset fraMainInv2.cboPItem \"Sugar\"\n"
       "set fraMainInv2.txtPUnit \"Case\"\nset fraMainInv2.txtPQuantity \"2\"\nset fraMainInv2.txtPTotal \"10\"\n"
       "click fraMainInv2.cmdPAdd\n",
       "click fraMainInv2.cmdPNew", "answer Yes\n", "expect msg \"Inventory will now be updated\"",
       "Shipping must be between 0.00 and 9,999,999.99.", "Money Amount", nullptr,
       "SELECT CAST(round(Shipping * 100) AS INTEGER) FROM tblpurchase", "",
       "set fraMainInv2.txtPInvoice \"1001\"\nset fraMainInv2.cmdPRefresh True\n",
       "expect fraMainInv2.txtPShipping.Text == \"%\"", BlankOnly(Outcome{"0", "0"}),
       {"tblpurchaseitems", "tblpurchase"}},
  };
  // The names are compared as string_view because == on two const char* would compare addresses,
  // not text. The search does not stop at a match, so a name held by two rows would add both, and
  // a name with no row adds nothing; neither shows up here, only in the count below.
  for (const auto& [name, outcomes] : silliest)
    for (const Box& box : Boxes())
      if (std::string_view(box.name) == name) {
        // The copy keeps the shared static row untouched, so the other test still finds its seven
        // outcomes there.
        boxes.push_back(box);
        // Without this the copy would keep seven outcomes against eight texts, and RunBoxes would
        // stop at its size check before typing anything.
        boxes.back().outcomes = outcomes;
      }
  // Nine names and the shipping box make ten, so a mistyped or renamed box fails the test instead
  // of silently dropping out of it. It is an EXPECT because gtest's ASSERT macros return without a
  // value, which a function returning a vector cannot do.
  EXPECT_EQ(boxes.size(), std::size(silliest) + 1);
  return boxes;
}

// For most of these boxes `nothing` is empty while a blank stores "0", so the query itself tells a
// stored zero from no row. The paycheck and the delivery charge give "0" either way; there the
// absence of a message and the figure shown afterwards make the difference. A refused text must
// still be in the box exactly as typed, the TAB and the control character included, since none of
// these rows sets `kept`.
TEST_P(TypedAmounts, TheBackOfficesBoxesRefuseTheSilliestTextsNamingTheBox) {
  // The list is built before RunBoxes starts, so a failed count is already recorded by then, and
  // the boxes that were found still run.
  RunBoxes(kSilliest, BackOfficeBoxes());
}

// Bool() gives false and then true, so each test runs on the file and on the server, and the
// lambda puts "file" or "server" in the test's name in place of an index. Where no server database
// can be had, SetUp skips that half and the file half still counts.
INSTANTIATE_TEST_SUITE_P(Engines, TypedAmounts, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
