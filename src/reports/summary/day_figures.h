// The figures of the daily operations summary for one day, in cents, each
// as the listing that shows it adds it up: the day's tickets paid cash, by
// card and by check, its regular labour, voided tickets, refunds paid by
// those three methods, purchase invoices and expenses of every type.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/value/dates.h"

namespace kelvaro {

class Database;

struct DayFigures {
  std::array<std::int64_t, 3> sales{};  // "Cash", "Credit Card", "Check"
  std::int64_t labour = 0, voids = 0, refunds = 0, purchases = 0, expenses = 0;
  std::int64_t totalSales() const { return sales[0] + sales[1] + sales[2]; }
};

// The statement of the day's sums (?1 the day number): one row per table,
// its place first, then the sums by the paid methods (tickets, refunds) or
// over every row (voids, purchases, expenses) in the last column.
const std::string& DaySumsStatement();

// The sums in one statement (one sum per table, by its calendar-day index),
// then the labour of the date text as it stands (open shifts counted up to
// `now`). A date text that is no date has no sums.
DayFigures ReadDayFigures(Database& db, const std::string& dateText, DateTime now, std::string_view payPeriodHours);
// ReadDayFigures' reads asked for ahead (Prefetch): on a server they go with
// the step's next exchange; `withSums` false asks for the labour's alone.
void PrefetchDayFigures(Database& db, const std::string& dateText, bool withSums = true);

}  // namespace kelvaro
