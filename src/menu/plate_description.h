// PrintPlateDescription: a menu item's description ("table talk") printed
// from the current print position, word-wrapped to the page.
#pragma once

#include <cstdint>

namespace kelvaro {

class App;
class Printer;

// The description of the menu item with that id, on the printer's current
// page in its current font, lines broken at CR LF and otherwise at blanks
// (or a tab before a blank) so that a line fits the printable width less
// 1000 twips, a new page begun when the next line would pass the bottom.
// Does not end the document.
void PrintPlateDescription(App& app, Printer& printer, std::int64_t plateId);

}  // namespace kelvaro
