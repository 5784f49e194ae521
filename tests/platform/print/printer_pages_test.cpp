// Pages of the printer object: page breaks, orientation, pictures, rules,
// document end, copies and the choice of printer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/print/page_geometry.h"
#include "platform/value/runtime_error.h"
#include "print_fixture.h"

namespace kelvaro::test {
namespace {

class PrinterPagesTest : public CapturedPrinter {
 protected:
  void SetUp() override { courier(10); }
};

// A line that would pass the bottom of the page prints at the top of a new page.
TEST_F(PrinterPagesTest, AutomaticPageBreak) {
  const double height = printer.textHeight("X");
  const int perPage = static_cast<int>(printer.scaleHeight() / height);
  for (int i = 0; i <= perPage; ++i) printer.print({"line " + std::to_string(i)});
  EXPECT_EQ(printer.page(), 2);
  EXPECT_DOUBLE_EQ(printer.currentY(), height);
  const auto second = runs(1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].text, "line " + std::to_string(perPage));
  EXPECT_DOUBLE_EQ(second[0].y, 0);
}

// Empty lines past the bottom start no page by themselves.
TEST_F(PrinterPagesTest, EmptyLinesDoNotBreak) {
  printer.setCurrentY(printer.scaleHeight() - 10);
  printer.print();
  printer.print();
  EXPECT_EQ(printer.page(), 1);
  printer.print({"x"});
  EXPECT_EQ(printer.page(), 2);
}

// Landscape swaps the printable width and height of the paper.
TEST_F(PrinterPagesTest, OrientationSwapsScale) {
  const double width = printer.scaleWidth();
  const double height = printer.scaleHeight();
  EXPECT_DOUBLE_EQ(width, 11520);  // Letter less quarter-inch margins
  EXPECT_DOUBLE_EQ(height, 15120);
  printer.setOrientation(Orientation::Landscape);
  EXPECT_DOUBLE_EQ(printer.scaleWidth(), height);
  EXPECT_DOUBLE_EQ(printer.scaleHeight(), width);
  printer.print({"wide"});
  printer.endDoc();
  EXPECT_DOUBLE_EQ(capture->jobs().at(0).pages.at(0).geometry.paperWidth, 15840);
}

// Orientation changed on a printed page applies from the next page.
TEST_F(PrinterPagesTest, OrientationChangeAppliesToNextPage) {
  printer.print({"portrait"});
  printer.setOrientation(Orientation::Landscape);
  printer.newPage();
  printer.print({"landscape"});
  printer.endDoc();
  const auto& pages = capture->jobs().at(0).pages;
  EXPECT_DOUBLE_EQ(pages.at(0).geometry.paperWidth, 12240);
  EXPECT_DOUBLE_EQ(pages.at(1).geometry.paperWidth, 15840);
}

// A picture goes into its box and leaves the print position where it was.
TEST_F(PrinterPagesTest, PictureDoesNotMovePosition) {
  printer.setCurrentX(800);
  printer.setCurrentY(500);
  printer.paintPicture(Picture::load(testPicture("red-4x3.png")), 800, 500, 4061.25, 2981.25);
  EXPECT_DOUBLE_EQ(printer.currentX(), 800);
  EXPECT_DOUBLE_EQ(printer.currentY(), 500);
  printer.endDoc();
  const auto& box = std::get<PrintedPicture>(capture->jobs().at(0).pages.at(0).items.at(0));
  EXPECT_DOUBLE_EQ(box.width, 4061.25);
  EXPECT_DOUBLE_EQ(box.height, 2981.25);
}

// JPEG, PNG and BMP files load with their pixel size.
TEST(PictureTest, LoadsEachFormat) {
  for (const char* name : {"blue-4x3.jpg", "red-4x3.png", "green-4x3.bmp"}) {
    const Picture picture = Picture::load(testPicture(name));
    EXPECT_EQ(picture.widthPixels(), 4) << name;
    EXPECT_EQ(picture.heightPixels(), 3) << name;
  }
}

// Loading a missing picture raises 53; a file that is no picture raises 481.
TEST(PictureTest, LoadErrors) {
  const auto file = std::filesystem::temp_directory_path() / "kelvaro-not-a-picture.jpg";
  std::ofstream(file) << "hello";
  try {
    Picture::load(file);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 481);
  }
  std::filesystem::remove(file);
  EXPECT_THROW(Picture::load(file), RuntimeError);
}

// Line draws a rule and moves the print position to its end.
TEST_F(PrinterPagesTest, LineMovesPositionToItsEnd) {
  printer.line(0, 100, 5000, 100);
  EXPECT_DOUBLE_EQ(printer.currentX(), 5000);
  EXPECT_DOUBLE_EQ(printer.currentY(), 100);
  printer.endDoc();
  EXPECT_TRUE(std::holds_alternative<Rule>(capture->jobs().at(0).pages.at(0).items.at(0)));
}

// NewPage counts pages; EndDoc right after NewPage adds no blank page and resets the count.
TEST_F(PrinterPagesTest, NewPageAndEndDoc) {
  printer.print({"one"});
  printer.newPage();
  printer.print({"two"});
  printer.newPage();
  EXPECT_EQ(printer.page(), 3);
  printer.setCopies(2);
  printer.endDoc();
  EXPECT_EQ(printer.page(), 1);
  ASSERT_EQ(capture->jobs().size(), 1u);
  EXPECT_EQ(capture->jobs()[0].pages.size(), 2u);
  EXPECT_EQ(capture->jobs()[0].copies, 2);
  EXPECT_EQ(capture->jobs()[0].printer.deviceName, "Office");
}

// KillDoc drops the document; EndDoc without output delivers nothing.
TEST_F(PrinterPagesTest, KillDocDropsDocument) {
  printer.print({"lost"});
  printer.killDoc();
  printer.endDoc();
  EXPECT_TRUE(capture->jobs().empty());
  EXPECT_EQ(printer.page(), 1);
}

// Text past the right edge of the printable area is not printed.
TEST_F(PrinterPagesTest, TextClippedAtRightEdge) {
  printer.print({std::string(162, '-')});
  const auto line = runs();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].text, std::string(96, '-'));  // 11520 / 120
}

// Printers select by exact device name; "Default" keeps the current one; none installed refuses output.
TEST_F(PrinterPagesTest, ChoosingPrinters) {
  EXPECT_EQ(printers.count(), 2);
  EXPECT_EQ(printer.deviceName(), "Office");
  EXPECT_FALSE(printers.selectDevice("kitchen"));
  EXPECT_TRUE(printers.selectDevice("Kitchen"));
  EXPECT_TRUE(printers.selectDevice("Default"));
  EXPECT_EQ(printer.deviceName(), "Kitchen");
  printers.setInstalled(listedPrinters({}));
  EXPECT_EQ(printers.count(), 0);
  EXPECT_FALSE(printers.selectDevice("Default"));
  EXPECT_THROW(printer.print({"x"}), RuntimeError);
}

}  // namespace
}  // namespace kelvaro::test
