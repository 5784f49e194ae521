// The recipe book's queries. Ids reach them as bound values like any other.
#include "recipes/recipe_records.h"

#include <charconv>
#include <iterator>
#include <utility>

#include "core/field_limits.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"
#include "platform/data/row_def.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// An id field as the list's item data; no number gives 0.
std::int64_t IdOf(const Database::RowView& row, int column) {
  const std::string_view text = row.text(column);
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return id;  // plain digits
  if (const auto whole = row.integer(column)) return *whole;
  const auto n = ParseNumber(text);
  return n ? static_cast<std::int64_t>(*n) : 0;
}

void ReadEntries(Database& db, const std::string& sql, const Params& params, std::vector<ListControl::Item>& entries) {
  db.forEachRowView(sql, params, [&](const Database::RowView& row) {
    entries.push_back({std::string(row.text(0)), IdOf(row, 1)});
  });
}

constexpr const char* kRecipeCount = "SELECT count(*) FROM tblrecipedetails";
constexpr const char* kRecipeList = "SELECT Recipe, RecipeID FROM tblrecipedetails ORDER BY Recipe";
// The header's fields as the window writes them back, its key first.
const RowDef<RecipeDetails>& headerRow() {
  static const RowDef<RecipeDetails>& def = RecipeDetailsRow(kRecipeHeaderColumns);
  return def;
}
// The header row's fields, then the picture path and whether the scale is
// stored.
const std::string& RecipeHeaderSql() {
  static const std::string sql =
      "SELECT " + headerRow().columnList() +
      ", picturepath, CASE WHEN newservings IS NOT Servings OR RecipeID IS NOT CAST(ID AS TEXT) THEN 1 ELSE 0 END "
      "AS ScaleStored FROM tblrecipedetails WHERE ID = ?1";
  return sql;
}
constexpr const char* kHasIngredients = "SELECT 1 FROM tblingredients WHERE RecipeID = ?1 LIMIT 1";
constexpr const char* kScaledLines = "SELECT multiple, units, ingredients, steps FROM sqlvevododozo WHERE recipeid = ?1";
constexpr const char* kStoredLines =
    "SELECT Quantity, Units, Ingredients, Steps FROM tblingredients WHERE RecipeID = ?1 ORDER BY ingredientid";
constexpr const char* kDirections = "SELECT Steps, Directions FROM tbldirections WHERE RecipeID = ?1 ORDER BY directionsid";
constexpr const char* kTotalYield = "SELECT sum(Yield) FROM tblingredients WHERE RecipeID = ?1";
constexpr const char* kServings =
    "SELECT Servings, newservings, YieldType, (SELECT sum(Yield) FROM tblingredients WHERE RecipeID = ?1) "
    "FROM tblrecipedetails WHERE ID = ?1";

}  // namespace

std::vector<ListControl::Item> ReadRecipeList(Database& db) {
  std::vector<ListControl::Item> entries;
  // The count comes from the name index alone and spares the list's growth.
  entries.reserve(static_cast<std::size_t>(db.scalar(kRecipeCount).toInt64()));
  ReadEntries(db, kRecipeList, {}, entries);
  return entries;
}

void PrefetchRecipeList(Database& db) {
  for (const char* sql : {kRecipeCount, kRecipeList}) Prefetch(db, sql);
}

void PrefetchRecipeShownPastHeader(Database& db, std::int64_t id, bool scaled) {
  for (const char* sql : {kHasIngredients, kTotalYield, scaled ? kScaledLines : kStoredLines, kDirections})
    PrefetchUnlessWaiting(db, sql, {Variant(id)});
}

void PrefetchRecipeShown(Database& db, std::int64_t id, bool scaled) {
  PrefetchRecipeHeader(db, id);
  PrefetchRecipeShownPastHeader(db, id, scaled);
}

std::vector<ListControl::Item> ReadRecipeNamesWithRowIds(Database& db) {
  std::vector<ListControl::Item> entries;
  db.forEachRowView("SELECT coalesce(recipe, ''), id FROM tblrecipedetails ORDER BY recipe", {},
                    [&](const Database::RowView& row) {
                      entries.push_back({std::string(row.text(0)), row.integer(1).value_or(0)});
                    });
  return entries;
}

