// The capture sink: positioned runs with their fonts, the plain-text page
// rendering, and the text printed since the last check.
#include <gtest/gtest.h>

#include "platform/value/dates.h"
#include "print_fixture.h"

namespace kelvaro::test {
namespace {

class CaptureSinkTest : public CapturedPrinter {
 protected:
  void SetUp() override { courier(10); }
};

// Runs keep their font, size and style; lines are ordered by y, empty lines become blank lines.
TEST_F(CaptureSinkTest, RunsAndBlankLines) {
  printer.setCurrentY(5 * printer.textHeight("X"));  // the sixth line, printed first
  printer.print({"last"});
  printer.setCurrentY(0);
  printer.setFontUnderline(true);
  printer.print({"Title"});
  printer.setFontUnderline(false);
  printer.print();
  printer.print();
  printer.print({tab(5), "indented"});
  const auto captured = runs();
  EXPECT_TRUE(captured.at(1).font.underline);
  EXPECT_EQ(captured.at(1).font.name, "Courier New");
  EXPECT_EQ(capture->pageTexts().at(0), "Title\n\n\n    indented\n\nlast\n");
}

// Runs take the column of their x on the grid of the page's main font (9 points: 108 twips).
TEST_F(CaptureSinkTest, ColumnsOnTheMainFontsGrid) {
  courier(14);
  printer.print({spc(6), "Report"});  // 1008 twips: column 9
  courier(9);
  printer.print({"Invoice No. ", keepLine});
  courier(12);
  printer.print({"1042"});  // 1296 twips: column 12
  printer.endDoc();
  EXPECT_EQ(capture->pageTexts().at(0), "         Report\nInvoice No. 1042\n");
}

// "expect printed contains" reads the pages delivered since the last check, once.
TEST_F(CaptureSinkTest, TakesTextSinceLastCheck) {
  printer.print({"NEW SALE"});
  printer.endDoc();
  EXPECT_EQ(capture->takePrintedText(), "NEW SALE\n");
  EXPECT_EQ(capture->takePrintedText(), "");
  printers.selectDevice("Kitchen");
  printer.print({"KITCHEN"});
  printer.newPage();
  printer.print({"page 2"});
  printer.endDoc();
  EXPECT_EQ(capture->takePrintedText(), "KITCHEN\npage 2\n");
  EXPECT_EQ(capture->jobs().back().printer.deviceName, "Kitchen");
}

// A date value prints as the date's text.
TEST_F(CaptureSinkTest, DateValuePrintsAsText) {
  printer.print({"Date: ", Variant(DateSerial(2026, 12, 17))});
  printer.endDoc();
  EXPECT_EQ(capture->pageTexts().at(0), "Date: 12/17/2026\n");
}

}  // namespace
}  // namespace kelvaro::test
