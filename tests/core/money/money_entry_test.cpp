// The money range: every money box of the windows and the imports refuses an
// amount below 0.00 or above 9,999,999.99, and a stored amount beyond exact
// cents raises rather than give a wrong figure.
#include "core/money_entry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script_runner.h"
#include "core/database/database_files.h"
#include "core/database/settings_files.h"
#include "core/schema/template_database.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "fixtures/test_app.h"
#include "inventory/item_cost_import.h"
#include "menu/plate_exchange.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/decimal.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

constexpr const char* kRange = " must be between 0.00 and 9,999,999.99.";

// Entries: the boundary and blank are taken; beyond it, below 0 or anything
// but a plain decimal (blanks and tabs around it aside) is refused with the
// field's name.
TEST(MoneyEntry, RefusesAmountsBeyondTheRange) {
  const std::tuple<const char*, MoneySign, bool> cases[] = {
      {"9999999.99", MoneySign::NotNegative, true},    {"9,999,999.99", MoneySign::NotNegative, false},
      {"1,080.00", MoneySign::NotNegative, false},     {"1,50", MoneySign::NotNegative, false},
      {"1 000", MoneySign::NotNegative, false},        {"1e3", MoneySign::NotNegative, false},
      {"$5", MoneySign::NotNegative, false},           {"NaN", MoneySign::NotNegative, false},
      {"\u0661\u0662\u0663", MoneySign::NotNegative, false}, {"(5)", MoneySign::NotNegative, false},
      {".5", MoneySign::NotNegative, true},            {" 12.50 ", MoneySign::NotNegative, true},
      {"\t12\t", MoneySign::NotNegative, true},        {"", MoneySign::NotNegative, true},
      {"0", MoneySign::NotNegative, true},             {"9999999.995", MoneySign::NotNegative, false},
      {"10000000", MoneySign::NotNegative, false},     {"-1", MoneySign::NotNegative, false},
      {"-0.01", MoneySign::NotNegative, false},        {"99999999999", MoneySign::NotNegative, false},
      {"1e308", MoneySign::NotNegative, false},        {"1e999", MoneySign::NotNegative, false},
      {"abc", MoneySign::NotNegative, false},          {"12.50 ea", MoneySign::NotNegative, false},
      {"1.2.3", MoneySign::NotNegative, false},        {"-9999999.99", MoneySign::Either, true},
      {"-1", MoneySign::Either, true},                 {"-10000000", MoneySign::Either, false},
  };
  for (const auto& [text, sign, taken] : cases) {
    const std::string refusal = MoneyEntryRefusal("Cost", text, sign);
    if (taken) {
      EXPECT_EQ(refusal, "") << text;
    } else {
      EXPECT_EQ(refusal, sign == MoneySign::Either ? "Cost must be between -9,999,999.99 and 9,999,999.99."
                                                    : std::string("Cost") + kRange)
          << text;
    }
  }
}

// An employee's number is its digits, blanks around and among them aside;
// any other character names nobody.
TEST(MoneyEntry, EmployeeIdsAreTheDigitsTyped) {
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"42", 42},           {"0042", 42},          {"4 2", 42},        {" 4\t2 ", 42},
      {"42abc", std::nullopt}, {"42e", std::nullopt}, {"4a2", std::nullopt}, {"4-2", std::nullopt},
      {"4/2", std::nullopt}, {"4_2", std::nullopt}, {"4#2", std::nullopt}, {"0", 0},           {"9223372036854775807", INT64_MAX},
      {"", std::nullopt},   {"  ", std::nullopt},  {"&H2A", std::nullopt}, {"4.2e1", std::nullopt},
      {"42.9", std::nullopt}, {"42.", std::nullopt}, {"4,2", std::nullopt}, {"42e1", std::nullopt},
      {"42 E-1", std::nullopt}, {"-42", std::nullopt}, {"+42", std::nullopt}, {"x42", std::nullopt},
      {"9223372036854775808", std::nullopt}, {"\uFF14\uFF12", std::nullopt},
  };
  for (const auto& [text, id] : cases) EXPECT_EQ(EmployeeIdEntry(text), id) << '"' << text << '"';
}

// A box a blank leaves at 0.00 (a cash drop) reads the rest as every money
// box does: the whole text a plain decimal, its sign kept for the range check.
TEST(MoneyEntry, ABlankTypedAmountIsZero) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"", 0.0},        {"  ", 0.0},           {"\t", 0.0},            {"20", 20.0},          {"35.5", 35.5},
      {".5", 0.5},      {"-5", -5.0},          {" 12 ", 12.0},          {"1,200", std::nullopt}, {"12abc", std::nullopt},
      {"$5", std::nullopt}, {".", std::nullopt}, {"1e3", std::nullopt}, {"1 000", std::nullopt}};
  for (const auto& [text, amount] : cases) EXPECT_EQ(TypedAmount(text), amount) << text;
}

// A line quantity and a stock quantity read their whole text too: a line
// takes a plain decimal, a stock box a fraction as well; blank is no line
// quantity and a stock count of 0.
TEST(MoneyEntry, QuantitiesReadTheWholeText) {
  const std::tuple<const char*, std::optional<double>, bool> cases[] = {
      {"12", 12, true},        {".5", 0.5, true},      {" 3\t", 3, true},     {"-1", std::nullopt, false},
      {"1,080.00", std::nullopt, false}, {"2,5", std::nullopt, false}, {"1 000", std::nullopt, false},
      {"1e3", std::nullopt, false}, {"$5", std::nullopt, false}, {"NaN", std::nullopt, false},
      {"\u0661\u0662", std::nullopt, false}, {"3 pcs", std::nullopt, false}, {"1 1/2", std::nullopt, true},
      {"3/4", std::nullopt, true}, {"1/0", std::nullopt, false}, {"", std::nullopt, true},
      {"0", std::nullopt, true}, {"999999.99", std::nullopt, true}, {"1000000", std::nullopt, false},
      {"99999999999999", std::nullopt, false}};
  for (const auto& [text, line, stock] : cases) {
    EXPECT_EQ(LineQuantity(text), line) << text;
    EXPECT_EQ(QuantityEntryRefusal("Qty received", text).empty(), stock) << text;
  }
  EXPECT_EQ(QuantityEntryRefusal("Qty received", "2,5"),
            "Qty received must be a number or a fraction from 0 to 999,999.99, such as 12, 2.5 or 1 1/2.");
}