std::optional<std::string> ReadServingsText(Database& db, std::int64_t id) {
  std::optional<std::string> servings;
  db.forEachRowView("SELECT coalesce(servings, '') FROM tblrecipedetails WHERE id = ?", {Variant(id)},
                    [&](const Database::RowView& row) { servings = row[0].toText(); });
  return servings;
}

bool RecipeHasName(Database& db, std::int64_t id, const std::string& name) {
  return db.scalar("SELECT count(*) FROM tblrecipedetails WHERE id = ? AND recipe = ?", {Variant(id), Variant(name)})
             .toInt64() > 0;
}

std::vector<ListControl::Item> ReadRecipeListInCategory(Database& db, const std::string& category) {
  // One select a slot, all kept: a recipe that holds the category in two
  // slots is listed twice.
  static const std::string sql = [] {
    std::string slots;
    for (const std::string_view field : kCategoryColumns)
      slots += std::string(slots.empty() ? "" : " UNION ALL ") + "SELECT Recipe, RecipeID FROM tblrecipedetails WHERE " +
               std::string(field) + " LIKE ?1";
    return "SELECT Recipe, RecipeID FROM (" + slots + ") AS slots ORDER BY Recipe";
  }();
  std::vector<ListControl::Item> entries;
  ReadEntries(db, sql, {Variant(category)}, entries);
  return entries;
}

namespace {
constexpr const char* kRecipeListNamedLike =
    "SELECT Recipe, RecipeID FROM tblrecipedetails WHERE Recipe LIKE ?1 ORDER BY Recipe";
}  // namespace

std::vector<ListControl::Item> ReadRecipeListNamedLike(Database& db, const std::string& text) {
  std::vector<ListControl::Item> entries;
  ReadEntries(db, kRecipeListNamedLike, {Variant("*" + text + "*")}, entries);
  return entries;
}

void PrefetchRecipeListNamedLike(Database& db, const std::string& text) {
  Prefetch(db, kRecipeListNamedLike, {Variant("*" + text + "*")});
}

// One query over the lines (by their recipe index), in place of one a recipe.
std::vector<ListControl::Item> ReadRecipeListByIngredient(Database& db, const std::string& text) {
  std::vector<ListControl::Item> entries;
  ReadEntries(db,
              "SELECT Recipe, RecipeID FROM tblrecipedetails r WHERE EXISTS (SELECT 1 FROM tblingredients i "
              "WHERE i.RecipeID = r.ID AND i.Ingredients <> '' AND instr(lcase(i.Ingredients), lcase(?1)) > 0) "
              "ORDER BY Recipe",
              {Variant(text)}, entries);
  return entries;
}

// The row and its RecipeID, the id its insert gave as text, go with the
// commit in one exchange on a server.
std::optional<std::int64_t> AddNewRecipeRecord(Database& db, WriteKey* key) {
  QueuedInsert added;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    added = QueueInsert(d, "INSERT INTO tblrecipedetails (Recipe) VALUES (NULL)");
    const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
    QueueWrite(d, "UPDATE tblrecipedetails SET RecipeID = CAST(ID AS TEXT) WHERE ID = (SELECT last_insert_rowid())");
    return WriteOutcome::Stored;
  };
  plan.key = key;
  plan.pressAgain = "Press New Recipe again once it answers.";
  if (RunWrite(db, plan) != WriteOutcome::Stored) return std::nullopt;
  return added.id().value_or(0);
}

void PrefetchRecipeHeader(Database& db, std::int64_t id) {
  PrefetchUnlessWaiting(db, RecipeHeaderSql(), {Variant(id)});
}

std::optional<RecipeHeader> ReadRecipeHeader(Database& db, std::int64_t id) {
  std::optional<RecipeHeader> header;
  db.forEachRow(RecipeHeaderSql(), {Variant(id)}, [&](const std::vector<Variant>& r) {
    const std::size_t fields = r.size() - 2;  // the picture path and ScaleStored after them
    LoadedRecipeHeader read = headerRow().fromStored({r.begin(), r.begin() + static_cast<std::ptrdiff_t>(fields)});
    const RecipeDetails& h = read.row;
    header = RecipeHeader{h.recipe,   h.recipeby, h.servings,  h.servingtype,          h.preptime,
                          h.notes,    r[fields],  h.yieldtype, r[fields + 1].toInt64() != 0, std::move(read)};
  });
  return header;
}

