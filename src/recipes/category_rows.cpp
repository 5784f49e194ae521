// The recipe categories' queries; names reach them as bound values.
#include "recipes/category_rows.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro {

namespace {

// Must keep the order of kSlotColumns after its ID: the values are read in this order and written
// back under those names by position.
constexpr const char* kSlotFields =
    "Categoryname, Categoryname2, Categoryname3, Categoryname4, Categoryname5, Categoryname6, Categoryname7, "
    "Categoryname8";

}  // namespace

// Only the names are read, in the order the query gives; equal names are not merged.
std::vector<std::string> ReadRecipeCategoryNames(Database& db) {
  std::vector<std::string> names;
  db.forEachRowView("SELECT category FROM tblcategory ORDER BY category", {},
                    [&](const Database::RowView& r) { names.emplace_back(r.text(0)); });
  return names;
}

// Each row is {ID, category}, the order of kCategoryColumns. Rename and delete match such a row to
// those columns by position, so the SELECT and the array have to change together.
std::vector<std::vector<Variant>> ReadRecipeCategoryRowsAsListed(Database& db) {
  return ReadRowsAsRead(db, "SELECT ID, category FROM tblcategory");
}

// Kept in one place so that the prefetch asks for exactly the statement the read runs.
constexpr const char* kCategoriesByName = "SELECT category, ID FROM tblcategory ORDER BY category";

std::vector<ListControl::Item> ReadRecipeCategoryEntriesByName(Database& db) {
  std::vector<ListControl::Item> entries;
  db.forEachRowView(kCategoriesByName, {}, [&](const Database::RowView& r) {
    // The ID is tested for Null because toInt64 raises on it, while toTextOrEmpty already covers a
    // missing name.
    entries.push_back({r[0].toTextOrEmpty(), r[1].isNull() ? 0 : r[1].toInt64()});
  });
  return entries;
}

void PrefetchRecipeCategoryEntriesByName(Database& db) { Prefetch(db, kCategoriesByName); }

// The row and its categoryid, the id its insert gave, go with the commit in
// one exchange on a server.
std::int64_t AddRecipeCategory(Database& db, const std::string& name) {
  // Spans the insert and the update, so a category is not committed without its categoryid.
  Database::Transaction t(db);
  QueuedInsert added = QueueInsert(db, "INSERT INTO tblcategory (category) VALUES (?)", {Variant(name)});
  const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
  // Depends on directly following the insert: another insert on the connection would change what
  // last_insert_rowid() returns, and the wrong row would be keyed.
  QueueWrite(db, "UPDATE tblcategory SET categoryid = ID WHERE ID = (SELECT last_insert_rowid())");
  t.commit();
  // Read after the commit, since the insert was only queued before it. Without an ID the result is
  // 0.
  return added.id().value_or(0);
}

namespace {
constexpr const char* kCategoryColumns[] = {"ID", "category"};
}  // namespace

// `listed` has to be a row from ReadRecipeCategoryRowsAsListed, unchanged, as it tells
// UpdateRowAsRead what the row looked like. Only tblcategory is written; names already copied into
// recipe slots stay.
bool RenameRecipeCategory(Database& db, const std::vector<Variant>& listed, const std::string& name) {
  return UpdateRowAsRead(db, "tblcategory", kCategoryColumns, listed, {{"category = ?", {Variant(name)}}});
}

// Passes the whole row as it was listed, not just its ID. Slots of recipes that hold the name are
// left alone.
bool DeleteRecipeCategory(Database& db, const std::vector<Variant>& listed) {
  return DeleteRowAsRead(db, "tblcategory", kCategoryColumns, listed);
}

namespace {
// The ID takes index 0, so slot i of a CategorySlots stands at i + 1, both here and in a row that
// was read.
constexpr const char* kSlotColumns[] = {"ID",           "Categoryname",  "Categoryname2", "Categoryname3", "Categoryname4",
                                        "Categoryname5", "Categoryname6", "Categoryname7", "Categoryname8"};
}  // namespace

// An empty vector means there is no such recipe; a recipe without categories still gives nine
// values, the ID and eight slots. Null slots stay Null, so the result can serve as the `read` of
// WriteCategorySlots.
std::vector<Variant> ReadCategorySlotsAsRead(Database& db, std::int64_t recipeId) {
  std::vector<Variant> read;
  db.forEachRow(std::string("SELECT ID, ") + kSlotFields + " FROM tblrecipedetails WHERE ID = ?1", {Variant(recipeId)},
                [&](const std::vector<Variant>& r) { read = r; });
  return read;
}

