// A window's design as a table: each control's container and tab page, place
// (twips), caption, font and button or label colour, applied in order (which
// is the tab order too). A control of no width is a hidden holder. Windows
// that keep their own fonts place their controls with the plainer PlaceRow.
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

// The plainer table of windows that keep their own fonts: each control's
// place (twips), caption (null or empty: the control's own) and container
// (null: the form itself) with its tab page.
struct PlaceRow {
  Control* control;
  int left, top, width, height;
  const char* caption = nullptr;
  Control* container = nullptr;
  int page = 0;
};

// Applies the rows in order; with `tabOrder` each control takes the next tab
// index too, from 0.
void ApplyPlaces(std::span<const PlaceRow> rows, bool tabOrder = false);

}  // namespace kelvaro
