// The one writer of imported recipes.
#include "recipes/exchange/recipe_store.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/field_limits.h"
#include "core/text_files.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/database_copy.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "core/quantity.h"

namespace kelvaro {
namespace {

constexpr std::size_t kRowsPerInsert = 32;

// The insert of that many rows of a table, 1 to kRowsPerInsert. `kHead`
// names the columns and `kRow` gives one row's values: ?1 is the recipe's
// id, shared by every row, and ?a, ?b ... are the row's own kOwn values,
// numbered on for each row. A value that goes in two fields (an id and its
// text copy) is bound once: the text field's affinity stores the number as
// its text.
template <const char* kHead, const char* kRow, std::size_t kOwn>
const std::string& rowsInsert(std::size_t rows) {
  static const std::vector<std::string> statements = [] {
    std::vector<std::string> all(kRowsPerInsert + 1);
    std::string sql = kHead;
    for (std::size_t n = 1; n <= kRowsPerInsert; ++n) {
      if (n > 1) sql += ", ";
      const std::size_t first = 2 + (n - 1) * kOwn;
      for (const char* c = kRow; *c; ++c) {
        if (*c == '?' && c[1] >= 'a' && c[1] <= 'z') {
          sql += "?" + std::to_string(first + static_cast<std::size_t>(*++c - 'a'));
        } else {
          sql += *c;
        }
      }
      all[n] = sql;
    }
    return all;
  }();
  return statements[rows];
}

constexpr char kLineInsert[] =
    "INSERT INTO tblingredients (ingredientid, ingredientid2, Units, staticunits, Quantity, Static, Yield, "
    "yieldmetric, Ingredients, RecipeID, recipeid2, Steps, ingredid) VALUES ";
// ingredid: the "No Cost" item.
constexpr char kLineRow[] = "(?a, ?a, ?b, ?b, ?c, ?c, ?d, ?e, ?f, ?1, ?1, ?g, '93')";
constexpr std::size_t kLineOwn = 7;
constexpr char kDirectionInsert[] =
    "INSERT INTO tbldirections (directionsid, directionsid2, Directions, RecipeID, recipeid2, Steps, steps2) VALUES ";
constexpr char kDirectionRow[] = "(?a, ?a, ?b, ?1, ?1, ?c, ?c)";
constexpr std::size_t kDirectionOwn = 3;

// The id the table's counter gives its next row: past the highest id it
// ever gave and past every row it holds.
std::int64_t NextCounterValue(Database& db, const std::string& table, const std::string& key) {
  const Variant held = db.scalar("SELECT max(" + key + ") FROM " + table);
  return std::max(lastCounterValue(db, table, key), held.isNull() ? 0 : held.toInt64()) + 1;
}

bool breaksLine(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A one-line field as stored: its line breaks made blanks (OneLineText);
// most texts hold none and go in as they are.
const std::string& oneLine(const std::string& text, std::string& made) {
  if (!breaksLine(text)) return text;
  made = OneLineText(text);
  return made;
}

// A number column's value: the number of its text, none without one. No
// text goes into a number column (a server refuses it).
Variant numberOf(const std::optional<std::string>& text) {
  if (!text) return Variant();
  const auto number = ParseNumber(Trim(*text));
  return number ? Variant(*number) : Variant();
}

// The amount as the Quantity and Static columns hold it: 0 for a line
// without one.
Variant amountOf(const ImportedIngredient& line) {
  if (Trim(line.amount).empty()) return Variant(0.0);
  return Variant(ParseNumber(Trim(line.amount)).value_or(line.amountValue));
}

// The INSERT of a recipe's header row, its id and name first: `params`
// takes the values. Every field but the notes holds one line.
std::string headerInsert(const ImportedRecipe& recipe, std::int64_t id, const Variant& name, Params& params) {
  std::string columns = "ID, RecipeID, Recipe";
  std::string marks = "?, ?, ?";
  params = {Variant(id), Variant(std::to_string(id)), name};
  for (const auto& [column, value] : recipe.header) {
    columns += ", \"" + std::string(column) + "\"";
    marks += ", ?";
    if (column != "Notes" && value.isText() && breaksLine(value.toText()))
      params.emplace_back(OneLineText(value.toText()));
    else
      params.push_back(value);
  }
  return "INSERT INTO tblrecipedetails (" + columns + ") VALUES (" + marks + ")";
}

}  // namespace

bool OverRecipeLimit(std::string_view column, std::string_view text) {
  return OverLimit(text, FieldLimit("tblrecipedetails", column));
}

bool OverIngredientLimit(std::string_view column, std::string_view text) {
  // Looked up once: every line of a book is checked.
  static const std::int64_t ingredients = FieldLimit("tblingredients", "Ingredients");
  static const std::int64_t units = FieldLimit("tblingredients", "Units");
  if (column == "Ingredients") return OverLimit(text, ingredients);
  if (column == "Units") return OverLimit(text, units);
  return OverLimit(text, FieldLimit("tblingredients", column));
}

std::optional<std::string> OverlongValue(const ImportedRecipe& recipe) {
  if (OverRecipeLimit("Recipe", recipe.name)) return "the name is too long";
  for (const auto& [column, value] : recipe.header) {
    if (!value.isText() || !OverRecipeLimit(column, value.toText())) continue;
    if (column.starts_with("Categoryname")) return "a category is too long";
    if (column == "Recipeby") return "the author is too long";
    if (column == "ServingType") return "the serving type is too long";
    return "the " + std::string(column) + " is too long";
  }
  for (const ImportedIngredient& line : recipe.lines)
    if (OverIngredientLimit("Ingredients", line.text) || OverIngredientLimit("Units", line.unit.word))
      return "an ingredient is too long";
  return std::nullopt;
}

std::optional<std::string> AmountOutOfRange(const ImportedRecipe& recipe) {
  for (const ImportedIngredient& line : recipe.lines) {
    const auto written = line.amount.empty() ? std::optional<double>(0) : ParseNumber(line.amount);
    if (!QuantityInRange(line.amountValue) || (written && !QuantityInRange(*written)))
      return "the amount \"" + Trim(line.amount) + "\" is out of range";
  }
  return std::nullopt;
}

// The page cache while a writer runs, in KiB: a whole book written in one
// transaction would otherwise spill and write again the same index pages
// many times over.
constexpr std::int64_t kWriterCacheKiB = 65'536;

ImportedRecipeWriter::ImportedRecipeWriter(Database& db)
    : db_(db), names_(ImportNames::kKept, FieldLimit("tblrecipedetails", "Recipe")) {
  // A negative size is in KiB, a positive one in pages. (A server sizes its
  // own cache.)
  if (!db.onServer()) {
    cacheBefore_ = db.scalar("PRAGMA cache_size").toInt64();
    if (*cacheBefore_ >= 0 || -*cacheBefore_ < kWriterCacheKiB)
      db_.executeScript("PRAGMA cache_size = " + std::to_string(-kWriterCacheKiB));
  }
  transaction_ = std::make_unique<Database::Transaction>(db);
  countIdsOn();
  if (!db_.onServer()) bookEmptyAtStart_ = db_.scalar("SELECT 1 FROM tblrecipedetails LIMIT 1").isNull();
}

// The ids reserved are no other row's: the batch reads nothing, and only the
// unique index on the name (or on an id another writer wrote as its own)
// meets its rows before its COMMIT, failing it with kDuplicateKey. On the
// file the ids are counted on under the transaction's write turn.
ImportedRecipeWriter::ImportedRecipeWriter(Database& db, std::optional<RecipeIds> ids)
    : db_(db), names_(ImportNames::kKept, FieldLimit("tblrecipedetails", "Recipe")) {
  if (!ids) {
    countIdsOn();
    return;
  }
  recipeIds_.reserved = std::move(ids->recipes);
  lineIds_.reserved = std::move(ids->lines);
  directionIds_.reserved = std::move(ids->directions);
}

void ImportedRecipeWriter::countIdsOn() {
  recipeIds_.next = NextCounterValue(db_, "tblrecipedetails", "ID");
  lineIds_.next = NextCounterValue(db_, "tblingredients", "ingredientid");
  directionIds_.next = NextCounterValue(db_, "tbldirections", "directionsid");
}

std::int64_t ImportedRecipeWriter::Ids::take() {
  if (!reserved) return next++;
  if (taken == reserved->size()) throw std::logic_error("a recipe row takes an id beyond those reserved for it");
  return (*reserved)[taken++];
}

RecipeIds ReserveRecipeIds(Database& db, const std::vector<ReadRecipeRecord>& records) {
  std::int64_t recipes = 0, lines = 0, directions = 0;
  for (const ReadRecipeRecord& record : records)
    if (record.recipe) {
      ++recipes;
      lines += static_cast<std::int64_t>(record.recipe->lines.size());
      directions += static_cast<std::int64_t>(record.recipe->directions.size());
    }
  std::vector<std::vector<std::int64_t>> ids = reserveCounterValues(
      db, {{"tblrecipedetails", "ID", recipes}, {"tblingredients", "ingredientid", lines},
           {"tbldirections", "directionsid", directions}});
  return {std::move(ids[0]), std::move(ids[1]), std::move(ids[2])};
}

// Into a book empty at the start (a book restored into a new database) a
// whole book's recipes go faster without their lookup indexes, each built
// once from the sorted rows at commit; the unique ones stay, as the check
// for a taken name. The lines' and directions' indexes stay too: they are
// on the recipe's id, which the rows take in rising order, so each key goes
// in at the end of its index, where building it afresh would read every
// line again. A few recipes are stored with the indexes in place: the drop
// and the build are a change of the schema, which costs every prepared
// statement of the connection its preparation. The drop is part of the
// transaction: a rollback gives every index back. (With a read of the
// connection under way the engine drops no index: the rows then go in with
// them.)
void ImportedRecipeWriter::putOffIndexes(const std::string& table) {
  std::vector<std::pair<std::string, std::string>> indexes;
  db_.forEachRowView(
      "SELECT s.name, s.sql FROM sqlite_schema s JOIN pragma_index_list(?) i ON i.name = s.name "
      "WHERE s.type = 'index' AND s.sql IS NOT NULL AND i.\"unique\" = 0",
      {Variant(table)},
      [&](const Database::RowView& row) { indexes.emplace_back(row.text(0), row.text(1)); });
  for (auto& [name, sql] : indexes) {
    db_.executeScript("DROP INDEX " + quoteIdentifier(name));
    putOffIndexes_.push_back(std::move(sql));
  }
}

std::optional<std::size_t> ImportedRecipeWriter::firstRefused() const {
  for (std::size_t k = 0; k < lastRows_.size(); ++k)
    if (!lastRows_[k].ran()) return k;
  return std::nullopt;
}

void ImportedRecipeWriter::commit() {
  for (const std::string& sql : putOffIndexes_) db_.executeScript(sql);
  putOffIndexes_.clear();
  transaction_->commit();
}

ImportedRecipeWriter::~ImportedRecipeWriter() {
  transaction_.reset();
  if (!cacheBefore_) return;
  try {
    db_.executeScript("PRAGMA cache_size = " + std::to_string(*cacheBefore_));
  } catch (const std::exception&) {
    // The cache keeps the larger size; nothing else depends on it.
  }
}


const StaticWeight& ImportedRecipeWriter::weightOf(const ImportedIngredient& line) {
  // Zero is passed by too: 0 and -0 are one key but may not print alike.
  if (line.unit.weight != UnitWeight::Pounds || line.amountValue == 0 || !std::isfinite(line.amountValue) ||
      !std::isfinite(line.unit.poundsPerUnit)) {
    weight_ = StaticWeightOf(line.unit, line.amountValue);
    return weight_;
  }
  constexpr std::size_t kKept = 4'096;
  if (weights_.size() >= kKept) weights_.clear();
  const auto [at, added] = weights_.try_emplace({line.unit.poundsPerUnit, line.amountValue});
  if (added) at->second = StaticWeightOf(line.unit, line.amountValue);
  return at->second;
}

std::int64_t ImportedRecipeWriter::store(const ImportedRecipe& recipe) {
  const std::int64_t id = recipeIds_.take();
  Params params;
  // The unique index on the name (letter case ignored) is the check for a
  // taken name: an insert that meets it adds nothing, and the next free name
  // is tried.
  const std::string insert = headerInsert(recipe, id, Variant(), params) + " ON CONFLICT (Recipe) DO NOTHING";
  std::string made;
  names_.freeName(oneLine(recipe.name, made), [&](const std::string& candidate) {
    params[2] = Variant(candidate);
    return db_.execute(insert, params) == 0;
  });
  constexpr std::int64_t kPutOffAfter = 100;  // recipes stored with the indexes in place
  if (++stored_ == kPutOffAfter && bookEmptyAtStart_ && !db_.readsUnderWay()) putOffIndexes("tblrecipedetails");
  storeRows(recipe, id, false);
  return id;
}

std::int64_t ImportedRecipeWriter::storeNamed(const ImportedRecipe& recipe, const std::string& name) {
  const std::int64_t id = recipeIds_.take();
  Params params;
  const std::string insert = headerInsert(recipe, id, Variant(name), params);
  ++stored_;
  // On the file each row is written at once, a refused one raising there.
  if (!db_.onServer()) {
    db_.execute(insert, params);
    storeRows(recipe, id, false);
    return id;
  }
  lastRows_.push_back(QueueInsert(db_, insert, params));
  storeRows(recipe, id, true);
  return id;
}

void ImportedRecipeWriter::storeRows(const ImportedRecipe& recipe, std::int64_t id, bool queued) {
  // Queued, each numbered mark is made a plain one, its value repeated: on a
  // server a statement's first run goes with the commit only while each of
  // its values meets a field by a mark of its own.
  std::string plain;
  Params plainValues;
  const auto run = [&](const std::string& sql, const Params& values) {
    if (!queued) {
      db_.execute(sql, values);
      return;
    }
    plain.clear();
    plainValues.clear();
    for (std::size_t at = 0; at < sql.size(); ++at) {
      plain += sql[at];
      if (sql[at] != '?') continue;
      std::size_t number = 0;
      while (at + 1 < sql.size() && sql[at + 1] >= '0' && sql[at + 1] <= '9')
        number = number * 10 + static_cast<std::size_t>(sql[++at] - '0');
      plainValues.push_back(values[number - 1]);
    }
    lastRows_.back() = QueueInsert(db_, plain, plainValues);
  };
  std::string made;
  // The lines and directions go in a few rows a statement: a whole book
  // imports in seconds.
  Params values;
  for (std::size_t first = 0; first < recipe.lines.size(); first += kRowsPerInsert) {
    const std::size_t rows = std::min(kRowsPerInsert, recipe.lines.size() - first);
    values.clear();
    values.reserve(1 + rows * kLineOwn);
    values.emplace_back(id);
    for (std::size_t k = first; k < first + rows; ++k) {
      const ImportedIngredient& line = recipe.lines[k];
      const StaticWeight& weight = weightOf(line);
      // Made in place: a list of them would be copied once more.
      values.emplace_back(lineIds_.take());
      values.emplace_back(oneLine(line.unit.word, made));
      values.push_back(amountOf(line));
      values.push_back(numberOf(weight.yield));
      values.push_back(numberOf(weight.yieldMetric));
      values.emplace_back(oneLine(line.text, made));
      values.emplace_back(static_cast<std::int64_t>(k + 1));
    }
    run(rowsInsert<kLineInsert, kLineRow, kLineOwn>(rows), values);
  }
  for (std::size_t first = 0; first < recipe.directions.size(); first += kRowsPerInsert) {
    const std::size_t rows = std::min(kRowsPerInsert, recipe.directions.size() - first);
    values.clear();
    values.reserve(1 + rows * kDirectionOwn);
    values.emplace_back(id);
    for (std::size_t k = first; k < first + rows; ++k) {
      values.emplace_back(directionIds_.take());
      values.emplace_back(recipe.directions[k]);
      values.emplace_back(static_cast<std::int64_t>(k + 1));
    }
    run(rowsInsert<kDirectionInsert, kDirectionRow, kDirectionOwn>(rows), values);
  }
}

std::int64_t StoreImportedRecipe(Database& db, const ImportedRecipe& recipe) {
  ImportedRecipeWriter writer(db);
  const std::int64_t id = writer.store(recipe);
  writer.commit();
  return id;
}

bool RecipeNameTaken(Database& db, const std::string& name) {
  return !db.scalar("SELECT 1 FROM tblrecipedetails WHERE Recipe = ?", {Variant(name)}).isNull();
}

void ForEachRecipeNameTaken(Database& db, const std::vector<std::string>& names,
                            const std::function<void(std::string_view)>& taken) {
  if (names.empty()) return;
  std::string marks = "?";
  for (std::size_t k = 1; k < names.size(); ++k) marks += ", ?";
  const Params params(names.begin(), names.end());
  db.forEachRowView("SELECT Recipe FROM tblrecipedetails WHERE Recipe COLLATE NOCASE IN (" + marks + ")", params,
                    [&](const Database::RowView& row) { taken(row.text(0)); });
}

std::optional<std::string> RecipeRecordProblem(const ReadRecipeRecord& record) {
  if (record.recipe) return std::nullopt;
  return "Recipe " + std::to_string(record.place) + ": " + record.reason;
}

RecipeImport StoreRecipeRecordsFrom(Database& db, const std::function<const ReadRecipeRecord*()>& next,
                                    std::string* storing, RecipeImport* sofar, const ImportBatchCommits& commits) {
  // What is stored; `sofar` holds what is committed.
  RecipeImport result;
  if (sofar) *sofar = {};
  // The record's outcome beside the id of its recipe (stored or not).
  const auto noteRecord = [&](const ReadRecipeRecord& record, std::optional<std::int64_t> id) {
    if (id) {
      result.ids.push_back(*id);
      if (record.noEndLine) result.noEndLine.push_back(NoEndLineText(record.place, record.recipe->name));
      for (const std::string& line : record.unplaced)
        result.unplaced.add("Recipe " + std::to_string(record.place) + ": \"" + line + "\"");
    } else {
      result.problems.add(*RecipeRecordProblem(record));
    }
  };
  // Outside a transaction a file is stored a batch of recipes at a time,
  // each batch one write of its own through the runner: its free names read
  // (on a server its ids reserved too) before its transaction, which adds
  // new rows only and so takes the write lock only in its COMMIT's exchange.
  // A name another terminal took meanwhile (its index refuses it) stores
  // nothing of the batch: its names are read again, a few times. A stop
  // leaves the batches before it stored, whole.
  if (!db.inTransaction()) {
    std::vector<ReadRecipeRecord> batch;
    std::vector<std::optional<std::int64_t>> ids;
    for (;;) {
      batch.clear();
      while (batch.size() < kRecipeBatch)
        if (const ReadRecipeRecord* more = next())
          batch.push_back(*more);
        else
          break;
      if (batch.empty()) break;
      std::vector<std::string> names;
      std::optional<RecipeIds> reserved;
      // The writer of the try under way, kept past its commit to name the
      // recipe the server refused; the recipes given to it, in its order.
      std::optional<ImportedRecipeWriter> writer;
      std::vector<const std::string*> given;
      WritePlan plan;
      plan.writes = Database::Transaction::Writes::NewRowsOnly;
      plan.keysReadFree = true;
      plan.read = [&](Database&) {
        if (storing)
          for (const ReadRecipeRecord& record : batch)
            if (record.recipe) {
              *storing = record.recipe->name;
              break;
            }
        ImportNames taken(ImportNames::kKept, FieldLimit("tblrecipedetails", "Recipe"));
        std::vector<std::string> bases;
        std::string made;
        for (const ReadRecipeRecord& record : batch)
          if (record.recipe) bases.push_back(oneLine(record.recipe->name, made));
        names = ChooseFreeNames(
            taken, bases, [&](const auto& forms, const auto& sink) { ForEachRecipeNameTaken(db, forms, sink); },
            [&](const std::string& name) { return RecipeNameTaken(db, name); });
        if (db.onServer()) reserved = ReserveRecipeIds(db, batch);
      };
      plan.write = [&](Database&) {
        writer.reset();
        writer.emplace(db, std::move(reserved));
        reserved.reset();
        given.clear();
        ids.clear();
        auto name = names.begin();
        for (const ReadRecipeRecord& record : batch) {
          if (storing && record.recipe) *storing = record.recipe->name;
          if (record.recipe) given.push_back(&record.recipe->name);
          ids.push_back(record.recipe ? std::optional(writer->storeNamed(*record.recipe, *name++)) : std::nullopt);
        }
        if (commits.committing && !names.empty()) commits.committing(names.front(), names.back());
        return WriteOutcome::Stored;
      };
      WriteOutcome outcome;
      try {
        outcome = RunWrite(db, plan);
      } catch (const RuntimeError& e) {
        const auto refused =
            e.number() == err::kConnectionFailed || !writer ? std::nullopt : writer->firstRefused();
        if (storing && refused && *refused < given.size()) *storing = *given[*refused];
        throw;
      }
      if (outcome != WriteOutcome::Stored)
        throw RuntimeError(err::kDuplicateKey,
                           "Another terminal added recipes under the names this import chose, each time it tried: "
                           "nothing of these recipes was stored.",
                           "DAO.Database");
      for (std::size_t i = 0; i < batch.size(); ++i) noteRecord(batch[i], ids[i]);
      if (sofar) *sofar = result;
      if (commits.committed) commits.committed();
    }
    if (storing) storing->clear();
    return result;
  }
  // Inside the caller's transaction (a restore, whole or nothing): stored
  // as they are read, in that transaction.
  ImportedRecipeWriter writer(db);
  while (const ReadRecipeRecord* record = next()) {
    if (record->recipe && storing) *storing = record->recipe->name;
    noteRecord(*record, record->recipe ? std::optional(writer.store(*record->recipe)) : std::nullopt);
  }
  if (storing) storing->clear();
  writer.commit();
  if (sofar) *sofar = result;
  return result;
}

void CutOffRecord(ReadRecipeRecord& record) {
  record.recipe.reset();
  record.reason = kCutOffReason;
  record.unplaced.clear();
  record.cutOff = true;
  record.noEndLine = false;
}

void EndOfLastRecord(ReadRecipeRecord& record, bool endsAtLineEnd) {
  if (endsAtLineEnd && record.recipe)
    record.noEndLine = true;
  else
    CutOffRecord(record);
}

void RequireEndLine(ReadRecipeRecord& record) {
  if (record.noEndLine) CutOffRecord(record);
}

std::string NoEndLineText(std::int64_t place, std::string_view name) {
  return "Recipe " + std::to_string(place) + " (" + std::string(name) + ") has no end line; it was stored as read and may be incomplete";
}

void RefuseAmountOutOfRange(ReadRecipeRecord& record) {
  if (!record.recipe) return;
  if (auto reason = AmountOutOfRange(*record.recipe)) {
    record.recipe.reset();
    record.reason = std::move(*reason);
  }
}

RecipeImport StoreRecipeRecords(Database& db, const std::vector<ReadRecipeRecord>& records, std::string* storing) {
  std::size_t at = 0;
  ReadRecipeRecord refused;  // a record of the list with an amount out of range, as refused
  return StoreRecipeRecordsFrom(
      db,
      [&]() -> const ReadRecipeRecord* {
        if (at == records.size()) return nullptr;
        const ReadRecipeRecord& record = records[at++];
        auto reason = record.recipe ? AmountOutOfRange(*record.recipe) : std::nullopt;
        if (!reason) return &record;
        refused.place = record.place;
        refused.reason = std::move(*reason);
        return &refused;
      },
      storing);
}

}  // namespace kelvaro
