// The payroll list, read by one query (the name bound) and ordered here.
#include "staff/labour/payroll_grid.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/forms/forms.h"
#include "platform/value/numbers.h"
#include "staff/labour/fraPayroll.h"

namespace kelvaro {

namespace {

constexpr const char* kAll = "All Employees";
constexpr std::array<const char*, 6> kHeadings = {"Date", "Check No.", "Employee", "Period Start", "Period End",
                                                  "Amount"};
constexpr std::array<int, 6> kWidths = {1200, 1000, 2900, 1200, 1200, 1400};

std::string text(const Variant& v) { return v.isNull() ? std::string() : CStr(v); }

void fill(Grid& grid, const std::vector<PaycheckCells>& rows) {
  grid.clear();
  grid.setRows(1);
  grid.setCols(8);
  for (int c = 0; c < 6; ++c) {
    grid.setColWidth(c, kWidths[static_cast<std::size_t>(c)]);
    grid.setTextMatrix(0, c, kHeadings[static_cast<std::size_t>(c)]);
    if (c != 2) grid.setColAlignment(c, 3);
  }
  grid.setRows(static_cast<int>(rows.size()) + 1);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid.setTextMatrix(static_cast<int>(r + 1), static_cast<int>(c), rows[r][c]);
  grid.setCol(1);
}

}  // namespace

std::vector<PaycheckCells> ReadPaychecks(Database& db, const std::string& employee) {
  struct Read {
    PaycheckCells cells;
    std::optional<double> number;
    std::int64_t id;
  };
  std::vector<Read> read;
  const bool all = employee == kAll;
  db.forEachRow(std::string("SELECT \"Date\", \"Check\", Name, Start, \"End\", Amount, EmpID, ID FROM tblpaycheck") +
                    (all ? "" : " WHERE Name = ?1"),
                all ? Params{} : Params{Variant(employee)}, [&](const std::vector<Variant>& v) {
                  PaycheckCells cells;
                  for (std::size_t i = 0; i < 7; ++i) cells.push_back(text(v[i]));
                  const std::optional<double> number = ParseNumber(cells[1]);
                  read.push_back({std::move(cells), number, v[7].toInt64()});
                });
  std::stable_sort(read.begin(), read.end(), [](const Read& a, const Read& b) {
    if (a.number.has_value() != b.number.has_value()) return a.number.has_value();
    if (a.number && *a.number != *b.number) return *a.number > *b.number;
    if (!a.number && a.cells[1] != b.cells[1]) return a.cells[1] < b.cells[1];
    return a.id > b.id;
  });
  std::vector<PaycheckCells> rows;
  rows.reserve(read.size());
  for (Read& r : read) rows.push_back(std::move(r.cells));
  return rows;
}

void FillPayrollGridByEmployee(App& app) {
  Form* window = app.forms().find("fraPayroll");
  if (!window) return;
  const std::string employee = window->control<ComboBox>("cboEmployee").text();
  std::vector<PaycheckCells> rows;
  if (!app.guard("FillPayrollGrid", [&] { rows = ReadPaychecks(MainDatabase(app), employee); })) rows.clear();
  fill(window->control<Grid>("flxg"), rows);
  if (auto* payroll = dynamic_cast<fraPayroll*>(window)) payroll->showSelectedCheck("");
}

void FillPayrollGrid(App& app) {
  Form* window = app.forms().find("fraPayroll");
  if (!window) return;
  window->control<ComboBox>("cboEmployee").setText(kAll);
  FillPayrollGridByEmployee(app);
}

void RefreshOpenPayrollHistory(App& app) {
  if (!app.forms().findByCaption("Payroll History")) return;
  FillPayrollGridByEmployee(app);
}

}  // namespace kelvaro
