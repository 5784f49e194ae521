// The printer object: font, print position and page of the current printer,
// with the original's Print statement, automatic page breaks, pictures and
// rules. Lengths are twips from the top left of the printable area.
//
// The document begins with the first output and is handed to the printer's
// sink by endDoc(); killDoc() drops it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/print/print_item.h"
#include "platform/print/print_job.h"

namespace kelvaro {

class Printer {
 public:
  Printer(std::shared_ptr<FontLibrary> fonts, std::shared_ptr<JobSink> sink);

  // The printer the next document goes to; none when no printer is installed.
  const std::optional<InstalledPrinter>& device() const { return device_; }
  std::string deviceName() const { return device_ ? device_->deviceName : std::string(); }
  void setDevice(std::optional<InstalledPrinter> device) { device_ = std::move(device); }

  void setFontName(std::string name) { font_.name = std::move(name); }
  double fontSize() const { return font_.size; }
  void setFontSize(double points);
  void setFontBold(bool on) { font_.bold = on; }
  void setFontUnderline(bool on) { font_.underline = on; }
  // Size, weight and underline at once, as the printouts switch them per line.
  void setFontStyle(double points, bool bold, bool underline) {
    setFontSize(points);
    setFontBold(bold);
    setFontUnderline(underline);
  }
  const FontSpec& font() const { return font_; }

  double currentX() const { return x_; }
  void setCurrentX(double x) { x_ = x; }
  double currentY() const { return y_; }
  void setCurrentY(double y) { y_ = y; }

  // The printable area of the page for the paper and the orientation.
  double scaleWidth() const { return geometry().printableWidth; }
  double scaleHeight() const { return geometry().printableHeight; }
  Orientation orientation() const { return orientation_; }
  // Applies to the page being printed while it is still empty, else from the next page.
  void setOrientation(Orientation orientation);
  // Copies of the document, as set at endDoc().
  int copies() const { return copies_; }
  void setCopies(int copies);
  // The number of the page being printed, from 1.
  std::int64_t page() const { return page_; }
  // The document's name in job titles ("" for none), as set at endDoc().
  void setDocumentName(std::string name) { documentName_ = std::move(name); }

  double textWidth(std::string_view text) const;
  double textHeight(std::string_view text) const;

  void print(std::initializer_list<PrintItem> items = {}) { print(std::span(items.begin(), items.size())); }
  void print(std::span<const PrintItem> items);
  void newPage();
  void endDoc();
  void killDoc();
  // Stretches the picture to the box; the print position does not move.
  void paintPicture(const Picture& picture, double x, double y, double width, double height);
  // A rule from (x1, y1) to (x2, y2); the print position moves to its end.
  void line(double x1, double y1, double x2, double y2);

  bool documentOpen() const { return job_.has_value(); }

 private:
  PageGeometry geometry() const;
  PrintedPage& currentPage();
  void startNextPage(bool byNewPage);
  void printText(std::string_view text);
  void endLine();

  std::shared_ptr<FontLibrary> fonts_;
  std::shared_ptr<JobSink> sink_;
  std::optional<InstalledPrinter> device_;
  FontSpec font_;
  double x_ = 0;
  double y_ = 0;
  Orientation orientation_ = Orientation::Portrait;
  int copies_ = 1;
  std::int64_t page_ = 1;
  std::string documentName_;
  std::optional<PrintJob> job_;
  bool pageFromNewPage_ = false;  // the last page was begun by newPage()
};

}  // namespace kelvaro
