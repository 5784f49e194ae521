// The listing texts, on whole cents so that sums add what the rows show.
#include "core/listing_format.h"

#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"

namespace kelvaro {

std::string DineInCut(std::string_view saleType) {
  if (saleType.substr(0, 7) != "Dine-IN" || saleType.size() < 10) return std::string(saleType);
  return std::string(saleType.substr(10));
}

std::string MoneyText(std::int64_t cents) {
  const bool negative = cents < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  const std::uint64_t units = magnitude / 100;
  const std::uint64_t fraction = magnitude % 100;
  return std::string(negative ? "-" : "") + (units ? std::to_string(units) : "") + "." +
         static_cast<char>('0' + fraction / 10) + static_cast<char>('0' + fraction % 10);
}

std::string PlainAmount(std::int64_t cents) { return NumberToText(static_cast<double>(cents) / 100.0); }

std::optional<std::int64_t> CellCents(std::string_view cell) {
  const std::optional<double> value = ParseNumber(cell);
  if (!value) return std::nullopt;
  return decimal::toCents(*value);
}

std::string LabourShare(std::int64_t labourCents, std::int64_t totalCents) {
  if (labourCents == 0 || totalCents == 0) return "0";
  return FormatNumber(static_cast<double>(labourCents) / static_cast<double>(totalCents) * 100.0, "##.00") + " % ";
}

int PayMethodIndex(std::string_view payMethod, std::span<const char* const> methods) {
  for (std::size_t i = 0; i < methods.size(); ++i)
    if (payMethod == methods[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace kelvaro
