// The printed "Supplier Information": its item rows field by field, the
// notes word-wrapped to the page, and the whole sheet against golden text.
#include "inventory/supplier_sheet.h"

#include <gtest/gtest.h>

#include "fixtures/card_text.h"
#include "inventory/fraSuppliers.h"
#include "inventory/supplier_records.h"
#include "platform/print/printer.h"

namespace kelvaro {
namespace {

// Name 30, UnitSpec and unit 10 ("  ---" when empty), the price after the symbol
// padded to 8 and never cut, none for 0, empty or no number; from row 10 on
// one blank after the number.
TEST(SupplierSheetRow, FieldsOfTheRow) {
  const struct {
    std::int64_t number;
    SuppliedItem item;
    const char* row;
  } cases[] = {
      {1, {"", "flour", "50 lbs", "bag", "12.5", false},
       "  1  flour                           50 lbs        bag           $     12.5"},
      {10, {"", "a name of thirty-one characters", "a size of 12", "", "0.00", false},
       "  10 a name of thirty-one character  a size of       ---         "},
      {100, {"", "oil", "", "jug", "123456789", false},
       "  100 oil                               ---         jug           $ 123456789"},
      {2, {"", "salt", "1 lb", "box", "", true}, "  2  salt                            1 lb          box           "},
      {3, {"", "rye", "1 lb", "box", "abc", false}, "  3  rye                             1 lb          box           "},
  };
  for (const auto& c : cases) EXPECT_EQ(SupplierSheetRow(c.number, c.item, "$"), c.row) << c.number;
}

class SupplierSheet : public testing::CardPrintTest {
 protected:
  fraSuppliers& directory(const std::string& notes) {
    t.db().execute("DELETE FROM tblsuppliers");
    t.db().execute(
        "INSERT INTO tblsuppliers (Supplier, quickname, quickcontact, email, Address2, notes) VALUES "
        "('Acme', 'Fax', '555-0111', '', 'PO Box 9', ?)",
        {notes});
    t.closeDb();
    auto& w = app().forms().get<fraSuppliers>();
    w.show();
    return w;
  }
  testing::ShopApp& t = shop_;
};

// A word wider than the line is split where it no longer fits, no character
// lost or repeated; CR LF ends a paragraph (two in a row: an empty line; a
// final one: an empty last line); a lone LF stays inside; a tab breaks like a
// blank; continuation lines lose their leading blanks.
TEST_F(SupplierSheet, NotesWrapToThePage) {
  const std::string word(120, 'x');
  fraSuppliers& w = directory("short line\r\n\r\n" + word + "\r\nalpha\tbeta   " + std::string(80, 'y') + "\r\n");
  Printer& p = t.app().printers().printer();
  p.setFontName("Courier New");
  p.setFontSize(12);
  w.PrintSupplierNotes(p);
  p.endDoc();
  const std::string text = t.printed().pageTexts().at(0);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  ASSERT_GE(lines.size(), 7u) << text;
  EXPECT_EQ(lines[0], "  short line");
  EXPECT_EQ(lines[1], "");
  std::string split;
  std::size_t i = 2;
  for (; lines[i].find_first_not_of("x ") == std::string::npos && !lines[i].empty(); ++i) {
    EXPECT_EQ(lines[i].substr(0, 2), "  ");
    split += lines[i].substr(2);
  }
  EXPECT_GT(i, 3u) << "the long word takes more than one line";
  EXPECT_EQ(split, word);
  EXPECT_EQ(lines[i], "  alpha\tbeta");
  EXPECT_EQ(lines[i + 1].substr(0, 3), "  y");
  EXPECT_EQ(lines.back(), "");
}

// The whole sheet: contact as type - number, "E-Mail : " even when empty,
// only the non-empty address lines, no notes heading without notes, the
// items table and the closing rule.
TEST_F(SupplierSheet, WholeSheetAsGoldenText) {
  t.db().execute(
      "INSERT INTO tblingredlist (ingredid, ingredientlist, UnitSpec, ParUnit, UnitPrice, Supplier) VALUES "
      "('1', 'bread flour', '50 lbs', 'bag', 12.5, 'ACME')");
  t.db().execute("UPDATE tblingredlist SET Supplier = 'acme' WHERE ingredientlist = 'No Cost'");
  fraSuppliers& w = directory("");
  w.mnuPrint_Click();
  ASSERT_EQ(t.printed().jobs().size(), 1u);
  testing::ExpectGolden(std::filesystem::path(KELVARO_TESTS_DIR) / "inventory/golden/supplier_sheet.txt",
                        cards());
}

}  // namespace
}  // namespace kelvaro
