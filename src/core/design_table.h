// A window's design as a table: each control's container and tab page, place
// (twips), caption, font and button or label colour, applied in order (which
// is the tab order too). A control of no width is a hidden holder.
#pragma once

#include <span>

#include "platform/forms/color.h"

namespace kelvaro {

class Control;

inline constexpr Color kOwnColor = Color::fromRgb(1, 2, 3);  // the kind's own colour

struct DesignRow {
  Control* control;
  Control* container;  // null: the form itself
  int page;
  int left, top, width, height;
  const char* caption;  // null: none (a grid, a text box)
  double size;          // "MS Sans Serif" in points
  bool bold;
  Color back = kOwnColor;  // a button's (then graphical) or a label's
};

void ApplyDesign(std::span<const DesignRow> rows);

}  // namespace kelvaro
