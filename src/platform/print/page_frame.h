// The page frame of printed lists: before each entry the page test; when the
// entry would reach the foot of the printable area, a new page begun with its
// page line ("-- Page n --") and the list's heading again. The first page's
// title and heading are the printout's own.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/print/printer.h"

namespace kelvaro {

// The page test of printed lists, made before an entry: the print position
// with `lines` lines of the current font, to the nearest whole twip, reaches
// the foot of the printable area.
bool PageFull(const Printer& printer, int lines = 1);

// How each further page begins: an empty line when `blankAbove`, the page
// line after `indent` blanks, `blanksBelow` empty lines, then the heading.
struct PageHead {
  std::size_t indent = 0;
  bool blankAbove = false;
  int blanksBelow = 2;
};

class PageFrame {
 public:
  // `heading` prints the list's heading on each further page; it may change
  // the font (bold on for the heading, off again after it).
  PageFrame(Printer& printer, PageHead head, std::function<void()> heading = {});

  // Before an entry of `lines` lines in the current font: when the page is
  // full, the next page with its page line and heading. True when a page began.
  bool makeRoom(int lines = 1);

 private:
  Printer& printer_;
  PageHead head_;
  std::function<void()> heading_;
};

}  // namespace kelvaro
