// What a cashier rings up adds up in whole cents, on the file and on the
// server: lines of a fractional quantity store whole cents, the paid ticket
// is the sum of its stored lines (and the line-based sums agree with the
// ticket-based day figures), a return of such a line refunds what the line
// stored, and check-out stores exact cents for many small lines with a
// discount and a charge, from its own state rather than its labels.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/manager_number.h"
#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "reports/summary/day_figures.h"
#include "sales/ticket_lines.h"
#include "tickets/checkout/checkout_figures.h"
#include "tickets/checkout/fraReceipt.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;

// A stored amount in cents; fails the test when it holds a fraction of a cent.
std::int64_t StoredCents(const Variant& v, const std::string& what) {
  const double amount = Val(v.toTextOrEmpty());
  EXPECT_LT(std::fabs(amount * 100 - std::round(amount * 100)), 1e-6) << what << " holds a fraction of a cent: " << amount;
  return decimal::toCents(amount);
}

// A till on a fresh shop of the engine, the clock at 12/17/2026 18:30 and a
// 10 % sales tax; its own connection reads what it stored.
class CentsOnEngine : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    database_ =
        testing::ShopDatabase({.onServer = GetParam(), .file = folder_ / "varda.mdb", .newFile = true}, server_);
    if (database_.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
    till_.emplace(folder_.path(), database_);
    run("sql \"UPDATE tblstatus SET salestax = '10'\"\n"
        "sql \"INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Deli')\"\n");
  }
  void TearDown() override {
    till_.reset();
  }
  void run(const std::string& commands) { till_->runner().run(script::parseScript(commands, "till")); }
  Database& db() {
    if (!db_) db_ = Database::open(database_);
    return *db_;
  }
  // The sum of a column over the rows of a query, in cents, each row's value whole cents.
  std::int64_t sumOf(const std::string& sql, const std::string& what) {
    std::int64_t sum = 0;
    db().forEachRow(sql, {}, [&](const std::vector<Variant>& row) { sum += StoredCents(row[0], what); });
    return sum;
  }

  TempFolder folder_;
  std::optional<ServerDatabase> server_;
  std::string database_;
  std::optional<testing::WalkTerminal> till_;
  std::unique_ptr<Database> db_;
};

// Each menu item on a button of tab 1, with a preparation so that its
// button opens the option frame and its quantity box.
std::string MenuItems(std::initializer_list<std::pair<const char*, const char*>> items) {
  std::string sql;
  int id = 5;
  for (const auto& [name, price] : items) {
    sql += "sql \"INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (" + std::to_string(id) +
           ", '" + name + "', " + price + ", 'T', 0.3, 'Deli', '1')\"\n";
    sql += "sql \"INSERT INTO tblSubmenu (PlateID, Prep1) VALUES ('" + std::to_string(id) + "', 'Sliced')\"\n";
    ++id;
  }
  return sql;
}

constexpr const char* kNewSale =
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nclick fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\n"
    "click fraSaleType.Command1\n";

// `quantity` of the item on button `button`, through the option frame's quantity box.
std::string Ring(int button, const char* quantity) {
  return "click fraQuick.cmdItem(" + std::to_string(button) + ")\nset fraQuick.txtQnt \"" + quantity +
         "\"\nclick fraQuick.cmdOk\nexpect nomsg\n";
}

constexpr const char* kPayCash =
    "click fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\nclick fraReceipt.Command2\n"
    "expect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"\n";

// Two lines of 0.005 of a 4.50 item and a weighed 0.333 lb at 4.50 (1.4985
// before tax): each line stores whole cents, rounded half away from zero,
// and the paid ticket's subtotal, tax and total are its lines' sums; the
// line-based sums equal the day's ticket-based cash sales.