// A percent is a plain decimal within its range, 0 to 100 for a percent of a
// price, a fee or a pay; a stored one is read by the same rule or raises
// naming it, never by its leading number.
TEST(MoneyEntry, PercentsArePlainDecimalsWithinTheirRange) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"8.25", 8.25},          {"", 0.0},                {" 12\t", 12.0},       {"0", 0.0},
      {"100", 100.0},          {".5", 0.5},              {"8,25", std::nullopt}, {"8.25%", std::nullopt},
      {"-5", std::nullopt},    {"150", std::nullopt},    {"100.01", std::nullopt}, {"1e1", std::nullopt},
      {"&H10", std::nullopt},  {"abc", std::nullopt},    {"$5", std::nullopt},   {"1,080.00", std::nullopt},
      {"1 000", std::nullopt}, {"NaN", std::nullopt},    {"inf", std::nullopt},  {"\u0661\u0662", std::nullopt},
      {"\uFF11\uFF12", std::nullopt}, {"(5)", std::nullopt}, {"99999999999999999999", std::nullopt}};
  for (const auto& [text, percent] : cases) {
    EXPECT_EQ(PercentEntry(text), percent) << text;
    EXPECT_EQ(PercentEntryRefusal("Sales Tax (%)", text).empty(), percent.has_value()) << text;
    if (percent) {
      EXPECT_EQ(StoredPercent(text, "Sales Tax (%)"), *percent) << text;
    } else {
      try {
        StoredPercent(text, "Sales Tax (%)");
        ADD_FAILURE() << text << " was read";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::kTypeMismatch) << text;
      }
    }
  }
  EXPECT_EQ(PercentEntryRefusal("Sales Tax (%)", "150"), "Sales Tax (%) must be a percent between 0 and 100, such as 8.25.");
  EXPECT_EQ(StoredPercentsNotice({{"Sales Tax (%)", "8,25"}, {"Tax 1 (%)", "5"}, {"Bo's Tax 2 (%)", "-5"}}),
            "Sales Tax (%) holds \"8,25\", which is not a percent between 0 and 100.\r\n"
            "Bo's Tax 2 (%) holds \"-5\", which is not a percent between 0 and 100.");
}

// A pack size is read by the number it begins with, by the quantity rule:
// its unit word may follow; a number that is not plain is refused, never
// read as its leading digits.
TEST(MoneyEntry, PackSizesBeginWithAPlainNumber) {
  struct Case {
    const char* text;
    bool readable;
    std::optional<double> pieces;
  };
  const Case cases[] = {
      {"12", true, 12},          {"12 pcs", true, 12},     {"50 lb", true, 50},       {"3 lbs", true, 3},
      {"12pcs", true, 12},       {"1 1/2 lb", true, 1.5},  {"1000", true, 1000},      {" 24\t", true, 24},
      {".5 oz", true, 0.5},      {"6 #10 cans", true, 6},  {"", true, std::nullopt}, {"Case", true, std::nullopt},
      {"NaN", true, std::nullopt}, {"1,000", false, {}},    {"1e3", false, {}},        {"1E+3 lb", false, {}},
      {"1 000", false, {}},      {"1,080.00", false, {}},  {"$5", false, {}},         {"-5", false, {}},
      {"-1 lb", false, {}},      {"0", false, {}},         {"8.25%", false, {}},      {"(5)", false, {}},
      {"&H10", false, {}},       {"\u0661\u0662", false, {}}, {"1000000", false, {}},   {"1/0", false, {}}};
  for (const Case& c : cases) {
    const PackSizeText read = ReadPackSize(c.text);
    EXPECT_EQ(read.readable, c.readable) << c.text;
    EXPECT_EQ(read.pieces, c.pieces) << c.text;
    EXPECT_EQ(PackSizeRefusal("Unit Spec.", c.text).empty(), c.readable) << c.text;
  }
  EXPECT_EQ(PackSizeRefusal("Unit Spec.", "1,000"),
            "Unit Spec. must begin with a number above 0 and at most 999,999.99, such as 12, 12 pcs or 1 1/2 lb.");
}

// A received quantity and a portion: a plain decimal or a fraction above 0
// and within the quantity range.
TEST(MoneyEntry, PositiveQuantitiesAreAboveZeroAndWithinRange) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"5", 5.0},           {"1 1/2", 1.5},        {"3/4", 0.75},        {".5", 0.5},
      {"999999.99", 999999.99}, {"-5", std::nullopt}, {"0", std::nullopt}, {"", std::nullopt},
      {"1,5", std::nullopt}, {"1e3", std::nullopt}, {"99999999999999", std::nullopt}, {"-4", std::nullopt},
      {"2 cases", std::nullopt}};
  for (const auto& [text, quantity] : cases) EXPECT_EQ(PositiveQuantity(text), quantity) << text;
}

// A stored amount whose cents a double no longer holds exactly raises
// "Overflow" instead of giving a wrong figure.
TEST(MoneyEntry, CentsOfAnAmountBeyondExactCentsRaise) {
  EXPECT_EQ(decimal::toCents(99999999999.99), 9999999999999);
  for (double amount : {1e13, -1e13, 1e308, std::numeric_limits<double>::infinity(), std::nan("")}) {
    try {
      decimal::toCents(amount);
      ADD_FAILURE() << amount;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kOverflow) << amount;
    }
  }
}

