// The printed delayed-order list: the line fields cut and padded, the pages
// as golden text from the capture sink, the refusals, and the landscape PDF.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "../../platform/print/pdf_tools.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/print/pdf_renderer.h"
#include "tickets/delayed/fraDisplay3.h"

namespace kelvaro::testing {
namespace {

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(KELVARO_TESTS_DIR) + "/tickets/delayed/golden/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DelayedPrint : public ::testing::Test {
 protected:
  explicit DelayedPrint(std::vector<std::string> printers = {"PDF"}) : shop(ScriptedSetup{printers}) {}
  ShopApp shop;
  // Loaded once the system's windows are registered, as the program loads it.
  fraDisplay3& window = (PrepareSystem(shop.app()), shop.app().forms().get<fraDisplay3>());
  void rows(int count) {
    window.flxg.setRows(1);
    for (int i = 0; i < count; ++i)
      window.flxg.addItem("12/18/2026\t7:00:00 PM\t" + std::to_string(100 + i) +
                          "\tGst # 4, Tbl # 12\tA customer name of thirty-one chars\tBartholomew Featherstone\t12.50\t");
  }
};

// Each field brought to 10/10/8/14/30/20/12/10 and joined by two blanks.
TEST(DelayedOrderLine, FieldsCutAndPadded) {
  Form f("frm");
  Grid g(&f, "flxg");
  g.setCols(9);
  g.setRows(1);
  g.addItem("12/18/2026\t7:00:00 PM\t9\tGst # 4, Tbl # 12\tSam\tAnn\t12.50\tPaid");
  const std::string line = DelayedOrderLine(g, 1);
  EXPECT_EQ(line,
            "  12/18/2026  7:00:00 PM  9         Gst # 4, Tbl #  Sam                             Ann                 "
            "  12.50         Paid      ");
  EXPECT_EQ(line.size(), 130u);
  const std::string heading = kDelayedOrderHeading;
  int field = 0;
  for (std::size_t start : {0u, 12u, 24u, 34u, 50u, 82u, 104u, 118u}) {
    EXPECT_NE(heading[2 + start], ' ') << field;
    EXPECT_EQ(std::string(kDelayedOrderRule).substr(2 + start, 1), "-") << field++;
  }
}

// Two pages: the title on the first, the page label and heading on the
// second, the closing rule at the end.
TEST_F(DelayedPrint, PagesAsGolden) {
  rows(48);
  window.cmdPrint_Click();
  ASSERT_EQ(shop.printed().jobs().size(), 1u);
  const std::vector<std::string> pages = shop.printed().pageTexts();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], Golden("delayed_page1.txt")) << pages[0];
  EXPECT_EQ(pages[1], Golden("delayed_page2.txt")) << pages[1];
}

// An empty list prints nothing and says nothing; without a printer, the message.
TEST_F(DelayedPrint, EmptyListPrintsNothing) {
  rows(0);
  window.cmdPrint_Click();
  EXPECT_TRUE(shop.printed().jobs().empty());
  EXPECT_TRUE(shop.dialogs().messages().empty());
}

class DelayedPrintNoPrinter : public DelayedPrint {
 protected:
  DelayedPrintNoPrinter() : DelayedPrint({}) {}
};

TEST_F(DelayedPrintNoPrinter, SaysSo) {
  rows(1);
  window.cmdPrint_Click();
  ASSERT_FALSE(shop.dialogs().messages().empty());
  EXPECT_EQ(shop.dialogs().messages().back().title, "No Printers Found !");
  EXPECT_TRUE(shop.printed().jobs().empty());
}

// The PDF a printer receives: landscape, the title and a ticket line.
TEST_F(DelayedPrint, LandscapePdf) {
  rows(1);
  window.cmdPrint_Click();
  const auto file = std::filesystem::temp_directory_path() / ("kelvaro-delayed-" + std::to_string(::getpid()) + ".pdf");
  writePdf(shop.printed().jobs().at(0), file);
  const std::vector<std::string> pages = test::pdfPages(file);
  const std::string info = test::commandOutput("pdfinfo '" + file.string() + "'");
  std::filesystem::remove(file);
  ASSERT_EQ(pages.size(), 1u);
  for (const char* word : {"Delayed", "Receipt", "Tbl", "Bartholomew", "12.50"})
    EXPECT_NE(pages[0].find(word), std::string::npos) << word << "\n" << pages[0];
  EXPECT_NE(info.find("792 x 612"), std::string::npos) << info;
}

}  // namespace
}  // namespace kelvaro::testing
