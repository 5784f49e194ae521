// The two customer receipts as golden text, the narrow one also as a real
// PDF read back; the printer switch-back and the cash drawer's bytes in the
// device that lpt1.txt names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/value/dates.h"
#include "platform/value/text.h"
#include "shell/system_forms.h"
#include "fixtures/pdf_text.h"
#include "fixtures/pseudo_terminal.h"
#include "fixtures/shop_app.h"
#include "tickets/receipts/receipt_layouts.h"
#include "tickets/receipts/receipt_printing.h"

namespace kelvaro::testing {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A cash sale with a taxed line, an untaxed line with a note, a modifier,
// an amount above 1000 and a quantity of 1000, for a customer on file.
ReceiptData CashSale() {
  ReceiptData r;
  r.invoice = 17;
  r.date = ParseDateTime("12/17/2026");
  r.time = *ParseDateTime("12/17/2026 6:30:00 PM");
  r.ticket = "4";
  r.customerText = "Ann Lee";
  r.customer = CustomerContact{"Ann Lee", "555-123-4567", {"12 Elm St", "", "Springfield", ""}};
  r.subtotal = 124350;
  r.tax = 20;
  r.total = 124620;
  r.shipping = 250;
  r.chargeLabel = "Delivery Charge";
  r.payMethod = "Cash";
  r.received = "1300";
  r.balance = 5380;
  r.saleType = "Delivery";
  r.server = "Manager";
  r.businessName = "Chez Fay";
  r.businessPhone = "555-0100";
  r.businessAddress = {"1 Main St", "", "Springfield", ""};
  r.currency = "$";
  r.items = {{"SODA", "2.00", "1", 220, 20, true},
             {"Fries -- no salt on these please", "3.00", "1", 300, 0, false},
             {"  >> extra ketchup", ".00", "1", 0, 0, false},
             {"Party Tray", "1.2385", "1000", 123850, 0, false}};
  return r;
}

class Receipts : public ::testing::Test {
 protected:
  Receipts() {
    shop_.db().execute("UPDATE tblstatus SET InvoiceNote = 'Thank you for dining with us.' || char(13) || "
                       "char(10) || 'Come again soon!'");
    PrepareSystem(shop_.app());
  }
  std::string print(bool narrow, const ReceiptData& r) {
    Printer& p = shop_.app().printers().printer();
    auto note = [&] { PrintInvoiceNote(shop_.app()); };
    narrow ? PrintNarrowBody(p, r, note) : PrintFullPageBody(p, r, note);
    p.endDoc();
    return shop_.printed().takePrintedText();
  }
  ShopApp shop_{ScriptedSetup{{"PDF", "Main Laser", "Receipt"}}};
};

// Both layouts against their golden pages: net line amounts are total less
// tax, numbers are padded to their column and never cut, text is.
TEST_F(Receipts, MatchGoldenPages) {
  for (const auto& [narrow, file] : {std::pair{false, "full_page.txt"}, std::pair{true, "narrow.txt"}}) {
    const std::string actual = print(narrow, CashSale());
    const auto golden = std::filesystem::path(KELVARO_TESTS_DIR) / "tickets/checkout/golden" / file;
    std::ofstream(std::filesystem::current_path() / (std::string(file) + ".actual")) << actual;
    EXPECT_EQ(actual, ReadFile(golden)) << file << ": actual page written beside the test";
  }
}

// A name with a character of several bytes at the cut column is cut after
// that character, never inside it, and the columns after it stay in line:
// both layouts count a column's width in characters.
TEST_F(Receipts, NamesAreCutByCharacters) {
  for (const char* special : {"\xC3\xA9", "\xC3\xB1", "\xE2\x82\xAC", "\xF0\x9F\x8D\x94"}) {  // é ñ € 🍔
    for (const auto& [narrow, width] : {std::pair{true, 20}, std::pair{false, 50}}) {
      const std::string kept = std::string(static_cast<std::size_t>(width) - 1, 'A') + special;
      ReceiptData r = CashSale();
      r.items = {{kept + "yz", "2.00", "1", 200, 0, false}};
      const std::string page = print(narrow, r);
      const std::string line = narrow ? kept + " 1     2.00\n" : "  " + kept + "  $ 2.00";
      EXPECT_NE(page.find(line), std::string::npos) << special << (narrow ? " narrow\n" : " full page\n") << page;
      EXPECT_EQ(page.find(kept + "y"), std::string::npos) << special;
    }
  }
}

// A refund carries its banner in both layouts.
TEST_F(Receipts, RefundBanner) {
  ReceiptData r = CashSale();
  r.refund = true;
  EXPECT_NE(print(false, r).find("  ******************** INVOICE REFUND *********************"), std::string::npos);
  EXPECT_EQ(print(true, r).rfind("**********************************\n         INVOICE REFUND", 0), 0u);
}

// The widest figures a sale's range allows (a quantity of 9999 at
// 9,999,999.99, totals of 99,989,999,900.01) print whole on both layouts, a
// 60-character accented name cut to its column at a character; the narrow
// paper keeps every line within its 33 columns, the figures under the name
// when they leave it no room.
TEST_F(Receipts, WidestFiguresPrintWhole) {
  const std::string name = "Chemise brod\xC3\xA9" "e \xC3\xA0 la main, col Mao, coton \xC3\xA9gyptien, "
                           "\xC3\xA9t\xC3\xA9 verte";
  ReceiptData r = CashSale();
  r.items = {{name, "9999999.99", "9999", 9998999990001, 0, false}};
  r.subtotal = r.total = 9998999990001;
  r.tax = r.shipping = r.balance = 0;
  r.received = "";
  for (const bool narrow : {false, true}) {
    SCOPED_TRACE(narrow ? "narrow" : "full page");
    const std::string page = print(narrow, r);
    const std::string line = narrow ? "9999 99989999900.01" : "$ 9999999.99    9999    $ 99989999900.01";
    EXPECT_NE(page.find(line), std::string::npos) << page;
    EXPECT_NE(page.find("Total: " + std::string(narrow ? "" : "$ ") + "99989999900.01\n"), std::string::npos) << page;
    EXPECT_NE(page.find(narrow ? "Subtotal: 99989999900.01\n" : "Subtotal: $ 99989999900.01\n"), std::string::npos)
        << page;
    if (!narrow) continue;
    EXPECT_NE(page.find("\nChemise brod\xC3\xA9" "e \xC3\xA0 la main, col Mao\n"), std::string::npos) << page;
    std::size_t start = 0;
    for (std::size_t end; (end = page.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string printed = page.substr(start, end - start);
      EXPECT_LE(Len(printed), 34) << printed;  // the banners' 34 stars aside, 33
      if (printed.find('*') == std::string::npos) {
        EXPECT_LE(Len(printed), 33) << printed;
      }
    }
  }
}

// A refund's restocking fee prints on a line of its own above the total, so
// the subtotal and tax less the fee (and a discount as an amount) make it.
TEST_F(Receipts, RestockingFeeOnALineOfItsOwn) {
  ReceiptData r = CashSale();
  r.refund = true;
  r.discountAsAmount = true;
  r.subtotal = 3000, r.tax = 300, r.shipping = 0, r.restockingFee = 495, r.total = 2805;
  EXPECT_EQ(DiscountOff(r), 0);
  const std::string full = print(false, r);
  EXPECT_NE(full.find(std::string(53, ' ') + "Subtotal: $  30.00\n" + std::string(58, ' ') + "Tax: $   3.00\n" +
                      std::string(47, ' ') + "Restocking Fee: $   4.95\n" + std::string(53, ' ') +
                      std::string(20, '-') + "\n" + std::string(56, ' ') + "Total: $  28.05\n"),
            std::string::npos)
      << full;
  EXPECT_EQ(full.find("Discount"), std::string::npos) << full;
  const std::string narrow = print(true, r);
  EXPECT_NE(narrow.find("\n         Restocking Fee:   4.95\n"), std::string::npos) << narrow;
  EXPECT_EQ(narrow.find("Discount"), std::string::npos) << narrow;
}

// A long sale runs onto page 2 of the full-page receipt: the page line after 48 blanks, two empty
// lines, the column heading again, and every item once.
TEST_F(Receipts, LongSaleRunsOntoPageTwo) {
  ReceiptData r = CashSale();
  r.items.clear();
  for (int i = 1; i <= 80; ++i) r.items.push_back({"Dish " + std::to_string(i), "1.00", "1", 100, 0, false});
  const std::string text = print(false, r);
  const std::vector<std::string> pages = shop_.printed().pageTexts();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].find("-- Page"), std::string::npos);
  const std::string head = std::string(48, ' ') + "-- Page 2 --\n\n\n" +
                           "  Item                                                Item Price  Qnt.          Total\n"
                           "  --------------------------------------------------  ----------  -----    ------------\n";
  EXPECT_EQ(pages[1].rfind(head, 0), 0u) << pages[1];
  for (int i = 1; i <= 80; ++i) {
    const std::string item = "  Dish " + std::to_string(i) + " ";
    EXPECT_NE(text.find(item), std::string::npos) << item;
    EXPECT_EQ(text.find(item), text.rfind(item)) << item;
  }
}

