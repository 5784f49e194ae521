// The month's inventory figures in tblreport: one row per period (month
// number and four-digit year, "32008"), with the month's starting value, its
// ending value (the listed items' inventory cost), the budget and the cost as
// a percentage of the budget. The first save of a month adds the row,
// starting from the previous month's ending value; later saves rewrite the
// figures but keep the starting value, which only the adjustment changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/data/write_runner.h"
#include "reports/listings/period_rows.h"

namespace kelvaro {

class Database;

struct MonthKey {
  int month;
  int year;
};

// The month of a period key: 1 to 12 followed by four year digits, blanks
// around it allowed; none for anything else.
std::optional<MonthKey> MonthOfPeriodKey(std::string_view key);

// The month's figures: the inventory list's cost and budget totals and the
// cost as a percentage of the budget.
struct MonthTotals {
  double cost = 0, budget = 0, percent = 0;
};

// The month's figures worked from the whole inventory list as its items
// stand (ValueWholeList), whatever a window listed: finds the month's row
// and updates it, or adds it with the previous month's ending value as its
// start, in one transaction; `saved` the figures stored. The items are read
// before its lock, checked as read under it (on a server with the commit) and
// read again while they changed (ChangedElsewhere with its box, nothing
// stored, when they changed before every try's check). A month not 1 to 12
// writes nothing and gives none.
ToldOutcome SaveMonthFigures(Database& db, const MonthKey& month, std::optional<MonthTotals>& saved);

// Sets the starting value of the month as the inventory report listed it,
// only while the row stands as read (its other figures rest on none of it:
// nothing else is worked anew); false, nothing stored, when it changed or
// went meanwhile.
bool AdjustMonthStart(Database& db, const InventoryMonth& month, double start);

}  // namespace kelvaro
