// The plate exchange file (.plt): the record writer, the reader that takes a
// file apart record by record, and the file's byte encoding. Shared by the
// menu item editor's export and import and by the text backup of plates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

struct ExchangeItem {
  double quantity = 0;
  std::string unit, item;
  double cost = 0;
};

// One plate as the file carries it (texts in UTF-8).
struct ExchangePlate {
  std::string name, creator, picture, waste;
  double cost = 0, price = 0;
  std::vector<ExchangeItem> items;
  std::string description;
};

inline constexpr std::string_view kPlateTitle = "* Plates exported from Kelvaro *";
// The line that closes every record: 19 blanks, then 18 dashes a blank apart.
inline constexpr std::string_view kPlateSeparator = "                   - - - - - - - - - - - - - - - - - -";

// "$ 2.35", "$ .50"; "" for zero.
std::string PlateAmountText(std::string_view currency, double amount);
// The cost over the price as written (rounded to cents), "33.81 %"; "" when
// either amount text is empty.
std::string PlateCostPercentText(std::string_view currency, double cost, double price);
// One item line: amount right in 8, unit right in 12, item left in 34 (cut),
// cost from column 61; a longer amount or unit moves the rest right.
std::string PlateItemLine(std::string_view currency, const ExchangeItem& item);
// One whole record, every line ending in CR LF.
std::string PlateRecordText(std::string_view currency, const ExchangePlate& plate);

// A record of the file as read: the plate, or why it can't be stored.
struct ReadPlateRecord {
  std::int64_t place = 0;  // 1 for the file's first record
  std::optional<ExchangePlate> plate;
  std::string reason;
  bool endsInside = false;  // the file ends inside this record, before its closing rule
};
// Every record of a file's bytes, in file order. Lines before the first
// title line are ignored; a record holding characters no text holds (binary
// data) is not read.
std::vector<ReadPlateRecord> ReadPlateFile(std::string_view bytes);

}  // namespace kelvaro
