// A stored ticket opened again in check-out, on the file and on the server:
// each kind of ticket (discounts, a charge, card, check, billed later, a tax
// rate changed since) against the roads back in (the reprint by both
// searches, the dispatch's print, the edit, the collect of an open order,
// the refund, a return): its row is left as stored, the collected mark
// included, the copy prints what was charged and a refund or return pays
// back what was collected for it, never more; a ticket never paid offers no
// refund.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "sales/sale_calls.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;

// A stored ticket 8: a Burger at 12.50 with 10 % tax (13.75 before any
// discount), paid or billed as the kind says, collected.
struct TicketKind {
  const char* name;
  const char* payMethod;
  const char* payNumber;  // paynumber, PayExp
  const char* payExp;
  const char* discount;   // the stored percent
  const char* tax;        // what was charged
  const char* shipping;
  const char* total;      // what the ticket charged
  const char* status;
  const char* saleType;
  const char* collected;  // the refund of the whole ticket: what was taken; nullptr: never paid
  const char* printedTax;
  const char* salesTax = "10";  // the shop's rate when the ticket is opened again
};

constexpr TicketKind kKinds[] = {
    {"PercentOff", "Cash", "", "", "10", "1.12", "0", "12.37", "Paid", "Dine In", "12.37", "1.12"},
    {"AmountOff", "Cash", "", "", "14.55", "1.07", "0", "11.75", "Paid", "Dine In", "11.75", "1.07"},
    {"DeliveryWithDiscount", "Cash", "", "", "10", "1.12", "2.5", "14.87", "Paid", "Delivery", "14.87", "1.12"},
    {"Card", "Credit Card", "4321", "", "0", "1.25", "0", "13.75", "Paid", "Dine In", "13.75", "1.25"},
    {"Check", "Check", "", "101", "0", "1.25", "0", "13.75", "Paid", "Dine In", "13.75", "1.25"},
    {"BillLater", "Bill Later", "", "", "0", "1.25", "0", "13.75", "Pending", "Dine In", nullptr, "1.25"},
    {"PickUpBilledLater", "Bill Later", "", "", "0", "1.25", "0", "13.75", "Pending", "Pick-Up", nullptr, "1.25"},
    {"TaxRateChangedSincePaid", "Cash", "", "", "0", "1.25", "0", "13.75", "Paid", "Dine In", "13.75", "1.25", "20"},
};

void PrintTo(const TicketKind& kind, std::ostream* out) { *out << kind.name; }

std::string Quoted(const char* text) { return std::string("'") + text + "'"; }

// A till on a fresh shop of the engine at 10 % sales tax; its own
// connection reads what was stored.
class TillOnEngine {
 protected:
  bool start(bool server) {
    database_ = testing::ShopDatabase({.onServer = server, .file = folder_ / "varda.mdb", .newFile = true}, server_);
    if (database_.empty()) return false;
    till_.emplace(folder_.path(), database_);
    run("now 12/18/2026 10:00:00\nprinters \"PDF\"\nsql \"UPDATE tblstatus SET salestax = '10'\"\n");
    return true;
  }
  void run(const std::string& commands) { till_->runner().run(script::parseScript(commands, "till")); }
  Database& db() {
    if (!db_) db_ = Database::open(database_);
    return *db_;
  }
  std::string text(const std::string& sql) { return db().scalar(sql).toTextOrEmpty(); }
  // Every stored figure of ticket 8, its collected mark, time and employee.
  std::string row() {
    return text("SELECT PayMethod || '|' || paynumber || '|' || PayExp || '|' || Subtotal || '|' || Discount || '|' ||"
                " Tax || '|' || Shipping || '|' || Total || '|' || Status || '|' || cash || '|' || creditc || '|' ||"
                " Checks || '|' || Balance || '|' || collected || '|' || Time || '|' || EmpID FROM tblreceipt"
                " WHERE ID = 8");
  }

  TempFolder folder_;
  std::optional<ServerDatabase> server_;
  std::string database_;
  std::optional<testing::WalkTerminal> till_;
  std::unique_ptr<Database> db_;
};

class OpenedTicket : public TillOnEngine, public ::testing::TestWithParam<std::tuple<bool, TicketKind>> {
 protected:
  void SetUp() override {
    if (!start(std::get<0>(GetParam()))) GTEST_SKIP() << ServerDatabase::unavailable();
    const TicketKind& k = kind();
    const bool paid = k.collected != nullptr;
    const std::string total = k.total;
    const auto paidBy = [&](const char* method) { return paid && k.payMethod == std::string(method) ? total : "0"; };
    run(std::string("sql \"UPDATE tblstatus SET salestax = '") + k.salesTax + "'\"\n");
    run("sql \"INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Customer, PayMethod, paynumber, PayExp, Subtotal,"
        " Discount, Tax, Shipping, Total, EmpID, Employee, Status, cash, creditc, Checks, Balance, SaleType, Ticket,"
        " Reprint, collected, Pickup) VALUES (8, '12/17/2026', '12', '2026', '5:00:00 PM', 'Quick Sale', " +
        Quoted(k.payMethod) + ", " + Quoted(k.payNumber) + ", " + Quoted(k.payExp) + ", 12.5, " + k.discount + ", " +
        k.tax + ", " + k.shipping + ", " + total + ", 1111, 'Manager', " + Quoted(k.status) + ", " + paidBy("Cash") +
        ", " + paidBy("Credit Card") + ", " + paidBy("Check") + ", " + (paid ? "0" : total) + ", " +
        Quoted(k.saleType) + ", '4', 'Yes', 'Yes', " + (std::string(k.saleType) == "Pick-Up" ? "'No'" : "NULL") +
        ")\"\n"
        "sql \"INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES (8,"
        " 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1')\"\n"
        "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\n");
    stored_ = row();
  }
  void TearDown() override { till_.reset(); }

