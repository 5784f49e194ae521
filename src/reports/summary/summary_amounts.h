// Amounts as the summary windows show and take them: the currency symbol,
// a blank and "##.00"; a figure taken from another window's label is the
// number behind that label's symbol and blank.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

// "$ 12.50", "$ .50", "$ .00".
std::string AmountLabelText(std::string_view symbol, std::int64_t cents);

// The cents of "$ 12.5", "12.5", "$ 0" or "0"; a text without a number reads 0.
std::int64_t CentsBehindSymbol(std::string_view text, std::string_view symbol);

}  // namespace kelvaro
