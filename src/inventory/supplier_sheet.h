// The printed "Supplier Information" sheet of the supplier directory: its
// item rows, built apart from the printing so they can be checked as text.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

struct SuppliedItem;

// One item row: 2 blanks, the row number, 2 blanks (1 from row 10 on), the
// name in 30, 2 blanks, the UnitSpec in 10, 4 blanks, the unit in 10, 4
// blanks, the price ("  ---" for an empty UnitSpec or unit; no price when it is
// empty, no number or 0, else the symbol, a blank and the stored text padded
// to 8 on the left, never cut).
std::string SupplierSheetRow(std::int64_t number, const SuppliedItem& item, const std::string& currency);

}  // namespace kelvaro
