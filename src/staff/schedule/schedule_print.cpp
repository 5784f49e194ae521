// The weekly work-schedule printout.
#include "staff/schedule/schedule_print.h"

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "core/startup/screen_layout.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/value/text.h"
#include "staff/schedule/fraWorkSchedule.h"

namespace kelvaro {

namespace {

// Turns the shown grid into fixed-width text lines and prints them. PrintWorkSchedule copies the
// cells, one of the two table builders makes the heading, blocks and closing lines without
// touching the printer, and the print loop keeps each block together. The columns line up because
// the heading texts stand at the positions the padded cells add up to, so a field width and its
// heading position must change together.
constexpr std::size_t kNameWidth = 30;
constexpr const char* kSeparator = "  ";

// A line of blanks with the texts at their positions.
std::string Placed(std::size_t length, std::initializer_list<std::pair<std::size_t, std::string>> texts) {
  std::string line(length, ' ');
  // A text running past the end would lengthen the line, and a position beyond the end would
  // throw, so length has to cover the last text: "Total" at 172 just fills the 177 of the narrow
  // heading.
  for (const auto& [at, text] : texts) line.replace(at, text.size(), text);
  return line;
}

std::string Dashes(std::size_t count) { return std::string(count, '-'); }

}  // namespace

std::string DayStart(std::string_view cell) {
  const std::size_t dash = cell.find('-');
  return dash == std::string_view::npos ? std::string() : Trim(cell.substr(0, dash));
}

std::string DayEnd(std::string_view cell) {
  const std::size_t dash = cell.find('-');
  if (dash == std::string_view::npos) return std::string(cell);
  // In "9:00 A - 5:30 P" the dash is at 7, so the end time is read from 9. The min covers a cell
  // that ends with its dash, where dash + 2 would lie outside the text and substr would throw.
  return Trim(cell.substr(std::min(cell.size(), dash + 2)));
}

ScheduleTable WideScheduleTable(const GridCells& grid) {
  ScheduleTable t;
  t.pointSize = 10;
  t.heading.push_back(Placed(114, {{0, "Emloyee"},
                                   {32, "Monday"},
                                   {43, "Tuesday"},
                                   {54, "Wednesday"},
                                   {65, "Thursday"},
                                   {76, "Friday"},
                                   {87, "Saturday"},
                                   {98, "Sunday"},
                                   {109, "Total"}}));
  std::string rule = Placed(119, {{0, Dashes(30)}, {109, Dashes(10)}});
  // A day takes a two-character gap and nine characters, so after the 30 of the name the days
  // start at 32, 43 and so on to 98, and the hours at 109.
  for (std::size_t at = 32; at <= 98; at += 11) rule.replace(at, 9, Dashes(9));
  t.heading.push_back(rule);
  // Row 0 is replaced by the heading built above, and row 1, the dates, is left out of this
  // layout.
  for (std::size_t r = 2; r < grid.size(); ++r) {
    std::vector<std::string> cells;
    for (const std::string& cell : grid[r]) cells.push_back(Trim(cell));
    // The name is cut to its field; the times and hours are padded, never cut.
    const std::string& employee = cells[0];
    const std::string name = FitText(employee, kNameWidth);
    const std::string hours = PadText(cells[8], 9);
    // The totals row is known by the text WorkScheduleRows puts in its name cell, so the two must
    // stay the same. Its cells are plain numbers with no start and end, hence one line instead of
    // three.
    if (cells[0] == "TOTAL HOURS") {
      std::string totals = name;
      for (int d = 1; d <= 7; ++d) totals += kSeparator + PadText(cells[d], 9);
      t.blocks.push_back({totals + kSeparator + hours});
      continue;
    }
    // The first line has blanks in place of the name; the name and the week's hours go on the
    // second. "OFF" has no dash, so it leaves the first line blank for that day and shows on the
    // second.
    std::string starts(kNameWidth, ' '), ends = name;
    for (int d = 1; d <= 7; ++d) {
      starts += kSeparator + PadText(DayStart(cells[d]), 9);
      ends += kSeparator + PadText(DayEnd(cells[d]), 9);
    }
    t.blocks.push_back({starts + kSeparator, ends + kSeparator + hours, Dashes(122)});
  }
  return t;
}

ScheduleTable NarrowScheduleTable(const GridCells& grid) {
  ScheduleTable t;
  t.pointSize = 7;
  t.heading.push_back(Placed(177, {{32, "Monday"},
                                   {52, "Tuesday"},
                                   {72, "Wednesday"},
                                   {92, "Thursday"},
                                   {112, "Friday"},
                                   {132, "Saturday"},
                                   {152, "Sunday"},
                                   {172, "Total"}}));
  // A day takes 18 characters and a two-character gap, so the seven days start at 32, 52 and so on
  // to 152, and the hours at 172, as in the heading.
  std::string columnRule(32, ' ');
  for (int d = 0; d < 7; ++d) columnRule += Dashes(18) + kSeparator;
  columnRule += Dashes(13);
  for (std::size_t r = 1; r < grid.size(); ++r) {
    const std::vector<std::string>& cells = grid[r];
    std::vector<std::string> block;
    // The first employee (r = 2) already stands below the column rule of the dates block, so rules
    // between rows start at r = 3. The one in closing ends the last row.
    if (r >= 3) block.push_back(Dashes(182));
    const std::string& employee = cells[0];
    std::string line = FitText(employee, kNameWidth);
    for (int d = 1; d <= 7; ++d) line += kSeparator + PadText(cells[d], 18);
    block.push_back(line + kSeparator + PadText(cells[8], 6));
    if (r == 1) {
      block.push_back(columnRule);
      block.push_back("");
    }
    t.blocks.push_back(block);
  }
  t.closing.push_back(Dashes(182));
  return t;
}

void PrintWorkSchedule(App& app, fraWorkSchedule& window) {
  // Two rows are the titles and the dates, with no employee listed.
  if (window.flxg.rows() == 2) return;
  if (!PrinterInstalled(app)) return;
  app.printers().selectDevice(app.state<CoreSettings>().strReceiptPrinter);  // "Default" keeps the current one
  app.guard("cmdPrint_Click", [&] { ReloadSettings(app); });
  const bool wide = window.layout() == 2;
  Form* current = app.forms().find(app.state<ScreenLayout>().frmCurrentWorkSchedule);
  // The cells come from the current window's grid when that window is found, else from the
  // caller's; the layout and the category in the title come from the caller's window.
  const Grid& grid = current ? current->control<Grid>("flxg") : window.flxg;
  GridCells cells;
  for (int r = 0; r < grid.rows(); ++r) {
    cells.emplace_back();
    for (int c = 0; c < 9; ++c) cells.back().push_back(grid.textMatrix(r, c));
  }
  const ScheduleTable table = wide ? WideScheduleTable(cells) : NarrowScheduleTable(cells);
  app.guard("cmdPrint_Click", [&] {
    Printer& p = app.printers().printer();
    p.setOrientation(Orientation::Landscape);
    p.setFontBold(false);
    p.setFontName("Courier New");
    p.setFontSize(12);
    p.setFontBold(true);
    p.print();
    p.print();
    p.setFontUnderline(true);
    p.print({"Work Schedule ; " + window.cboEmployee.text()});
    p.setFontUnderline(false);
    p.print();
    p.setFontSize(table.pointSize);
    for (const std::string& line : table.heading) p.print({line});
    // A block that does not fit below the last line starts a new page, with
    // the page line and the heading; the title stays on page 1.
    PageFrame pages(p, {}, [&] {
      // The blocks print without bold, so a heading repeated on a new page has to switch it on
      // again. The loop switches it off after makeRoom, not before, for the same reason.
      p.setFontBold(true);
      for (const std::string& line : table.heading) p.print({line});
    });
    for (const std::vector<std::string>& block : table.blocks) {
      // Room is asked for the whole block before its first line, so an employee's three lines are
      // not split over two pages.
      pages.makeRoom(static_cast<int>(block.size()));
      p.setFontBold(false);
      for (const std::string& line : block) p.print({line});
    }
    for (const std::string& line : table.closing) p.print({line});
    p.endDoc();
  });
}

}  // namespace kelvaro
