// The eight list files of the text backup (items, units, categories,
// substitutions, suppliers, meal plans, inventory reports, glossary): one
// TAB-line codec driven by a table per file. Each file is its table's rows,
// one line a row, fields in the table's column order, CR LF after every line.
// Inside a text field a TAB is written as blanks and a CR as "!"; on reading
// "!" becomes a CR again only where a line feed follows it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/text_files.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;

enum class ListField {
  Text,
  Number,       // a plain decimal ("12.50", "-3", ".5"); empty stores Null
  Whole,        // a whole plain decimal; empty stores Null
  Date,         // a date as text, checked on reading
  WholeOrZero,  // a whole plain decimal, 0 when empty (written also to `alsoTo`)
};

struct ListColumn {
  const char* name;
  ListField kind = ListField::Text;
  bool trim = true;         // blanks dropped at both ends on reading
  bool dollar = false;      // each "$" read as a blank, then trimmed (amounts): "$ 4.50" is 4.50, "4$50" no number
  bool zeroWhenEmpty = false;  // written as "0" when empty or Null
  const char* alsoTo = nullptr;  // a second column given the same value
  bool lower = false;       // lower-cased on reading
  // A field that begins with a double quote is the text up to the next one,
  // TABs included; what follows the closing quote up to the next TAB is
  // dropped. (The writer writes no quotes.)
  bool quotable = false;
};

enum class ListRestoreMode {
  AddMissing,  // a line whose key the table holds adds nothing
  Overwrite,   // a line whose key the table holds rewrites that row
  AddAlways,   // every line adds a row
};

struct ListFile {
  const char* fileName;  // as written; read back without regard to letter case
  const char* table;
  const char* id = "";   // the table's counter: the rows' ids
  std::vector<ListColumn> columns;  // in file order
  std::size_t required = 0;  // fields every line must have; later ones were added to the format
  int key = -1;              // the column looked up (-1: none)
  ListRestoreMode mode = ListRestoreMode::AddMissing;
  const char* order = "";    // the writer's ORDER BY, "" for the order of the rows' ids
  const char* filter = "";   // the writer's WHERE, "" for every row
  const char* link = "";     // column set to the new row's own id
  const char* tabText = "  ";  // what a TAB inside a field is written as
  bool closingTab = false;   // every field followed by a TAB, the last one too
  const char* headingKey = "";  // a line whose first field is this (trimmed, any case) is a heading
  // A line whose key an earlier line of the file gave (letter case aside)
  // and which differs from it is listed with the problems: the one row of
  // that key keeps the earlier line, and what this one held is named, not
  // lost unseen.
  bool listsRepeatedKey = false;
  const char* missingMessage = "";
  const char* problemMessage = "";
};

// The list files in the order of the backup window's data sets.
extern const ListFile kCategoriesFile;
extern const ListFile kIngredientsFile;
extern const ListFile kUnitsFile;
extern const ListFile kSubstitutionsFile;
extern const ListFile kSuppliersFile;
extern const ListFile kMealsFile;
extern const ListFile kGlossaryFile;
extern const ListFile kReportsFile;

// Each column's limit, its field's (FieldLimit), in file order: the writer
// writes no longer text, the reader refuses a line with one.
std::vector<std::int64_t> ColumnLimits(const ListFile& file);

// The file's text (UTF-8) from the table's rows; a text longer than its
// field takes raises, naming it (3163), and nothing is written.
std::string ListFileText(Database& db, const ListFile& file);
// The same text handed to `put` in parts of whole lines, each of about 64 KB
// or less, as the rows are read: a table of any size is written without its
// whole text (nor, on a server, all its rows) held at once. A text longer
// than its field takes raises so too.
void PutListFileText(Database& db, const ListFile& file, const std::function<void(std::string_view)>& put);

struct ListRestore {
  std::int64_t added = 0, changed = 0, unchanged = 0, headings = 0;
  SkippedRecords problems;  // "Line N: reason" of the lines skipped (the first ones kept)
  // The number of the last line when the text ends inside it (the writer
  // ends every line, so a file without that end was cut off); 0 otherwise.
  std::int64_t endsInsideLine = 0;
  // ChangedElsewhere (StoreListFile): the rows read changed at every try,
  // nothing restored, with the box that tells the user.
  ToldOutcome written;
  // Lines read as rows, whatever became of them.
  std::int64_t records() const { return added + changed + unchanged; }
};
// A restore of one list file's decoded text. The lines are read as rows at
// once: a line whose fields can't all be taken (a text longer than its
// field takes among them), or holding characters no text holds, is skipped
// and listed, and nothing of it is stored. read()
// finds each row's key among the table's rows (letter case aside, as the
// table compares; the rows added by earlier lines included), write() then
// adds the row, rewrites the one found (Overwrite) or leaves it
// (AddMissing); a new row's link is its own id. Both run in the caller's
// transaction, or on a server read() before it: write() then checks under
// the lock that the rows read still stand, with the writes and the commit
// in one exchange (which raises kChangedMeanwhile when they don't). A
// failing write raises (nothing stored then).
class ListFileRestore {
 public:
  ListFileRestore(const ListFile& file, std::string_view text);
  // The same, the file's lines given one at a time by add(), its number
  // from 1 (a file read as it streams).
  explicit ListFileRestore(const ListFile& file) : file_(file) {}
  void add(std::string_view line, std::int64_t number);
  // The rows read so far let go (a pass that only checks the lines); they
  // stay counted in rowsRead().
  void dropRows() { rows_.clear(); }
  // The lines read as rows, whatever becomes of them.
  std::int64_t rowsRead() const { return rowsRead_; }
  // The lines' problems, headings and end; the rows added, changed and left
  // as read() found them.
  const ListRestore& result() const { return result_; }
  void read(Database& db);
  void write(Database& db);

 private:
  struct Row {
    std::vector<std::pair<const char*, Variant>> cells;
    Variant key;
    enum class Store { Add, Overwrite, Leave } store = Store::Add;
    std::optional<std::int64_t> id;  // the row overwritten as read; none for one an earlier line adds
  };
  const ListFile& file_;
  std::vector<std::int64_t> limits_ = ColumnLimits(file_);  // each column's field's (FieldLimit)
  ListRestore result_;
  std::vector<Row> rows_;
  std::int64_t rowsRead_ = 0;
  // The first line (number, text) of each key, folded, when repeated keys are listed.
  std::unordered_map<std::string, std::pair<std::int64_t, std::string>> firstLines_;
  // The table's rows (id, key) the file's keys find, as read, a list for each
  // key as the file gives it.
  std::vector<std::pair<Variant, std::vector<std::vector<Variant>>>> found_;
};
// One file's restore in one transaction (the caller's when there is one); on
// a server, made again while the rows it read changed meanwhile; changed at
// the last try, nothing is restored and the result's outcome tells it.
ListRestore StoreListFile(Database& db, const ListFile& file, std::string_view text);

}  // namespace kelvaro