bool RecipeHasIngredients(Database& db, std::int64_t id) {
  return !db.scalar(kHasIngredients, {Variant(id)}).isNull();
}

void PrefetchIngredientLines(Database& db, std::int64_t id, bool scaled) {
  const char* sql = scaled ? kScaledLines : kStoredLines;
  PrefetchUnlessWaiting(db, sql, {Variant(id)});
}

std::vector<IngredientLine> ReadIngredientLines(Database& db, std::int64_t id, bool scaled) {
  std::vector<IngredientLine> lines;
  db.forEachRowView(scaled ? kScaledLines : kStoredLines, {Variant(id)}, [&](const Database::RowView& r) {
    lines.push_back({r[0], r[1].toTextOrEmpty(), r[2].toTextOrEmpty(), r[3]});
  });
  return lines;
}

std::vector<Direction> ReadDirections(Database& db, std::int64_t id) {
  std::vector<Direction> directions;
  db.forEachRowView(kDirections, {Variant(id)}, [&](const Database::RowView& r) { directions.push_back({r[0], r[1]}); });
  return directions;
}

std::string TotalYieldText(Database& db, std::int64_t id) {
  const Variant total = db.scalar(kTotalYield, {Variant(id)});
  return total.isNull() ? std::string() : NumberToText(total.toDouble());
}

// Writes only when something changes: showing an unscaled recipe (the
// usual case) writes nothing. Queued as SaveNewServings, in its own
// transaction, which the reads `readAfter` asks for ahead go with.
void ResetNewServings(Database& db, std::int64_t id, const std::function<void()>& readAfter) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    const RowWriteReason reason("rests on no row read: the servings worked in the statement from what stands.");
    QueueWrite(d,
               "UPDATE tblrecipedetails SET newservings = Servings, RecipeID = CAST(ID AS TEXT) WHERE ID = ? AND "
               "(newservings IS NOT Servings OR RecipeID IS NOT CAST(ID AS TEXT))",
               {Variant(id)});
    if (readAfter) readAfter();
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
}