  const TicketKind& kind() const { return std::get<1>(GetParam()); }
  // The copy printed since the last look shows the charged tax and total.
  void expectPrintedCharge() {
    run(std::string("expect printed matches \"Tax: \\\\$ +") + kind().printedTax + "[\\\\s\\\\S]*Total: \\\\$ +" +
        kind().total + "\"\n");
  }

  std::string stored_;
};

constexpr const char* kSearch = "set fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch True\n";

// The reprint by the sales screen's search and by the invoice search's
// OPEN: the row stays as stored and the copy prints what the ticket charged.
TEST_P(OpenedTicket, AReprintWritesNothingAndPrintsWhatWasCharged) {
  run(std::string(kSearch) + "click fraSales2.cmdPrint\n");
  EXPECT_EQ(row(), stored_);
  expectPrintedCharge();
  // Found again by the invoice search, OPEN's Yes and printed: still as
  // stored (OPEN sends a ticket never paid to the open orders instead).
  if (!kind().collected) return;
  run("click fraSales2.cmdSearch2\n"
      "click fraInvoiceSearch.cmdInvoice\nset fraInvoiceSearch.txtSearch \"8\"\nclick fraInvoiceSearch.cmdSearch\n"
      "expect fraDisplay.flxg.TextMatrix(1,1) == \"8\"\ngrid fraDisplay.flxg 1 0\nanswer Yes\n"
      "click fraDisplay.Command2\nexpect msg \"Do you want to edit/print this invoice ?\" title \"Opening Invoice\"\n"
      "expect fraSales2.txtSInvoice.Text == \"8\"\nclick fraSales2.cmdPrint\n");
  EXPECT_EQ(row(), stored_);
  expectPrintedCharge();
}

// A paid ticket opened again can't be checked out again; one never paid is
// opened for editing from the open orders, taken to check-out and closed
// with Cancel: its row stays as stored.
TEST_P(OpenedTicket, AnEditClosedUnchangedWritesNothing) {
  if (kind().collected) {
    run(std::string(kSearch) + "expect disabled fraSales2.cmdReceipt\n");
  } else {
    run("click fraSales2.cmdPending\ngrid fraDisplay3.flxg 1 0\nclick fraDisplay3.Command2\n"
        "expect fraSales2.txtSInvoice.Text == \"8\"\nclick fraSales2.cmdReceipt\nexpect visible fraReceipt\n"
        "click fraReceipt.Command3\nexpect unloaded fraReceipt\n");
  }
  EXPECT_EQ(row(), stored_);
}

// A ticket never paid, collected from the open orders in cash, stores what
// it charges, paid and its balance cleared; a paid one is no open order.
TEST_P(OpenedTicket, ACollectTakesWhatTheTicketCharges) {
  if (kind().collected) {
    run("click fraSales2.cmdPending\nexpect fraDisplay3.flxg.Rows == \"1\"\n");
    EXPECT_EQ(row(), stored_);
    return;
  }
  run("click fraSales2.cmdPending\ngrid fraDisplay3.flxg 1 0\nclick fraDisplay3.Command2\n"
      "click fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\nexpect fraReceipt.lblTotal.Caption == \"13.75\"\n"
      "click fraReceipt.Command2\nexpect msg \"CHECK-OUT COMPLETED, THANK YOU\" title \"Check-Out\"\n");
  EXPECT_EQ(text("SELECT PayMethod || '|' || Total || '|' || Tax || '|' || Status || '|' || cash || '|' || CAST(Balance AS INTEGER)"
                 " FROM tblreceipt WHERE ID = 8"),
            "Cash|13.75|1.25|Paid|13.75|0");
}

// Dispatch's print of a marked ticket goes by the same road: nothing is
// written, and what the driver's close-out asks for stays what was charged.
TEST_P(OpenedTicket, TheDispatchPrintWritesNothing) {
  PrintDispatchedTicket(till_->app(), 8);
  EXPECT_EQ(row(), stored_);
  expectPrintedCharge();
}

