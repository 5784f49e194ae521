// The one writer of imported recipes: every recipe reader (other programs'
// files, the own .qzw format, the text backup) hands each recipe it read to
// it: a batch a commit through the write runner, or inside the caller's one
// transaction (a restore).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/import_mark.h"
#include "core/text_files.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/variant.h"
#include "recipes/exchange/unit_table.h"
#include "recipes/recipe_details_row.h"

namespace kelvaro {

class TextFileReader;

// One ingredient line as read.
struct ImportedIngredient {
  std::string amount;  // the amount text (ParseQuantity's): Quantity and Static
  double amountValue = 0;
  ReaderUnit unit;     // Units and staticunits, with the static weight
  std::string text;    // Ingredients, apostrophes already removed by the reader's rule
};

// One recipe as read.
struct ImportedRecipe {
  std::string name;  // the cleaned name; a taken name gets " - New" and so on
  // Further columns of tblrecipedetails with their values (the readers name
  // them by constant: "Recipeby", "Servings", "Categoryname2", "Notes" ...).
  std::vector<std::pair<std::string_view, Variant>> header;
  std::vector<ImportedIngredient> lines;
  std::vector<std::string> directions;  // direction rows, Steps 1..n
};

// True when the text is longer than the field of the recipe
// (tblrecipedetails) or of its ingredient lines (tblingredients) takes: the
// field's one limit (FieldLimit), which the recipe windows' boxes and the
// writers of the files take too. The notes and a direction step are long
// text, of any length.
bool OverRecipeLimit(std::string_view column, std::string_view text);
bool OverIngredientLimit(std::string_view column, std::string_view text);

// Why the recipe can't be stored when a value is longer than its text field
// takes: "the name is too long", "a category is too long", "an ingredient
// is too long" ...; nothing when every value fits.
std::optional<std::string> OverlongValue(const ImportedRecipe& recipe);
// Why the recipe can't be stored when an ingredient amount is outside the
// quantity range (QuantityInRange): "the amount "1e17" is out of range".
std::optional<std::string> AmountOutOfRange(const ImportedRecipe& recipe);

// A record of a file as read: the recipe, or why it can't be stored.
struct ReadRecipeRecord {
  std::int64_t place = 0;  // 1 for the file's first record
  std::optional<ImportedRecipe> recipe;
  std::string reason;
  std::vector<std::string> unplaced = {};  // lines of the record the reader found no field for
  bool cutOff = false;  // the file ends inside this record (CutOffRecord)
  bool noEndLine = false;  // the file's last record, read whole without its end line (EndOfLastRecord)
  // The shop's own backup only: what is wrong with the shape of the file
  // around this record ("holds lines outside any recipe after recipe 2"),
  // after the file's name; empty when nothing is.
  std::string damage = {};
};

// Why the last record of a file that ends before that record's end (its
// closing line, end marker or end tag) is not stored.
inline constexpr std::string_view kCutOffReason = "the file ends inside this recipe; it was not stored";
// Makes the record one the file ends inside: no recipe, that reason.
void CutOffRecord(ReadRecipeRecord& record);
// The last record of a file that has no end line (closing line, end marker
// or end tag). A file from outside often lacks it (a recipe copied out of a
// message, a hand-trimmed file): a record read to the end of a file whose
// last line is whole (`endsAtLineEnd`) is stored as read and named in the
// closing message (noEndLine). One cut inside a line, or one that can't be
// read, is one the file ends inside (CutOffRecord).
void EndOfLastRecord(ReadRecipeRecord& record, bool endsAtLineEnd);
// The same for the program's own backup, whose writer ends every record: a
// missing end line is a cut (noEndLine becomes CutOffRecord).
void RequireEndLine(ReadRecipeRecord& record);
// The closing message's line for a recipe stored without its end line:
// "Recipe 3 (Jam) has no end line; it was stored as read and may be
// incomplete".
std::string NoEndLineText(std::int64_t place, std::string_view name);

// Takes each record a reader gives, in file order; false stops the reading.
using RecipeRecordSink = std::function<bool(ReadRecipeRecord&& record)>;
// A reader that hands every record of a file's bytes to a sink.
using RecipeRecordReader = void (*)(std::string_view bytes, const RecipeRecordSink& sink);
// The same reading from a text file read line by line: the reader holds
// one record's lines at a time.
using RecipeLineReader = void (*)(TextFileReader& file, const RecipeRecordSink& sink);

// Every record such a reading gives, in a list: `read` is called with the
// sink that collects them.
template <class Read>
std::vector<ReadRecipeRecord> CollectRecipeRecords(Read&& read) {
  std::vector<ReadRecipeRecord> records;
  read([&](ReadRecipeRecord&& record) {
    records.push_back(std::move(record));
    return true;
  });
  return records;
}

struct RecipeImport {
  std::vector<std::int64_t> ids;      // the recipes stored, in file order
  SkippedRecords problems;  // "Recipe N: reason" of the records skipped (the first ones kept)
  SkippedRecords unplaced;  // "Recipe N: "line"" of the stored recipes' lines no field took (the same)
  std::vector<std::string> noEndLine;  // NoEndLineText of a recipe stored without its end line
};

// The ids a batch of recipes takes, in the order its rows are stored: on a
// server reserved from the tables' counters before its transaction
// (ReserveRecipeIds), so that the batch reads nothing under the write lock.
struct RecipeIds {
  std::vector<std::int64_t> recipes, lines, directions;
};
// On a server, outside a transaction: the ids the recipes of the records
// take, their lines' and their directions', in one exchange.
RecipeIds ReserveRecipeIds(Database& db, const std::vector<ReadRecipeRecord>& records);

// Stores imported recipes with their lines and directions in one
// transaction, held from its making to commit(), every row added with its
// id and link copies in its one insert (RecipeID, recipeid2, ingredientid2,
// directionsid2). Made without ids, it takes the next free id of the
// recipe, line and direction tables once, under that transaction's write
// lock. The connection has a larger page cache for as long as the writer
// lives. The lookup indexes of a table empty at the start are built at
// commit once the writer has stored many recipes (a whole book restored or
// imported).
class ImportedRecipeWriter {
 public:
  explicit ImportedRecipeWriter(Database& db);
  // A batch of new rows only (storeNamed) inside the caller's transaction
  // (the runner's, Writes::NewRowsOnly), which commits it: its rows with the
  // ids reserved before on a server, so that it takes the write lock only
  // in its COMMIT's exchange; on the file (none reserved) counted on under
  // that transaction's write turn.
  ImportedRecipeWriter(Database& db, std::optional<RecipeIds> ids);
  ImportedRecipeWriter(const ImportedRecipeWriter&) = delete;
  ImportedRecipeWriter& operator=(const ImportedRecipeWriter&) = delete;
  ~ImportedRecipeWriter();  // rolls back unless committed

