// The monthly totals: the current month's row of tblmonthly (sales, in-house,
// refunds, purchases, expenses, payroll, inventory values and the cost of the
// month's tickets), written at every confirmed shut-down and before the
// back office's monthly views.
#pragma once

#include <string>

#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Database;

// The period key of a month: the month number without leading zero, then
// the four-digit year ("32008", "122008").
std::string PeriodKey(int month, int year);

// Writes the month of `today`'s row of tblmonthly from the source tables:
// adds it when no row has its period key, else rewrites it. One transaction
// (on a server the month's rows read before it, so that it holds the write
// lock only in its commit's exchange); a failing step raises and writes
// nothing. The period's row added or removed at another terminal at every
// try: ChangedElsewhere, nothing written, with the box that tells it.
ToldOutcome WriteMonthlyTotals(Database& db, DateTime today);

// Writes the current month's row on MainDatabase; one changed elsewhere is
// told, and the caller goes on to what stands.
void SaveMonthlyReport(App& app);

}  // namespace kelvaro
