// The summary windows' amount texts.
#include "reports/summary/summary_amounts.h"

#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "core/listing_format.h"

namespace kelvaro {

// Turns cents into label text with the symbol and a blank in front, and reads such text back into
// cents.
std::string AmountLabelText(std::string_view symbol, std::int64_t cents) {
  return std::string(symbol) + " " + MoneyText(cents);
}

std::int64_t CentsBehindSymbol(std::string_view text, std::string_view symbol) {
  // An empty or absent symbol leaves the text whole.
  if (!symbol.empty() && text.substr(0, symbol.size()) == symbol) text.remove_prefix(symbol.size());
  return decimal::toCents(Val(text));
}

}  // namespace kelvaro