// Queued, its marks plain and each meeting its field: in a transaction on a
// server it goes with the commit.
WriteOutcome SaveYieldMeasure(Database& db, const LoadedRecipeHeader& shown, const std::string& yieldType) {
  LoadedRecipeHeader changed = shown;
  changed.row.yieldtype = Variant(yieldType);
  return headerRow().save(db, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

void TakeYieldTypeAsRead(LoadedRecipeHeader& shown, const std::string& yieldType) {
  shown.row.yieldtype = Variant(yieldType);
  shown = headerRow().saved(shown);
}

// Queued in its own transaction, which the reads after it
// (ReadIngredientLines, ReadRecipeServings) asked for ahead go with.
void SaveNewServings(Database& db, std::int64_t id, const std::string& newServings) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    QueueNewServings(d, id, newServings);
    PrefetchScaledShowing(d, id);
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
}

void QueueNewServings(Database& db, std::int64_t id, const std::string& newServings) {
  const RowWriteReason reason(
      "rests on no row read: the servings as typed to scale by, which the showing reads back; RecipeID from the row's "
      "own key.");
  QueueWrite(db, "UPDATE tblrecipedetails SET newservings = ?, RecipeID = CAST(ID AS TEXT) WHERE ID = ?",
             {Variant(newServings), Variant(id)});
}

void PrefetchScaledShowing(Database& db, std::int64_t id) {
  PrefetchIngredientLines(db, id, true);
  Prefetch(db, kServings, {Variant(id)});
}

RecipeServings ReadRecipeServings(Database& db, std::int64_t id) {
  RecipeServings s;
  db.forEachRowView(kServings, {Variant(id)}, [&](const Database::RowView& r) {
    s = {r[0], r[1], r[2].toTextOrEmpty(), r[3].isNull() ? std::string() : NumberToText(r[3].toDouble())};
  });
  return s;
}

void SaveQuantityDisplay(Database& db, const std::string& value) {
  const RowWriteReason reason("rests on no row read: the display as the user chose it from the menu.");
  db.execute("UPDATE tblstatus SET smartfractions = ?1 WHERE id = (SELECT min(id) FROM tblstatus)", {Variant(value)});
}

bool RecipeExists(Database& db, std::int64_t id) {
  return !db.scalar("SELECT 1 FROM tblrecipedetails WHERE ID = ?1", {Variant(id)}).isNull();
}

bool AnyRecipeNamedNew(Database& db) {
  return !db.scalar("SELECT 1 FROM tblrecipedetails WHERE substr(Recipe, -5) = '- new' LIMIT 1").isNull();
}

// Queued in the transaction under way.
void RenameRecipe(Database& db, std::int64_t id, const std::string& name) {
  const RowWriteReason reason(
      "checks as read in its transaction: the duplicates' pass, its only writer, reads the book under the lock on a "
      "file and checks it as read with its commit on a server.");
  QueueWrite(db, "UPDATE tblrecipedetails SET Recipe = ? WHERE ID = ?", {Variant(name), Variant(id)});
}

void ForEachRecipeName(Database& db, const std::function<void(std::string_view name)>& name) {
  db.forEachRowView("select Recipe from tblrecipedetails where Recipe is not null order by ID", {},
                    [&](const Database::RowView& r) { name(r.text(0)); });
}

namespace {
// A name stored with blanks about it (before names were trimmed) is the same name.
constexpr const char* kNameTaken = "SELECT 1 FROM tblrecipedetails WHERE trim(Recipe) = ?1 COLLATE NOCASE AND ID <> ?2";
constexpr const char* kPicturePath = "SELECT picturepath FROM tblrecipedetails WHERE ID = ?1";
}  // namespace

bool RecipeNameTaken(Database& db, const std::string& name, std::int64_t id) {
  return !db.scalar(kNameTaken, {Variant(name), Variant(id)}).isNull();
}

std::string ReadPicturePath(Database& db, std::int64_t id) {
  return db.scalar(kPicturePath, {Variant(id)}).toTextOrEmpty();
}

bool RecipeNamesPicture(Database& db, const std::string& path) {
  // No index holds the column: the scan reads it alone.
  return !db.scalar("SELECT 1 FROM tblrecipedetails WHERE picturepath = ?1", {Variant(path)}).isNull();
}

namespace {

// A write's outcome; one whose name check still found the names changed on
// its last try tells so under `title`.
ToldOutcome NamesOutcome(WriteOutcome outcome, const char* title) {
  if (outcome != WriteOutcome::ChangedElsewhere) return {outcome, std::nullopt};
  return {outcome, RuntimeError(err::kChangedMeanwhile,
                                "The recipe names were changed at another terminal while they were read: nothing was "
                                "stored.",
                                title)};
}

}  // namespace

namespace {

// The recipe as shown with the header's fields as typed: a box that holds
// the text it showed keeps the value as stored (a Null shown empty stays
// Null, a number its number).
LoadedRecipeHeader HeaderChanges(const LoadedRecipeHeader& shown, const RecipeHeaderEdit& h) {
  LoadedRecipeHeader changed = shown;
  RecipeDetails& row = changed.row;
  const std::pair<Variant*, const std::string*> fields[] = {{&row.recipe, &h.recipe},     {&row.recipeby, &h.recipeby},
                                                            {&row.servings, &h.servings}, {&row.preptime, &h.preptime},
                                                            {&row.servingtype, &h.servingtype}, {&row.notes, &h.notes}};
  for (const auto& [field, typed] : fields)
    if (*typed != field->toTextOrEmpty()) *field = Variant(*typed);
  return changed;
}

}  // namespace

ToldOutcome SaveRecipeHeaderUnlessTaken(Database& db, const std::optional<LoadedRecipeHeader>& shown,
                                               const RecipeHeaderEdit& header, HeaderSave& result,
                                               const std::function<void()>& readAfter) {
  result = HeaderSave::Changed;
  if (!shown) return {};
  const std::int64_t id = shown->row.id;
  const Params name{Variant(header.recipe), Variant(id)};
  static const std::string kNameFree = std::string("SELECT 1 WHERE NOT EXISTS (") + kNameTaken + ")";
  const LoadedRecipeHeader changed = HeaderChanges(*shown, header);
  // RecipeID from its key, whatever else changed.
  const std::vector<ColumnSet> recipeId = {{"RecipeID = CAST(ID AS TEXT)", {}}};
  result = HeaderSave::Stored;
  bool tried = false;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  // A try after a check failed reads the name and the recipe first, and
  // stores nothing while the name is taken or the recipe changed.
  plan.read = [&](Database& d) {
    result = HeaderSave::Stored;
    if (!std::exchange(tried, true)) return;
    if (RecipeNameTaken(d, header.recipe, id)) result = HeaderSave::NameTaken;
    else if (!headerRow().stands(d, *shown)) result = HeaderSave::Changed;
  };
  plan.write = [&](Database& d) {
    if (result == HeaderSave::NameTaken) return WriteOutcome::Duplicate;
    if (result == HeaderSave::Changed) return WriteOutcome::ChangedElsewhere;
    CheckStands(d, kNameFree, name);
    if (!headerRow().save(d, changed, recipeId)) {
      result = HeaderSave::Changed;
      return WriteOutcome::ChangedElsewhere;
    }
    // The header leaves the picture path as it is: read after the commit.
    Prefetch(d, kPicturePath, {Variant(id)});
    if (readAfter) readAfter();
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  // A row found changed is the result's to tell; the names' check is told here.
  if (result != HeaderSave::Stored) return {};
  return NamesOutcome(outcome, "Saving Changes");
}

LoadedRecipeHeader AddedRecipeHeader(std::int64_t id) {
  std::vector<Variant> added(headerRow().values(RecipeDetails{}).size(), Variant::null());
  added.front() = Variant(id);
  return headerRow().fromStored(std::move(added));
}

namespace {

// The new recipe's header as typed over the row as the window holds it,
// every field in the form it is typed ("" for an empty box) and the name it
// takes.
LoadedRecipeHeader NewHeader(const LoadedRecipeHeader& held, const std::string& name, const RecipeHeaderEdit& h) {
  LoadedRecipeHeader typed = held;
  RecipeDetails& row = typed.row;
  row.recipe = Variant(name);
  for (auto [field, text] : {std::pair{&row.recipeby, &h.recipeby}, {&row.servings, &h.servings},
                             {&row.preptime, &h.preptime}, {&row.servingtype, &h.servingtype}, {&row.notes, &h.notes}})
    *field = Variant(*text);
  return typed;
}

}  // namespace

// The name is read before the lock and checked free under it, with the
// header's write (on a server with the commit), read again while another
// recipe took it meanwhile; the header written only while the row stands
// as held, else nothing.
ToldOutcome SaveNewRecipeHeader(Database& db, const LoadedRecipeHeader& held, const RecipeHeaderEdit& header,
                                std::optional<std::string>& name) {
  static const std::string kNameFree = std::string("SELECT 1 WHERE NOT EXISTS (") + kNameTaken + ")";
  const std::int64_t id = held.row.id;
  const std::vector<ColumnSet> recipeId = {{"RecipeID = CAST(ID AS TEXT)", {}}};
  bool changed = false;
  bool tried = false;
  WritePlan plan;
  // A try after a check failed reads the row first, and stores nothing
  // while it changed.
  plan.read = [&](Database& d) {
    name = header.recipe;
    if (RecipeNameTaken(d, *name, id)) name = WithSuffixWithin(*name, " - New", FieldLimit("tblrecipedetails", "Recipe"));
    if (RecipeNameTaken(d, *name, id)) name.reset();
    changed = std::exchange(tried, true) && !headerRow().stands(d, held);
  };
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    if (changed) return WriteOutcome::ChangedElsewhere;
    if (!name) return WriteOutcome::Duplicate;
    CheckStands(d, kNameFree, {Variant(*name), Variant(id)});
    changed = !headerRow().save(d, NewHeader(held, *name, header), recipeId);
    return changed ? WriteOutcome::ChangedElsewhere : WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome != WriteOutcome::Stored) name.reset();
  // A row found changed is the caller's to tell; the names' check is told here.
  if (changed) return {outcome, std::nullopt};
  return NamesOutcome(outcome, "Saving Changes");
}

void SavePicturePath(Database& db, std::int64_t id, const std::string& path) {
  const RowWriteReason reason(
      "rests on no row read: the path of the file this press just copied, made from the recipe's name.");
  db.execute("UPDATE tblrecipedetails SET picturepath = ?1 WHERE ID = ?2", {Variant(path), Variant(id)});
}

void ReplacePicturePath(Database& db, std::int64_t id, const std::string& from, const std::string& to) {
  const RowWriteReason reason("checks as read in its statement: the path the file was moved or deleted from.");
  db.execute(
      "UPDATE tblrecipedetails SET picturepath = ?1 WHERE ID = ?2 AND ifnull(picturepath, '') COLLATE BINARY = ?3",
      {Variant(to), Variant(id), Variant(from)});
}

namespace {

// Every writer gives a line or direction its recipe's id twice, in RecipeID
// and as text in recipeid2: the rows are found by the indexed number.
// Queued, to go with the commit in one exchange on a server.
void QueueLinesAndDirectionsDelete(Database& db, std::int64_t id) {
  const RowWriteReason reason(
      "rests on no row read: a cascade that its recipe's delete carries in the same transaction.");
  QueueWrite(db, "DELETE FROM tblingredients WHERE RecipeID = ?", {Variant(id)});
  QueueWrite(db, "DELETE FROM tbldirections WHERE RecipeID = ?", {Variant(id)});
}

}  // namespace

void DeleteRecipeRows(Database& db, std::int64_t id) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    QueueLinesAndDirectionsDelete(d, id);
    const RowWriteReason reason(
        "checks as read in its transaction: the duplicates' pass, its only writer, reads the book under the lock on a "
        "file and checks it as read with its commit on a server.");
    QueueWrite(d, "DELETE FROM tblrecipedetails WHERE ID = ?", {Variant(id)});
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
}

