// The listing engine: the member table, the viewer's grid set-up, the rows,
// the sums by pay method in cents, the currency prefix, the labour cost and
// its share, the period label.
#include "reports/listings/ticket_listings.h"

#include <array>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/forms/forms.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "core/listing_format.h"
#include "reports/listings/listing_grid.h"
#include "reports/listings/listing_rows.h"
#include "staff/labour/labour_day.h"

namespace kelvaro {

namespace {

// Which sums a listing shows: the five pay methods with the pending and
// in-house totals, the three paid methods, or one total of every row.
enum class Sums { FiveMethods, ThreeMethods, OneTotal };
// Whose regular labour sits beside the period total.
enum class Labour { None, Today, FilterDate };

struct Member {
  ListingSource source;
  ListingSelection selection;
  bool ninthColumn;  // Pickup of a ticket, RFType of a refund
  Sums sums;
  bool showsPanel;  // Frame1 made visible
  Labour labour;
  bool periodAll;  // lblPeriod becomes "All"; otherwise it keeps the filter's text
};

// The members, one row each.
using Src = ListingSource;
using Sel = ListingSelection;
// clang-format off
//                             rows from     selection     9th    sums               panel  labour              "All"
constexpr Member kSalesAll    {Src::Tickets, Sel::All,     true,  Sums::FiveMethods,  true,  Labour::Today,      true};
constexpr Member kSalesDate   {Src::Tickets, Sel::Date,    true,  Sums::FiveMethods,  true,  Labour::FilterDate, false};
constexpr Member kSalesMonth  {Src::Tickets, Sel::Month,   true,  Sums::FiveMethods,  true,  Labour::Today,      false};
constexpr Member kSalesYear   {Src::Tickets, Sel::Year,    true,  Sums::FiveMethods,  true,  Labour::Today,      false};
constexpr Member kPending     {Src::Tickets, Sel::Pending, false, Sums::FiveMethods,  true,  Labour::Today,      false};
constexpr Member kInHouse     {Src::Tickets, Sel::InHouse, false, Sums::FiveMethods,  true,  Labour::Today,      true};
constexpr Member kRefundsAll  {Src::Refunds, Sel::All,     true,  Sums::ThreeMethods, false, Labour::Today,      true};
constexpr Member kRefundsDate {Src::Refunds, Sel::Date,    true,  Sums::ThreeMethods, false, Labour::FilterDate, false};
constexpr Member kRefundsMonth{Src::Refunds, Sel::Month,   true,  Sums::ThreeMethods, false, Labour::Today,      false};
constexpr Member kRefundsYear {Src::Refunds, Sel::Year,    true,  Sums::ThreeMethods, false, Labour::Today,      false};
constexpr Member kVoids       {Src::Voids,   Sel::All,     false, Sums::OneTotal,     false, Labour::None,       true};
// clang-format on

// The labels of the pay-method sums, in the order of kListingPayMethods.
constexpr std::array<const char*, 5> kSumLabels = {"lblCash", "lblCredit", "lblChecks", "lblPending", "lblInhouse"};


void setCaption(Form& viewer, const char* label, const std::string& text) {
  viewer.control<Label>(label).setCaption(text);
}

// The eight columns, all left-aligned; the ninth keeps the grid's own.
// "Pay Method" and "Disct (%)" are as wide as their headings need in the
// installed face (at 1000 and 800 twips they read "Pay Metho", "Disct (%");
// Date, Customer and Status give that room, within the grid's width.
constexpr std::array<ListingColumn, 8> kColumns = {{{"Date", 1080, true},
                                                    {"Invoice", 800, true},
                                                    {"Sale Type", 1800, true},
                                                    {"Customer", 2060, true},
                                                    {"Pay Method", 1200, true},
                                                    {"Disct (%)", 960, true},
                                                    {"Total", 1000, true},
                                                    {"Status", 1000, true}}};

// The sums of the Total cells as listed; a method without a row stays "0".
struct Totals {
  std::array<std::int64_t, 5> cents{};
  std::array<bool, 5> added{};
};

// Over the rows as read (their cents and pay method known from their cells);
// the paid methods are the first of kListingPayMethods.
Totals sumRows(const std::vector<ListingRow>& rows, Sums sums) {
  Totals totals;
  const int methods = sums == Sums::FiveMethods ? 5 : 3;
  for (const ListingRow& row : rows) {
    const int method = sums == Sums::OneTotal ? 0 : row.payMethod;
    if (method < 0 || method >= methods || !row.totalCents) continue;
    totals.cents[static_cast<std::size_t>(method)] += *row.totalCents;
    totals.added[static_cast<std::size_t>(method)] = true;
  }
  return totals;
}

// The day whose regular labour sits beside the listing: today, or the
// filter's date text as it stands.
std::string labourDay(App& app, Labour labour, const ListingPeriod& period) {
  return labour == Labour::FilterDate ? period.dateText : Format(Variant(app.clock().now()), "Short Date");
}

// A search lists the tickets its condition selects, as the sales listing does.
constexpr Member kSearch{Src::Tickets, Sel::All, false, Sums::FiveMethods, true, Labour::Today, true};

// Fills the viewer for the member; `search` replaces the member's period.
// The rows listed, or none when the read failed.
std::size_t run(App& app, const Member& m, const ListingCondition* search = nullptr) {
  Form& viewer = *app.forms().get("fraDisplay");
  const ListingPeriod period = FilterPeriod(app);
  std::vector<ListingRow> rows;
  std::int64_t labour = 0;
  // The reads asked for ahead: on a server they go with the step's reading
  // of the settings (on a new connection, the labour goes with the rows).
  const auto askAhead = [&](Database& db, bool withRows) {
    if (m.labour != Labour::None) PrefetchDayLabour(db, labourDay(app, m.labour, period));
    if (!withRows) return;
    if (search) PrefetchListingRows(db, m.source, *search);
    else PrefetchListingRows(db, m.source, m.selection, period);
  };
  const bool askedAhead = app.dbMain != nullptr;
  if (askedAhead) askAhead(*app.dbMain, true);
  // One read on one open database; a failure is reported and the listing
  // then shows no rows, the sums of none and no labour.
  const bool read = app.guard("ShowListing", [&] {
    Database& db = MainDatabase(app);
    if (!askedAhead) askAhead(db, false);
    rows = search ? ReadListingRows(db, m.source, *search, m.ninthColumn)
                  : ReadListingRows(db, m.source, m.selection, period, m.ninthColumn);
    if (m.labour != Labour::None)
      labour = DayLabourCents(db, labourDay(app, m.labour, period), app.clock().now(),
                              app.state<CoreSettings>().strPayPeriodHours);
  });
  if (!read) {
    rows.clear();
    labour = 0;
  }
  const std::string prefix = app.state<CoreSettings>().strCurrencySymbol + " ";
  viewer.control("Label3").setVisible(true);
  viewer.control("lblTotal").setVisible(true);
  if (m.showsPanel) viewer.control("Frame1").setVisible(true);
  SortByInvoiceDescending(rows);
  Grid& grid = viewer.control<Grid>("flxg");
  FillListingGrid(grid, kColumns, m.ninthColumn ? 9 : 8, rows);

  const Totals totals = sumRows(rows, m.sums);
  const auto amount = [&](std::size_t i) { return totals.added[i] ? MoneyText(totals.cents[i]) : std::string("0"); };
  if (m.sums == Sums::OneTotal) {
    setCaption(viewer, "lblTotal", prefix + amount(0));
  } else {
    const std::size_t shown = m.sums == Sums::FiveMethods ? 5 : 3;
    for (std::size_t i = 0; i < shown; ++i) setCaption(viewer, kSumLabels[i], prefix + amount(i));
    const std::int64_t total = totals.cents[0] + totals.cents[1] + totals.cents[2];
    setCaption(viewer, "lblTotal", prefix + PlainAmount(total));
    setCaption(viewer, "lblLaborCost", prefix + MoneyText(labour));
    setCaption(viewer, "lblLaborCostP", LabourShare(labour, total));
  }
  if (m.periodAll) setCaption(viewer, "lblPeriod", "All");
  return rows.size();
}

}  // namespace

void ShowSalesAll(App& app) { run(app, kSalesAll); }
void ShowSalesDate(App& app) { run(app, kSalesDate); }
void ShowSalesMonth(App& app) { run(app, kSalesMonth); }
void ShowSalesYear(App& app) { run(app, kSalesYear); }
void ShowPendingSales(App& app) { run(app, kPending); }
void ShowInHouseSales(App& app) { run(app, kInHouse); }
void ShowRefundsAll(App& app) { run(app, kRefundsAll); }
void ShowRefundsDate(App& app) { run(app, kRefundsDate); }
void ShowRefundsMonth(App& app) { run(app, kRefundsMonth); }
void ShowRefundsYear(App& app) { run(app, kRefundsYear); }
void ShowVoids(App& app) { run(app, kVoids); }

bool ShowSearchListing(App& app, const ListingCondition& condition) { return run(app, kSearch, &condition) > 0; }

}  // namespace kelvaro
