// Each printout of stored rows at the widest figure its range allows (money
// 9,999,999.99, a quantity of 9999, the week's 168 hours, a 64-bit invoice
// or employee id) and a name of 60 accented characters, through the real
// windows on a file and on a server: one table of printouts. The printed text holds every
// figure whole, and the totals it prints are the sums of its lines; a name
// is cut to its field at a character, never inside one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script_parser.h"
#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;

// 60 characters, 13 of them of two bytes.
constexpr const char* kName = "Chef \xC3\x91" "and\xC3\xBA Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9" "e Fa\xC3\xA7" "ade \xC5\x92uvre "
                              "Pi\xC3\xB1" "ata Jalape\xC3\xB1o Sm\xC3\xB6rg\xC3\xA5s";

// The first `characters` characters of the name, as a field cut to them prints it.
std::string NameCut(std::int64_t characters) { return Left(kName, characters); }

// Entries of the table are brace-initialised in member order, so a new member must go at the end
// with a default, as `lines` has, or every entry needs changing. An entry that has no ordered
// texts to check simply leaves `lines` out.
struct Printout {
  // Only a label: the test puts it in the trace of each failure, and nothing looks an entry up by
  // it.
  const char* name;
  // Handed to the terminal when it is built, apart from `print`, which runs on the terminal once
  // it exists. The time card, the paycheck and the year-to-date page use it to write terminal.txt
  // with "Main"; the other entries leave it empty.
  std::string before;              // commands before the start-up
  // One script text in two parts: sql commands that store the rows, then the window commands that
  // lead to the print button. Each command ends with a line break, since the pieces are joined
  // with + and nothing is put between them.
  std::string print;               // the rows stored and the road to the printout
  // Each text is looked for anywhere in the whole printout, as a plain substring. A text therefore
  // carries its neighbours where the place matters: a currency sign or a label before the figure,
  // the blanks of the next column, or a line break after it to show that nothing follows on the
  // line. "11:59 P    167.86\n" holds the last day's end and the week's total together, at the end
  // of a row.
  std::vector<std::string> whole;  // what the printed text holds whole
  // Texts a printed line holds in this order, whatever the blanks between
  // them (a card in a proportional font).
  std::vector<std::vector<std::string>> lines = {};
};

// Whether a line of `text` holds `parts` in their order.
bool HasLine(const std::string& text, const std::vector<std::string>& parts) {
  // Offset in `text` where the current line begins.
  std::size_t start = 0;
  // A text that ends with a line break leaves `start` equal to the size, so no empty line is tried
  // after it. An empty text has no line at all and gives false, whatever `parts` holds.
  while (start < text.size()) {
    // find gives npos, the largest size_t, when no line break is left; min turns that into the end
    // of the text, so a last line without a break is searched as well.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    // The line break is not part of `line`, so a part that contains one can never match here; such
    // texts belong in `whole`.
    const std::string line = text.substr(start, end - start);
    // The search position starts over on each line, so parts spread over two lines do not count as
    // a match.
    std::size_t at = 0;
    bool all = true;
    for (const std::string& part : parts) {
      // Taking the earliest match leaves the longest rest of the line for the parts after it, so
      // no other match needs to be tried. The order is what gives a short part its meaning: for
      // {"9999", "lb", ...} a line that had lost its quantity would first meet 9999 inside the
      // price, find no "lb" after it and fail.
      at = line.find(part, at);
      if (at == std::string::npos) {
        all = false;
        break;
      }
      // Moves past the whole match, so two parts cannot share characters and a part listed twice
      // must be on the line twice.
      at += part.size();
    }
    // With no parts the flag is still true here, so the first line of any text that is not empty
    // matches.
    if (all) return true;
    // Steps over the line break. After a last line without one, `start` becomes size + 1, which
    // ends the loop before substr could be given an offset beyond the end.
    start = end + 1;
  }
  return false;
}

// A sql command of the script: the statement's quotes escaped.
std::string Sql(const std::string& statement) {
  // The result is one complete command line, so calls can be joined with + in the order in which
  // the statements must run.
  std::string quoted;
  // Column names such as "In", "Date" and "Check" stand in double quotes in the SQL, and inside
  // the script's own quoted text each of those quotes becomes \" so that it does not end the text
  // early. Single quotes, backslashes and line breaks pass unchanged. Both branches make a
  // std::string because the conditional needs one common type.
  for (const char c : statement) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  return "sql \"" + quoted + "\"\n";
}