// The imports skip a record with an amount beyond the range, naming the
// field, and keep the good ones.
TEST(MoneyEntry, ImportsSkipRecordsBeyondTheRange) {
  const ItemCostFile costs = ReadItemCostFile(
      "itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\r\n"
      "A1,flour,1,bag,9999999.99,9999999.99,bag\r\n"
      "A2,sugar,1,bag,99999999999,1,bag\r\n"
      "A3,salt,1,bag,1,-1,bag\r\n"
      "A4,rice,,bag,1,10000000000,bag\r\n"
      "A5,oats,0.0000001 lb,bag,5,,lb\r\n");
  ASSERT_EQ(costs.lines.size(), 1u);
  EXPECT_EQ(costs.lines[0].name, "flour");
  const std::vector<std::pair<std::int64_t, std::string>> skipped = {
      {3, "Unit Price"}, {4, "Cost"}, {5, "Cost"}, {6, "Cost"}};
  ASSERT_EQ(costs.skipped.size(), skipped.size());
  for (std::size_t i = 0; i < skipped.size(); ++i) {
    EXPECT_EQ(costs.skipped[i].number, skipped[i].first);
    EXPECT_EQ(costs.skipped[i].reason, skipped[i].second + kRange);
  }

  ExchangePlate plate;
  plate.name = "Stew";
  plate.price = 9999999.99;
  plate.items.push_back({1, "Ea.", "Beef", 2});
  std::string file = PlateRecordText("$", plate);
  plate.name = "Soup";
  plate.price = 99999999999;
  file += PlateRecordText("$", plate);
  plate.name = "Pie";
  plate.price = 3;
  plate.items[0].cost = 1e308;
  file += PlateRecordText("$", plate);
  const std::vector<ReadPlateRecord> records = ReadPlateFile(file);
  ASSERT_EQ(records.size(), 3u);
  ASSERT_TRUE(records[0].plate);
  EXPECT_DOUBLE_EQ(records[0].plate->price, 9999999.99);
  EXPECT_FALSE(records[1].plate);
  EXPECT_EQ(records[1].reason, std::string("Selling Price") + kRange);
  EXPECT_FALSE(records[2].plate);
  // 1e308 is written out in its 309 digits, more than a plain amount holds.
  EXPECT_TRUE(records[2].reason.starts_with("the cost \"$ 1000")) << records[2].reason;
}

// One money box of a window: the script that brings the window to the box,
// the box, the steps that store it, the field its refusal names, and a query
// that gives "1" once the boundary amount is stored ("0" after a refusal).
struct MoneyBoxCase {
  const char* setup;
  const char* box;
  const char* store;
  const char* field;
  const char* stored;
  // The amount may be negative (an expense's cost: a credit from the vendor).
  bool negativeAllowed = false;
  // The box is bounded below the largest amount (a discount by its bill or 100 %).
  bool boundedBelowLargest = false;
};

constexpr const char* kPlate =
    "start\n"
    "sql \"UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'\"\n"
    "sql \"INSERT INTO tblplates (id, Plate, Menu, menuID, quick, Waste, cost, price) VALUES (1, 'Stew', 'Main', '1', "
    "'Entrees', 0, 8, 20)\"\n"
    "sql \"INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost) VALUES (1, 1, 'Ea.', 'Stew', 8)\"\n"
    "show fraPlate\n"
    "set fraPlate.SSTab1 1\n";
constexpr const char* kPlateLine = "set fraPlate.txtQuantity \"1\"\nset fraPlate.Combo2 \"Ea.\"\nset fraPlate.Combo3 \"Salt\"\n";
constexpr const char* kItems = "start\nshow fraIngredients\ntype fraIngredients.Combo4 \"flour\"\n";
constexpr const char* kInventory =
    "start\nclick fraMenu.cmdInventory\nset fraMainInv2.cboItem \"Flour\"\nset fraMainInv2.txtItemID \"F1\"\n";
constexpr const char* kReceiving =
    "now 3/7/2026 10:00:00\nstart\nclick fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 2\n"
    "click fraMainInv2.cmdPInvoice\nset fraMainInv2.txtPInvoice \"1001\"\nset fraMainInv2.txtItemIDR \"SU1\"\n"
    "set fraMainInv2.cboPItem \"Sugar\"\nset fraMainInv2.txtPQuantity \"1\"\n";
constexpr const char* kOrdering =
    "start\nclick fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 1\nset fraMainInv2.cboOItem \"Basil\"\n"
    "set fraMainInv2.txtOItemID \"B2\"\n";
constexpr const char* kExpenses = "now 3/7/2024 10:00:00\nstart\nshow fraShop\ntype fraShop.txtItem \"Mop\"\n";
constexpr const char* kEmployee =
    "start\nsql \"INSERT INTO tblempcategory (category) VALUES ('Server')\"\nshow fraEmployee2\n"
    "select fraEmployee2.cboCategory \"Server\"\ntype fraEmployee2.txtName \"Dan\"\n"
    "type fraEmployee2.txtIDType \"Licence\"\ntype fraEmployee2.txtID \"D-55\"\n"
    "type fraEmployee2.txtSSN \"123-45-6789\"\ntype fraEmployee2.txtEmpID \"42\"\n"
    "type fraEmployee2.txtDob \"7/4/1985\"\ntype fraEmployee2.txtPhone \"555-0100\"\n"
    "type fraEmployee2.txtAddress \"1 Main St\"\nset fraEmployee2.lblHireDate \"1/5/2026\"\n"
    "set fraEmployee2.SSTab2 \"1\"\ntype fraEmployee2.txtTitle \"Cook\"\nset fraEmployee2.txtRate \"10\"\n";
constexpr const char* kCashDrop =
    "now 12/17/2026 22:00:00\nstart\n"
    "sql \"INSERT INTO tblDriver (TheDate, Employee, EmpID, CD1, CDT, Closed) VALUES ('12/17/2026', 'Dan Driver', "
    "'31', '0', '0', 'No')\"\n"
    "show fraCollect\nset fraCollect.SSTab1 \"2\"\nselect fraCollect.cboCashdrop \"Dan Driver\"\n";
