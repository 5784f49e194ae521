// The ticket loaders: the line rows, the order on the sort key, the widths,
// the banners and header labels, the not-found and failure roads.
#include "sales/open_invoice.h"

#include "core/database/business_type.h"
#include "sales/sale_lines_grid.h"
#include "sales/ticket_window_calls.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

std::vector<Variant> Line(Variant item, Variant price, Variant qty, Variant total, Variant tax, const char* id2) {
  return {item, price, qty, total, tax, Variant(7), Variant(2), Variant(0), Variant(31), Variant("31"), Variant(id2)};
}

// A row's cells joined at tabs, for the table below.
std::string Joined(const std::vector<std::string>& cells) {
  std::string row;
  for (std::size_t c = 0; c < cells.size(); ++c) row += (c > 0 ? "\t" : "") + cells[c];
  return row;
}

// A row: item lower-cased only with ">", money patterns, F for a tax of 0
// (T for none), the data columns as stored; the void row stops at ParentID.
TEST(SaleLineCells, CellsOfALine) {
  struct Case {
    std::vector<Variant> line;
    int filled;
    const char* row;
  };
  const Case cases[] = {
      {Line("  >> No ONIONS", 0, 1, 0, 0, "120.6"), 12, "  >> no onions\t.00\t1\t.00\tF\t.00\t7\t2\t0\t31\t31\t120.6"},
      {Line("Burger DELUXE", 2.5, 1.5, 2.5, 0.2, "120"), 12, "Burger DELUXE\t2.50\t1.5\t2.50\tT\t.20\t7\t2\t0\t31\t31\t120"},
      {Line("Soda", 1234.567, 1, Variant::null(), Variant::null(), "9"), 12, "Soda\t1234.57\t1\t\tT\t\t7\t2\t0\t31\t31\t9"},
      {Line("Soda", 1, 1, 1, 0.08, "9"), 10, "Soda\t1.00\t1\t1.00\tT\t.08\t7\t2\t0\t31"},
  };
  for (const Case& c : cases) EXPECT_EQ(Joined(SaleLineCells(ReadSaleGridLine(c.line), c.filled)), c.row);
}

// The order key: numbers as numbers (9 before 9.5 before 10), empty first,
// other text after the numbers.
TEST(ShowSaleLines, SortKeyNumbersAsNumbers) {
  SalesShop shop;
  SalesScreen& s = shop.sales();
  std::vector<SaleGridLine> lines;
  for (const char* key : {"10", "abc", "9.5", "", "9"}) lines.push_back(ReadSaleGridLine(Line(key, 1, 1, 1, 0, key)));
  ShowSaleLines(s, std::move(lines), 19, 12, 11);
  std::vector<std::string> keys;
  for (int r = 1; r < s.flxg.rows(); ++r) {
    keys.push_back(s.flxg.textMatrix(r, 11));
    EXPECT_EQ(RowValue(s.gridLines, r)->orderKey, keys.back());  // the typed line stays with its row
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"", "9", "9.5", "10", "abc"}));
  EXPECT_EQ(s.lblTotalSales.caption(), "5.00");
}

// The width set by the screen the widths are read for.
TEST(SalesGridWidths, ByScreen) {
  const std::array<int, 5> small{4900, 1600, 1600, 1600, 1600}, large{7400, 1800, 1700, 1600, 1400};
  struct Case {
    int w, h;
    std::array<int, 5> widths;
  };
  for (const Case& c : {Case{800, 600, small}, Case{1024, 768, large}, Case{1024, 600, small},
                        Case{1280, 1024, large}, Case{1152, 864, large}, Case{1025, 500, large}})
    EXPECT_EQ(SalesGridWidths(c.w * 15, c.h * 15), c.widths) << c.w << " x " << c.h;
}

