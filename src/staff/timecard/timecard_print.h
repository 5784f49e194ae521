// The time card's two printouts: the "Time Card Report" of the grid on show
// (receipt printer) and the "Employee Time Card Summary Report" of every
// employee for the period (current printer). Fixed-width lines in
// "Courier New"; a page that fills up continues on a new page with its page
// line and the column heading again.
#pragma once

#include <string>
#include <vector>

namespace kelvaro {

class App;
class fraSchedule;

// One table line of the time card from the grid cells 0 to 9.
std::string TimeCardLine(const std::vector<std::string>& cells, const std::string& currency);

// One employee line of the summary (without its 3 leading blanks).
struct SummaryFigures {
  std::string empId, name, hours, pay, hoursOT, payOT;
};
// `columns`: the characters the page holds after the line's 3 blanks.
std::string SummaryLine(const SummaryFigures& f, const std::string& currency,
                        std::size_t columns = std::string::npos);

void PrintTimeCard(App& app, fraSchedule& window);
void PrintTimeCardSummary(App& app, fraSchedule& window);

}  // namespace kelvaro