constexpr const char* kCloseOut =
    "now 01/15/2008 23:00:00\nstart\n"
    "sql \"INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, 'Sam Server', 0)\"\n"
    "sql \"INSERT INTO tblDriver (TheDate, Employee, EmpID, CDT, Closed) VALUES ('01/15/2008', 'Sam Server', '12', "
    "'0', 'No')\"\n"
    "show fraCollect\nselect fraCollect.cboEmployee \"Sam Server\"\n";

// The order pad on a new dine-in ticket with a burger (4.50, untaxed) on its
// first button, whose option frame offers bacon as a priced extra.
constexpr const char* kOrderPad =
    "now 12/17/2026 18:30:00\nstart\n"
    "sql \"INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Burgers')\"\n"
    "sql \"INSERT INTO tblplates (id, plate, price, Tax, quick, menuID) VALUES (5, 'Burger', 4.5, 'F', 'Burgers', '1')\"\n"
    "sql \"INSERT INTO tblSubmenu (PlateID, Prep1, Extra1, ExtraP1, Mix1) VALUES ('5', 'Rare', 'Bacon', '2', 'Onion')\"\n"
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\n"
    "click fraSaleType.Command1\nclick fraQuick.cmdItem(1)\n";
constexpr const char* kExtras = "click fraQuick.cmd4\nclick fraQuick.cmdChoose(25)\n";
// Check-out of that ticket, paid in cash.
constexpr const char* kCheckOut =
    "click fraQuick.cmdOk\nclick fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\n";
constexpr const char* kPaid = "SELECT count(*) FROM tblreceipt WHERE Status = 'Paid'";
std::string OrderPad(const char* then) { return std::string(kOrderPad) + then; }
const std::string kExtrasSetup = OrderPad(kExtras);
const std::string kCheckOutSetup = OrderPad(kCheckOut);
const std::string kPizzaSetup = "start\nsql \"DELETE FROM tblPizza\"\nsql \"INSERT INTO tblPizza (ID) VALUES (1)\"\n"
                                "show fraEditPizza\n";
// The 800 x 600 sales screen on a new catering ticket with a burger picked.
constexpr const char* kSalesScreen =
    "screen 800 600\nnow 3/7/2026 10:00:00\nstart\n"
    "sql \"INSERT INTO tblplates (id, plate, price, Tax) VALUES (5, 'Burger', 4, 'F')\"\n"
    "click fraMenu.cmdSales\nclick fraSales1.cmdMgr\nclick fraSales1.cmdNewSale\nclick fraSaleType.cmdCatering\n"
    "click fraSaleType.Command1\nset fraSales1.txtItemID \"5\"\nset fraSales1.cboSItem \"Burger\"\n";
const std::string kSalesPrice = std::string(kSalesScreen) + "set fraSales1.txtsQuantity \"1\"\n";
constexpr const char* kComboSetup = "start\nshow fraCombo\nset fraCombo.Text3 \"Meal Deal\"\n";

// The month's starting inventory of the inventory report's viewer.
constexpr const char* kMonthStart =
    "now 3/9/2008 10:00:00\nstart\nclick fraMenu.cmdReports\nclick fraReportMenu.cmdMonthly\n"
    "sql \"DELETE FROM tblreport\"\n"
    "sql \"INSERT INTO tblreport (id, Month, Year, Period, InvStart) VALUES (7, '3', 2008, 32008, 900)\"\n"
    "click fraDisplay.cmdFilter\n"
    "click fraFilter.Option3\nset fraFilter.Text1 \"2008\"\nclick fraFilter.Command2\ngrid fraDisplay.flxg 1 0\n"
    "dblclick fraDisplay.flxg\n";
// The duty log-in of a server, clocked in on the way from the sales screen.
constexpr const char* kDutyLogin =
    "now 12/17/2026 09:00:00\n"
    "sql \"INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (12, 'Ann Lee', 'Hourly', 10)\"\n"
    "start\nclick fraMenu.cmdSales\nanswer Yes\ntype fraSales2.txtEmpID \"12\"\nclick fraSales2.cmdLogin\n"
    "click fraClockStatus.Command1\n";

// The preferences of a main terminal, and a recipe of 1.50 hours in its
// costing window.
constexpr const char* kPrefs = "file \"terminal.txt\" \"Main\"\nstart\nclick fraMenu.cmdSettings\n";
constexpr const char* kRecipeCosting =
    "start\n"
    "sql \"INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, PrepTime) VALUES (500, '500', 'Bread', 4, "
    "'1.30')\"\n"
    "sql \"INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (300, '300', 'Flour', 'lb', 2)\"\n"
    "sql \"INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Static, Units, staticunits, Ingredients, "
    "Yield, ingredid, TheCost) VALUES (500, '500', 1, 10, 10, 'lb', 'lb', 'Flour', 10, '300', 20)\"\n"
    "show frmMain2\nclick frmMain2.cmdEditIngredients\nset fraEditIngredient.SSTab1 1\n";