class Loader : public ::testing::Test {
 protected:
  SalesShop shop;
  SalesScreen& s = shop.sales();
  void SetUp() override {
    shop.db().execute("INSERT INTO tblplates (id, plate) VALUES (31, 'Burger'), (32, 'Soda')");
    shop.db().execute(
        "INSERT INTO tblreceipt (ID, Date, Time, Customer, PayMethod, Employee, SaleType, Status) VALUES "
        "(12, '12/16/2026', '6:05:00 PM', 'Sam', 'Cash', 'Ann Lee', 'Pick Up', 'Paid')");
    for (auto [item, total, tax, id2, ret] :
         {std::tuple{"Burger", 2.5, 0.2, "120", " X "}, std::tuple{"Soda", 7.25, 0.58, "121", "x"},
          std::tuple{"  >> No Onions", 0.0, 0.0, "120.6", ""}})
      shop.db().execute(
          "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, \"Return\") VALUES "
          "(12, ?1, ?2, 1, ?2, ?3, ?4, ?5)",
          {Variant(item), Variant(total), Variant(tax), Variant(id2), Variant(ret)});
  }
  std::vector<std::string> items() {
    std::vector<std::string> v;
    for (int r = 1; r < s.flxg.rows(); ++r) v.push_back(s.flxg.textMatrix(r, 0));
    return v;
  }
  void load(const char* invoice, bool (*loader)(SalesScreen&) = OpenSaleInvoice) {
    s.txtSInvoice.setText(invoice);
    loader(s);
  }
};

// Lines in key order (120, 120.6, 121), the sums, the header labels.
TEST_F(Loader, SaleLoadsLinesTotalsAndHeader) {
  s.showTicketStatus(SalesScreen::TicketStatus::Finished);
  load("12");
  EXPECT_EQ(items(), (std::vector<std::string>{"Burger", "  >> no onions", "Soda"}));
  EXPECT_EQ(s.flxg.cols(), 19);
  EXPECT_EQ(s.lblTotalSales.caption(), "9.75");
  EXPECT_EQ(s.lblTotalTax.caption(), ".78");
  EXPECT_EQ(s.lblSubTotal.caption(), "8.97");
  EXPECT_EQ(s.Label41.caption(), kEditSaleBanner);
  EXPECT_EQ(s.lblServer.caption(), "Ann Lee");
  EXPECT_EQ(s.lblDate.caption(), "12/16/2026");
  EXPECT_EQ(s.lblTime.caption(), "6:05:00 PM");
  EXPECT_EQ(s.cboSItem.listCount(), 2);
  EXPECT_EQ(s.cboSItem.itemData(1), 32);
}

// The mode: a new sale stays new over a ticket still new; else a pending
// ticket gives NEW SALE, whatever the hidden status label was made to read.
TEST_F(Loader, BannerByStatus) {
  shop.db().execute("INSERT INTO tblreceipt (ID, Customer, Reprint) VALUES (13, 'New', 'No')");
  struct Case {
    SaleMode before;
    SalesScreen::TicketStatus status;
    std::string shown, invoice;  // shown: what the hidden label is made to read
    SaleMode after;
  };
  using enum SalesScreen::TicketStatus;
  for (const Case& c : {Case{SaleMode::None, Pending, "Finished", "12", SaleMode::New},
                        Case{SaleMode::None, None, "Pending", "12", SaleMode::Edit},
                        Case{SaleMode::Edit, Pending, "", "12", SaleMode::New},
                        Case{SaleMode::New, Finished, "Pending", "13", SaleMode::New},
                        Case{SaleMode::New, Finished, "Pending", "12", SaleMode::Edit}}) {
    ShowSaleMode(s, c.before);
    s.showTicketStatus(c.status);
    s.lblStatus.setCaption(c.shown);
    load(c.invoice.c_str());
    EXPECT_EQ(s.sale().mode, c.after) << c.shown << " " << c.invoice;
    EXPECT_EQ(s.Label41.caption(), BannerOf(c.after)) << c.shown << " " << c.invoice;
  }
}

