// The weekly work-schedule printout: the work-schedule window's grid as a
// landscape "Courier New" table. The 1024 x 768 layout prints three lines per
// employee (the start times; the name, the end times and the week's hours; a
// rule) at 10 points; the 800 x 600 layout one line per grid row, the week's
// dates first, at 7 points. The table is built as lines first, then printed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class App;
class fraWorkSchedule;

// A day cell's start time (the text before its "-") and end time (the text
// after the "-" and the character beside it; the whole cell without "-").
std::string DayStart(std::string_view cell);
std::string DayEnd(std::string_view cell);

// The table of one layout: the heading lines, and per grid row from the
// first printed one a block of lines that stays on one page.
struct ScheduleTable {
  std::vector<std::string> heading;
  std::vector<std::vector<std::string>> blocks;
  std::vector<std::string> closing;  // after the last block
  double pointSize = 10;
};
using GridCells = std::vector<std::vector<std::string>>;   // rows of nine cells, as the grid shows them
ScheduleTable WideScheduleTable(const GridCells& grid);    // 1024 x 768
ScheduleTable NarrowScheduleTable(const GridCells& grid);  // 800 x 600

// cmdPrint of the work-schedule window.
void PrintWorkSchedule(App& app, fraWorkSchedule& window);

}  // namespace kelvaro