// The name as an SQL string literal, for joining into statements. It holds no single quote, so
// none has to be doubled; a new name with one would break every statement that uses it. Window
// commands take the bare kName between double quotes instead.
const std::string kN = std::string("'") + kName + "'";

// The expected figures are literals worked out from the stored rows, so a changed amount, rate or
// count means working them out again. Pay in the time card: 40 hours x 9999999.99 = 399999999.60,
// and 128 overtime hours at one and a half times the rate = 1919999998.08. The paycheck adds these
// to a gross of 2319999997.68, and FICA at 7.65 % of that is 177479999.82. The year-to-date page
// stores two equal checks, so its figures are doubled: a gross of 2329999997.67, tips included,
// becomes 4659999995.34.
const std::vector<Printout>& Printouts() {
  static const std::vector<Printout> table = {
      {"close-out paper", "",
       Sql("INSERT INTO tblservers (EmpID, Employee, bank) VALUES (12, " + kN + ", 0)") +
           Sql("INSERT INTO tblreceipt (ID, Date, Time, SaleType, PayMethod, Total, EmpID, Employee, collected, "
               "Status) VALUES (999999999999, '12/17/2026', '5:00:00 PM', 'Pick-Up', 'Credit Card', "
               "9876543.21, 12, " + kN + ", 'No', 'Paid'), (58, '12/17/2026', '5:30:00 PM', 'Pick-Up', "
               "'Credit Card', 123456.78, 12, " + kN + ", 'No', 'Paid')") +
           "show fraCollect\nselect fraCollect.cboEmployee \"" + kName +
           "\"\ntype fraCollect.txtAmount \"9999999.99\"\nanswer Yes\nclick fraCollect.cmdComplete\n"
           "expect msg \"Employee Close Out Is Complete, Print Close-Out Report ?\"\n",
       {"999999999999", "$ 9876543.21", "$ 123456.78", "Credit Cards : 9999999.99",
        "Collectable Total : $ 9999999.99", "Amount Collected : $ 9999999.99"}},
      {"employee sales report", "",
       Sql("INSERT INTO tblemployee (EmpID, Name) VALUES (31, " + kN + ")") +
           Sql("INSERT INTO tblreceipt (ID, Date, Time, SaleType, PayMethod, Total, EmpID, collected, Ticket) VALUES "
               "(9223372036854775807, '12/17/2026', '7:00:00 PM', 'Pick-Up', 'Cash', 9999999.99, 31, 'No', '1')") +
           "show fraCollect\nset fraCollect.SSTab1 \"1\"\nselect fraCollect.cboEmployee2 \"" + kName +
           "\"\nclick fraCollect.cmdDate\nset fraCalendar.Calendar1 \"12/17/2026\"\nclick fraCalendar.Command1\n"
           "click fraCollect.cmdPrint2\n",
       {"9223372036854775807", "$ 9999999.99"}},
      {"time card summary", "file \"terminal.txt\" \"Main\"\n",
       Sql("UPDATE tblstatus SET currency = '$'") +
           Sql("INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (7, " + kN + ", 'Hourly', '9999999.99')") +
           Sql("INSERT INTO tblclock (Date, Day, EmpID, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES "
               "('12/15/2026', '3', 7, '12:00 AM', '11:59 PM', 40, '128', 'Pending', 'JB1', 9999999.99)") +
           "show fraSchedule\nclick fraSchedule.mnuPrintSummary\n",
       {"$ 399999999.60", "$ 1919999998.08", "40.00", "128.00", NameCut(20), "  40.00     $ 399999999.60"}},
      {"labour report", "",
       Sql("INSERT INTO tblclock (EmpID, Date, Name, \"In\", out, Total, TotalOT, Rate) VALUES (1, '12/17/2026', " +
           kN + ", '12:00:00 AM', '11:59:59 PM', 168, 168, 9999999.99)") +
           "show fraLabor\nclick fraLabor.cmdPrint\n",
       {"12:00:00 AM", "11:59:59 PM", "9999999.99", "$ 1679999998.32", "$ 2519999997.48", NameCut(24)}},
      {"product report", "",
       Sql("INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit) "
           "VALUES ('300', 'flr-1', " + kN + ", '50 lbs', 'bag', 9999999.99, 9999999.99, 'lb')") +
           Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120) INSERT INTO "
               "tblingredlist (ingredid, ItemID, ingredientlist, UnitPrice) SELECT CAST(1000 + i AS TEXT), 'ID' || i, "
               "'zz item ' || substr('00' || i, -3), 1 FROM n") +
           "show fraIngredients\nanswer Yes\nclick fraIngredients.mnuPrint\n",
       {"$ 9999999.99  $ 9999999.99", "  100 Id99   ", "  121 Id120   "}},
      {"expenses", "",
       Sql("INSERT INTO tblshop (\"Date\", Item, Cost, Month, Year, ExpType, payment) VALUES ('12/17/2026', " + kN +
           ", '9999999.99', '12', '2026', 'Variable Exp.', 'Cash'), ('12/17/2026', 'Refund', '-9999999.99', '12', "
           "'2026', 'Fixed Exp.', 'Cash')") +
           "show fraShop\nclick fraShop.cmdPrint\n",
       {"9999999.99", "-9999999.99", NameCut(30)}},
      // The widest unit cost, par and on hand the boxes take, and a money-range
      // item whose percentage needs the line's last columns; the totals to
      // the cent.
      {"inventory report", "",
       Sql("INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Par, Onhand, "
           "Inventory) VALUES ('10', 'A1', " + kN + ", '40 lbs', 'case', 9999999.99, 999999.99, 999999.99, 'Yes'), "
           "('11', 'A2', 'salt', '', 'box', 9999.99, 1000, 998.5, 'Yes')") +
           "click fraMenu.cmdInventory\nclick fraMainInv2.mnuPrint\n",
       {"$ 9999999.99    999999.99     999999.99   $ 9999999890000.00   $ 9999999890000.00   100 %\n",
        "$ 9999.99     1000     998.5   $ 9984990.02   $ 9999990.00   99.85 %\n", "Total Inventory. Cost  : $ 10000009874990.02\n", "Total Inventory Budget : $ 10000009889990.00\n",
        NameCut(10) + "  40 lb"}},
      {"order form", "",
       Sql("INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Par) "
           "VALUES (10, '10', '1', " + kN + ", '50 lbs', 'bag', 9999999.99, 9999), (11, '11', '2', 'salt', '', "
           "'box', 9999999.99, 1)") +
           "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 1\nclick fraMainInv2.mnuPrint\n",
       {"$ 9999999.99    9999   $ 99989999900.01\n", "$ 9999999.99    1     $ 9999999.99\n",
        "Total Cost : $ 99999999900.00\n", NameCut(20), "  50 lbs      bag"}},
      {"supplier sheet", "",
       Sql("INSERT INTO tblsuppliers (Supplier) VALUES ('Acme')") +
           Sql("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, UnitSpec, ParUnit, UnitPrice, Supplier) "
               "VALUES (20, '20', " + kN + ", '50 lbs', 'bag', 9999999.99, 'Acme')") +
           "show fraSuppliers\nselect fraSuppliers.lstSuppliers \"Acme\"\nclick fraSuppliers.mnuPrint\n",
       {"$ 9999999.99", NameCut(30)}},
      {"daily summary", "",
       Sql("INSERT INTO tblreceipt (ID, Date, Month, Year, PayMethod, Total, Status, Pickup) VALUES (1, "
           "'12/17/2026', '12', '2026', 'Cash', 9999999.99, 'Paid', 'Yes')") +
           Sql("INSERT INTO tblshop (\"Date\", Item, Cost, Month, Year, ExpType) VALUES ('12/17/2026', " + kN +
               ", '9999999.99', '12', '2026', 'Fixed Exp.')") +
           "show fraReport\nclick fraReport.Command2\n",
       {"Cash : $ 9999999.99", "Total Sales : $ 9999999.99", "$ 9999999.99\n"}},
      {"item sales analysis", "",
       Sql("INSERT INTO tblplates (id, plate) VALUES (1, " + kN + ")") +
           Sql("INSERT INTO tblsales (ID, Invoice, Date, Item, Quantity, Cost, Total, Salestax, ParentID) VALUES (1, 1, "
               "'12/17/2026', " + kN + ", 9999, '9999999.99', 9999999.99, 0, 1)") +
           "click fraMenu.cmdReports\nclick fraReportMenu.cmdItemSales\nclick fraDisplay2.cmdPrint\n",
       {"Total Units Sold : 9999", "9999999.99", NameCut(35)}},
      {"report viewer", "",
       Sql("INSERT INTO tblreceipt (ID, Date, Month, Year, Customer, PayMethod, Discount, Total, Status) VALUES "
           "(9223372036854775807, '12/17/2026', '12', '2026', " + kN + ", 'Cash', 100, 9999999.99, 'Paid')") +
           "click fraMenu.cmdReports\nclick fraReportMenu.cmdSales\nclick fraDisplay.Command1\n"
           "click fraDisplay.cmdPrint\n",
       {"9223372036854775807", "9999999.99", "Total Sales : $ 9999999.99", NameCut(20)}},
      {"invoice search", "",
       Sql("INSERT INTO tblreceipt (ID, Date, Month, Year, Customer, PayMethod, Total, Status) VALUES "
           "(9223372036854775807, '12/17/2026', '12', '2026', " + kN + ", 'Cash', 9999999.99, 'Paid'), "
           "(9223372036854775806, '12/16/2026', '12', '2026', " + kN + ", 'Credit Card', 9999999.99, 'Paid')") +
           "click fraMenu.cmdSales\nclick fraSales2.cmdSearch2\n"
           "click fraInvoiceSearch.cmdName\nset fraInvoiceSearch.txtSearch \"jalape\"\n"
           "click fraInvoiceSearch.cmdSearch\n"
           "click fraDisplay.cmdPrint\n",
       {"9223372036854775807", "9223372036854775806", "Cash : $ 9999999.99", "Credit Cards : $ 9999999.99",
        "Total Sales : $ 19999999.98", NameCut(20)}},
      {"count sheet", "",
       Sql("INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, Storage, Inventory) "
           "VALUES ('10', 'A1', " + kN + ", '50 lbs', 'bag', " + kN + ", 'Yes')") +
           Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120) INSERT INTO "
               "tblingredlist (ingredid, ItemID, ingredientlist, Inventory) SELECT CAST(1000 + i AS TEXT), 'ID' || i, "
               "'zz item ' || substr('00' || i, -3), 'Yes' FROM n") +
           "click fraMenu.cmdInventory\nset fraMainInv2.SSTab1.Tab 1\nclick fraMainInv2.mnuPrintInventory\n"
           "click fraPrintSheet.Command1\n",
       {"\n  100" + std::string(13, ' ') + "ID8 ", "\n  121" + std::string(13, ' ') + "ID99 ", "bag [50 lbs]\n",
        NameCut(10) + "  A1"}},
      {"item sales sheet", "",
       Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120) INSERT INTO tblplates "
           "(plate) SELECT 'plate ' || substr('00' || i, -3) FROM n") +
           Sql("INSERT INTO tblplates (plate) VALUES (" + kN + ")") +
           "click fraMenu.cmdSales\nclick fraSales2.mnuPrintWst\nclick fraPrintSheet.Command1\n",
       {"\n  100 Plate 100\n", "\n  121 ", NameCut(30)}},
      {"employee print", "",
       Sql("INSERT INTO tblemployee (EmpID, Name, Category, Title, Pay, PayType, Tax1, P1, tax2, P2) VALUES "
           "(9223372036854775807, " + kN + ", 'Server', 'Waiter', 9999999.99, 'Hourly', 'FICA', '100', 'State', "
           "'99.99')") +
           "show fraEmployee2\nclick fraEmployee2.cmdPrint\n",
       {std::string("Employee : ") + kName + "\n", "Employee ID: 9223372036854775807\n",
        "Pay Rate : 9999999.99\n", "FICA - 100 %\n", "State - 99.99 %\n"}},
      {"paycheck", "file \"terminal.txt\" \"Main\"\n",
       Sql("UPDATE tblstatus SET currency = '$'") +
           Sql("INSERT INTO tblemployee (EmpID, Name, PayType, Pay, Status, Dependants, Tax1, P1, FixedD1, FixedA1) "
               "VALUES (7, " + kN + ", 'Hourly', '9999999.99', 'Single', '2', 'FICA', '7.65', 'Uniform', "
               "'9999999.99')") +
           Sql("INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Type) "
               "VALUES ('12/15/2026', '3', 7, " + kN + ", '12:00 AM', '11:59 PM', 40, '128', 'Pending', 'JB1', "
               "9999999.99, 'R')") +
           "show fraSchedule\nselect fraSchedule.cboEmployee \"" + kName +
           "\"\nclick fraSchedule.cmdPrint\nclick fraPaycheck.cmdOk\n"
           "expect msg \"Paycheck Record Has Been Saved.\"\nclick fraPaycheck.cmdPrint\n",
       {std::string("Name: ") + kName + "\n", "Pay Rate: $ 9999999.99\n", "Regular Pay: $ 399999999.60\n",
        "Overtime Pay: $ 1919999998.08\n", "Gross Pay: $ 2319999997.68\n", "FICA - $ 177479999.82\n",
        "Uniform - $ 9999999.99\n", "Earnings - $ 2319999997.68\n"}},
      {"year-to-date page", "file \"terminal.txt\" \"Main\"\n",
       Sql("UPDATE tblstatus SET currency = '$'") +
           Sql("INSERT INTO tblemployee (EmpID, Name, PayType, Status, Dependants, Tax1, FixedD1) VALUES (7, " + kN +
               ", 'Hourly', 'Single', '2', 'FICA', 'Uniform')") +
           Sql("INSERT INTO tblpaycheck (\"Check\", Name, Year, gross, Tips, payr, payot, P1, P6, fixeda1) VALUES "
               "('1', " + kN + ", 2026, 2329999997.67, 9999999.99, '399999999.60', '1919999998.08', 177479999.82, "
               "9999999.99, '9999999.99'), ('2', " + kN + ", 2026, 2329999997.67, 9999999.99, '399999999.60', "
               "'1919999998.08', 177479999.82, 9999999.99, '9999999.99')") +
           "show fraY2Date\nselect fraY2Date.cboEmployee \"" + kName + "\"\nclick fraY2Date.cmdPrint\n",
       {"Regular Earnings : $ 799999999.20\n", "Overtime Earnings : $ 3839999996.16\n",
        "Gross Tips : $ 19999999.98\n", "Gross Earnings : $ 4659999995.34\n", "FICA - $ 354959999.64\n",
        "Income Tax - $ 19999999.98\n", "Uniform - $ 19999999.98\n"}},
      {"schedule", "",
       Sql("UPDATE tblstatus SET Mon = '12/14/2026', Tue = '12/15/2026', Wed = '12/16/2026', Thur = '12/17/2026', "
           "Fri = '12/18/2026', Sat = '12/19/2026', Sun = '12/20/2026'") +
           Sql("INSERT INTO tblemployee (EmpID, Name) VALUES (1, " + kN + ")") +
           Sql("INSERT INTO tblschedule (EmpID, Name, Active, Mon, monout, MonTotal, Tue, tueout, TueTotal, Wed, "
               "wedout, WedTotal, Thur, thurout, ThurTotal, Fri, friout, FriTotal, Sat, satout, SatTotal, Sun, sunout, "
               "SunTotal) VALUES (1, " + kN + ", 'Yes', '12:00 AM', '11:59 PM', 23.98, '12:00 AM', '11:59 PM', 23.98, "
               "'12:00 AM', '11:59 PM', 23.98, '12:00 AM', '11:59 PM', 23.98, '12:00 AM', '11:59 PM', 23.98, "
               "'12:00 AM', '11:59 PM', 23.98, '12:00 AM', '11:59 PM', 23.98)") +
           "click fraMenu.cmdEmployee\nclick fraMenu2.cmdSchedule\nclick fraWorkSchedule2.cmdPrint\n",
       {NameCut(30) + "  11:59 P    11:59 P", "  12:00 A    12:00 A", "11:59 P    167.86\n",
        "TOTAL HOURS                     23.98      23.98", "23.98      167.86\n"}},
      {"recipe card", "",
       Sql("UPDATE tblstatus SET currency = '$'") +
           Sql("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, newservings, ServingType, "
               "YieldType, TotalCost, Categoryname) VALUES (1, '1', " + kN + ", " + kN + ", 3, 3, 'Bowls', 'uswt', "
               "9999999.99, 'Soup')") +
           Sql("INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients, Yield, TheCost, Percent) "
               "VALUES (1, 1, 9999, 'lb', " + kN + ", 9999, 9999999.99, 100)") +
           "show frmMain2\nselect frmMain2.lstRecipeList \"" + kName +
           "\"\nshow fraSinglecopies\nclick fraSinglecopies.Check4\nclick fraSinglecopies.Check3\n"
           "click fraSinglecopies.Check2\nclick fraSinglecopies.Command1\n",
       {std::string("Recipe By:  ") + kName + "\n", "Yield:  9999 lb\n", "Total Cost:  $ 9999999.99\n",
        "Cost Per Serving:  $ 3333333.33\n", "Cost Per Yield:  $ 1000.10 Per lb\n"},
       {{"9999", "lb", NameCut(20) + " ", "100 %", "$ 9999999.99"}}},
      {"multi-serving", "",
       Sql("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, YieldType) VALUES "
           "(1, '1', " + kN + ", 1, 1, 'Trays', 'uswt')") +
           Sql("INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients, Yield) VALUES (1, 1, 9999, "
               "'lb', " + kN + ", 9999)") +
           "show frmMain2\nselect frmMain2.lstRecipeList \"" + kName +
           "\"\nclick frmMain2.mnuDecimals\nshow fraPrintOption\nclick fraPrintOption.Command1\n"
           "type fraPrintServings.Text1 \"9999\"\nclick fraPrintServings.Command1\n",
       {"Serves 1", "Serves 9999"},
       {{"9999", "lb", kName}, {"99980001", "lb", kName}, {"99980001", "lb", "Total Yield"}}},
      {"meal plan", "",
       Sql("INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, Daily, NoteID, RecipeID) VALUES "
           "('12/17/2026 ', " + kN + ", '9999', 'Breakfast', 5, '', 'Yes', 'No', 0)") +
           "show fraMeal\nclick fraMeal.mnuDaily\nclick fraMealHeading.Command1\n",
       // The name gives up the columns the servings and the type need on
       // the page's 80.
       {"   1  " + NameCut(55) + " , 9999 , Breakfast\n"}},
      {"plate card", "",
       Sql("UPDATE tblstatus SET currency = '$'") +
           Sql("UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'") +
           Sql("INSERT INTO tblplates (id, Plate, Creator, combo, Pizza, Menu, menuID, quick, Category, price, cost, "
               "Waste, Portion, Small, Medium, Regular, Large, XLarge, SmallC, MediumC, RegularC, LargeC, XLargeC, "
               "Description) VALUES (1, " + kN + ", " + kN + ", 'No', 'No', 'Main', '1', 'Entrees', 'Hot', 9999999.99, "
               "9999999.99, 0, 'T', '9999999.99', '9999999.99', '9999999.99', '9999999.99', '9999999.99', "
               "'9999999.99', '9999999.99', '9999999.99', '9999999.99', '9999999.99', 'Slow cooked')") +
           Sql("INSERT INTO tblplateitems (ID, PlateID, Quantity, Unit, Item, cost) VALUES (10, 1, 9999, 'lb', " + kN +
               ", 9999999.99)") +
           "show fraPlate\nselect fraPlate.lstPlate \"" + kName +
           "\"\nclick fraPlate.cmdPrint\nclick fraPrintPlate.Command1\n",
       {std::string("Actual Name :  ") + kName + "\n", "Price :  $ 9999999.99\n", "Cost :  $ 9999999.99\n",
        "Cost % :  100. %\n",
        "Prices -  sml : 9999999.99,  med : 9999999.99,  reg : 9999999.99,  lrg : 9999999.99,\n" +
            std::string(18, ' ') + "xlg : 9999999.99\n",
        "Costs -  sml : 9999999.99,  med : 9999999.99,  reg : 9999999.99,  lrg : 9999999.99,\n" +
            std::string(18, ' ') + "xlg : 9999999.99\n"},
       {{"9999", "lb", NameCut(32) + " ", "$ 9999999.99"}}},
      {"customer list", "",
       Sql("INSERT INTO tblcustomers (Customer, Date, Area, Phone1, Phone2) VALUES (" + kN +
           ", '1/5/2026', '555', '123', '4567')") +
           Sql("INSERT INTO tblreceipt (ID, Customer, Date, PayMethod, Total, Tax, Discount, Status) VALUES "
               "(9223372036854775807, " + kN + ", '5/2/2026', 'Cash', 9999999.99, 9999999.99, 100, 'Paid'), "
               "(9223372036854775806, " + kN + ", '5/3/2026', 'Bill Later Account', 9999999.99, 0, 0, 'In-House')") +
           "show fraCustomers\nclick fraCustomers.Command1\n",
       {kName, "Total Purchases : 2", "Total Amt Spent : $ 19999999.98", "Avg. Amt Spent : $ 9999999.99",
        // The pay method gives up the columns the row needs on the page's 96.
        "  2  5/2/2026    9223372036854775807  Cash        $ 9999999.99  $ 9999999.99      100.00 %  Paid\n",
        "  1  5/3/2026    9223372036854775806  Bill Later  $ 9999999.99                     0 %  In-House\n"}},
  };
  // More of the sums above. Inventory: 9999999.99 x 999999.99 gives 9999999890000.00 to the cent,
  // 9999.99 x 998.5 gives 9984990.02, and together they make 10000009874990.02. Order form: 9999 x
  // 9999999.99 = 99989999900.01, and one more unit at that price brings it to 99999999900.00.
  // Schedule: 7 days x 23.98 = 167.86. Multi-serving: 9999 x 9999 servings = 99980001. Meal plan:
  // 6 columns for the number, 55 for the name and 19 for the servings and type fill the 80 of the
  // page.
  return table;
}

