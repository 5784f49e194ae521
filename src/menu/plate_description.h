// PrintPlateDescription: a menu item's description ("table talk") printed
// from the current print position, word-wrapped to the page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class App;
class Printer;

// The description of the menu item with that id, on the printer's current
// page, lines broken at CR LF and otherwise at blanks (or a tab before a
// blank) so that a line fits the printable width less 1000 twips, a new page
// begun when the next line would pass the bottom. Does not end the document.
void PrintPlateDescription(App& app, Printer& printer, std::int64_t plateId);

// The lines of one paragraph as printed at that width (the word-wrap alone).
std::vector<std::string> WrapParagraph(const Printer& printer, std::string_view paragraph, double width);

// The lines of a text printed at that width: paragraphs at CR LF, an empty
// paragraph one empty line.
std::vector<std::string> WrapText(const Printer& printer, std::string_view text, double width);

}  // namespace kelvaro