const MoneyBoxCase kMoneyBoxes[] = {
    {kPlate, "fraPlate.txtSmall", "click fraPlate.cmdSave", "Sml Price",
     "SELECT count(*) FROM tblplates WHERE Small = '9999999.99'"},
    {kPlate, "fraPlate.txtMedium", "click fraPlate.cmdSave", "Med Price",
     "SELECT count(*) FROM tblplates WHERE Medium = '9999999.99'"},
    {kPlate, "fraPlate.txtRegular", "click fraPlate.cmdSave", "Reg Price",
     "SELECT count(*) FROM tblplates WHERE Regular = '9999999.99'"},
    {kPlate, "fraPlate.txtLarge", "click fraPlate.cmdSave", "Lrg Price",
     "SELECT count(*) FROM tblplates WHERE Large = '9999999.99'"},
    {kPlate, "fraPlate.txtXlarge", "click fraPlate.cmdSave", "Xlg Price",
     "SELECT count(*) FROM tblplates WHERE XLarge = '9999999.99'"},
    {kPlate, "fraPlate.txtSmlC", "click fraPlate.cmdSave", "Sml Cost",
     "SELECT count(*) FROM tblplates WHERE SmallC = '9999999.99'"},
    {kPlate, "fraPlate.txtMedC", "click fraPlate.cmdSave", "Med Cost",
     "SELECT count(*) FROM tblplates WHERE MediumC = '9999999.99'"},
    {kPlate, "fraPlate.txtRegC", "click fraPlate.cmdSave", "Reg Cost",
     "SELECT count(*) FROM tblplates WHERE RegularC = '9999999.99'"},
    {kPlate, "fraPlate.txtLrgC", "click fraPlate.cmdSave", "Lrg Cost",
     "SELECT count(*) FROM tblplates WHERE LargeC = '9999999.99'"},
    {kPlate, "fraPlate.txtXlgC", "click fraPlate.cmdSave", "Xlg Cost",
     "SELECT count(*) FROM tblplates WHERE XLargeC = '9999999.99'"},
    {kPlate, "fraPlate.txtCost", "click fraPlate.cmdAdd", "Cost",
     "SELECT count(*) FROM tblplateitems WHERE item = 'Salt' AND cost = 9999999.99"},
    {kPlate, "fraPlate.txtValue", "click fraPlate.cmdPrice", "Price",
     "SELECT count(*) FROM tblplates WHERE price = 9999999.99"},
    {kItems, "fraIngredients.txtUnitP", "click fraIngredients.cmdCategoryAdd", "Unit Price",
     "SELECT count(*) FROM tblingredlist WHERE UnitPrice = 9999999.99"},
    {kItems, "fraIngredients.txtCost", "click fraIngredients.cmdCategoryAdd", "Cost",
     "SELECT count(*) FROM tblingredlist WHERE Cost = 9999999.99"},
    {kInventory, "fraMainInv2.txtUnitCost", "click fraMainInv2.cmdAdd", "Unit Cost",
     "SELECT count(*) FROM tblingredlist WHERE UnitPrice = 9999999.99"},
    {kInventory, "fraMainInv2.txtSalePrice", "click fraMainInv2.cmdAdd", "Sale Price",
     "SELECT count(*) FROM tblingredlist WHERE Saleprice = '9999999.99'"},
    {kReceiving, "fraMainInv2.txtPTotal", "click fraMainInv2.cmdPAdd", "Total Price",
     "SELECT count(*) FROM tblpurchaseitems WHERE Total = 9999999.99"},
    {kReceiving, "fraMainInv2.txtPayAmount", "click fraMainInv2.cmdPNew", "Total Inv. Price", nullptr},
    {kReceiving, "fraMainInv2.txtPDiscount", "click fraMainInv2.cmdPNew", "Discount", nullptr},
    {kReceiving, "fraMainInv2.txtPSalesTax", "click fraMainInv2.cmdPNew", "Sales Tax", nullptr},
    {kReceiving, "fraMainInv2.txtPShipping", "click fraMainInv2.cmdPNew", "Shipping", nullptr},
    {kOrdering, "fraMainInv2.txtOUnitCost", "click fraMainInv2.cmdOAdd", "Unit Cost",
     "SELECT count(*) FROM tblingredlist WHERE UnitPrice = 9999999.99"},
    {kExpenses, "fraShop.txtCost", "click fraShop.cmdAdd", "Cost", "SELECT count(*) FROM tblshop", true},
    {kEmployee, "fraEmployee2.txtRate", "click fraEmployee2.cmdAdd", "JB1 Pay Rate",
     "SELECT count(*) FROM tblemployee WHERE Pay = 9999999.99"},
    {kEmployee, "fraEmployee2.txtRate2", "click fraEmployee2.cmdAdd", "JB2 Pay Rate",
     "SELECT count(*) FROM tblemployee WHERE Pay2 = '9999999.99'"},
    {kEmployee, "fraEmployee2.txtRate3", "click fraEmployee2.cmdAdd", "JB3 Pay Rate",
     "SELECT count(*) FROM tblemployee WHERE Pay3 = '9999999.99'"},
    {kCashDrop, "fraCollect.txtCashdrop(0)", "click fraCollect.cmdSaveCashdrop", "Cash Drop 1",
     "SELECT count(*) FROM tblDriver WHERE CD1 = '9999999.99'"},
    {kCloseOut, "fraCollect.txtAmount", "click fraCollect.cmdComplete", "Total Collected",
     "SELECT count(*) FROM tblTips WHERE collected = 9999999.99"},
    {kCloseOut, "fraCollect.txtTips", "click fraCollect.cmdComplete", "Tips Earned",
     "SELECT count(*) FROM tblTips WHERE Tip = 9999999.99"},
    {kExtrasSetup.c_str(), "fraQuick.txtPrice(1)", "click fraQuick.cmdOk", "Price",
     "SELECT count(*) FROM tblsales WHERE UnitPrice = 9999999.99"},
    {kCheckOutSetup.c_str(), "fraReceipt.txtReceived", "click fraReceipt.Command2", "Cash Tendered", kPaid},
    // A charge or a discount of the largest amount makes a total beyond the
    // range, which the ticket's writer refuses in its turn.
    {kCheckOutSetup.c_str(), "fraReceipt.txtShipping", "click fraReceipt.Command2", "Charge", nullptr},
    {kCheckOutSetup.c_str(), "fraReceipt.txtDiscountA", "click fraReceipt.Command2", "Discount Amnt.", nullptr, false, true},
    {kCheckOutSetup.c_str(), "fraReceipt.txtDiscount", "click fraReceipt.Command2", "Discount (%)", nullptr, false, true},
    {kPizzaSetup.c_str(), "fraEditPizza.txtSml", "click fraEditPizza.cmdOk", "Price", nullptr},
    {kPizzaSetup.c_str(), "fraEditPizza.txtHXlgC", "click fraEditPizza.cmdOk", "Cost", nullptr, true},
    {kComboSetup, "fraCombo.txtCost", "click fraCombo.Command2", "Cost", nullptr},
    {kSalesPrice.c_str(), "fraSales1.txtsUnitCost", "click fraSales1.cmdSAdd", "Item Price",
     "SELECT count(*) FROM tblsales WHERE UnitPrice = 9999999.99"},
    {kMonthStart, "fraInventory.txtStart", "click fraInventory.cmdAdjust", "Starting Inventory",
     "SELECT count(*) FROM tblreport WHERE InvStart <> 900", true},
    {kDutyLogin, "fraLogin.txtBank", "click fraLogin.cmdLogin", "Starting Bank",
     "SELECT count(*) FROM tblservers WHERE bank = 9999999.99"},
    {kEmployee, "fraEmployee2.txtFA1", "click fraEmployee2.cmdAdd", "Fixed Deduction", nullptr},
    {kPrefs, "fraPref.txtMileage", "click fraPref.Command1", "Mileage",
     "SELECT count(*) FROM tblCashdrawer WHERE Mileage = '9999999.99'"},
    {kPrefs, "fraPref.txtDCharge", "click fraPref.Command1", "Delivery Charge",
     "SELECT count(*) FROM tblCashdrawer WHERE DCharge = '9999999.99'"},
    {kPrefs, "fraPref.txtStartBank", "click fraPref.Command1", "Starting Bank",
     "SELECT count(*) FROM tblCashdrawer WHERE StartBank = '9999999.99'"},
    {kPrefs, "fraPref.txtFA1", "click fraPref.Command1", "Fixed Deduction",
     "SELECT count(*) FROM tblstatus WHERE FixedA1 = '9999999.99'"},
    {kRecipeCosting, "fraEditIngredient.txtLaborCost", "click fraEditIngredient.Command2", "Labor Cost Per Hr.",
     "SELECT count(*) FROM tblrecipedetails WHERE laborcost = 9999999.99"},
};

