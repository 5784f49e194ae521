// The printer object's document, print position and Print statement.
#include "platform/print/printer.h"

#include <cmath>

#include "platform/print/font_library.h"
#include "platform/print/print_errors.h"
#include "platform/print/text_lines.h"
#include "platform/value/runtime_error.h"
#include "platform/value/utf8.h"

namespace kelvaro {

namespace {

constexpr int kZoneColumns = 14;
// Tolerance in twips for positions that are sums of many widths, so a rounding error alone does
// not force a new line or page.
constexpr double kEpsilon = 1e-6;
// A one-pixel pen of the 600 dpi device.
constexpr double kRuleWidth = 1440.0 / FontLibrary::kDeviceDpi;

}  // namespace

Printer::Printer(std::shared_ptr<FontLibrary> fonts, std::shared_ptr<JobSink> sink)
    : fonts_(std::move(fonts)), sink_(std::move(sink)) {}

void Printer::setFontSize(double points) {
  // Written as a negated range so that NaN, which fails every comparison, is rejected as well.
  if (!(points > 0 && points <= 2160)) throw RuntimeError(print_err::kInvalidPropertyValue, "Invalid property value");
  font_.size = points;
}

void Printer::setCopies(int copies) {
  if (copies < 1) throw RuntimeError(print_err::kInvalidPropertyValue, "Invalid property value");
  copies_ = copies;
}

void Printer::setOrientation(Orientation orientation) {
  orientation_ = orientation;
  // A page that already has items keeps its geometry; the new orientation then takes effect from
  // the next page.
  if (job_ && currentPage().items.empty()) currentPage().geometry = geometry();
}

PageGeometry Printer::geometry() const {
  // An open document stays on the paper of the printer it began on.
  const PaperSize paper = job_ ? job_->printer.paper : device_ ? device_->paper : PaperSize::Letter;
  return pageGeometry(paper, orientation_);
}

double Printer::textWidth(std::string_view text) const { return fonts_->textWidth(font_, text); }
double Printer::textHeight(std::string_view text) const { return fonts_->textHeight(font_, text); }

// Begins the document on first use. The job holds its own copy of the printer, and its copies and
// name are only filled in by endDoc.
PrintedPage& Printer::currentPage() {
  if (!job_) {
    if (!device_) throw RuntimeError(print_err::kPrinterError, "Printer error: no printer is installed");
    job_ = PrintJob{*device_, {}, 1, {}, fonts_};
    job_->pages.push_back({geometry(), {}});
  }
  return job_->pages.back();
}

// Needs an open document. x_ is left alone because printText may break the page in mid-line;
// newPage resets it itself.
void Printer::startNextPage(bool byNewPage) {
  job_->pages.push_back({geometry(), {}});
  ++page_;
  y_ = 0;
  pageFromNewPage_ = byNewPage;
}

void Printer::print(std::span<const PrintItem> items) {
  currentPage();  // an empty Print also begins the document
  // Each item sets this anew, so only the last one decides whether the line stays open.
  bool lineOpen = false;
  for (const PrintItem& item : items) {
    const double column = fonts_->metrics(font_).columnWidth;
    lineOpen = false;
    switch (item.kind()) {
      case PrintItem::Kind::Text:
        printText(item.text());
        break;
      case PrintItem::Kind::Tab: {
        // Columns count from 1 and lower values are raised to 1. With columns 100 twips wide,
        // Tab(20) aims at 1900; from 2000 it goes to 1900 on the next line.
        const double target = static_cast<double>(std::max<std::int64_t>(item.count(), 1) - 1) * column;
        if (x_ > target + kEpsilon) endLine();
        x_ = target;
        break;
      }
      case PrintItem::Kind::Spc:
        x_ += static_cast<double>(std::max<std::int64_t>(item.count(), 0)) * fonts_->textWidth(font_, " ");
        break;
      case PrintItem::Kind::NextZone: {
        const double zone = kZoneColumns * column;
        // Moves on even from an exact zone start: with zones of 1400 twips, 0 goes to 1400 and
        // 1400 goes to 2800. The tolerance makes 1399.9999 count as 1400.
        x_ = (std::floor(x_ / zone + kEpsilon) + 1) * zone;
        lineOpen = true;
        break;
      }
      case PrintItem::Kind::KeepLine:
        lineOpen = true;
        break;
    }
  }
  if (!lineOpen) endLine();
}

void Printer::printText(std::string_view text) {
  const auto lines = textLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines are ended only between one another; whether the last one ends is left to print().
    if (i > 0) endLine();
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    // A line that would pass the bottom of the page goes to the top of the next.
    if (y_ > kEpsilon && y_ + fonts_->metrics(font_).lineHeight > scaleHeight() + kEpsilon) {
      // The y_ test above lets a line taller than the page print at the top instead of starting
      // yet another page.
      startNextPage(false);
    }
    // Characters that would pass the right edge of the printable area are not printed.
    const std::u32string chars = utf8::decode(line);
    const std::vector<double> advances = fonts_->advances(font_, line);
    double right = x_;
    std::size_t fitting = 0;
    for (; fitting < chars.size() && fitting < advances.size(); ++fitting) {
      right += advances[fitting];
      if (right > scaleWidth() + kEpsilon) break;
    }
    if (fitting > 0) {
      const std::string shown = utf8::encode(std::u32string_view(chars).substr(0, fitting));
      currentPage().items.push_back(TextRun{x_, y_, shown, font_});
    }
    // Characters cut off at the edge still move the position, so later items on this line do not
    // slide into view.
    for (double advance : advances) x_ += advance;
  }
}

void Printer::endLine() {
  y_ += fonts_->metrics(font_).lineHeight;
  x_ = 0;
}

void Printer::newPage() {
  // Makes sure a document exists, since startNextPage uses job_ directly. Called first in a
  // document, this leaves page 1 empty.
  currentPage();
  startNextPage(true);
  x_ = 0;
}

void Printer::endDoc() {
  if (!job_) return;
  PrintJob job = std::move(*job_);
  // The original printed no extra blank page for NewPage right before EndDoc.
  if (pageFromNewPage_ && job.pages.size() > 1 && job.pages.back().items.empty()) job.pages.pop_back();
  // Copies and name are read only now, so changes made while the document was open still count.
  job.copies = copies_;
  job.documentName = documentName_;
  // The printer is reset before delivery, so if the sink throws, the next print begins a new
  // document.
  killDoc();
  sink_->deliver(job);
}

// Drops the document undelivered and returns to the start of page 1. Font, orientation, copies and
// document name are kept.
void Printer::killDoc() {
  job_.reset();
  x_ = 0;
  y_ = 0;
  page_ = 1;
  pageFromNewPage_ = false;
}

// Unlike line(), this leaves the print position where it was.
void Printer::paintPicture(const Picture& picture, double x, double y, double width, double height) {
  currentPage().items.push_back(PrintedPicture{x, y, width, height, picture});
}

void Printer::line(double x1, double y1, double x2, double y2) {
  currentPage().items.emplace_back(std::in_place_type<Rule>, x1, y1, x2, y2, kRuleWidth);
  // The print position moves to the end of the line, so following text starts there.
  x_ = x2;
  y_ = y2;
}

}  // namespace kelvaro
