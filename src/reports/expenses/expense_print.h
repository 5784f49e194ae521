// The "Store Expenses" printout's table lines: five fixed-width fields
// (10, 30, 14, 14, 12) joined by two blanks.
#pragma once

#include <string>
#include <vector>

namespace kelvaro {

inline constexpr const char* kExpenseHeading =
    "Date        Item                            Exp. Type       Pay Type        Cost";
inline constexpr const char* kExpenseRule =
    "----------  ------------------------------  --------------  --------------  ------------";

// Two blanks and the row's first five cells, each cut or padded to its
// field: always 90 characters.
std::string ExpenseTableLine(const std::vector<std::string>& cells);

}  // namespace kelvaro
