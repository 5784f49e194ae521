// The period listings: one read on one open database, the rows ordered as
// each listing orders them, then the viewer's grid and labels.
#include "reports/listings/period_listings.h"

#include <array>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/forms/forms.h"
#include "core/listing_format.h"
#include "reports/listings/listing_grid.h"
#include "reports/listings/period_rows.h"
#include "reports/viewer/fraDisplay.h"

namespace kelvaro {

namespace {

// The columns stand in the order of the cells in a purchase row. The invoice at 1 is what the sort
// reads and the total at 3 is what is summed, so a column moved here must be moved there too.
constexpr std::array<ListingColumn, 5> kPurchaseColumns = {{{"Date", 1200, false},
                                                            {"Invoice", 1200, true},
                                                            {"Supplier", 4400, true},
                                                            {"Total", 1300, true},
                                                            {"Pay Type", 1600, true}}};

constexpr std::array<ListingColumn, 6> kInventoryColumns = {{{"Month", 1500, false},
                                                             {"Year", 1500, true},
                                                             {"Starting Inv.", 1500, true},
                                                             {"Ending Inv.", 1800, true},
                                                             {"Inv. Budget", 1800, true},
                                                             {"Inv. Cost %", 1800, true}}};

// Seven columns are laid out, while the grid gets eight and the rows are sorted by cell 7, the one
// past Net Profit, which has no heading.
constexpr std::array<ListingColumn, 7> kMonthlyColumns = {{{"Month", 1000, false},
                                                           {"Year", 800, true},
                                                           {"Inv./Food Cost", 1500, true},
                                                           {"Expenses", 1600, true},
                                                           {"Labor", 1500, true},
                                                           {"Sales", 1500, true},
                                                           {"Net Profit", 1800, true}}};

// Reads the rows on the open database; a failure is reported once and the
// listing then shows no rows.
template <class Read>
auto readRows(App& app, const char* source, Read read) {
  // Only the type of the result is taken here; decltype does not run the read. The one real call
  // is inside the guard, which therefore also covers getting the database.
  decltype(read(MainDatabase(app))) rows;
  if (!app.guard(source, [&] { rows = read(MainDatabase(app)); })) rows.clear();
  return rows;
}

const std::string& currency(App& app) { return app.state<CoreSettings>().strCurrencySymbol; }

// The four purchase listings differ only in the selection and in the source name handed to the
// guard. The period and the check box are read from the forms before the query runs.
void showPurchases(App& app, PeriodSelection selection, const char* source) {
  Form& viewer = *app.forms().get("fraDisplay");
  viewer.control("Label3").setVisible(true);
  viewer.control("lblTotal").setVisible(true);
  const ListingPeriod period = FilterPeriod(app);
  const bool unpaidOnly = viewer.control<CheckBox>("Check1").value() == 1;
  std::vector<ListingRow> rows =
      readRows(app, source, [&](Database& db) { return ReadPurchaseRows(db, selection, period, unpaidOnly); });
  // Invoices are compared as numbers, so 9, 100 and 12 come out as 100, 12, 9, where a comparison
  // of texts would put 9 first.
  SortByInvoiceDescending(rows);
  // Summed before FillListingGrid, which moves the cells away. With no rows, after a failed read
  // too, the text is a plain 0, so a symbol of $ gives "$ 0".
  const std::string total = rows.empty() ? std::string("0") : MoneyText(SumColumnCents(rows, 3));
  FillListingGrid(viewer.control<Grid>("flxg"), kPurchaseColumns, 5, rows);
  viewer.control<Label>("lblTotal").setCaption(currency(app) + " " + total);
}

// A null typedYear asks for the report without a year, while a pointer to an empty string still
// passes a typed year that happens to be blank.
void showInventory(App& app, const std::string* typedYear) {
  auto& viewer = app.forms().get<fraDisplay>();
  std::vector<InventoryMonth> months =
      readRows(app, "ShowInventoryReport", [&](Database& db) { return ReadInventoryMonths(db, typedYear); });
  std::vector<ListingRow> rows;
  rows.reserve(months.size());
  // The rows are made from the months before these are moved into the viewer; the other way round
  // there would be nothing left to list.
  for (const InventoryMonth& month : months) rows.push_back(InventoryRow(month.row, currency(app)));
  // The months are handed over in the order of the grid's rows, with no sort in between, so the
  // month at position 0 belongs to grid row 1, just below the heading. A sort added for the rows
  // alone would break that match.
  viewer.keepListedMonths(std::move(months));
  FillListingGrid(viewer.control<Grid>("flxg"), kInventoryColumns, 8, rows);
}

void showMonthly(App& app, PeriodSelection selection, const char* source) {
  Form& viewer = *app.forms().get("fraDisplay");
  const ListingPeriod period = FilterPeriod(app);
  std::vector<ListingRow> rows =
      readRows(app, source, [&](Database& db) { return ReadMonthlyRows(db, selection, period, currency(app)); });
  // The sort must come before the fill, because it reads cells that the fill moves into the grid.
  SortByMonthColumn(rows, 7);
  FillListingGrid(viewer.control<Grid>("flxg"), kMonthlyColumns, 8, rows);
}

}  // namespace

void ShowPurchasesAll(App& app) { showPurchases(app, PeriodSelection::All, "ShowPurchasesAll"); }
void ShowPurchasesDate(App& app) { showPurchases(app, PeriodSelection::Date, "ShowPurchasesDate"); }
void ShowPurchasesMonth(App& app) { showPurchases(app, PeriodSelection::Month, "ShowPurchasesMonth"); }
void ShowPurchasesYear(App& app) { showPurchases(app, PeriodSelection::Year, "ShowPurchasesYear"); }

void ShowInventoryReport(App& app) { showInventory(app, nullptr); }
void ShowInventoryReportYear(App& app) {
  // A local copy keeps the year alive for the whole call, as showInventory receives only its
  // address.
  const std::string typed = FilterPeriod(app).year;
  showInventory(app, &typed);
}

void ShowMonthlyAll(App& app) { showMonthly(app, PeriodSelection::All, "ShowMonthlyAll"); }
void ShowMonthlyYear(App& app) { showMonthly(app, PeriodSelection::Year, "ShowMonthlyYear"); }
void ShowMonthlyMonth(App& app) { showMonthly(app, PeriodSelection::Month, "ShowMonthlyMonth"); }

}  // namespace kelvaro
