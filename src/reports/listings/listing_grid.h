// What every listing of the report viewer shares: the period the open
// filter dialog holds, and laying the viewer's grid out and filling it.
#pragma once

#include <span>
#include <vector>

#include "reports/listings/listing_rows.h"

namespace kelvaro {

class App;
class Grid;

// The period as the open filter dialog holds it; empty when it is not open.
ListingPeriod FilterPeriod(App& app);

// One column of a listing's layout; a width of 0 and no heading leave the
// grid's own.
struct ListingColumn {
  const char* heading;
  int width;
  bool leftAligned;
};

// Clears the grid, lays out `columns` (and `totalColumns` in all), writes
// the headings and the rows below the header row (their cells move into the
// grid), drawing once.
void FillListingGrid(Grid& grid, std::span<const ListingColumn> columns, int totalColumns,
                     std::vector<ListingRow>& rows);

}  // namespace kelvaro
