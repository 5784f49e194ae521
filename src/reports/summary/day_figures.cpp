// The day's sums as one statement of one row per table, each row keyed by
// its place (a server need not keep the order of a union).
#include "reports/summary/day_figures.h"

#include <optional>

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/text.h"
#include "reports/expenses/expense_records.h"
#include "reports/listings/listing_rows.h"
#include "reports/listings/period_rows.h"
#include "staff/labour/labour_day.h"

namespace kelvaro {

namespace {

enum Source : int { Tickets, Refunds, Voids, Purchases, Expenses };

std::string makeDaySumsStatement() {
  const auto row = [](Source source, const std::string& sums) {
    return "SELECT " + std::to_string(source) + ", " + sums;
  };
  const std::string one = "0, 0, 0, ";
  return row(Tickets, ListingDaySumsQuery(ListingSource::Tickets, true)) + " UNION ALL " +
         row(Refunds, ListingDaySumsQuery(ListingSource::Refunds, true)) + " UNION ALL " +
         row(Voids, ListingDaySumsQuery(ListingSource::Voids, false)) + " UNION ALL " +
         row(Purchases, one + PurchaseDaySumQuery()) + " UNION ALL " + row(Expenses, one + ExpenseDaySumQuery());
}

// A sum of whole cents; a sum of no rows is Null.
std::int64_t centsOf(const Variant& sum) { return sum.isNull() ? 0 : sum.toInt64(); }

// The sums' value: the date text's day number, none when it is no date.
std::optional<Params> dayParams(const std::string& dateText) {
  const std::optional<DateTime> day = ParseDateTime(Trim(dateText));
  if (!day) return std::nullopt;
  return Params{Variant(static_cast<long long>(DayNumber(*day)))};
}

}  // namespace

const std::string& DaySumsStatement() {
  static const std::string statement = makeDaySumsStatement();
  return statement;
}

DayFigures ReadDayFigures(Database& db, const std::string& dateText, DateTime now, std::string_view payPeriodHours) {
  DayFigures f;
  if (const std::optional<Params> day = dayParams(dateText)) {
    db.forEachRow(DaySumsStatement(), *day, [&](const std::vector<Variant>& v) {
      switch (v[0].toInt64()) {
        case Tickets:
          for (std::size_t i = 0; i < 3; ++i) f.sales[i] = centsOf(v[i + 1]);
          break;
        case Refunds:
          f.refunds = centsOf(v[1]) + centsOf(v[2]) + centsOf(v[3]);
          break;
        case Voids:
          f.voids = centsOf(v[4]);
          break;
        case Purchases:
          f.purchases = centsOf(v[4]);
          break;
        case Expenses:
          f.expenses = centsOf(v[4]);
          break;
      }
    });
  }
  f.labour = DayLabourCents(db, dateText, now, payPeriodHours);
  return f;
}

void PrefetchDayFigures(Database& db, const std::string& dateText, bool withSums) {
  if (withSums)
    if (const std::optional<Params> day = dayParams(dateText)) Prefetch(db, DaySumsStatement(), *day);
  PrefetchDayLabour(db, dateText);
}

}  // namespace kelvaro
