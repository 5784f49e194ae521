// Every percent box and every pack size box takes the number it names by the
// one rule, on a file and on a server: the money boxes' texts and "8.25%",
// "-5", "150" and "1e1" against each. A percent is a plain decimal from 0 to
// 100; a pack size begins with a plain number above 0. A refused text shows
// the box's message, stays in the box and stores nothing; a taken one is
// stored and then charged, refunded, taken off, withheld or counted: a taxed
// sale, a refund with the fee, a discounted item, a paycheck, the stock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entries/entry_table.h"

namespace kelvaro {
namespace {

using testing::Box;
using testing::EntryTable;
using testing::kRefused;
using testing::Outcome;

// Order matters here: PercentOutcomes and PackOutcomes give their results by position in this
// list, so a text added or moved needs the same change in both. Counting from 0, ".5" is at 5,
// "12" at 6 and "150" at 9. Several texts start with a good number, so a box that stopped reading
// at the first odd character would take "1 000" as 1 and "8.25%" as 8.25.
const std::vector<const char*> kTyped = {"1,080.00", "1 000", "1e3", "$5", "-1", ".5",
                                         "12",       "8.25%", "-5",  "150", "1e1"};

// A percent box: refused but for ".5" and "12".
std::vector<Outcome> PercentOutcomes(Outcome half, Outcome twelve) {
  // "150" is over 100. "8.25%" is refused for its sign and "1e1" for its exponent, though 8.25 and
  // 10 would both be in range.
  return {kRefused, kRefused, kRefused, kRefused, kRefused, half, twelve, kRefused, kRefused, kRefused, kRefused};
}
// A pack size box: ".5", "12" and "150" taken.
std::vector<Outcome> PackOutcomes(Outcome half, Outcome twelve, Outcome many) {
  // With no limit of 100, "150" is taken here. "1 000", "1e1" and "8.25%" stay refused although
  // words may follow a pack size, as in "12 pcs": not every tail after a number will do.
  return {kRefused, kRefused, kRefused, kRefused, kRefused, half, twelve, kRefused, kRefused, many, kRefused};
}

// The leading space joins this to the box's name, as in "Sales Tax (%) must be a percent between 0
// and 100, such as 8.25."
constexpr const char* kPercent = " must be a percent between 0 and 100, such as 8.25.";
constexpr const char* kPack =
    " must begin with a number above 0 and at most 999,999.99, such as 12, 12 pcs or 1 1/2 lb.";
// The name must be spelled as the window shows it, "(%)" included, since it becomes part of the
// message expected.
std::string PercentRefusal(const char* box) { return std::string(box) + kPercent; }
std::string PackRefusal(const char* box) { return std::string(box) + kPack; }

constexpr const char* kMainTerminal = "file \"terminal.txt\" \"Main\"\n";
// No line break ends this text, unlike the command strings around it; a script that adds further
// commands after it must supply its own.
constexpr const char* kSaveQuestion = "expect msg \"Are you sure you want to save changes ?\"";
constexpr const char* kSettings = "click fraMenu.cmdSettings\n";

// A taxed 10.00 menu item on a tab of its own, sold on a new dine-in ticket.
constexpr const char* kTaxedItem =
    "sql \"INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Mains')\"\n"
    "sql \"INSERT INTO tblplates (id, plate, price, Tax, quick, menuID) VALUES (5, 'Roast', 10, 'T', 'Mains', '1')\"\n";
// Starts at the main menu and ends with the receipt open, where the total is read. One 10.00 item
// at 12 percent comes to 11.20, and at .5 percent to 10.05.
constexpr const char* kTaxedSale =
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\n"
    "click fraSaleType.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.Command2\nclick fraSales2.cmdReceipt\n";
// The shop back to a restaurant after a box that made it a retail shop.
constexpr const char* kRestaurant = "UPDATE tblBusiness SET Business = 'Restaurant'";
// Two forms of entry stand here: a table, with a WHERE clause where just the rows added by the
// script are meant, and a whole UPDATE for a value that is changed in place. Sales tax goes back
// to '0', the same figure the box's row expects to find stored after a refused text.
const std::vector<const char*> kTaxedTables = {"tblMenuTab WHERE Menu1 = 'Mains'", "tblplates WHERE id = 5", "tblsales",
                                               "tblreceipt", "UPDATE tblstatus SET salestax = '0'", kRestaurant};

// A retail shop's paid ticket of one 10.00 cap with 1.00 tax, refunded whole.
constexpr const char* kPaidCap =
    "sql \"UPDATE tblBusiness SET Business = 'Retail'\"\n"
    "sql \"INSERT INTO tblreceipt (ID, Date, Month, Year, Customer, PayMethod, Subtotal, Tax, Total, EmpID, "
    "Employee, Status, Balance, SaleType, Ticket) VALUES (9, '12/17/2026', '12', '2026', 'Quick Sale', 'Cash', 10, 1, "
    "11, 1111, 'Manager', 'Paid', 0, 'Retail', '5')\"\n"
    "sql \"INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Parent, Date, Cost) "
    "VALUES (1, 9, 'Cap', 10, 1, 11, 1, '1', 0, '12/17/2026', '1')\"\n";
// cmdRefund is pressed twice: once to begin the return, and again after the ticket's line has been
// selected. The steps stop before fraReceipt.Command1 because the two refund boxes differ from
// there: one presses it as a follow-up to the saved preference, the other first has the fee typed
// into fraReceipt.txtReceived.
constexpr const char* kToRefund =
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"9\"\nset fraSales2.cmdSearch True\n"
    "grid fraSales2.flxg 1 0\nclick fraSales2.cmdRefund\nclick fraReturns.cmdPartialReturn\ngrid fraSales2.flxg 1 1\n"
    "click fraSales2.cmdSelectReturn\nclick fraSales2.cmdRefund\n";
// Serves both as a box's own expected message and as a line inside a longer script; the latter
// adds the line break itself.
constexpr const char* kRefunded = "expect msg \"Invoice Refund Complete.\"";
// The fee returns to '15', which the preferences box expects to find after a refused text. The
// checkout box expects a count of 0 in tblrefund after a refusal, so a refund left by an earlier
// text would break it.
const std::vector<const char*> kRefundTables = {"tblreceipt", "tblsales", "tblrefund",
                                                "UPDATE tblRestock SET Restock = '15'"};

// A salaried employee of 100.00 a period with a day on the time card.
constexpr const char* kSalaried =
    "sql \"INSERT INTO tblempcategory (category) VALUES ('Server')\"\n";
// Fills in the employee's record up to the name of the first tax, leaving fraEmployee2.txtP1 for
// the text under test. Number 8 and the name "Sal Ary" tie this record to the clock row in
// kPaycheck and to the clean-up in kEmployeeTables, so change them together.
constexpr const char* kNewHire =
    "show fraEmployee2\nselect fraEmployee2.cboCategory \"Server\"\ntype fraEmployee2.txtName \"Sal Ary\"\n"
    "type fraEmployee2.txtIDType \"Licence\"\ntype fraEmployee2.txtID \"D-55\"\n"
    "type fraEmployee2.txtSSN \"123-45-6789\"\ntype fraEmployee2.txtEmpID \"8\"\n"
    "type fraEmployee2.txtDob \"7/4/1985\"\ntype fraEmployee2.txtPhone \"555-0100\"\n"
    "type fraEmployee2.txtAddress \"1 Main St\"\nset fraEmployee2.lblHireDate \"1/5/2026\"\n"
    "click fraEmployee2.Option1\nset fraEmployee2.SSTab2 \"1\"\ntype fraEmployee2.txtTitle \"Cook\"\n"
    "click fraEmployee2.optSalary\ntype fraEmployee2.txtRate \"100\"\ntype fraEmployee2.txt1 \"FICA\"\n";
// The day is added after the hire is saved. Its rate is 0, so the tax expected can come only from
// the salary: 12 percent of 100.00 is 12.00 and .5 percent is .50. The column name In is quoted
// because IN is an SQL keyword; its backslashes are doubled so that one set survives into the
// script's own quoted text.
constexpr const char* kPaycheck =
    "sql \"INSERT INTO tblclock (Date, Day, EmpID, Name, \\\"In\\\", out, Total, TotalOT, paid, JobCode, Rate, "
    "Type) VALUES ('12/15/2026', '3', 8, 'Sal Ary', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 0, 'R')\"\n"
    "close fraEmployee2\nshow fraSchedule\nselect fraSchedule.cboEmployee \"Sal Ary\"\nclick fraSchedule.cmdPrint\n";
const std::vector<const char*> kEmployeeTables = {"tblempcategory", "tblemployee WHERE EmpID = 8",
                                                  "tblschedule WHERE Name = 'Sal Ary'", "tblclock WHERE EmpID = 8"};

// An item kept by the each, received in boxes of the pack size typed: two
// boxes for 100.00.
constexpr const char* kPats =
    "sql \"INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand) VALUES "
    "(41, '41', 'PT1', 'Pats', 'each', 'each', '', 0)\"\n";
// Leaves fraMainInv2.txtPUnitSpec for the text under test. The 100 is the price of both boxes
// together, 50.00 a box, and does not depend on the pack size.
constexpr const char* kTwoBoxes =
    "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\nclick fraMainInv2.cmdPInvoice\n"
    "set fraMainInv2.txtPInvoice \"1001\"\nset fraMainInv2.txtItemIDR \"PT1\"\nset fraMainInv2.cboPItem \"Pats\"\n"
    "set fraMainInv2.txtPUnit \"Box\"\nset fraMainInv2.txtPQuantity \"2\"\nset fraMainInv2.txtPTotal \"100\"\n";
// The answer comes before the click because the question is raised while the click is being
// handled. Tab 0 is then shown again, as the checks that follow read the stock grid there.
constexpr const char* kBooked =
    "answer Yes\nclick fraMainInv2.cmdPNew\nexpect msg \"Inventory will now be updated\" title \"Receiving Invoice\"\n"
    "set fraMainInv2.SSTab1.Tab 0\n";

// The stock then holds what two boxes came to, to the cent, in any pack.
const std::string kBookedWorth = std::string(kBooked) + "expect fraMainInv2.flxg3.TextMatrix(1,11) == \"100.00\"\n";

// A menu item whose one line costs 3.00, its waste edited.
constexpr const char* kStew =
    "sql \"INSERT INTO tblMenuTab (Category, CategoryName, Menu1) VALUES (1, 'Main', 'Stews')\"\n"
    "sql \"INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste, cost) VALUES (2, 'Stew', 'Main', '1', 'Stews', 0, "
    "3)\"\n"
    "sql \"INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) VALUES (2, 1, 'Ea.', 'Beef', 3)\"\n";
const std::vector<const char*> kStewTables = {"tblMenuTab WHERE Menu1 = 'Stews'", "tblplates WHERE id = 2",
                                              "tblplateitems"};

// A recipe of 1 1/2 hours whose flour costs 20.00, its waste edited.
constexpr const char* kBread =
    "sql \"INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, PrepTime) VALUES (500, '500', 'Bread', 4, "
    "'1.30')\"\n"
    "sql \"INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (300, '300', 'Flour', 'lb', 2)\"\n"
    "sql \"INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Static, Units, staticunits, Ingredients, "
    "Yield, ingredid, TheCost) VALUES (500, '500', 1, 10, 10, 'lb', 'lb', 'Flour', 10, '300', 20)\"\n";
// The last entry covers two items: the flour added by kBread, and one named 'Bread (Recipe)',
// which kBread does not insert itself.
const std::vector<const char*> kBreadTables = {"tblrecipedetails WHERE ID = 500", "tblingredients WHERE RecipeID = 500",
                                               "tblingredlist WHERE ID = 300 OR ingredientlist = 'Bread (Recipe)'"};

const std::vector<Box>& Boxes() {
  // The rows below are given c_str() pointers into these strings, so the strings must live at
  // least as long as the rows. Being static and declared before the list, they are built first and
  // destroyed last; a temporary from PercentRefusal would be gone once its row was built.
  static const std::string taxRefusal = PercentRefusal("Sales Tax (%)"),
                           feeRefusal = PercentRefusal("Inventory Restocking Fee (%)"),
                           checkoutFeeRefusal = PercentRefusal("Restocking Fee (%)"),
                           discountRefusal = PercentRefusal("Discount (%)"), taxOneRefusal = PercentRefusal("Tax 1 (%)"),
                           lineSpecRefusal = PackRefusal("Unit Spec."), itemSpecRefusal = PackRefusal("Order Unit Spec"),
                           orderSpecRefusal = PackRefusal("Unit Spec"), listSpecRefusal = PackRefusal("Unit Spec"),
                           wasteRefusal = PercentRefusal("Waste %"),
                           recipeWasteRefusal = PercentRefusal("Waste ( As % of Recipe Cost)");
  // In a row's outcomes the first text is what the row's query finds stored, and the second is the
  // figure that stands for "%" in its last check. A refused text must leave the value given just
  // after the query. Refund: 12 percent off 11.00 leaves 9.68. Receiving: two boxes of 12 make 24.
  // Pack costs: 50.00 over 12 is 4.17, over 150 is .33. Waste: 3.00 plus .5 percent is 3.015,
  // shown as 3.02. Stored forms differ by box: ".5" stays so as sales tax but becomes "0.5" as the
  // restocking fee.
  static const std::vector<Box> boxes = {
      {"preferences, sales tax, then a taxed 10.00 sale", "fraPref.txtSalestax", kMainTerminal, kTaxedItem, kSettings,
       "click fraPref.Command1", "answer Yes\n", kSaveQuestion, taxRefusal.c_str(), "Percent", nullptr,
       "SELECT salestax FROM tblstatus", "0", kTaxedSale, "expect fraReceipt.lblTotal.Caption == \"%\"",
       PercentOutcomes({".5", "10.05"}, {"12", "11.20"}), kTaxedTables},
      {"preferences, restocking fee, then the refund of an 11.00 ticket", "fraPref.txtRestocking", kMainTerminal,
       kPaidCap, kSettings, "click fraPref.Command1", "answer Yes\n", kSaveQuestion, feeRefusal.c_str(), "Percent",
       nullptr, "SELECT Restock FROM tblRestock", "15",
       std::string(kToRefund) + "click fraReceipt.Command1\n" + kRefunded + "\n",
       "expect sql \"SELECT Total FROM tblrefund WHERE Invoice = 9\" == \"%\"",
       PercentOutcomes({"0.5", "10.95"}, {"12", "9.68"}), kRefundTables},
      {"refund of an 11.00 ticket, the restocking fee typed", "fraReceipt.txtReceived", "", kPaidCap, kToRefund,
       "click fraReceipt.Command1", "", kRefunded, checkoutFeeRefusal.c_str(), "Percent", nullptr,
       "SELECT count(*) FROM tblrefund", "0", "", "expect sql \"SELECT Total FROM tblrefund WHERE Invoice = 9\" == \"%\"",
       PercentOutcomes({"1", "10.95"}, {"1", "9.68"}), kRefundTables},
      {"inventory record of a 10.00 cap, discount, then its sale", "fraMainInv2.txtDiscount", "",
       "sql \"UPDATE tblBusiness SET Business = 'Retail'\"\nset fraMenu.cmdRefresh True\n",
       "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 0\nset fraMainInv2.cboItem \"Cap\"\n"
       "set fraMainInv2.txtItemID \"C9\"\nset fraMainInv2.txtSalePrice \"10\"\nset fraMainInv2.txtBegin \"5\"\n",
       "click fraMainInv2.cmdAdd", "", "", discountRefusal.c_str(), "Percent", nullptr,
       "SELECT Discount FROM tblingredlist WHERE ItemID = 'C9'", "",
       "close fraMainInv2\nclick fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdNewSale\n"
       "select fraSales2.cboSItem \"Cap\"\nset fraSales2.txtsQuantity \"1\"\nclick fraSales2.cmdSAdd\n",
       "expect sql \"SELECT Item || '|' || Total FROM tblsales\" == \"%\"",
       PercentOutcomes({".5", "Cap  (.50% OFF )|9.95"}, {"12", "Cap  (12.00% OFF )|8.8"}), {"tblingredlist", "tblsales", "tblreceipt"}},
      {"employee file, salaried at 100.00, tax 1, then the paycheck", "fraEmployee2.txtP1", kMainTerminal, kSalaried,
       kNewHire, "click fraEmployee2.cmdAdd", "", "", taxOneRefusal.c_str(), "Percent", nullptr,
       "SELECT P1 FROM tblemployee WHERE EmpID = 8", "", kPaycheck, "expect fraPaycheck.lblP1.Caption == \"%\"",
       PercentOutcomes({".5", ".50"}, {"12", "12.00"}), kEmployeeTables},
      {"preferences, the default tax 1, then a new hire's", "fraPref.txtP1", kMainTerminal, "", kSettings,
       "click fraPref.Command1", "answer Yes\n", kSaveQuestion, taxOneRefusal.c_str(), "Percent", nullptr,
       "SELECT p1 FROM tblstatus", "", "show fraEmployee2\nclick fraEmployee2.cmdNew\n",
       "expect fraEmployee2.txtP1.Text == \"%\"", PercentOutcomes({".5", ".5"}, {"12", "12"}),
       {"UPDATE tblstatus SET p1 = ''"}},
      {"receiving two boxes of pats for 100.00, pack size, then the stock", "fraMainInv2.txtPUnitSpec", "", kPats,
       kTwoBoxes, "click fraMainInv2.cmdPAdd", "", "", lineSpecRefusal.c_str(), "Pack Size", nullptr,
       "SELECT UnitSpec FROM tblpurchaseitems", "", kBookedWorth, "expect fraMainInv2.flxg3.TextMatrix(1,7) == \"%\"",
       PackOutcomes({".5", "1"}, {"12", "24"}, {"150", "300"}), {"tblpurchaseitems", "tblpurchase", "tblingredlist", kRestaurant}},
      {"inventory record of a 50.00 case, order pack size, then its each cost", "fraMainInv2.txtUnitSpec", "", "",
       "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 0\nset fraMainInv2.cboItem \"Pats\"\n"
       "set fraMainInv2.txtItemID \"PT1\"\nset fraMainInv2.txtUnitCost \"50\"\nset fraMainInv2.txtUnit \"Case\"\n",
       "click fraMainInv2.cmdAdd", "", "", itemSpecRefusal.c_str(), "Pack Size", nullptr,
       "SELECT UnitSpec FROM tblingredlist WHERE ItemID = 'PT1'", "",
       "grid fraMainInv2.flxg3 1 1\nclick fraMainInv2.cmdCalculate\n", "expect fraMainInv2.txtCost.Text == \"%\"",
       PackOutcomes({".5", "100.00"}, {"12", "4.17"}, {"150", ".33"}), {"tblingredlist", kRestaurant}},
      {"ordering 4 at 50.00 a case, pack size, then its each cost", "fraMainInv2.txtOUnitSpec", "", "",
       "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 1\nset fraMainInv2.cboOItem \"Pats\"\n"
       "set fraMainInv2.txtOItemID \"PT1\"\nset fraMainInv2.txtOReorderQ \"4\"\nset fraMainInv2.txtOUnitCost \"50\"\n"
       "set fraMainInv2.txtOUnit \"Case\"\n",
       "click fraMainInv2.cmdOAdd", "", "", orderSpecRefusal.c_str(), "Pack Size", nullptr,
       "SELECT UnitSpec FROM tblingredlist WHERE ItemID = 'PT1'", "",
       "set fraMainInv2.SSTab1.Tab 0\ngrid fraMainInv2.flxg3 1 1\nclick fraMainInv2.cmdCalculate\n",
       "expect fraMainInv2.txtCost.Text == \"%\"", PackOutcomes({".5", "100.00"}, {"12", "4.17"}, {"150", ".33"}),
       {"tblingredlist", kRestaurant}},
      {"item list, 50.00 a unit, pack size, then its actual cost", "fraIngredients.txtUnitS", "", "",
       "show fraIngredients\ntype fraIngredients.Combo4 \"Pats\"\nset fraIngredients.txtUnitP \"50\"\n",
       "click fraIngredients.Command1\nclick fraIngredients.cmdCategoryAdd", "", "", listSpecRefusal.c_str(),
       "Pack Size", nullptr, "SELECT UnitSpec FROM tblingredlist WHERE ingredientlist = 'Pats'", "", "",
       "expect fraIngredients.flxg.TextMatrix(1,5) == \"%\"",
       PackOutcomes({".5", "100.00"}, {"12", "4.17"}, {"150", ".33"}), {"tblingredlist"}},
      {"menu item of 3.00, waste, then its cost with the waste", "fraPlate.txtValue", "", kStew,
       "show fraPlate\nselect fraPlate.lstPlate \"Stew\"\nset fraPlate.SSTab1 1\n", "click fraPlate.cmdWaste", "", "",
       wasteRefusal.c_str(), "Percent", nullptr, "SELECT Waste FROM tblplates WHERE id = 2", "0", "",
       "expect fraPlate.lblCostPW.Caption == \"%\"", PercentOutcomes({"0.5", "3.02"}, {"12", "3.36"}), kStewTables},
      {"recipe of 20.00, waste, then its cost with the waste", "fraEditIngredient.txtWaste", "", kBread,
       "show frmMain2\nclick frmMain2.cmdEditIngredients\nset fraEditIngredient.SSTab1 1\n",
       "click fraEditIngredient.Command2", "", "", recipeWasteRefusal.c_str(), "Percent", nullptr,
       "SELECT costwaste FROM tblrecipedetails WHERE ID = 500", "", "",
       "expect fraEditIngredient.Label16.Caption == \"%\"", PercentOutcomes({"0.5", "20.10"}, {"12", "22.40"}),
       kBreadTables},
  };
  // Built on the first call and then shared by the runs on both engines, so nothing may change it.
  return boxes;
}

// Adds nothing to its base; a class of its own gives these tests their own suite name, which the
// instantiation below refers to.
class TypedPercents : public EntryTable {};

// Each box's outcomes must be as many as the typed texts and in the same order; the two helpers
// above see to that.
TEST_P(TypedPercents, EveryPercentAndPackBoxTakesItsNumberByTheOneRule) { RunBoxes(kTyped, Boxes()); }

// Bool() runs the test with false and then true, and the lambda turns these into the name endings
// "file" and "server", so a failure tells which engine it came from.
INSTANTIATE_TEST_SUITE_P(Engines, TypedPercents, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