// The parameter selects the engine: true runs the printouts on a server database, false on a file.
class WidestFigures : public ::testing::TestWithParam<bool> {};

// One test per engine walks the whole table. The checks inside are EXPECTs, which do not leave the
// test, so one wrong printout still lets the later ones run and report.
TEST_P(WidestFigures, EveryPrintoutHoldsItsFiguresWhole) {
  // Declared outside the loop, so it outlives every terminal and database made below it; each
  // printout's home lies inside it.
  TempFolder folder;
  // Numbers the homes from 1, so the folder name does not depend on the printout's label, which
  // contains blanks.
  int shop = 0;
  for (const Printout& printout : Printouts()) {
    // Lasts until the end of this pass of the loop and adds the printout's name to each failure in
    // it; without it, a missing "$ 9999999.99" could belong to many entries.
    SCOPED_TRACE(printout.name);
    // A fresh home and a new database for each printout keep the rows of one entry out of the
    // totals of the next. Many entries store rows in the same tables, such as tblreceipt and
    // tblingredlist, often with the same ids.
    const std::filesystem::path home = folder.path() / ("shop" + std::to_string(++shop));
    std::filesystem::create_directories(home);
    // Declared before the terminal, so it is destroyed after it: the terminal is gone before
    // anything held here is released. Being inside the loop, it starts empty for each printout.
    std::optional<ServerDatabase> server;
    const std::string database =
        testing::ShopDatabase({.onServer = GetParam(), .file = home / "varda.mdb", .newFile = true}, server);
    // An empty name means there is no database to run on. GTEST_SKIP returns from the whole test,
    // not just from this pass, so the printouts that remain are not tried either.
    if (database.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
    // The try block is inside the loop, so an exception ends only the printout that raised it.
    // Parsing is within it too, so a script that cannot be parsed is reported under its entry's
    // name.
    try {
      // A new terminal for each printout, so windows left open and text already printed do not
      // carry over to the next one.
      testing::WalkTerminal till(home, database, printout.before);
      till.runner().run(script::parseScript(printout.print, "printout"));
      // Read once, after the whole script has run, and used by all the checks below.
      const std::string text = till.printed();
      // Reports a road that never reached the printer as such. The figure checks still run after
      // it and fail as well.
      EXPECT_FALSE(text.empty());
      // One occurrence is enough, and the order of the texts in the list does not matter. A
      // failure shows the figure and the full printout, so a cut or shifted column can be seen in
      // the log.
      for (const std::string& figure : printout.whole) EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;
      // For rows whose blanks are not fixed, such as the ingredient line of the recipe card.
      // NameCut(20) + " " there also checks the cut: the 21st character of the name is a letter,
      // so a blank after the 20th means the field ended there. A list needs at least one text,
      // because the failure message prints its first.
      for (const auto& parts : printout.lines) EXPECT_TRUE(HasLine(text, parts)) << parts.front() << "\n" << text;
    } catch (const std::exception& e) {
      // Turns the exception into a failure that does not stop the test, so the loop goes on with
      // the next printout.
      ADD_FAILURE() << e.what();
    }
  }
}

// Bool() gives false and then true, and the lambda names the two runs "file" and "server" in place
// of 0 and 1, so one engine can be picked with a test filter. googletest requires these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, WidestFigures, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
