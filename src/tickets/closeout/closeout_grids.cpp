// The close-out window's grid layouts.
#include "tickets/closeout/closeout_grids.h"

#include "platform/forms/grid.h"

namespace kelvaro {

void LayOutGrid(Grid& grid, std::span<const GridColumn> columns) {
  grid.setRedraw(false);
  grid.setCols(static_cast<int>(columns.size()));
  grid.setRows(1);
  grid.clear();  // what is left of the rows: the header row
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const int col = static_cast<int>(c);
    if (columns[c].width > 0) grid.setColWidth(col, columns[c].width);
    grid.setTextMatrix(0, col, columns[c].heading ? columns[c].heading : "");
    if (columns[c].alignment >= 0) grid.setColAlignment(col, columns[c].alignment);
  }
  grid.setRedraw(true);
}

// The columns fit beside the vertical scroll bar, also in the window drawn
// smaller on the 800 x 600 screen.
void LayOutTakingsGrid(Grid& grid) {
  static constexpr GridColumn kColumns[] = {
      {"Time", 1200, kLeftCentre},  {"Invoice", 1100, kLeftCentre},   {"Sale Type", 1500, kLeftCentre},
      {"Pay Method", 1300, kLeftCentre}, {"Total", 1200, kLeftCentre}, {"Collected", 1000, kLeftCentre},
      {"Delayed", 1200, kLeftCentre}};
  LayOutGrid(grid, kColumns);
}

void LayOutEmptiedTakingsGrid(Grid& grid) {
  static constexpr GridColumn kColumns[] = {
      {"Time", 1200, kLeftCentre},       {"Invoice", 1000, kLeftCentre}, {"Sale Type", 1500, kLeftCentre},
      {"Pay Method", 1300, kLeftCentre}, {"Total", 1200, kLeftCentre},   {"Collected", 1200, kLeftCentre}};
  LayOutGrid(grid, kColumns);
}

void LayOutSearchGrid(Grid& grid) { LayOutEmptiedTakingsGrid(grid); }

}  // namespace kelvaro
