// The plate exchange file (.plt): the record writer, the reader that takes a
// file apart record by record, and the file's byte encoding. Shared by the
// menu item editor's export and import and by the text backup of plates.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class TextFileReader;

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

// How a plate file is read: one from outside as the import reads it, or the
// shop's own backup, whose writer writes nothing but whole records: there a
// line outside any record (before the first, after a record's closing
// rule) or a record without its closing rule is damage.
enum class PlateFileRead { Import, Backup };

// The records of a text file read a record at a time, so that the memory
// held is one record's, whatever the file's size. Its lines are split as
// SplitTextLines(LineEnds::CrLfFirst) splits the whole text: by CR LF when
// the file holds one (`crLfLines`, PlateFileHasCrLf), else by LF or CR.
class PlateRecordReader {
 public:
  PlateRecordReader(TextFileReader& file, bool crLfLines, PlateFileRead how = PlateFileRead::Import);
  // The next record in file order, valid until the next call; null after
  // the last. Raises what the file raises.
  const ReadPlateRecord* next();
  // In a backup: what is wrong with the file's shape (a line outside any
  // record, a record without its closing rule, a cut after its last whole
  // record), after its name: "holds lines outside any plate after plate 2";
  // empty while nothing is. Known as soon as the record it concerns has
  // been handed out, the file's end once next() gave null.
  const std::string& damage() const { return damage_; }
  // The place of the plate the file ends inside of, once next() gave null;
  // 0 when the file ends where a record ends.
  std::int64_t cutInside() const { return cutInside_; }
  // How many records next() has handed out.
  std::int64_t taken() const { return place_; }

 private:
  bool nextLine(std::string& line);

  TextFileReader& file_;
  bool crLf_;
  PlateFileRead how_;
  std::string text_;  // decoded text not yet split into lines
  std::size_t at_ = 0;
  bool textEnded_ = false;
  std::string lastEnd_, endBefore_;  // the line ends of the last two lines read
  std::vector<std::string> lines_;   // the record being gathered, its title line first
  bool started_ = false, done_ = false;
  std::int64_t place_ = 0, cutInside_ = 0;
  std::string damage_;
  ReadPlateRecord record_;
};
// Whether the file's text holds a CR LF (read until the first one).
bool PlateFileHasCrLf(const std::filesystem::path& file);

}  // namespace kelvaro
