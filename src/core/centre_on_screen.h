// Placement of a window that opens centred on the screen.
#pragma once

namespace kelvaro {

class Form;

// Moves the window so that it stands in the middle of the App's screen,
// keeping its size.
void CentreOnScreen(Form& form);

}  // namespace kelvaro
