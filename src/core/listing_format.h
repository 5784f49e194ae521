// The texts of the ticket listings: the dine-in cut of a sale type, money in
// the "##.00" form from cents, the period total in plain form, the labour
// share, and the pay method a row is summed under.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvaro {

// A sale type beginning exactly "Dine-IN" loses its first ten characters
// ("Dine-IN : Gst # 4, Tbl # 12" shows "Gst # 4, Tbl # 12"); a shorter one
// stays. The part of `saleType` shown.
std::string_view DineInCut(std::string_view saleType);

// Cents as "##.00": 50 gives .50, 123457 gives 1234.57, -300 gives -3.00.
std::string MoneyText(std::int64_t cents);

// Cents in plain number form: 1750 gives 17.5, 4000 gives 40, 50 gives 0.5.
std::string PlainAmount(std::int64_t cents);

// A listed Total cell in cents; nothing when the cell is not wholly a number.
std::optional<std::int64_t> CellCents(std::string_view cell);

// The labour cost's share of the period total, "25.00 % ", or "0" when
// either is 0.
std::string LabourShare(std::int64_t labourCents, std::int64_t totalCents);

// The position of the pay method in `methods`, compared exactly; -1 for none.
int PayMethodIndex(std::string_view payMethod, std::span<const char* const> methods);

}  // namespace kelvaro