// Opened by its status, a ticket stands finished under every status that
// closes it and pending (for its lines and check-out) under an open one.
// Without a status its pay method decides: none (never finished) or billed
// later is pending; paid (a delivery in-house, or in cash) is finished.
TEST_F(Loader, ClosingStatusesOpenFinished) {
  using enum SalesScreen::TicketStatus;
  struct Case {
    const char *status, *payMethod;
    SalesScreen::TicketStatus shown;
  };
  for (const Case& c : {Case{"Paid", "Cash", Finished}, Case{" paid ", "Cash", Finished},
                        Case{"In-House", "In-House", Finished}, Case{"in-house", "In-House", Finished},
                        Case{"Refunded", "Cash", Finished}, Case{"Pending", "Bill Later", Pending},
                        Case{"", "", Pending}, Case{"", "Bill Later", Pending}, Case{"", "In-House", Finished},
                        Case{"", "Cash", Finished}}) {
    shop.db().execute("UPDATE tblreceipt SET Status = ?1, PayMethod = ?2 WHERE ID = 12",
                      {Variant(c.status), Variant(c.payMethod)});
    ASSERT_TRUE(OpenTicketByStatus(shop.app(), 12)) << c.status << "/" << c.payMethod;
    EXPECT_EQ(s.ticketStatus(), c.shown) << c.status << "/" << c.payMethod;
    EXPECT_EQ(s.cmdSAdd.enabled(), c.shown == Pending) << c.status << "/" << c.payMethod;
  }
}

// A blank box or 0 does nothing; a text that is not wholly digits finds no
// ticket: the labels stay, the grid holds no line and the totals read 0.
TEST_F(Loader, InvoiceTexts) {
  load("12");
  for (const char* text : {"", "0", " 00 ", "\t"}) {
    load(text);
    EXPECT_EQ(s.lblTotalSales.caption(), "9.75") << text;
  }
  EXPECT_TRUE(shop.dialogs().messages().empty());
  for (const char* text : {"12abc", "12.5", "99", "abc", "$12", "1e1", "8,25", "-5", "-12", " 1 2 ",
                           "\t12\t5", "12345678901234567890"}) {
    const std::size_t shown = shop.dialogs().messages().size();
    load(text);
    EXPECT_EQ(shop.dialogs().messages().size(), shown + 1) << text;
    EXPECT_EQ(shop.lastMessage(), "Invoice Not Found !") << text;
    EXPECT_EQ(s.txtSInvoice.text(), "");
    EXPECT_EQ(s.lblTotalSales.caption(), "0") << text;
    EXPECT_EQ(s.lblCustomer.caption(), "Sam");
    EXPECT_EQ(s.flxg.rows(), 1) << text;
    EXPECT_TRUE(s.gridLines.empty()) << text;
  }
  load("\t12 ");
  EXPECT_EQ(s.lblTotalSales.caption(), "9.75");
}

// The wide screen's Search takes the box for an invoice only when it is
// wholly digits; another plain number is no invoice's, any other text a
// customer's search.
TEST_F(Loader, SearchTakesOnlyDigitsForAnInvoice) {
  int customers = 0;
  shop.app().state<TicketWindowCalls>().Customers = [&](Form&) -> Form* {
    ++customers;
    return nullptr;
  };
  int searched = 0;
  for (const char* text : {"1e1", "8,25", "\t", "12abc", "12345678901234567890"}) {
    s.txtSInvoice.setText(text);
    s.cmdSearch.press();
    EXPECT_EQ(customers, ++searched) << text;
  }
  EXPECT_TRUE(shop.dialogs().messages().empty());
  // A number that is no invoice's is looked for, and not found.
  for (const char* text : {"-5", "3.5"}) {
    s.txtSInvoice.setText(text);
    s.cmdSearch.press();
    EXPECT_EQ(customers, searched) << text;
    ASSERT_FALSE(shop.dialogs().messages().empty()) << text;
    EXPECT_EQ(shop.dialogs().messages().back().text, "Invoice Not Found !") << text;
  }
  s.txtSInvoice.setText(" 12\t");
  s.cmdSearch.press();
  EXPECT_EQ(customers, searched);
  EXPECT_EQ(s.lblTotalSales.caption(), "9.75");
}