  // Adds the recipe with its lines and directions ("Steps" 1..n in order,
  // "ingredid" 93, the "No Cost" item; weight fields by the unit table) and
  // returns its id; a taken name gets " - New" and so on. Every text but
  // the notes is one line: a line break in it goes in as a blank
  // (OneLineText). A refused value raises.
  std::int64_t store(const ImportedRecipe& recipe);
  // The same under a name read free before the write lock, with the ids
  // reserved: on a server its rows go ahead of the lock, and a name another
  // terminal took meanwhile fails the commit with kDuplicateKey, nothing of
  // it stored.
  std::int64_t storeNamed(const ImportedRecipe& recipe, const std::string& name);
  // The writer's own transaction (made without ids) only.
  void commit();
  // After a failed commit: the place (0 for the first) of the first recipe
  // storeNamed gave whose rows did not all run, the one whose row the server
  // refused; none when every row ran (the commit itself failed).
  std::optional<std::size_t> firstRefused() const;

 private:
  const StaticWeight& weightOf(const ImportedIngredient& line);
  // The recipe's lines and directions; queued (on a server going ahead of
  // the lock, or with the commit) or run at once.
  void storeRows(const ImportedRecipe& recipe, std::int64_t id, bool queued);
  void putOffIndexes(const std::string& table);
  // Each table's ids from the next free one.
  void countIdsOn();

