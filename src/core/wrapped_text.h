// A block of free text printed word-wrapped to a width, paragraph by
// paragraph, with a new page before a line that would not fit: the rule of
// the printed plate descriptions, the employee's address and notes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class Printer;

// The lines of one paragraph (no CR LF inside): each the longest beginning of
// the rest that ends before a break (a blank, or a tab that comes before the
// next blank; the break character stays on the line) or at the paragraph's
// end, and that fits; when not even the first word fits, as many characters
// as fit, at least one. Continuation lines lose their leading blanks.
// tabsAlone: a tab breaks the line wherever it stands, like a blank.
std::vector<std::string> WrapParagraph(std::string_view paragraph, const std::function<bool(std::string_view)>& fits,
                                       bool tabsAlone = false);

// Prints the text from the current position in the current font: paragraphs
// at each CR LF (an empty one, also after a final CR LF, is an empty line),
// each line after `lead` and wrapped so that the line without `lead` is at
// most the printable width less `rightMargin` (twips) wide. Nothing for an
// empty text, or when that width or the printable height is not above zero.
// tabsAlone as for WrapParagraph.
void PrintWrappedText(Printer& printer, std::string_view text, double rightMargin, std::string_view lead = {},
                      bool tabsAlone = false);

}  // namespace kelvaro