// A database step that fails stops the load with the error box; nothing changes.
TEST_F(Loader, FailedReadLeavesTheScreen) {
  load("12");
  shop.db().execute("ALTER TABLE tblplates RENAME TO gone");
  s.lblCustomer.setCaption("kept");
  load("12");
  EXPECT_EQ(shop.dialogs().messages().back().title, "Error Reporting");
  EXPECT_EQ(s.lblCustomer.caption(), "kept");
  EXPECT_EQ(s.lblTotalSales.caption(), "9.75");
  EXPECT_EQ(s.cboSItem.listCount(), 2);
}

// Void: 15 columns, lines in entry order, the void banner, "date , time".
TEST_F(Loader, VoidTicket) {
  shop.db().execute(
      "INSERT INTO tblVoid (Invoice, Date, Time, Customer, Employee) VALUES (12, '12/15/2026', '1:00:00 PM', 'V', 'Bo')");
  s.lblTime.setCaption("kept");
  load("12", OpenVoidInvoice);
  EXPECT_EQ(s.flxg.cols(), 15);
  EXPECT_EQ(items(), (std::vector<std::string>{"Burger", "Soda", "  >> no onions"}));
  EXPECT_EQ(s.flxg.textMatrix(1, 10), "");
  EXPECT_EQ(s.Label41.caption(), kVoidSaleBanner);
  EXPECT_EQ(s.lblDate.caption(), "12/15/2026 , 1:00:00 PM");
  EXPECT_EQ(s.lblTime.caption(), "kept");
}

// Refund and return: the refund row's header; the return only the " X " line.
TEST_F(Loader, RefundAndReturn) {
  shop.db().execute(
      "INSERT INTO tblrefund (Invoice, Date, Time, Employee) VALUES (12, '12/17/2026', '9:00:00 AM', 'Cy')");
  load("12", OpenRefundInvoice);
  EXPECT_EQ(items().size(), 3u);
  EXPECT_EQ(s.lblServer.caption(), "Cy");
  EXPECT_EQ(s.Label41.caption(), kEditSaleBanner);
  load("12", OpenReturnInvoice);
  EXPECT_EQ(items(), std::vector<std::string>{"Burger"});
  EXPECT_EQ(s.lblTotalSales.caption(), "2.50");
  shop.db().execute("UPDATE tblsales SET \"Return\" = ''");
  load("12", OpenReturnInvoice);
  EXPECT_EQ(s.flxg.rows(), 1);
  EXPECT_EQ(s.lblTotalSales.caption(), "0");
  load("13", OpenRefundInvoice);
  EXPECT_EQ(shop.lastMessage(), "Invoice Not Found !");
}

// The 800 x 600 screen: its widths, no subtotal, the rest loads.
TEST(LoaderSmall, NoSubtotal) {
  SalesShop shop(SalesLayout::Small);
  shop.db().execute("INSERT INTO tblreceipt (ID, Customer) VALUES (4, 'Al')");
  shop.db().execute("INSERT INTO tblsales (Invoice, Item, Total, Salestax, ID2) VALUES (4, 'Tea', 3, 0.24, '1')");
  SalesScreen& s = shop.sales();
  ASSERT_TRUE(OpenSaleInvoice(shop.app(), 4));
  EXPECT_EQ(s.lblTotalSales.caption(), "3.00");
  EXPECT_EQ(s.lblCustomer.caption(), "Al");
  EXPECT_EQ(s.flxg.colWidth(0), 4900);
}

}  // namespace
}  // namespace kelvaro
