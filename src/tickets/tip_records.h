// An employee's tips and takings of a close-out (tblTips), one row a close-out.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/database.h"

namespace kelvaro {

// The row as the close-out writes it: the day as date text, its month and
// year, the period as month and year run together ("122026"), and the
// amounts in whole cents.
struct TipRecord {
  std::string employee;
  std::int64_t empId = 0;
  std::string day;
  std::int64_t month = 0, year = 0;
  std::string period;
  double tip = 0, collected = 0, bank = 0, sales = 0;
};
void AddTipRecord(Database& db, const TipRecord& tip);

}  // namespace kelvaro