// The scenario runner's program of the system's own windows.
script::ScriptProgram SystemProgram() {
  script::ScriptProgram program;
  program.prepare = [](App& app) { PrepareSystem(app); };
  program.startUp = [](App& app) { StartUp(app); };
  program.databasePath = [](App& app) { return ResolveDatabasePath(app); };
  program.prepareDatabase = [](App& app, const std::filesystem::path& file) {
    const std::filesystem::path templateFile = app.folder().resolve(kTemplateDatabaseFileName);
    EnsureTemplateDatabase(templateFile);
    copyFile(templateFile, file);
  };
  return program;
}

class EveryMoneyBox : public ::testing::TestWithParam<MoneyBoxCase> {};

// Runs one box's script on a fresh shop: the texts of the messages it
// showed, or nothing (the failure reported) when the script stopped.
std::optional<std::vector<std::string>> MessagesOfBoxScript(const std::string& text, const std::string& name) {
  testing::TestApp t;
  script::ScriptRunner runner(t, SystemProgram());
  try {
    runner.run(script::parseScript(text, name));
  } catch (const std::exception& e) {
    ADD_FAILURE() << name << ": " << e.what();
    return std::nullopt;
  }
  std::vector<std::string> texts;
  for (const DialogRecord& m : t.dialogs().messages()) texts.push_back(m.text);
  return texts;
}

// Each money box through its window: -1 (where the box takes no negative
// amount), 99999999999, 1e308 and any text that is no plain decimal
// ("1,080.00", "1 000", "1e3", "$5", other scripts' digits) are refused with
// the box's field named, nothing stored and the text kept in the box;
// 9999999.99 is stored; 0, 0.005, .5 and 12 are taken.
TEST_P(EveryMoneyBox, RefusesAmountsBeyondTheRange) {
  const MoneyBoxCase& c = GetParam();
  struct Value {
    const char* text;
    bool refused;
    bool checkStored;  // the stored query says whether the amount was stored
  };
  const Value values[] = {{"-1", !c.negativeAllowed, true},
                          {"99999999999", true, true},
                          {"1e308", true, true},
                          {"99999999999 dollars", true, true},
                          {"0", false, false},
                          {"0.005", false, false},
                          {"abc", true, false},
                          {"1,080.00", true, false},
                          {"1,50", true, false},
                          {"1 000", true, false},
                          {"1e3", true, false},
                          {"$5", true, false},
                          {"NaN", true, false},
                          {"\u0661\u0662\u0663", true, false},
                          {".5", false, false},
                          // more than the 4.50 bill for a discount amount
                          {"12", c.boundedBelowLargest && std::string_view(c.field) == "Discount Amnt.", false},
                          {"9999999.99", c.boundedBelowLargest, true}};
  for (const Value& v : values) {
    const std::string name = std::string(c.box) + " = " + v.text;
    std::string text = std::string(c.setup) + "set " + c.box + " \"" + v.text + "\"\n";
    if (std::string_view(c.box) == "fraPlate.txtCost") text += kPlateLine;
    text += std::string(c.store) + "\n";
    if (c.stored && v.checkStored)
      text += std::string("expect sql \"") + c.stored + "\" == \"" + (v.refused ? "0" : "1") + "\"\n";
    // A refused box keeps its text for the user to mend.
    if (v.refused) text += std::string("expect ") + c.box + ".Text == \"" + v.text + "\"\n";
    const std::optional<std::vector<std::string>> messages = MessagesOfBoxScript(text, name);
    if (!messages) continue;
    bool named = false;
    for (const std::string& m : *messages) named = named || m.starts_with(std::string(c.field) + " ");
    EXPECT_EQ(named, v.refused) << name;
  }
}

// A negative expense is a credit from the vendor: a cost of -5 is stored as
// "-5.00" and listed in the window's total.
TEST(MoneyEntry, ANegativeExpenseIsStored) {
  testing::TestApp t;
  script::ScriptRunner runner(t, SystemProgram());
  runner.run(script::parseScript(std::string(kExpenses) +
                                     "set fraShop.txtCost \"-5\"\nclick fraShop.cmdAdd\nexpect nomsg\n"
                                     "expect sql \"SELECT Cost FROM tblshop WHERE Item = 'Mop'\" == \"-5.00\"\n"
                                     "type fraShop.txtItem \"Mop\"\nset fraShop.txtCost \"-9999999.995\"\nclick fraShop.cmdAdd\n"
                                     "expect msg \"Cost must be between -9,999,999.99 and 9,999,999.99.\"\n"
                                     "expect sql \"SELECT count(*) FROM tblshop\" == \"1\"\n",
                                 "negative expense"));
}

