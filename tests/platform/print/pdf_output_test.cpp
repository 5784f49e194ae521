// PDF output read back with poppler-utils: lines on the right pages, copies,
// pictures, and the "PDF" printer's files.
#include <gtest/gtest.h>

#include <fstream>

#include "pdf_tools.h"
#include "platform/print/output_sinks.h"
#include "platform/print/pdf_renderer.h"
#include "platform/value/dates.h"
#include "print_fixture.h"

namespace kelvaro::test {
namespace {

class PdfOutputTest : public CapturedPrinter {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("kelvaro-pdf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    courier(10);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The only captured job, written as a PDF.
  std::filesystem::path writeJob() {
    printer.endDoc();
    const auto file = folder / "job.pdf";
    writePdf(capture->jobs().at(0), file);
    return file;
  }

  std::filesystem::path folder;
};

// Each page's lines come back from pdftotext on that page, in order and column.
TEST_F(PdfOutputTest, LinesOnTheirPages) {
  printer.print({spc(12), "Sales Report"});
  printer.print({"Date", tab(13), "Total"});
  printer.print({"12/17/2026", tab(13), "12.50"});
  printer.newPage();
  printer.print({spc(24), "-- Page ", 2, "--"});
  const auto pages = pdfPages(writeJob());
  ASSERT_EQ(pages.size(), 2u);
  // Three columns of quarter-inch margin come first.
  EXPECT_NE(pages[0].find("               Sales Report\n   Date        Total\n   12/17/2026  12.50\n"),
            std::string::npos)
      << pages[0];
  EXPECT_NE(pages[1].find("                           -- Page  2 --\n"), std::string::npos) << pages[1];
  EXPECT_EQ(pages[0].find("Page"), std::string::npos);
}

// One PDF holds every copy of every page.
TEST_F(PdfOutputTest, CopiesRepeatTheDocument) {
  printer.print({"first"});
  printer.newPage();
  printer.print({"second"});
  printer.setCopies(2);
  const auto pages = pdfPages(writeJob());
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_NE(pages[2].find("first"), std::string::npos);
  EXPECT_NE(pages[3].find("second"), std::string::npos);
}

// Pictures of each format are embedded in the PDF; landscape pages are wide.
TEST_F(PdfOutputTest, PicturesAndLandscapePage) {
  printer.setOrientation(Orientation::Landscape);
  printer.paintPicture(Picture::load(testPicture("blue-4x3.jpg")), 0, 0, 1440, 1080);
  printer.paintPicture(Picture::load(testPicture("red-4x3.png")), 1440, 0, 1440, 1080);
  printer.paintPicture(Picture::load(testPicture("green-4x3.bmp")), 2880, 0, 1440, 1080);
  const auto file = writeJob();
  const std::string images = commandOutput("pdfimages -list '" + file.string() + "'");
  EXPECT_NE(images.find("jpeg"), std::string::npos) << images;
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2 + 3) << images;
  EXPECT_NE(commandOutput("pdfinfo '" + file.string() + "'").find("792 x 612 pts"), std::string::npos);
}

// The "PDF" printer saves each job under the printouts folder by date, time and counter.
TEST_F(PdfOutputTest, PdfPrinterNamesFilesByTimeAndCounter) {
  auto sink = std::make_shared<DeviceSink>(folder / "printouts", "Kelvaro", [] {
    return JoinDateTime({2026, 12, 17, 18, 30, 5});
  });
  Printers pdfPrinters({{{"PDF", PrinterKind::PdfFolder, PaperSize::Letter}}, "PDF"}, sink);
  for (const char* text : {"one", "two"}) {
    pdfPrinters.printer().print({text});
    pdfPrinters.printer().endDoc();
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "printouts" / "2026-12-17_18-30-05_1.pdf"));
  EXPECT_EQ(sink->pdfFolder().lastFile(), folder / "printouts" / "2026-12-17_18-30-05_2.pdf");
  EXPECT_NE(pdfPages(sink->pdfFolder().lastFile()).at(0).find("two"), std::string::npos);
}

}  // namespace
}  // namespace kelvaro::test