// A box's figure as check-out shows and stores it: blank is 0, a plain
// decimal its cents, anything FINISH refuses none, never its leading number.
TEST(CheckoutFigures, ABoxIsReadAsFinishTakesIt) {
  const struct {
    const char* text;
    std::optional<std::int64_t> cents;
  } cases[] = {{"", 0},           {" 12.5 ", 1250},     {".05", 5},         {"9999999.99", 999999999},
               {"1e3", {}},       {"8,25", {}},         {"$5", {}},         {"99999999999999", {}},
               {"-1", {}},        {"12abc", {}},        {"\t", 0}};
  for (const auto& c : cases) EXPECT_EQ(EntryCents(c.text), c.cents) << c.text;
  EXPECT_EQ(kelvaro::StoredCents(Variant(13.75)), 1375);
  EXPECT_EQ(kelvaro::StoredCents(Variant("13.75")), 1375);
  EXPECT_EQ(kelvaro::StoredCents(Variant::null()), 0);
}
TEST_P(CentsOnEngine, FractionalQuantitiesStoreTheTicketTheirLinesAddUpTo) {
  run(MenuItems({{"Olives", "4.5"}, {"Ham", "4.5"}}));
  run(std::string(kNewSale) + Ring(1, "0.005") + Ring(1, "0.005") + Ring(2, "0.333") + kPayCash);
  const std::int64_t total = sumOf("SELECT Total FROM tblsales", "a line's total");
  const std::int64_t tax = sumOf("SELECT Salestax FROM tblsales", "a line's tax");
  sumOf("SELECT Cost FROM tblsales", "a line's cost");
  EXPECT_EQ(total, 2 + 2 + 165);  // .02475 twice, 1.64835
  EXPECT_EQ(tax, 15);
  EXPECT_EQ(sumOf("SELECT Total FROM tblreceipt", "the ticket's total"), total);
  EXPECT_EQ(sumOf("SELECT Tax FROM tblreceipt", "the ticket's tax"), tax);
  EXPECT_EQ(sumOf("SELECT Subtotal FROM tblreceipt", "the ticket's subtotal"), total - tax);
  std::int64_t lines = 0;
  ForEachLineInPeriod(db(), "", {}, [&](const Database::RowView& row) { lines += decimal::toCents(Val(std::string(row.text(3)))); });
  const DayFigures day = ReadDayFigures(db(), "12/17/2026", DateTime{}, "");
  EXPECT_EQ(day.sales[0], lines);
  EXPECT_EQ(day.sales[0], total);
}

// A partial return of the weighed line refunds what the line stored: the
// refund's total and tax are the line's, in whole cents.
TEST_P(CentsOnEngine, AReturnOfAFractionalLineRefundsWhatTheLineStored) {
  run(MenuItems({{"Olives", "4.5"}, {"Ham", "4.5"}}));
  run(std::string(kNewSale) + Ring(1, "0.005") + Ring(2, "0.333") + kPayCash +
      "set fraSales2.txtSInvoice \"1\"\nset fraSales2.cmdSearch True\ngrid fraSales2.flxg 2 0\n"
      "click fraSales2.cmdRefund\nclick fraReturns.cmdPartialReturn\ngrid fraSales2.flxg 2 1\n"
      "click fraSales2.cmdSelectReturn\nclick fraSales2.cmdRefund\nclick fraReceipt.Command1\n"
      "expect msg \"Invoice Refund Complete.\"\n");
  const std::int64_t total = sumOf("SELECT Total FROM tblsales WHERE Item = 'HAM'", "the line's total");
  const std::int64_t tax = sumOf("SELECT Salestax FROM tblsales WHERE Item = 'HAM'", "the line's tax");
  EXPECT_EQ(total, 165);
  EXPECT_EQ(sumOf("SELECT Total FROM tblrefund", "the refund's total"), total);
  EXPECT_EQ(sumOf("SELECT Tax FROM tblrefund", "the refund's tax"), tax);
  EXPECT_EQ(sumOf("SELECT Subtotal FROM tblrefund", "the refund's subtotal"), total - tax);
}

