// The listing texts, on whole cents so that sums add what the rows show.
#include "core/listing_format.h"

#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"

namespace kelvaro {

std::string_view DineInCut(std::string_view saleType) {
  if (saleType.substr(0, 7) != "Dine-IN" || saleType.size() < 10) return saleType;
  return saleType.substr(10);
}

std::string MoneyText(std::int64_t cents) {
  const bool negative = cents < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  // Written backwards into a buffer: the two decimals, the point, the whole
  // units (none for 0) and the sign.
  char buffer[24];
  char* const end = buffer + sizeof buffer;
  char* p = end;
  *--p = static_cast<char>('0' + magnitude % 10);
  *--p = static_cast<char>('0' + magnitude / 10 % 10);
  *--p = '.';
  for (std::uint64_t units = magnitude / 100; units != 0; units /= 10) *--p = static_cast<char>('0' + units % 10);
  if (negative) *--p = '-';
  return std::string(p, end);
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
