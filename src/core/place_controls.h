// Placing a window's controls from a table of geometry: each control moved
// inside its container, below the header band of a tab control's pages.
#pragma once

#include <initializer_list>

namespace kelvaro {

class Control;

// The top band of a tab control's page, where the tab headers are.
inline constexpr int kTabPageTop = 360;

struct Placed {
  Control* control;
  int left, top, width, height;
};

// Moves each control (twips, relative to the container) and puts it in the
// container (null: the form itself), on that page of a tab control.
void PlaceControls(Control* container, int page, std::initializer_list<Placed> items);

}  // namespace kelvaro