// A table sale's type passes the right edge of a Letter page at its place:
// it goes on at a word break under its first line, and nothing is lost.
TEST_F(Receipts, LongSaleTypeGoesOnUnderItself) {
  ReceiptData r = CashSale();
  r.saleType = "Dine-IN : Gst # 2, Tbl # 5";
  const std::string page = print(false, r);
  const std::string expected = "\n" + std::string(52, ' ') + "Sale Type : Dine-IN : Gst #\n" + std::string(64, ' ') +
                               "2, Tbl # 5\n" + std::string(54, ' ') + "Cashier : Manager\n";
  EXPECT_NE(page.find(expected), std::string::npos) << page;
}

// The narrow receipt as the "PDF" printer saves it reads back as text.
TEST_F(Receipts, NarrowReceiptAsPdf) {
  print(true, CashSale());
  const std::string read = SavedPdfText(shop_.path(), shop_.printed().jobs().back());
  for (const char* expected : {"Chez Fay", "Ticket # 4", "Invoice No. 17", "Party Tray", "Change : 53.80",
                               "Come again soon!"})
    EXPECT_NE(read.find(expected), std::string::npos) << expected << "\n" << read;
}

// The main printer is found by a part of its name, any letter case.
TEST_F(Receipts, SelectPrinterMatchesAPartOfTheName) {
  App& a = shop_.app();
  const struct {
    const char* name;
    bool found;
    const char* current;
  } cases[] = {{"laser", true, "Main Laser"}, {" receipt ", true, "Receipt"}, {"Default", false, "Receipt"},
               {"", true, "PDF"}, {"Main Laser 2", false, "PDF"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SelectPrinter(a, c.name), c.found) << c.name;
    EXPECT_EQ(a.printers().printer().deviceName(), c.current) << c.name;
  }
}

// The drawer codes reach the device lpt1.txt names; a missing device is
// reported once and the sale goes on.
TEST_F(Receipts, CashDrawerBytes) {
  App& a = shop_.app();
  PseudoTerminal device;
  ASSERT_TRUE(device.ok());
  std::ofstream(shop_.path() / "lpt1.txt") << device.device() << "\r\n";
  OpenCashDrawer(a);
  EXPECT_EQ(device.read(6), std::string("\x1b\x70\x00\x30\r\n", 6));
  std::ofstream(shop_.path() / "lpt1.txt") << (shop_.path() / "missing" / "lp0").string() << "\r\n";
  OpenCashDrawer(a);
  OpenCashDrawer(a);
  EXPECT_EQ(shop_.dialogs().messages().size(), 1u);
}

}  // namespace
}  // namespace kelvaro::testing
