// The Product Order Form: its item line field by field, the whole printout
// against golden text (with and without the supplier block, and over two
// pages), and the PDF it becomes read back with pdftotext.
#include "inventory/order_form_print.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/card_text.h"
#include "inventory/inventory_manager.h"
#include "platform/print/output_sinks.h"
#include "platform/print/pdf_tools.h"

namespace kelvaro {
namespace {

// Texts are cut to their fields; row numbers, counts, prices and costs print
// whole and push the rest of the line right; empty cells print "  ---".
TEST(OrderFormLine, FieldsOfTheItemLine) {
  const struct {
    std::int64_t row;
    std::vector<std::string> cells;  // product, UnitSpec, unit, unit cost, count, cost
    const char* line;
  } cases[] = {
      {1, {"chicken BREAST", "40 lbs", "case", "2.50", "4", "10.00"},
       "  1   Chicken Breast                  40 lbs      case      $ 2.50        4     $    10.00"},
      {12, {"a name of thirty-one characters", "a size of 12", "a unit of 9", "", "", ""},
       "  12  A Name Of Thirty-one Character  a size of   a unit o    ---               $      ---"},
      {1000, {"Oil", "1 gal", "jug", "1234567.50", "1200", "1481481000.00"},
       "  1000 Oil                             1 gal       jug       $ 1234567.50    1200   $ 1481481000.00"},
      {3, {"Salt", "", "", "12345678", "12.5", "25.00"},
       "  3   Salt                              ---         ---     $ 12345678    12.5   $    25.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(OrderFormLine(c.row, c.cells, "$"), c.line) << c.row;
  // Where the page holds fewer columns than the wider figures need, the
  // product gives them up, down to 10.
  EXPECT_EQ(OrderFormLine(1, {"bread flour of the best mill", "50 lbs", "bag", "9999999.99", "9999",
                              "99989999900.01"},
                          "$", 94),
            "  1   Bread Flour Of The Best M  50 lbs      bag       $ 9999999.99    9999   $ 99989999900.01");
}

class OrderFormPrint : public testing::CardPrintTest {
 protected:
  OrderFormPrint() {
    t.db().execute(
        "UPDATE tblstatus SET name = 'Corner Bistro', phone = '555-0199', Address1 = '12 Elm St', Address2 = '', "
        "Address3 = 'Springfield', Address4 = ''");
    t.db().execute(
        "INSERT INTO tblsuppliers (Supplier, quickname, quickcontact, email, Address1, Address2, Address3) VALUES "
        "('Acme Foods', 'Phone', '555-0100', 'orders@acme.test', '1 Mill Rd', '', 'Shelbyville')");
    t.db().execute(
        "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Par, Supplier) "
        "VALUES ('1', '1', 'BREAD FLOUR', '50 lbs', 'bag', 2.5, 4, 'Acme Foods'), "
        "('2', '2', 'sea salt', NULL, 'box', 0.25, 2, 'Acme Foods'), ('3', '3', 'rye', '25 lbs', 'bag', 3, 1, 'Mill')");
    t.closeDb();
  }
  fraMainInv2& ordering() {
    auto& w = app().forms().get<fraMainInv2>();
    w.show();
    w.SSTab1.setTab(1);
    return w;
  }
  // The document as text: each line at its y in twips with its font size, B bold, U underlined.
  void expectGolden(const char* name) {
    testing::ExpectGolden(std::filesystem::path(KELVARO_TESTS_DIR) / "inventory/golden" / name,
                          cards());
  }
  testing::ShopApp& t = shop_;
};

// The whole list: heading, business block with its four address lines, no
// supplier block (the filter is off), the items and the total under Cost.
TEST_F(OrderFormPrint, EveryItemWithoutSupplierBlock) {
  fraMainInv2& w = ordering();
  w.cboOSupplier.setText("Acme Foods");
  PrintProductOrderForm(w);
  ASSERT_EQ(t.printed().jobs().size(), 1u);
  expectGolden("order_form_all.txt");
}

// One supplier's list carries its block: name, contact, e-mail and only its
// non-empty address lines.
TEST_F(OrderFormPrint, OneSupplierWithItsBlock) {
  fraMainInv2& w = ordering();
  w.Check5.setValue(1);
  w.cboOSupplier.setText("acme foods");
  w.cmdViewAllOrders.press();
  ASSERT_EQ(w.flxg2.rows(), 3);
  PrintProductOrderForm(w);
  expectGolden("order_form_supplier.txt");
}

// A long list goes on to page 2 under "-- Page 2 --" after 48 blanks, two
// empty lines and the column heads; an empty list prints nothing.
TEST_F(OrderFormPrint, PagesAndTheEmptyList) {
  t.db().execute("DELETE FROM tblingredlist");
  for (int i = 1; i <= 40; ++i)
    t.db().execute("INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitPrice, Par) VALUES (?, ?, ?, 1, 1)",
                   {std::to_string(i), std::to_string(i), "item " + std::to_string(i)});
  t.closeDb();
  fraMainInv2& w = ordering();
  PrintProductOrderForm(w);
  const std::vector<std::string> pages = t.printed().pageTexts();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].find("-- Page"), std::string::npos);
  EXPECT_EQ(pages[1].substr(0, 76), std::string(48, ' ') + "-- Page 2 --\n\n\n      Product");
  EXPECT_NE(pages[1].find("Total Cost : $    40.00"), std::string::npos) << pages[1];
  t.db().execute("DELETE FROM tblingredlist");
  t.closeDb();
  w.cmdViewAllOrders.press();
  PrintProductOrderForm(w);
  EXPECT_EQ(t.printed().jobs().size(), 1u);
}

// The document as a PDF, read back: title, business phone, a line and the total.
TEST_F(OrderFormPrint, SavedAsPdf) {
  PrintProductOrderForm(ordering());
  PdfFolderSink pdf(t.path() / "printouts", [] { return ScriptedSetup::defaultNow(); });
  pdf.deliver(t.printed().jobs().back());
  const auto pages = test::pdfPages(pdf.lastFile());
  ASSERT_EQ(pages.size(), 1u);
  for (const char* expected : {"Product    Order    Form", "Phone 555-0199", "Bread Flour", "$ 2.50", "Total Cost : $    13.50"})
    EXPECT_NE(pages[0].find(expected), std::string::npos) << expected << "\n" << pages[0];
}

}  // namespace
}  // namespace kelvaro
