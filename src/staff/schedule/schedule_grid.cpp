// The weekly work-schedule grid.
#include "staff/schedule/schedule_grid.h"

#include <algorithm>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/schedule/schedule_records.h"
#include "staff/timeclock/timeclock_records.h"

namespace kelvaro {

namespace {

// Builds the week's grid as text rows from the database and copies them into the current
// work-schedule window. WorkScheduleRows does the reading and adding without touching a window;
// the two fill functions choose the window and the category and hand the rows to FillGrid. Cell 0
// holds the name, cells 1 to 7 the days and cell 8 the hours, so day d of the records sits in cell
// d + 1.
constexpr std::array<const char*, 9> kTitles = {"Employee", "Monday",   "Tuesday", "Wednesday",  "Thursday",
                                                "Friday",   "Saturday", "Sunday",  "Total Hours"};
constexpr std::array<int, 9> kWidths = {2400, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1200};
constexpr int kCentredTop = 3;

void FillGrid(Grid& grid, const ScheduleGridRows& rows) {
  grid.clear();
  grid.setRows(1);
  grid.setCols(9);
  for (int c = 0; c < 9; ++c) {
    grid.setColWidth(c, kWidths[c]);
    if (c > 0) grid.setColAlignment(c, kCentredTop);
  }
  if (!rows.empty())
    for (int c = 0; c < 9; ++c) grid.setTextMatrix(0, c, rows[0][c]);
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (std::size_t r = 1; r < rows.size(); ++r) cells.emplace_back(rows[r].begin(), rows[r].end());
  grid.addRows(std::move(cells));
  // Row 1 holds the dates and stands for no employee. With the title row alone, min gives 0 and
  // the row stays in range.
  grid.setRow(std::min(1, grid.rows() - 1));  // no employee row stays selected
}

Grid* WindowGrid(App& app, ComboBox** categoryBox = nullptr) {
  Form* window = app.forms().find(app.state<ScreenLayout>().frmCurrentWorkSchedule);
  if (!window) return nullptr;
  if (categoryBox) *categoryBox = &window->control<ComboBox>("cboEmployee");
  Grid& grid = window->control<Grid>("flxg");
  return grid.isNull() ? nullptr : &grid;
}

}  // namespace

std::string ScheduleDayCell(const Variant& in, const Variant& out, bool trimTimes) {
  // IN alone decides a day off; OUT is not looked at.
  if (in.isNull() || in.toTextOrEmpty() == "00:00") return "OFF";
  auto time = [trimTimes](const Variant& v) { return trimTimes ? Trim(v.toTextOrEmpty()) : v.toTextOrEmpty(); };
  std::string cell = time(in) + " - " + time(out);
  std::erase(cell, 'M');
  return cell;
}

std::string HoursSum(std::span<const Variant> hours) {
  double sum = 0;
  for (const Variant& h : hours) sum += NumberOf(h);
  return NumberToText(sum);
}

ScheduleGridRows WorkScheduleRows(Database& db, const std::optional<std::string>& category) {
  ScheduleGridRows rows;
  std::array<std::string, 9> titles;
  std::copy(kTitles.begin(), kTitles.end(), titles.begin());
  rows.push_back(titles);
  const std::array<Variant, 7> dates = ScheduleWeekDates(db);
  std::array<std::string, 9> week{};
  for (int d = 0; d < 7; ++d) week[d + 1] = dates[d].toTextOrEmpty();
  rows.push_back(week);

  std::array<double, 7> dayTotals{};
  for (const ScheduleWeek& w : ListedSchedules(db, category)) {
    std::array<std::string, 9> row{};
    row[0] = Trim(w.name);
    for (int d = 0; d < 7; ++d) {
      // Only Monday's times are trimmed (d == 0); the other days keep any blanks stored around
      // them.
      row[d + 1] = ScheduleDayCell(w.in[d], w.out[d], d == 0);
      dayTotals[d] += NumberOf(w.total[d]);
    }
    row[8] = HoursSum(w.total);
    rows.push_back(std::move(row));
  }
  // The titles and the dates are there in any case, so more than two rows means at least one
  // employee. Without one the grid keeps two rows, the count PrintWorkSchedule takes as nothing to
  // print.
  if (rows.size() > 2) {
    std::array<std::string, 9> totals{};
    totals[0] = "TOTAL HOURS";
    double hours = 0;
    for (int d = 0; d < 7; ++d) {
      totals[d + 1] = NumberToText(dayTotals[d]);
      hours += dayTotals[d];
    }
    totals[8] = NumberToText(hours);
    rows.push_back(std::move(totals));
  }
  return rows;
}

void FillWorkScheduleGrid(App& app) {
  Database& db = MainDatabase(app);
  if (Grid* grid = WindowGrid(app)) FillGrid(*grid, WorkScheduleRows(db, std::nullopt));
}

void FillWorkScheduleGridByCategory(App& app) {
  ComboBox* box = nullptr;
  Grid* grid = WindowGrid(app, &box);
  if (!grid) return;
  const std::string chosen = box->text();
  if (chosen == "All Employees") return FillWorkScheduleGrid(app);
  Database& db = MainDatabase(app);
  // Lower-cased and trimmed here because ListedSchedules does the same to the stored category
  // before it compares the two exactly.
  FillGrid(*grid, WorkScheduleRows(db, LCase(Trim(chosen))));
}

}  // namespace kelvaro
