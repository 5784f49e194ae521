// The eight list files of the text backup (items, units, categories,
// substitutions, suppliers, meal plans, inventory reports, glossary): one
// TAB-line codec driven by a table per file. Each file is its table's rows,
// one line a row, fields in the table's column order, CR LF after every line.
// Inside a text field a TAB is written as blanks and a CR as "!"; on reading
// "!" becomes a CR again only where a line feed follows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The file's text (UTF-8) from the table's rows.
std::string ListFileText(Database& db, const ListFile& file);

struct ListRestore {
  std::int64_t added = 0, changed = 0, unchanged = 0, headings = 0;
  std::vector<std::string> problems;  // "Line N: reason" of each line skipped
  // The number of the last line when the text ends inside it (the writer
  // ends every line, so a file without that end was cut off); 0 otherwise.
  std::int64_t endsInsideLine = 0;
  // Lines read as rows, whatever became of them.
  std::int64_t records() const { return added + changed + unchanged; }
};
// The lines of a file's decoded text stored in one transaction: a line whose
// fields can't all be taken, or holding characters no text holds, is skipped
// and listed, and nothing of it is stored. Raises on a failing write
// (nothing stored then).
ListRestore StoreListFile(Database& db, const ListFile& file, std::string_view text);

}  // namespace kelvaro