// Many lines of .10 and .20 at a 7.25 % tax (each line's tax a fraction of a
// cent before rounding), a discount amount and a charge typed at check-out:
// the ticket stores exact cents, its subtotal and tax its lines' sums, its
// total those with the charge less the discount, its tax less the
// discount's share, and shows the total it stores.
TEST_P(CentsOnEngine, CheckOutStoresExactCentsOfManySmallLines) {
  run("sql \"UPDATE tblstatus SET salestax = '7.25'\"\n"
      "sql \"INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Mint', 0.1, 'T', 0.01,"
      " 'Deli', '1'), (6, 'Gum', 0.2, 'T', 0.01, 'Deli', '1')\"\n");
  std::string sale = kNewSale;
  for (int i = 0; i < 12; ++i) sale += "click fraQuick.cmdItem(1)\nclick fraQuick.cmdItem(2)\n";
  run(sale + "click fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\n"
             "type fraReceipt.txtShipping \"2.5\"\ntype fraReceipt.txtDiscountA \"1.05\"\n");
  const std::string shown = till_->app().forms().find("fraReceipt")->control("lblTotal").get("Caption").toTextOrEmpty();
  run("click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"\n");
  const std::int64_t total = sumOf("SELECT Total FROM tblsales", "a line's total");
  const std::int64_t tax = sumOf("SELECT Salestax FROM tblsales", "a line's tax");
  EXPECT_EQ(sumOf("SELECT Subtotal FROM tblreceipt", "the ticket's subtotal"), total - tax);
  const std::int64_t stored = sumOf("SELECT Total FROM tblreceipt", "the ticket's total");
  EXPECT_EQ(stored, total + 250 - 105);
  EXPECT_EQ(decimal::toCents(Val(shown)), stored) << shown;
  // The tax less its share of the discount, rounded half away from zero.
  const std::int64_t scaled = 2 * tax * (total - 105);
  EXPECT_EQ(sumOf("SELECT Tax FROM tblreceipt", "the ticket's tax"), (scaled + total) / (2 * total));
  EXPECT_EQ(sumOf("SELECT Shipping FROM tblreceipt", "the ticket's charge"), 250);
}

// Check-out stores what its own state holds, never what a label behind it
// reads: the sale's amounts, the manager who checks out (the ticket
// collected at once) and the date, no restocking fee on a sale, the ticket's number and
// the sale's mode (no refund, no pick-up to close out), whatever the labels
// and the title were changed to.
TEST_P(CentsOnEngine, CheckOutStoresItsStateNotItsLabels) {
  run("sql \"INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Soda', 2, 'T', 0.5,"
      " 'Deli', '1')\"\n");
  run(std::string(kNewSale) +
      "click fraQuick.cmdItem(1)\nclick fraQuick.cmdItem(1)\nclick fraQuick.Command2\nclick fraSales2.cmdReceipt\n"
      "click fraReceipt.cmdCash\n");
  fraReceipt* checkout = till_->app().forms().find<fraReceipt>();
  ASSERT_NE(checkout, nullptr);
  EXPECT_EQ(checkout->employeeId(), kManagerEmpId);
  EXPECT_EQ(checkout->figures().total, 440);
  checkout->lblSubTl.setCaption("77.77");
  checkout->lblTax.setCaption("7.77");
  checkout->lblSubTotal.setCaption("85.54");
  checkout->lblEmployeeID.setCaption("12");
  checkout->Label9.setCaption("Restocking Fee (%)");
  checkout->lblReceipt.setCaption("999");
  checkout->setCaption("Invoice Refund");
  checkout->cmdSaletype.setCaption("Pick-Up");
  const std::string day = checkout->shown(fraReceipt::Shown::Date);
  checkout->lblDate.setCaption("1/2/2020");
  checkout->lblEmployeeName.setCaption("Bob Stone");
  run("type fraReceipt.txtReceived \"20\"\nexpect fraReceipt.lblTotal.Caption == \"4.40\"\n"
      "expect fraReceipt.lblBalance.Caption == \"15.60\"\n");
  EXPECT_FALSE(checkout->restockingFee());
  EXPECT_FALSE(checkout->refundMode());
  EXPECT_EQ(checkout->invoice(), 1);
  run("click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"\n");
  EXPECT_EQ(sumOf("SELECT Subtotal FROM tblreceipt", "the subtotal"), 400);
  EXPECT_EQ(sumOf("SELECT Tax FROM tblreceipt", "the tax"), 40);
  EXPECT_EQ(sumOf("SELECT Total FROM tblreceipt", "the total"), 440);
  EXPECT_EQ(db().scalar("SELECT ID || '|' || collected || '|' || EmpID || '|' || Employee || '|' || Date FROM tblreceipt")
                .toTextOrEmpty(),
            "1|Yes|1111|Manager|" + day);
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblrefund").toTextOrEmpty(), "0");
}

// A new dine-in sale of one 12.50 burger (13.75 with its tax) at check-out,
// cash chosen.
constexpr const char* kBurgerAtCheckOut =
    "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\nclick fraQuick.cmdItem(1)\n"
    "click fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\n";
constexpr const char* kCompleted = "expect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"\n";

// A discount never passes the bill: the percent box takes 0 to 100, the
// amount box 0 up to the bill; beyond, a message and the sale stays open
// with nothing stored. No ticket row is stored with a negative total or cash.
TEST_P(CentsOnEngine, ADiscountNeverPassesTheBill) {
  run("sql \"INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Burger', 12.5, 'T', 1,"
      " 'Deli', '1')\"\nclick fraMenu.cmdSales\nclick fraSales2.cmdMgr\n");
  run(kBurgerAtCheckOut);
  for (const char* percent : {"100.01", "150", "1e3", "0x10", "-1"}) {
    run(std::string("set fraReceipt.txtDiscount \"") + percent + "\"\nclick fraReceipt.Command2\n"
        "expect msg \"Discount (%) must be between 0 and 100.\" title \"Money Amount\"\nexpect loaded fraReceipt\n");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM tblreceipt WHERE Status = 'Paid'").toTextOrEmpty(), "0") << percent;
  }
  run("set fraReceipt.txtDiscount \"100\"\nclick fraReceipt.Command2\n" + std::string(kCompleted));
  run(kBurgerAtCheckOut);
  run("set fraReceipt.txtDiscountA \"13.76\"\nclick fraReceipt.Command2\n"
      "expect msg \"Discount Amnt. must be between 0.00 and 13.75.\" title \"Money Amount\"\n");
  // The bill is the ticket and its charge.
  run("set fraReceipt.txtShipping \"2.5\"\nset fraReceipt.txtDiscountA \"16.26\"\nclick fraReceipt.Command2\n"
      "expect msg \"Discount Amnt. must be between 0.00 and 16.25.\" title \"Money Amount\"\n");
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblreceipt WHERE Status = 'Paid'").toTextOrEmpty(), "1");
  run("set fraReceipt.txtDiscountA \"16.25\"\nclick fraReceipt.Command2\n" + std::string(kCompleted));
  EXPECT_EQ(db().scalar("SELECT group_concat(Status || ':' || CAST(round(Total * 100) AS INTEGER) || ':' ||"
                        " CAST(round(cash * 100) AS INTEGER), ',') FROM (SELECT * FROM tblreceipt ORDER BY ID)")
                .toTextOrEmpty(),
            "Paid:0:0,Paid:0:0");
}

// Cash typed below the total is refused and the sale stays open; an empty
// box is exact cash; equal or more completes the sale, the change shown.
TEST_P(CentsOnEngine, CashShortOfTheTotalIsRefused) {
  run("sql \"INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Burger', 12.5, 'T', 1,"
      " 'Deli', '1')\"\nclick fraMenu.cmdSales\nclick fraSales2.cmdMgr\n");
  run(std::string(kBurgerAtCheckOut) + "set fraReceipt.txtReceived \"10\"\nclick fraReceipt.Command2\n"
      "expect msg \"The cash tendered (10.00) is less than the total (13.75): the sale stays open. Leave the box empty"
      " for exact cash.\" title \"Check-Out\"\nexpect loaded fraReceipt\n");
  EXPECT_EQ(db().scalar("SELECT count(*) FROM tblreceipt WHERE Status = 'Paid'").toTextOrEmpty(), "0");
  run("set fraReceipt.txtReceived \"13.75\"\nclick fraReceipt.Command2\n" + std::string(kCompleted));
  run(std::string(kBurgerAtCheckOut) + "click fraReceipt.Command2\n" + kCompleted);
  run(std::string(kBurgerAtCheckOut) + "type fraReceipt.txtReceived \"20\"\n"
      "expect fraReceipt.lblBalance.Caption == \"6.25\"\nclick fraReceipt.Command2\n" + kCompleted);
  EXPECT_EQ(db().scalar("SELECT group_concat(Status || ':' || cash, ',') FROM (SELECT * FROM tblreceipt ORDER BY ID)")
                .toTextOrEmpty(),
            "Paid:13.75,Paid:13.75,Paid:13.75");
}

// A discounted ticket of taxed and untaxed lines with a delivery charge:
// check-out's labels, both printed receipts and the stored row show one tax
// and one total, the tax the ticket charges after its share of the discount.
TEST_P(CentsOnEngine, CheckOutAndTheReceiptShowTheTaxTheTicketStores) {
  run("printers \"PDF\"\n"
      "sql \"INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Lasagne', 12.95, 'T', 1,"
      " 'Deli', '1'), (6, 'Water', 1.99, 'F', 0.2, 'Deli', '1')\"\nclick fraMenu.cmdSales\nclick fraSales2.cmdMgr\n");
  for (const bool narrow : {false, true}) {
    if (narrow) run("sql \"UPDATE tblstatus SET RPrinter = 'Yes'\"\n");
    run("click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\n"
        "click fraQuick.cmdItem(1)\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdItem(1)\nclick fraQuick.cmdItem(2)\n"
        "click fraQuick.cmdItem(2)\nclick fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\n"
        "type fraReceipt.txtShipping \"3.5\"\ntype fraReceipt.txtDiscount \"10\"\n");
    Form* checkout = till_->app().forms().find("fraReceipt");
    ASSERT_NE(checkout, nullptr);
    const std::string tax = checkout->control("lblTax").get("Caption").toTextOrEmpty();
    const std::string total = checkout->control("lblTotal").get("Caption").toTextOrEmpty();
    run("click fraReceipt.cmdPrint\n" + std::string(kCompleted));
    EXPECT_EQ(db().scalar("SELECT Tax || '|' || Total FROM tblreceipt ORDER BY ID DESC").toTextOrEmpty(),
              NumberToText(Val(tax)) + "|" + NumberToText(Val(total)))
        << narrow;
    // 38.85 taxed (1.30 tax a line) and 3.98 untaxed; 10 % of 46.73 is 4.67
    // off, so the tax charged is 3.90 x 42.06 / 46.73.
    EXPECT_EQ(total, "45.56") << narrow;
    EXPECT_EQ(tax, "3.51") << narrow;
    // The narrow receipt names its server; the full page its cashier.
    run(std::string("expect printed matches \"") + (narrow ? "Served By" : "Cashier") +
        "[\\\\s\\\\S]*Tax: (\\\\$ )? *3\\\\.51\\n[\\\\s\\\\S]*Total: (\\\\$ )? *45\\\\.56\\n\"\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, CentsOnEngine, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