// The close-out and the cash drops store their amounts in whole cents.
TEST(MoneyEntry, TheCloseOutStoresWholeCents) {
  testing::TestApp t;
  script::ScriptRunner runner(t, SystemProgram());
  runner.run(script::parseScript(std::string(kCloseOut) +
                                     "set fraCollect.txtAmount \"0.005\"\nset fraCollect.txtTips \"0.005\"\n"
                                     "answer Yes\nanswer No\nclick fraCollect.cmdComplete\n"
                                     "expect sql \"SELECT Tip || '|' || collected FROM tblTips\" == \"0.01|0.01\"\n",
                                 "close-out cents"));
  testing::TestApp drops;
  script::ScriptRunner dropRunner(drops, SystemProgram());
  dropRunner.run(script::parseScript(std::string(kCashDrop) +
                                         "set fraCollect.txtCashdrop(0) \"0.005\"\nclick fraCollect.cmdSaveCashdrop\n"
                                         "expect sql \"SELECT CD1 || '|' || CDT FROM tblDriver\" == \"0.01|0.01\"\n",
                                     "cash drop cents"));
}

// One quantity box of a window: the script to the box, the steps that store
// it, and the expectation that shows what was kept: `check` followed by the
// kept quantity (or the typed text, for a box whose text is kept) and
// `suffix`, or by `refusedResult` after a refusal. A pizza is counted in
// whole pieces.
struct QuantityBoxCase {
  std::string setup;
  const char* box;
  const char* store;
  const char* check;
  const char* suffix;
  const char* refusedResult;
  bool wholeOnly = false;
  bool keepsText = false;
  bool emptyTakesUpLine = false;  // an empty box is no quantity: the line is taken up for its options
};

constexpr const char* kPadQuantity = "expect sql \"SELECT printf('%g', Quantity) FROM tblsales WHERE Parent = 0\" ==";
// The order pad on a new dine-in ticket whose first button is a pizza with a small size.
constexpr const char* kPizzaPad =
    "now 12/17/2026 18:30:00\nstart\nsql \"UPDATE tblPizza SET Sml = '1.25', SmlC = '0.5', Item1 = 'Olives'\"\n"
    "sql \"INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Pizza')\"\n"
    "sql \"INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID, Pizza, Small) VALUES "
    "(8, 'Margherita', 10, 'F', 3, 'Pizza', '1', 'Yes', '8')\"\n"
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\n"
    "click fraSaleType.Command1\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdSmallpz\n";
// The pizza window on a large pizza line of the sales screen.
constexpr const char* kPizzaWindow =
    "now 12/17/2026 18:30:00\nstart\nsql \"UPDATE tblPizza SET Lrg = '2', LrgC = '0.5', Item1 = 'Olives'\"\n"
    "sql \"INSERT INTO tblplates (id, plate, price, Tax, cost, Pizza, Small, Large) VALUES "
    "(8, 'Margherita', 10, 'F', 3, 'Yes', '8', '14')\"\n"
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\n"
    "click fraSaleType.Command1\nclose fraQuick\n"
    "sql \"INSERT INTO tblsales (ID, Invoice, Date, Item, UnitPrice, Quantity, Total, Salestax, ParentID, Parent, "
    "Submenu, ID2) VALUES (20, 1, '12/17/2026', 'PIZZA : MARGHERITA [lrg]', 14, 1, 14, 0, 8, 0, '8', '20')\"\n"
    "set fraSales2.cmdCombo True\ngrid fraSales2.flxg 1 0\ndblclick fraSales2.flxg\n";
const QuantityBoxCase kQuantityBoxes[] = {
    {kOrderPad, "fraQuick.txtQnt", "click fraQuick.cmdOk", kPadQuantity, "", "1"},
    {OrderPad("click fraQuick.cmdOk\ngrid fraQuick.flxg 1 0\n"), "fraQuick.txtEditQnty", "click fraQuick.cmdGridEdit",
     kPadQuantity, "", "1", false, false, true},
    {OrderPad("click fraQuick.cmdPrep(1)\nclick fraQuick.cmdMix(1)\n"), "fraQuick.txtMixItem",
     "click fraQuick.cmdMixNext", "expect fraQuick.txtItem(1).Text ==", " Onion", "Rare", false, true},
    {std::string(kSalesScreen) + "set fraSales1.txtsUnitCost \"4\"\n", "fraSales1.txtsQuantity",
     "click fraSales1.cmdSAdd",
     "expect sql \"SELECT ifnull((SELECT printf('%g', Quantity) FROM tblsales), 'none')\" ==", "", "none"},
    {kPizzaPad, "fraQuick.txtQnty", "click fraQuick.cmdOkpz", kPadQuantity, "", "1", true},
    {kPizzaWindow, "fraPizza.txtQnty", "click fraPizza.cmdOkpz", kPadQuantity, "", "1", true},
};
class EveryQuantityBox : public ::testing::TestWithParam<QuantityBoxCase> {};

