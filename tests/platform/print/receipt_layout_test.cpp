// A narrow 33-character receipt in "Courier New": the PDF and the captured
// text place every word at the same position.
#include <gtest/gtest.h>

#include <cmath>

#include "pdf_tools.h"
#include "platform/print/font_library.h"
#include "platform/print/pdf_renderer.h"
#include "print_fixture.h"

namespace kelvaro::test {
namespace {

// Prints one fixed receipt in several sizes and weights through the shared printer, then checks
// the resulting job in two ways. One test compares the captured page as plain text. The other
// writes the same job to a PDF, reads its words back with their boxes and looks for each captured
// word among them. Both call endDoc() after printing, because the sink holds a job only once the
// document has ended.
class ReceiptLayoutTest : public CapturedPrinter {
 protected:
  // The receipt's lines with their sizes and weights, as the receipt printer prints them.
  void printReceipt() {
    struct Line {
      double size;
      bool bold;
      std::string text;
    };
    const std::string dashes(33, '-');
    const Line lines[] = {
        {12, true, "Main Street Diner"},
        {9, false, "555-0100"},
        {9, false, ""},
        {12, true, "Ticket # 7"},
        {10, false, "Served By : Ann"},
        {10, false, dashes},
        {9, true, "12/17/2026           6:30:00 PM"},
    };
    const Line items[] = {
        {9, false, dashes},
        {9, true, "Item                 Qnt  Total "},
        {9, true, "-------------------- --- -------"},
        {9, false, "Cheeseburger         2      15.98 T"},
        {9, false, "* no onions"},
        {9, false, "Fries                1       5.52  "},
        {9, false, dashes},
    };
    // courier() leaves the weight alone, so bold is set for every line, or it would carry over
    // from the line before.
    auto print = [&](const Line& line) {
      courier(line.size);
      printer.setFontBold(line.bold);
      printer.print({line.text});
    };
    for (const Line& line : lines) print(line);
    // The weight is still bold 9 point from the date line. keepLine holds the line open so that
    // the number follows as a run of its own, the only underlined one.
    printer.print({"Invoice No. ", keepLine});
    printer.setFontUnderline(true);
    printer.print({"1042"});
    printer.setFontUnderline(false);
    for (const Line& line : items) print(line);
    printer.setFontBold(true);
    printer.print({spc(15), "Subtotal: ", " 21.50"});
    printer.print({spc(15), "   Total: ", " 23.22"});
  }
};

// The captured page renders as the receipt's text, each run at its column.
TEST_F(ReceiptLayoutTest, CapturedText) {
  printReceipt();
  printer.endDoc();
  // Blanks at a line's end are missing here: "5.52  " comes back as "5.52".
  EXPECT_EQ(capture->pageTexts().at(0),
            "Main Street Diner\n"
            "555-0100\n"
            "\n"
            "Ticket # 7\n"
            "Served By : Ann\n"
            "---------------------------------\n"
            "12/17/2026           6:30:00 PM\n"
            "Invoice No. 1042\n"
            "---------------------------------\n"
            "Item                 Qnt  Total\n"
            "-------------------- --- -------\n"
            "Cheeseburger         2      15.98 T\n"
            "* no onions\n"
            "Fries                1       5.52\n"
            "---------------------------------\n"
            "               Subtotal:  21.50\n"
            "                  Total:  23.22\n");
}

// Every word of the PDF stands where the captured run puts it (x exactly, y on its baseline).
TEST_F(ReceiptLayoutTest, PdfMatchesCapturedPositions) {
  printReceipt();
  printer.endDoc();
  const PrintJob& job = capture->jobs().at(0);
  const auto file = std::filesystem::temp_directory_path() / ("kelvaro-receipt-" + std::to_string(::getpid()) + ".pdf");
  writePdf(job, file);
  std::vector<PdfWord> pdf = pdfWords(file);
  std::filesystem::remove(file);

  FontLibrary& fonts = *job.fonts;
  const PageGeometry& g = job.pages.at(0).geometry;
  std::size_t expectedWords = 0;
  for (const TextRun& run : textRuns(job.pages.at(0))) {
    const auto advances = fonts.advances(run.font, run.text);
    const double baseline = (g.marginTop + run.y + fonts.metrics(run.font).ascent) / kTwipsPerPoint;
    double x = run.x;
    // x moves on by each character's advance, skipped ones included, so it is the left edge of
    // character i. In 9 point, "No." starts at character 8, about 8 * 108 = 864 twips into its
    // run.
    for (std::size_t i = 0; i < run.text.size(); x += advances[i++]) {
      // Only a word's first character passes: a non-blank at the run's start or after a blank.
      if (run.text[i] == ' ' || (i > 0 && run.text[i - 1] != ' ')) continue;
      const std::string word = run.text.substr(i, run.text.find(' ', i) - i);
      const double left = (g.marginLeft + x) / kTwipsPerPoint;
      // The x tolerance of 0.05 points is one twip. Vertically the baseline only has to lie inside
      // the word's box.
      const auto match = std::find_if(pdf.begin(), pdf.end(), [&](const PdfWord& w) {
        return w.text == word && std::abs(w.xMin - left) < 0.05 && w.yMin < baseline && w.yMax > baseline;
      });
      EXPECT_NE(match, pdf.end()) << word << " at " << left << ", " << baseline;
      ++expectedWords;
    }
  }
  // The loop finds missing words only; equal counts also rule out extra ones in the PDF.
  EXPECT_EQ(pdf.size(), expectedWords);
}

}  // namespace
}  // namespace kelvaro::test
