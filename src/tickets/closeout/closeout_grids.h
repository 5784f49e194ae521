// The close-out window's grid layouts: every fill clears the grid, sets its
// columns and widths, keeps only the header row and writes the headings.
#pragma once

#include <span>

namespace kelvaro {

class Grid;

struct GridColumn {
  const char* heading;  // null: none
  int width;            // 0: the grid's own
  int alignment;        // kLeft or kCentre; -1: the grid's own
};

inline constexpr int kLeftCentre = 1;
inline constexpr int kCentreTop = 3;

void LayOutGrid(Grid& grid, std::span<const GridColumn> columns);

// The takings grid as the window loads it (7 columns, left) and as the
// close-out leaves it (6 columns); the search grid as the window loads it.
void LayOutTakingsGrid(Grid& grid);
void LayOutEmptiedTakingsGrid(Grid& grid);
void LayOutSearchGrid(Grid& grid);

}  // namespace kelvaro