  // The ids a table's rows take: counted on from the next free one, or the
  // reserved ones in their order.
  struct Ids {
    std::int64_t next = 0;
    std::optional<std::vector<std::int64_t>> reserved;
    std::size_t taken = 0;
    std::int64_t take();
  };

  Database& db_;
  // The file's page cache size, given back at the end; none when the
  // writer left it as it was.
  std::optional<std::int64_t> cacheBefore_;
  std::unique_ptr<Database::Transaction> transaction_;
  Ids recipeIds_, lineIds_, directionIds_;
  bool bookEmptyAtStart_ = false;           // whether the book held no recipe when the writer began
  std::int64_t stored_ = 0;
  ImportNames names_;                        // the names taken so far, for renaming in linear time (in the name's limit)
  std::vector<std::string> putOffIndexes_;  // CREATE INDEX of each index dropped, run at commit
  // The last queued insert of each recipe storeNamed gave, which runs after
  // its other rows.
  std::vector<QueuedInsert> lastRows_;
  // The weight fields of the units and amounts met so far (pounds per unit,
  // amount): a book uses few of them, and formatting them is costly.
  std::map<std::pair<double, double>, StaticWeight> weights_;
  StaticWeight weight_;
};

// One recipe through a writer of its own, inside the caller's transaction
// when it holds one; a refused value raises.
std::int64_t StoreImportedRecipe(Database& db, const ImportedRecipe& recipe);

// A recipe bears the name, letter case ignored.
bool RecipeNameTaken(Database& db, const std::string& name);
// Each name recipes bear that is one of these, letter case ignored, as
// they bear it, in one read.
void ForEachRecipeNameTaken(Database& db, const std::vector<std::string>& names,
                            const std::function<void(std::string_view)>& taken);

// Makes a record with an amount out of range one that can't be stored, for
// that reason.
void RefuseAmountOutOfRange(ReadRecipeRecord& record);

// Why a record can't be stored, as the store lists it ("Recipe 3: ..."); none
// for a recipe it stores.
std::optional<std::string> RecipeRecordProblem(const ReadRecipeRecord& record);

// Stores every readable record whose amounts are in range and lists the
// others, as StoreRecipeRecordsFrom does; a failing write raises (`storing`,
// when given, then names the recipe being stored).
RecipeImport StoreRecipeRecords(Database& db, const std::vector<ReadRecipeRecord>& records,
                                std::string* storing = nullptr);
// The records of a file stored together: their names read (on a server
// their ids reserved) before, their rows in one commit.
inline constexpr std::size_t kRecipeBatch = 512;
// The same for the records `next` hands out one at a time (null after the
// last; each valid until the next call), their amounts already checked
// (RefuseAmountOutOfRange). Outside a transaction, on either engine, the
// file is stored a batch of 512 records at a time, each batch read whole
// first and written through the runner (RunWrite): its free names read (on
// a server its ids reserved too) before its transaction, which adds new rows
// only, so that on a server its rows go ahead of the write lock, which its
// COMMIT's exchange alone takes; a name taken meanwhile reads the batch's
// names again, a few times, then raises kDuplicateKey with nothing of the
// batch stored. A failing batch raises (`storing` then names the recipe
// refused, or the batch's last), and the batches before it stay, as `sofar`
// (when given) then lists them, `commits` told around each. Inside the
// caller's transaction the file is part of it, whole or nothing.
RecipeImport StoreRecipeRecordsFrom(Database& db, const std::function<const ReadRecipeRecord*()>& next,
                                    std::string* storing = nullptr, RecipeImport* sofar = nullptr,
                                    const ImportBatchCommits& commits = {});

}  // namespace kelvaro
