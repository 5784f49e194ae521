// An employee's day record of cash drops and close-out (tblDriver).
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/database.h"

namespace kelvaro {

// Makes sure the employee has an open (Closed "No") day record dated on the
// day: an existing one is kept, none is added twice. Returns its ID.
std::int64_t OpenDayRecord(Database& db, std::int64_t empId, const std::string& employee, const std::string& day);

}  // namespace kelvaro
