// A finished print document: its pages with every text, picture and rule at
// its position (twips from the top left of the printable area), and the
// printer it was printed on. The sinks turn it into a PDF, a CUPS job or
// captured text.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/print/font_spec.h"
#include "platform/print/page_geometry.h"
#include "platform/print/picture.h"

namespace kelvaro {

class FontLibrary;

// How a job reaches paper.
enum class PrinterKind {
  Cups,       // a CUPS destination: the job's PDF is submitted to its queue
  PdfFolder,  // the built-in "PDF" printer: the PDF is saved in the printouts folder
};

struct InstalledPrinter {
  std::string deviceName;
  PrinterKind kind = PrinterKind::Cups;
  PaperSize paper = PaperSize::Letter;

  friend bool operator==(const InstalledPrinter&, const InstalledPrinter&) = default;
};

// Text of one font from a position; y is the top of its line.
struct TextRun {
  double x = 0;
  double y = 0;
  std::string text;
  FontSpec font;
};

// A picture stretched to a box.
struct PrintedPicture {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  Picture picture;
};

// A straight line.
struct Rule {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double width = 0;
};

using PageItem = std::variant<TextRun, PrintedPicture, Rule>;

struct PrintedPage {
  PageGeometry geometry;
  std::vector<PageItem> items;  // in the order they were printed
};

struct PrintJob {
  InstalledPrinter printer;
  std::string documentName;  // may be empty
  int copies = 1;
  std::vector<PrintedPage> pages;
  std::shared_ptr<FontLibrary> fonts;  // measures the runs' fonts
};

// Where finished jobs go.
class JobSink {
 public:
  virtual ~JobSink() = default;
  // Raises RuntimeError when the job cannot be delivered.
  virtual void deliver(const PrintJob& job) = 0;
};

}  // namespace kelvaro