// A refund pays back what the ticket collected and leaves the ticket's own
// figures as stored; a ticket never paid offers no refund.
TEST_P(OpenedTicket, ARefundPaysBackWhatWasCollected) {
  run(kSearch);
  if (!kind().collected) {
    run("expect disabled fraSales2.cmdRefund\n");
    EXPECT_EQ(row(), stored_);
    return;
  }
  run("click fraSales2.cmdRefund\nexpect visible fraReceipt\n");
  EXPECT_EQ(row(), stored_);
  run(std::string("expect fraReceipt.lblTotal.Caption == \"") + kind().collected + "\"\nclick fraReceipt.Command1\n"
      "expect msg \"Invoice Refund Complete.\"\n");
  EXPECT_EQ(text("SELECT Total || '|' || Tax FROM tblrefund WHERE Invoice = 8"),
            std::string(kind().collected) + "|" + kind().tax);
  // A delivery refunded is marked cancelled; its figures stay.
  EXPECT_EQ(row(), stored_);
}

class ReturnOnEngine : public TillOnEngine, public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!start(GetParam())) GTEST_SKIP() << ServerDatabase::unavailable();
  }
  void TearDown() override { till_.reset(); }
};

// Ticket 8 paid in cash with 10 % off its lines (Burger 13.75 and Soda 2.20
// with their tax, 15.95 before the discount of 1.60: 14.35 paid).
constexpr const char* kTwoLineTicket =
    "sql \"INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Customer, PayMethod, Subtotal, Discount, Tax, Shipping,"
    " Total, EmpID, Employee, Status, cash, Balance, SaleType, Ticket, Reprint, collected) VALUES (8, '12/17/2026',"
    " '12', '2026', '5:00:00 PM', 'Quick Sale', 'Cash', 14.5, 10, 1.3, 0, 14.35, 1111, 'Manager', 'Paid', 14.35, 0,"
    " 'Dine In', '4', 'Yes', 'Yes')\"\n"
    "sql \"INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Parent, Date, Cost) VALUES"
    " (1, 8, 'Burger', 12.5, 1, 13.75, 1.25, '1', 0, '12/17/2026', '1'), (2, 8, 'Soda', 2, 1, 2.2, .2, '2', 0,"
    " '12/17/2026', '1')\"\n"
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch True\n";

// A return of the Soda pays back what was paid for it, 1.98 (its share of
// the discount taken off, no more): the row's subtotal and tax are what it
// pays back (1.80 and .18), its discount in them; the ticket keeps its
// figures. Its paper adds up to its total.
TEST_P(ReturnOnEngine, AReturnPaysBackWhatWasPaidForTheReturnedLines) {
  run(kTwoLineTicket);
  const std::string stored = row();
  run("grid fraSales2.flxg 2 0\nclick fraSales2.cmdRefund\nclick fraReturns.cmdPartialReturn\n"
      "grid fraSales2.flxg 2 1\nclick fraSales2.cmdSelectReturn\nclick fraSales2.cmdRefund\n"
      "expect fraReceipt.lblTotal.Caption == \"1.98\"\nclick fraReceipt.Command1\n"
      "expect msg \"Invoice Refund Complete.\"\n"
      "expect printed matches \"^[^%]*Discount: \\\\$ +\\\\.20\\\\n +Subtotal: \\\\$ +2\\\\.00\\\\n"
      " +Tax: \\\\$ +\\\\.18\\\\n[^%]*Total: \\\\$ +1\\\\.98\"\n");
  EXPECT_EQ(text("SELECT CAST(round(Total * 100) AS INTEGER) || '|' || CAST(round(Subtotal * 100) AS INTEGER) || '|' ||"
                 " CAST(round(Tax * 100) AS INTEGER) || '|' || Discount || '|' || RFType FROM tblrefund WHERE Invoice = 8"),
            "198|180|18|0.0|P");
  EXPECT_EQ(row(), stored);
}

// A retail shop's whole return of a discounted ticket: what was paid less
// the 15 % restocking fee (14.35 x 0.85), never the bill before the discount.
TEST_P(ReturnOnEngine, ARestockingFeeIsTakenOffWhatWasPaid) {
  run("sql \"UPDATE tblBusiness SET Business = 'Retail'\"\n" + std::string(kTwoLineTicket));
  const std::string stored = row();
  run("click fraSales2.cmdRefund\nexpect fraReceipt.txtReceived.Text == \"15\"\n"
      "expect fraReceipt.lblTotal.Caption == \"12.20\"\nclick fraReceipt.Command1\n"
      "expect msg \"Invoice Refund Complete.\"\n");
  EXPECT_EQ(text("SELECT Total FROM tblrefund WHERE Invoice = 8"), "12.2");
  EXPECT_EQ(row(), stored);
}

INSTANTIATE_TEST_SUITE_P(Engines, ReturnOnEngine, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

INSTANTIATE_TEST_SUITE_P(Kinds, OpenedTicket, ::testing::Combine(::testing::Values(false, true), ::testing::ValuesIn(kKinds)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, TicketKind>>& p) {
                           return std::string(std::get<1>(p.param).name) + (std::get<0>(p.param) ? "_server" : "_file");
                         });

}  // namespace
}  // namespace kelvaro
