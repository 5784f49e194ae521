// The expenses of tblshop: the rows of one period under a type filter, the
// cell texts and total of the list, and the writes of the entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

class Database;

enum class ExpensePeriod { All, Date, Month, Year };
enum class ExpenseTypes { All, Fixed, Variable, None };

// The period as the expenses window holds it: the day (lblDate), the month
// number (lblMonth) and the year (lblYear).
struct ExpensePeriodValues {
  std::string dateText;
  std::string month;
  std::string year;
};

// One expense as the entry fields give it.
struct ExpenseEntry {
  std::string date;
  std::string item;
  std::string vendor;
  std::string expType;  // "Fixed Exp." or "Variable Exp."
  std::string payment;
  std::string cost;  // as typed; stored in "##.00" from its leading number
  std::string month;
  std::string year;
};

// An expense's row as stored: its id (the key) and its fields as text.
struct StoredExpense {
  std::int64_t id = 0;
  ExpenseEntry entry;
};
using LoadedExpense = RowAsRead<StoredExpense>;

// One listed expense: Date, Item/s, Exp. Type, Pay Type, Cost ("##.00"), id, Vendor.
// `stored`: the row as read, for an update's check that it stands so.
struct ExpenseRow {
  std::vector<std::string> cells;
  std::int64_t costCents = 0;
  LoadedExpense stored;
};

// The listed rows, newest day first, then in entry order; a day that is no
// date lists nothing.
std::vector<ExpenseRow> ReadExpenseRows(Database& db, ExpensePeriod period, const ExpensePeriodValues& values,
                                        ExpenseTypes types);

// The list total: "0" for no row, else the sum of the costs in "####.00".
std::string ExpenseTotalText(const std::vector<ExpenseRow>& rows);

// A day's expenses of every type in cents as the list totals them, each
// cost by its leading number (none: 0): the sum and table of one query (the
// text after SELECT) whose ?1 is the day number, read through the
// calendar-day index.
std::string ExpenseDaySumQuery();

// The new row, under `key` (asked first when unsettled: StoredBefore);
// NotKnown keeps it.
WriteOutcome AddExpense(Database& db, const ExpenseEntry& entry, WriteKey& key);
// Writes the fields of `now` that differ from `shown` (the entry as the
// fields gave it when the row was picked) to the row read as `stored`
// (ExpenseRow), only while it stands as read; Changed (or Gone), writing
// nothing, when it was changed (or removed) at another terminal meanwhile.
enum class ExpenseWrite { Stored, Changed, Gone };
ExpenseWrite UpdateExpense(Database& db, const LoadedExpense& stored, const ExpenseEntry& shown,
                           const ExpenseEntry& now);
// Deletes the row read as `stored`, only while it stands so.
ExpenseWrite DeleteExpense(Database& db, const LoadedExpense& stored);

}  // namespace kelvaro
