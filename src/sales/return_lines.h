// Partial returns on the 1024 x 768 sales screen: the return marks of the
// ticket lines (tblsales.Return "X") and the return view of the sale grid.
//
// The return view: 20 columns, column 0 the mark as stored, columns 1 to 12
// the plain view's line columns (Item ... ID2), in the order of ID2; the
// totals labels sum the marked lines only ("0" each while none is marked).
#pragma once

#include <array>
#include <cstdint>

#include "sales/ticket_lines.h"

namespace kelvaro {

class App;
class Database;
class SalesScreen;

// Rebuilds the item picker, the grid in its return view and the totals of
// the marked lines from the screen's invoice; leaves the database
// open. A failed read leaves the header row and totals of "0".
void RefreshSaleReturns(SalesScreen& sales);
void RefreshSaleReturns(App& app);  // on frmCurrentSales

// Widths in twips of the return view's columns 0 to 4 for a screen of that
// size in twips.
std::array<int, 5> ReturnGridWidths(int widthTwips, int heightTwips);

// The return marks themselves (ToggleReturnMark, ClearReturnMarks,
// HasReturnMark) are line records, in ticket_lines.h.

}  // namespace kelvaro