namespace {

// The recipe's row deleted only while it stands as read, its lines and
// directions with it.
bool DeleteRecipeAsRead(Database& db, const RowDef<RecipeDetails>& def, const LoadedRecipeDetails& read) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    if (!def.remove(d, read)) return WriteOutcome::ChangedElsewhere;
    QueueLinesAndDirectionsDelete(d, read.asRead().id);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan) == WriteOutcome::Stored;
}

}  // namespace

WriteOutcome DeleteListedRecipe(Database& db, std::int64_t id, const std::string& listed) {
  const RowDef<RecipeDetails>& listedRow = RecipeDetailsRow(kRecipeNameColumns);
  RecipeDetails asListed;
  asListed.id = id;
  if (!listed.empty()) asListed.recipe = Variant(listed);
  return DeleteRecipeAsRead(db, listedRow, listedRow.fromRead(asListed)) ? WriteOutcome::Stored
                                                                         : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DiscardNewRecipe(Database& db, const LoadedRecipeHeader& held) {
  return DeleteRecipeAsRead(db, headerRow(), held) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

namespace {

// Another recipe than the source has the name its copy takes, compared as
// RecipeNameTaken compares (the field's own letter-case rule): the copy's
// name is made here as the copy's insert makes it, so that no read of the
// source's name goes before the check.
// The copy's name of a recipe's name (SQL): the name with " (Copy)", within
// the name's limit as WithSuffixWithin keeps it.
std::string CopyName(const std::string& name) {
  const std::int64_t limit = FieldLimit("tblrecipedetails", "Recipe");
  return "substr(" + name + ", 1, " + std::to_string(limit - Len(" (Copy)")) + ") || ' (Copy)'";
}

const std::string kCopyNameTaken = "SELECT 1 FROM tblrecipedetails WHERE Recipe = " +
                                   CopyName("(SELECT Recipe FROM tblrecipedetails WHERE ID = ?1)") + " AND ID <> ?1";

bool CopyNameTaken(Database& db, std::int64_t source) {
  return !db.scalar(kCopyNameTaken, {Variant(source)}).isNull();
}

}  // namespace

// The name check, under the write lock, and the copy's rows go with the
// commit in one exchange on a server, as SaveRecipeHeaderUnlessTaken's: a
// check that finds the name taken sends the next try to read it first. The
// new recipe's id, the one its insert gave, is kept (keep_ahead) for the
// lines and directions that follow it.
ToldOutcome CopyRecipeRows(Database& db, std::int64_t source, std::optional<std::int64_t>& copied,
                                  const std::function<void()>& readAfter, WriteKey* key) {
  copied.reset();
  static const std::string kNameFree = std::string("SELECT 1 WHERE NOT EXISTS (") + kCopyNameTaken + ")";
  const Params ids{Variant(source)};
  bool taken = false;
  bool tried = false;
  QueuedInsert copy;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  // A try after a check failed reads the name first, and stores nothing
  // while it is taken.
  plan.read = [&](Database& d) {
    taken = false;
    if (std::exchange(tried, true)) taken = CopyNameTaken(d, source);
  };
  plan.write = [&](Database& d) {
    if (taken) return WriteOutcome::Duplicate;
    CheckStands(d, kNameFree, ids);
    static const std::string kCopy =
        "INSERT INTO tblrecipedetails (Recipe, Servings, ServingType, Recipeby, Categoryname, Categoryname2, "
        "Categoryname3, Categoryname4, Categoryname5, Categoryname6, Categoryname7, Categoryname8, Notes, YieldType) "
        "SELECT " + CopyName("Recipe") + ", Servings, ServingType, Recipeby, Categoryname, Categoryname2, Categoryname3, "
        "Categoryname4, Categoryname5, Categoryname6, Categoryname7, Categoryname8, Notes, YieldType "
        "FROM tblrecipedetails WHERE ID = ?";
    copy = QueueInsert(d, kCopy, ids);
    const RowWriteReason reason(
        "rests on no row read: the keys of the copy, its lines and its directions this transaction just inserted.");
    QueueWrite(d,
               "UPDATE tblrecipedetails SET RecipeID = CAST(keep_ahead(ID) AS TEXT) WHERE ID = "
               "(SELECT last_insert_rowid()) AND RecipeID IS NULL");
    QueueInsert(d,
                "INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Static, Units, staticunits, "
                "Ingredients, Yield, Percent, PercentMain, ingredid) SELECT kept_ahead(), CAST(kept_ahead() AS TEXT), "
                "Steps, Quantity, Static, Units, staticunits, Ingredients, Yield, Percent, PercentMain, ingredid "
                "FROM tblingredients WHERE RecipeID = ? ORDER BY ingredientid",
                ids);
    QueueWrite(d,
               "UPDATE tblingredients SET ingredientid2 = CAST(ingredientid AS TEXT) WHERE RecipeID = kept_ahead() "
               "AND ingredientid2 IS NULL");
    // The directions as the directions editor lists them: step numbers from steps2.
    QueueInsert(d,
                "INSERT INTO tbldirections (RecipeID, recipeid2, Steps, steps2, Directions) SELECT kept_ahead(), "
                "CAST(kept_ahead() AS TEXT), coalesce(steps2, Steps), coalesce(steps2, Steps), Directions "
                "FROM tbldirections WHERE RecipeID = ? ORDER BY Steps, directionsid",
                ids);
    QueueWrite(d,
               "UPDATE tbldirections SET directionsid2 = CAST(directionsid AS TEXT) WHERE RecipeID = kept_ahead() "
               "AND directionsid2 IS NULL");
    if (readAfter) readAfter();
    return WriteOutcome::Stored;
  };
  plan.key = key;
  plan.pressAgain = "Press Copy again once it answers.";
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome == WriteOutcome::Stored) copied = copy.id().value_or(0);
  return NamesOutcome(outcome, "Copy Error !");
}

bool AnyImportedDuplicateRecipe(Database& db) {
  return !db.scalar("SELECT 1 FROM tblrecipedetails WHERE substr(lower(Recipe), -5) = '- new' COLLATE BINARY LIMIT 1")
              .isNull();
}

}  // namespace kelvaro