std::optional<CategorySlots> ReadCategorySlots(Database& db, std::int64_t recipeId) {
  const std::vector<Variant> read = ReadCategorySlotsAsRead(db, recipeId);
  // Must come before the loop, which would otherwise index into an empty vector.
  if (read.empty()) return std::nullopt;
  CategorySlots slots;
  for (int i = 0; i < kCategorySlots; ++i) slots[i] = read[i + 1].toTextOrEmpty();
  return slots;
}

bool WriteCategorySlots(Database& db, const std::vector<Variant>& read, const CategorySlots& slots) {
  // A recipe that was not found has no values to compare, and read[i + 1] below would run past the
  // end.
  if (read.empty()) return false;
  std::vector<ColumnSet> set;
  // Compares each slot with the value read for it, shifted by one for the ID: slots[0] meets
  // read[1] and Categoryname, slots[7] meets read[8] and Categoryname8.
  for (int i = 0; i < kCategorySlots; ++i) SetWhereDiffers(set, kSlotColumns[i + 1], read[i + 1], Variant(slots[i]));
  return UpdateRowAsRead(db, "tblrecipedetails", kSlotColumns, read, set);
}

// The index of a line is the index of its slot. With the first of three lines ticked, slot 0 stays
// "" and the other two keep slots 1 and 2.
CategorySlots SlotsFromLines(const std::vector<std::pair<std::string, bool>>& lines) {
  CategorySlots slots;
  // Stops at whichever ends first, the lines or the eight slots, so surplus lines are dropped.
  for (std::size_t i = 0; i < lines.size() && i < slots.size(); ++i)
    if (!lines[i].second) slots[i] = lines[i].first;
  return slots;
}

// Each recipe's slots shifted down in one statement that rests on no row
// read before it (an empty slot read as ""), queued with its marks plain and
// each meeting a field or a cast, so that on a server all go with the commit
// in one exchange.
void CategorizeRecipes(Database& db, const std::vector<std::int64_t>& recipeIds, const std::string& category) {
  // `shifted` collects the assignments for slots 2 to 8, `holds` the test whether some slot
  // already has the category.
  std::string shifted, holds;
  for (int slot = 1; slot <= kCategorySlots; ++slot) {
    const std::string name = "Categoryname" + (slot > 1 ? std::to_string(slot) : std::string());
    // The first column has no number: slot 2 takes from Categoryname, slot 3 from Categoryname2,
    // and so on to slot 8. The old values are used throughout, as SQL evaluates all assignments
    // against the unchanged row, so the old eighth is lost.
    if (slot > 1)
      shifted += ", " + name + " = ifnull(Categoryname" + (slot > 2 ? std::to_string(slot - 1) : "") + ", '')";
    // An empty slot is compared as '' because a Null would make the OR chain Null, and the row
    // would then fail the NOT in the WHERE clause.
    holds += std::string(slot > 1 ? " OR " : "") + "ifnull(" + name + ", '') = CAST(? AS TEXT) COLLATE NOCASE";
  }
  const RowWriteReason reason(
      "rests on no row read: the categories shifted in the statement from what stands, the name only where not held.");
  const std::string sql =
      "UPDATE tblrecipedetails SET Categoryname = ?" + shifted + " WHERE ID = ? AND NOT (" + holds + ")";
  Database::Transaction t(db);
  for (std::int64_t id : recipeIds) {
    Params params = {Variant(category), Variant(id)};
    // Appends one category for each of the eight tests, after the value for the first slot and the
    // ID. The plain marks bind in this order, so moving a clause in the SQL means moving its value
    // here.
    params.insert(params.end(), kCategorySlots, Variant(category));
    QueueWrite(db, sql, params);
  }
  // One commit for all the recipes. A repeated ID changes nothing more, since its row then holds
  // the category.
  t.commit();
}

// The pattern is bound as a value with a star at each end, so the word may stand anywhere in the
// name. No order is asked for in the query.
std::vector<std::int64_t> RecipeIdsNamedLike(Database& db, const std::string& word) {
  std::vector<std::int64_t> ids;
  db.forEachRowView("SELECT ID FROM tblrecipedetails WHERE lcase(Recipe) LIKE ?1", {Variant("*" + word + "*")},
                    [&](const Database::RowView& r) { ids.push_back(r[0].toInt64()); });
  return ids;
}

}  // namespace kelvaro
