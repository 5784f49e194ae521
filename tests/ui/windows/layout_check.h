// The layout check of one rendered window: what a user would see cut,
// hidden or off the screen. Each fault names the window, the chain of
// containers and the control, its text, and the sizes involved:
//   fraPref > SSTab1 > lblCaption(23) "Cash Drawer Open Code": text hidden under txtC1 at (16,244 40x19)
#pragma once

#include <QSize>
#include <QString>
#include <span>
#include <string>
#include <vector>

namespace kelvaro {
class Control;
}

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
// A grid's columns side by side, through the one headed `through` (through
// the last of any width when empty), within the room its rows show beside
// the vertical scroll bar they may need: nothing scrolled out of sight or
// cut. No fault when they fit.
std::vector<std::string> CheckColumnsShown(const FormWindow& window, const Control& grid, const QString& through = {});
// The targets a finger taps (command, option and check buttons, option
// and text boxes, tab headers, list and grid rows, menus, shown by design)
// whose smaller side the window draws under the touch minimum of
// 40 px, in the display's pixels: on a screen the layout shrinks to fit, the
// window's own scale counts. Only those listed, when a list is given.
std::vector<std::string> CheckTouchTargets(const FormWindow& window, std::span<const Control* const> only = {});
// The window's part of that check alone: its size and its caption.
std::vector<std::string> CheckWindowFits(const FormWindow& window, QSize screen);

}  // namespace kelvaro::ui
