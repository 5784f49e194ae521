// The "Product Report": its line layout against golden text, its page breaks,
// and the PDF it becomes.
#include "inventory/product_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "../platform/print/pdf_tools.h"
#include "platform/forms/forms.h"
#include "platform/print/capture_sink.h"
#include "platform/print/pdf_renderer.h"
#include "platform/print/printers.h"

namespace kelvaro {
namespace {

class GridForm : public Form {
 public:
  GridForm() : Form("frmGrid") {
    flxg.setCols(12);
    flxg.setRows(1);
  }
  void add(std::initializer_list<const char*> cells) {
    std::string row;
    for (const char* c : cells) row += std::string(row.empty() ? "" : "\t") + c;
    flxg.addItem(row);
  }
  Grid flxg{this, "flxg"};
};

// Field by field: fitted widths, proper case, "  ---" for empty cells, the
// currency before the price (counted in its width) and before the cost.
TEST(ProductReportLine, FieldsFittedToTheirColumns) {
  GridForm f;
  f.add({"flr-1", "ALL PURPOSE flour", "50 lbs", "bag", "20.00", ".40", "lb"});
  f.add({"ABCDEFGHIJ", "a name of thirty-five characters xx", "", "", "", "", "  each"});
  f.add({"x", "y", "1", "ea", "1234567.00", "2.00", "Ea."});
  const char* golden[] = {
      "  1  Flr-1     All Purpose Flour               50 lbs        bag       $ 20.00     $ .40       lb      ",
      "  2  Abcdefgh  A Name Of Thirty-five Characte    ---           ---       ---       $   ---       each  ",
      "  3  X         Y                               1             ea        USD 1234567.00  USD 2.00      Ea.     ",
  };
  EXPECT_EQ(ProductReportLine(f.flxg, 1, "$ "), golden[0]);
  EXPECT_EQ(ProductReportLine(f.flxg, 2, "$ "), golden[1]);
  EXPECT_EQ(ProductReportLine(f.flxg, 3, "USD "), golden[2]);
}

class ProductReportPrint : public ::testing::Test {
 protected:
  std::shared_ptr<CaptureSink> capture = std::make_shared<CaptureSink>();
  Printers printers{listedPrinters({"Office"}), capture};
  GridForm grid;
};

// A long grid runs on to further pages, each headed by its page line, the
// heading and the rule; the printer gets its orientation from the caller.
TEST_F(ProductReportPrint, ContinuationPagesRepeatTheHeading) {
  for (int i = 0; i < 60; ++i) grid.add({"id", ("item " + std::to_string(i)).c_str(), "1", "ea", "1.00", "1.00", "Ea."});
  PrintProductReport(printers.printer(), grid.flxg, "$ ");
  ASSERT_EQ(capture->jobs().size(), 1u);
  const std::vector<std::string> pages = capture->pageTexts();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0].find("-- Page"), std::string::npos);
  EXPECT_NE(pages[1].find("-- Page 2 --"), std::string::npos) << pages[1];
  EXPECT_NE(pages[1].find(std::string(kProductReportRule.substr(0, 40))), std::string::npos);
  EXPECT_EQ(pages[1].find("Product Report"), std::string::npos);
  EXPECT_NE(pages.back().find("  60 Id        Item 59"), std::string::npos) << pages.back();
}

// The report as the PDF a printer receives, read back with pdftotext.
TEST_F(ProductReportPrint, BecomesAPdf) {
  grid.add({"flr-1", "flour", "50 lbs", "bag", "20.00", ".40", "lb"});
  PrintProductReport(printers.printer(), grid.flxg, "$ ");
  const auto file = std::filesystem::temp_directory_path() / ("kelvaro-report-" + std::to_string(::getpid()) + ".pdf");
  writePdf(capture->jobs().at(0), file);
  const std::vector<std::string> pages = test::pdfPages(file);
  std::filesystem::remove(file);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* word : {"Product", "Report", "Ingredients/Recipes", "Flr-1", "Flour", "20.00", ".40"})
    EXPECT_NE(pages[0].find(word), std::string::npos) << word << "\n" << pages[0];
}

}  // namespace
}  // namespace kelvaro
