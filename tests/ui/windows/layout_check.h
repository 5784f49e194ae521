// The layout check of one rendered window: what a user would see cut,
// hidden or off the screen. Each fault names the window, the chain of
// containers and the control, its text, and the sizes involved:
//   fraPref > SSTab1 > lblCaption(23) "Cash Drawer Open Code": text hidden under txtC1 at (16,244 40x19)
#pragma once

#include <QSize>
#include <string>
#include <vector>

namespace kelvaro::ui {

class FormWindow;

// The faults of a shown window at its front end's scale: a caption or text
// wider or taller than its control at its font, a grid heading wider than its
// column, text hidden under another control or running into another label's,
// windowed controls over each other (but one wholly under a later one),
// a control outside its container or the window, and a window (with its
// title bar and borders) larger than the screen it is shown on or cutting
// its caption. Hidden controls, and controls in hidden containers, are not
// checked.
std::vector<std::string> CheckLayout(const FormWindow& window, QSize screen);
// The window's part of that check alone: its size and its caption.
std::vector<std::string> CheckWindowFits(const FormWindow& window, QSize screen);

}  // namespace kelvaro::ui
