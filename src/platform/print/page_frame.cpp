// The page test and the head of each further page.
#include "platform/print/page_frame.h"

#include <cmath>
#include <string>
#include <utility>

namespace kelvaro {

// Rounding decides close calls: with a scaleHeight of 15120, a line ending at 15119.6 rounds to
// 15120 and the page counts as full.
bool PageFull(const Printer& p, int lines) {
  return std::nearbyint(p.currentY() + lines * p.textHeight("X")) >= p.scaleHeight();
}

PageFrame::PageFrame(Printer& printer, PageHead head, std::function<void()> heading)
    : printer_(printer), head_(head), heading_(std::move(heading)) {}

bool PageFrame::makeRoom(int lines) {
  // Tested before anything is printed, so a page with room left is not touched and the heading is
  // not repeated.
  if (!PageFull(printer_, lines)) return false;
  Printer& p = printer_;
  p.newPage();
  if (head_.blankAbove) p.print();
  p.print({spc(static_cast<std::int64_t>(head_.indent)), "-- Page " + std::to_string(p.page()) + " --"});
  for (int i = 0; i < head_.blanksBelow; ++i) p.print();
  if (heading_) heading_();
  return true;
}

}  // namespace kelvaro