// Each quantity box through its window reads its whole text, blanks and tabs
// around it aside, as a plain decimal: a quantity above 0 and at most 9,999
// is kept as typed (0.005 stays 0.005; a pizza takes whole pieces only); -1,
// 0, 99999999999, any text that is no plain decimal ("2,5", "1 000", "1e3",
// "$5", "3 pcs") and an empty box are refused with a message about the
// quantity and nothing is changed.
TEST_P(EveryQuantityBox, ReadsAPlainDecimalWithinTheRange) {
  const QuantityBoxCase& c = GetParam();
  struct Value {
    const char* text;
    const char* kept;  // none: refused
    bool fraction = false;
  };
  const Value values[] = {{"-1", nullptr},          {"0", nullptr},        {"0.005", "0.005", true},
                          {"99999999999", nullptr}, {"1e308", nullptr},    {"abc", nullptr},
                          {"9999", "9999"},         {"2,5", nullptr},      {"1,5", nullptr},
                          {"0.333", "0.333", true}, {"1e3", nullptr},      {"", nullptr},
                          {"1,080.00", nullptr},    {"1 000", nullptr},    {"$5", nullptr},
                          {".5", "0.5", true},      {"12", "12"},          {"3 pcs", nullptr},
                          {"3\t", "3"},             {"\t2", "2"}};
  for (const Value& v : values) {
    const char* kept = v.fraction && c.wholeOnly ? nullptr : v.kept;
    const std::string name = std::string(c.box) + " = \"" + v.text + "\"";
    std::string text = c.setup + "set " + c.box + " \"" + v.text + "\"\n" + c.store + "\n";
    const std::string shown = c.keepsText ? std::string(v.text) : kept ? std::string(kept) : std::string();
    text += std::string(c.check) + " \"" + (kept ? shown + c.suffix : c.refusedResult) + "\"\n";
    const std::optional<std::vector<std::string>> messages = MessagesOfBoxScript(text, name);
    if (!messages) continue;
    // "Quantity field does not have a valid quantity", or the sales screen's
    // "Item Quantity Must Be A Number" for a text.
    bool refused = false;
    for (const std::string& m : *messages) refused = refused || m.find("Quantity") != std::string::npos;
    EXPECT_EQ(refused, kept == nullptr && !(c.emptyTakesUpLine && *v.text == '\0')) << name;
  }
}

// A case's test name: its box without the dots and brackets.
template <class Case>
std::string BoxName(const ::testing::TestParamInfo<Case>& p) {
  std::string name;
  for (char ch : std::string_view(p.param.box))
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  return name;
}

// One stock quantity box of a window: the script to the box, the steps that
// store it, the field its refusal names and the stored quantity's query.
struct StockBoxCase {
  const char* setup;
  const char* box;
  const char* store;
  const char* field;
  const char* stored;
  bool aboveZero = false;  // a quantity received: above 0 and within the quantity range
};
const StockBoxCase kStockBoxes[] = {
    {kInventory, "fraMainInv2.txtBegin", "click fraMainInv2.cmdAdd", "Beginning Qnt.",
     "SELECT Onhand FROM tblingredlist WHERE ItemID = 'F1'"},
    {kInventory, "fraMainInv2.txtPar", "click fraMainInv2.cmdAdd", "Reorder Qnt.",
     "SELECT Par FROM tblingredlist WHERE ItemID = 'F1'"},
    {kInventory, "fraMainInv2.txtDeduct", "click fraMainInv2.cmdAdd", "Minimum Qnt.",
     "SELECT MinQty FROM tblingredlist WHERE ItemID = 'F1'"},
    {kOrdering, "fraMainInv2.txtOReorderQ", "click fraMainInv2.cmdOAdd", "Reorder Qnt.",
     "SELECT Par FROM tblingredlist WHERE ItemID = 'B2'"},
    {kReceiving, "fraMainInv2.txtPQuantity", "set fraMainInv2.txtPTotal \"30\"\nclick fraMainInv2.cmdPAdd",
     "Qty received", "SELECT Quantity FROM tblpurchaseitems", true},
};
class EveryStockBox : public ::testing::TestWithParam<StockBoxCase> {};

// Each stock quantity box takes a plain decimal or a fraction and stores its
// value; any other text is refused with a message naming the box, and nothing
// is stored. A quantity received is more than 0 and within the quantity
// range as well: -5 cases or 99,999,999,999,999 are no delivery.
TEST_P(EveryStockBox, TakesAPlainDecimalOrAFraction) {
  const StockBoxCase& c = GetParam();
  std::vector<std::pair<const char*, const char*>> values = {
      {"12", "12"},   {".5", "0.5"},   {"1 1/2", "1.5"}, {"3/4", "0.75"}, {"1,080.00", nullptr},
      {"2,5", nullptr}, {"1 000", nullptr}, {"1e3", nullptr}, {"$5", nullptr},  {"50 lbs", nullptr}};
  values.insert(values.end(), {{"-5", nullptr}, {"99999999999999", nullptr}});
  if (c.aboveZero) values.insert(values.end(), {{"0", nullptr}});
  const char* rule = c.aboveZero ? " must be a number or a fraction above 0 and at most 999,999.99, such as 12, 2.5 "
                                   "or 1 1/2.\" title \"Quantity\"\n"
                                 : " must be a number or a fraction from 0 to 999,999.99, such as 12, 2.5 or 1 1/2.\" title \"Quantity\"\n";
  for (const auto& [typed, kept] : values) {
    const std::string name = std::string(c.box) + " = \"" + typed + "\"";
    std::string text = std::string(c.setup) + "set " + c.box + " \"" + typed + "\"\n" + c.store + "\n";
    if (kept) {
      text += std::string("expect sql \"SELECT printf('%g', (") + c.stored + "))\" == \"" + kept + "\"\n";
    } else {
      text += std::string("expect msg \"") + c.field + rule + "expect sql \"SELECT ifnull((" + c.stored + "), 'none')\" == \"none\"\n" + "expect " + c.box +
              ".Text == \"" + typed + "\"\n";
    }
    MessagesOfBoxScript(text, name);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryStockBox, ::testing::ValuesIn(kStockBoxes),
                         BoxName<StockBoxCase>);

INSTANTIATE_TEST_SUITE_P(Windows, EveryQuantityBox, ::testing::ValuesIn(kQuantityBoxes),
                         BoxName<QuantityBoxCase>);

INSTANTIATE_TEST_SUITE_P(Windows, EveryMoneyBox, ::testing::ValuesIn(kMoneyBoxes),
                         BoxName<MoneyBoxCase>);

}  // namespace
}  // namespace kelvaro
