// A real CUPS round trip: a private cupsd with a queue whose device is a
// file; jobs go through the CUPS sink and come out as PDF with their text.
#include <gtest/gtest.h>

#include "pdf_tools.h"
#include "platform/print/cash_drawer_port.h"
#include "platform/print/cups_client.h"
#include "platform/print/output_sinks.h"
#include "platform/print/printers.h"
#include "platform/value/runtime_error.h"
#include "private_cupsd.h"

namespace kelvaro::test {
namespace {

class CupsRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(cupsd.failure(), "") << "the private CUPS scheduler cannot run, so the round trip cannot be tested";
    useCupsServer(cupsd.socket());
  }

  PrivateCupsd cupsd;
  std::shared_ptr<CupsSink> sink = std::make_shared<CupsSink>("Kelvaro");
};

// A two-page job reaches the file device as a PDF holding both pages' text, titled by program and document.
TEST_F(CupsRoundTripTest, TwoPageJobArrivesAsPdf) {
  ASSERT_TRUE(cupsd.addPdfFileQueue("Office"));
  Printers printers({{{"Office", PrinterKind::Cups, PaperSize::Letter}}, "Office"}, sink);
  Printer& printer = printers.printer();
  printer.setFontName("Courier New");
  printer.print({"Sales Report page one"});
  printer.newPage();
  printer.print({"-- Page ", 2, "--"});
  printer.setDocumentName("Sales Report");
  printer.endDoc();
  const auto file = cupsd.outputFile("Office");
  const std::string output = cupsd.waitForOutput(file, "%%EOF");
  ASSERT_EQ(output.rfind("%PDF", 0), 0u) << "not a PDF: " << output.substr(0, 40) << "\n" << cupsd.log();
  const auto pages = pdfPages(file);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(pages[0].find("Sales Report page one"), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("-- Page  2 --"), std::string::npos) << pages[1];
  EXPECT_NE(cupsd.waitForOutput(cupsd.pageLog(), "Kelvaro - Sales Report").find("Kelvaro - Sales Report"),
            std::string::npos);
}

// The installed printers are the CUPS queues, then "PDF"; the CUPS default is current.
TEST_F(CupsRoundTripTest, SystemPrintersListsQueues) {
  ASSERT_TRUE(cupsd.addPdfFileQueue("Kitchen"));
  ASSERT_TRUE(cupsd.addPdfFileQueue("Office"));
  ASSERT_TRUE(cupsd.lpadminArgs("-p Office -o PageSize=A4"));
  ASSERT_TRUE(cupsd.lpadminArgs("-d Office"));
  const PrinterSetup setup = systemPrinters();
  ASSERT_EQ(setup.printers.size(), 3u);
  EXPECT_EQ(setup.printers[0], (InstalledPrinter{"Kitchen", PrinterKind::Cups, PaperSize::Letter}));
  EXPECT_EQ(setup.printers[1], (InstalledPrinter{"Office", PrinterKind::Cups, PaperSize::A4}));
  EXPECT_EQ(setup.printers[2], (InstalledPrinter{"PDF", PrinterKind::PdfFolder, PaperSize::Letter}));
  EXPECT_EQ(setup.defaultDevice, "Office");
}

// A queue CUPS does not know raises an error for the caller to show.
TEST_F(CupsRoundTripTest, UnknownQueueRaises) {
  Printers printers({{{"Nowhere", PrinterKind::Cups, PaperSize::Letter}}, "Nowhere"}, sink);
  printers.printer().print({"lost"});
  EXPECT_THROW(printers.printer().endDoc(), RuntimeError);
}

// "cups:QUEUE" in lpt1.txt sends the drawer bytes to that queue as a raw job.
TEST_F(CupsRoundTripTest, DrawerBytesToRawQueue) {
  ASSERT_TRUE(cupsd.addRawQueue("Drawer"));
  const auto mapping = std::filesystem::temp_directory_path() / ("kelvaro-lpt1-" + std::to_string(::getpid()));
  std::ofstream(mapping) << "cups:Drawer\n";
  ParallelPort(mapping).write(drawerCodeBytes({"27", "112", "0", "48", ""}));
  std::filesystem::remove(mapping);
  const std::string expected("\x1b\x70\x00\x30\r\n", 6);
  EXPECT_EQ(cupsd.waitForOutput(cupsd.outputFile("Drawer"), "\r\n"), expected) << cupsd.log();
}

}  // namespace
}  // namespace kelvaro::test
