// The UP and DWN buttons beside a list: the selected row highlighted across
// its columns, then one arrow key sent to the list, handled once the
// button's Click has ended.
#pragma once

#include <functional>

namespace kelvaro {

class Grid;

// UP on the first data row only gives the list the focus; nothing happens
// while no data row is selected. `chosen`, when given, runs on the selected
// row before the move (the list's own row selection).
void StepGridRow(Grid& grid, bool up, int lastCol, const std::function<void()>& chosen = {});

}  // namespace kelvaro
