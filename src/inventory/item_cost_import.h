// The item cost import: the file is read a line at a time, then every good
// line is written (a line naming an item the list holds updates it, any
// other adds one), all in one transaction, so a failure writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/item_upkeep_records.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

class Database;
class TextFileReader;

// The largest item cost file the import reads (some 50,000 items): its
// good lines and their writes are held for their one transaction (about
// 100 MB at this size), so a larger file is refused whole, before it is
// read.
inline constexpr std::uintmax_t kLargestItemCostFile = 2 * 1024 * 1024;

struct ItemCostLine {
  std::int64_t number = 0;  // from 1, the header line counted
  std::string name;         // as stored: trimmed, lower case, " (Recipe)" for a recipe
  std::string shownName;    // as the file gives it, trimmed: the name a refusal shows
  ItemColumns columns;      // the columns the line writes
};

struct SkippedLine {
  std::int64_t number = 0;
  std::string reason;
};

struct ItemCostFile {
  std::vector<ItemCostLine> lines;
  std::vector<SkippedLine> skipped;
  bool nothingImportable() const { return lines.empty(); }  // no readable record
};

// Reads and checks every line of the file's bytes. Blank lines and the
// header line are passed over; a bad line is skipped whole with its reason.
ItemCostFile ReadItemCostFile(std::string_view bytes);

// Writes the lines in one transaction; `added` the number of items added.
// The items the lines name are read a batch of names a statement before the
// lock and checked with the commit to stand as read, and read again while
// they changed (ChangedElsewhere with its box, nothing stored, when they
// changed before every try's check); a line writes only the columns it
// changes.
// A line that changes a listed item's pack converts its stock figures by
// what each counts (ChangedPackFigures), or, while stock is on hand and no
// road relates the packs, raises the refusal and stores nothing of the file.
ToldOutcome WriteItemCosts(Database& db, const std::vector<ItemCostLine>& lines, std::int64_t& added);

// What an import did: the lines written, the items added among them, and the
// lines skipped (the first twenty kept, all counted); `written` refused as
// changed elsewhere, nothing stored.
struct ItemCostImport {
  bool binary = false;  // binary data: nothing read
  std::int64_t stored = 0, added = 0, skippedCount = 0;
  std::vector<SkippedLine> skipped;
  ToldOutcome written;
};
// Reads the file line by line as ReadItemCostFile reads bytes, then writes
// its good lines as WriteItemCosts does (nothing when there is none); a
// failing write or a refused pack change raises and stores nothing.
ItemCostImport ImportItemCosts(Database& db, TextFileReader& file);

// "Line N: reason" for each skipped line, 20 at most, then how many more of
// `total`.
std::string SkippedLinesText(const std::vector<SkippedLine>& skipped, std::int64_t total);
std::string SkippedLinesText(const std::vector<SkippedLine>& skipped);

}  // namespace kelvaro
