// The recipe categories' queries; names reach them as bound values.
#include "recipes/category_records.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

// Rows are not made distinct: a name stored twice is listed twice.
std::vector<std::string> ReadRecipeCategoryNames(Database& db) {
  std::vector<std::string> names;
  db.forEachRowView("SELECT category FROM tblcategory ORDER BY category", {},
                    [&](const Database::RowView& r) { names.emplace_back(r.text(0)); });
  return names;
}

namespace {
// Built on the first call and then shared by the list's load, rename and delete, so all three work
// with the same table, key and name column.
const RowDef<NamedEntry>& categoryRow() {
  static const RowDef<NamedEntry> def = NamedEntryRow("tblcategory", "ID", "category");
  return def;
}
}  // namespace

// The filter "1 = 1" holds for every row, so the whole table is loaded. Callers keep these rows,
// since rename and delete take one back as `listed`.
std::vector<RowAsRead<NamedEntry>> ReadRecipeCategoryRowsAsListed(Database& db) {
  return categoryRow().load(db, "1 = 1", {}, "ID");
}

// One text for the read and its prefetch, so the two cannot drift apart. The read takes the name
// from column 0 and the ID from column 1.
constexpr const char* kCategoriesByName = "SELECT category, ID FROM tblcategory ORDER BY category";

std::vector<ListControl::Item> ReadRecipeCategoryEntriesByName(Database& db) {
  std::vector<ListControl::Item> entries;
  db.forEachRowView(kCategoriesByName, {}, [&](const Database::RowView& r) {
    // A Null ID becomes 0 here, because toInt64 would raise error 94 and break off the whole list.
    entries.push_back({r[0].toTextOrEmpty(), r[1].isNull() ? 0 : r[1].toInt64()});
  });
  return entries;
}

void PrefetchRecipeCategoryEntriesByName(Database& db) { Prefetch(db, kCategoriesByName); }

// The row and its categoryid, the id its insert gave, go with the commit in
// one exchange on a server.
std::int64_t AddRecipeCategory(Database& db, const std::string& name) {
  // Declared outside the lambda because the new ID is read from it after RunWrite has returned.
  QueuedInsert added;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    added = QueueInsert(d, "INSERT INTO tblcategory (category) VALUES (?)", {Variant(name)});
    const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
    // last_insert_rowid() names the latest insert of the connection, so no other insert may come
    // between these two statements. If the new row gets ID 12, its categoryid becomes 12 as well.
    QueueWrite(d, "UPDATE tblcategory SET categoryid = ID WHERE ID = (SELECT last_insert_rowid())");
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
  // The insert was only queued inside the plan, so its ID is asked for after the run; 0 stands for
  // no ID.
  return added.id().value_or(0);
}

// Works on a copy of the listed row with only the name changed, so save still has the row as read
// to compare with. Recipes hold copies of the name in their slots, and these are not touched: they
// keep the old name.
WriteOutcome RenameRecipeCategory(Database& db, const RowAsRead<NamedEntry>& listed, const std::string& name) {
  RowAsRead<NamedEntry> category = listed;
  category.row.name = name;
  return categoryRow().save(db, category) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// Removes only the row in tblcategory; a recipe that carries the name keeps it in its slot.
WriteOutcome DeleteRecipeCategory(Database& db, const RowAsRead<NamedEntry>& listed) {
  return categoryRow().remove(db, listed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

namespace {

// The recipe's row as the categories editor reads and writes it, its ID first.
const RowDef<RecipeDetails>& slotsRow() {
  static const RowDef<RecipeDetails>& def = RecipeDetailsRow(kRecipeCategoryColumns);
  return def;
}

}  // namespace

// The result is what WriteCategorySlots expects as `read`, so an editor has to keep it from
// loading until storing.
std::optional<LoadedCategorySlots> LoadCategorySlots(Database& db, std::int64_t recipeId) {
  return slotsRow().loadFirst(db, "ID = ?1", {Variant(recipeId)}, "ID");
}

std::optional<CategorySlots> ReadCategorySlots(Database& db, std::int64_t recipeId) {
  const std::optional<LoadedCategorySlots> read = LoadCategorySlots(db, recipeId);
  if (!read) return std::nullopt;
  CategorySlots slots;
  // Null and "" become the same here, so this result serves for display and cannot replace the
  // loaded row when storing.
  for (int i = 0; i < kCategorySlots; ++i) slots[i] = read->row.categories[i].toTextOrEmpty();
  return slots;
}

WriteOutcome WriteCategorySlots(Database& db, const LoadedCategorySlots& read, const CategorySlots& slots) {
  LoadedCategorySlots changed = read;
  // The Variant is of kind Text even for an empty slot, so a slot read as Null is handed to save
  // as "".
  for (int i = 0; i < kCategorySlots; ++i) changed.row.categories[i] = Variant(slots[i]);
  return slotsRow().save(db, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// Lines keep their position and gaps are not closed: "Soup" unticked, "Bread" ticked, "Cake"
// unticked gives "Soup", "", "Cake" and five empty slots.
CategorySlots SlotsFromLines(const std::vector<std::pair<std::string, bool>>& lines) {
  CategorySlots slots;
  // Bounded by both lengths: a short list leaves the remaining slots "", and a ninth line is
  // ignored.
  for (std::size_t i = 0; i < lines.size() && i < slots.size(); ++i)
    if (!lines[i].second) slots[i] = lines[i].first;
  return slots;
}

// Each recipe's slots shifted down in one statement that rests on no row
// read before it (an empty slot read as ""), queued with its marks plain and
// each meeting a field or a cast, so that on a server all go with the commit
// in one exchange.
void CategorizeRecipes(Database& db, const std::vector<std::int64_t>& recipeIds, const std::string& category) {
  std::string shifted, holds;
  for (std::size_t slot = 0; slot < kCategoryColumns.size(); ++slot) {
    const std::string name(kCategoryColumns[slot]);
    // An UPDATE computes its right-hand sides from the row as it stood, so each slot takes its
    // neighbour's old value. Adding C to A, B gives C, A, B; run as separate statements, the first
    // value would spread through all the slots.
    if (slot > 0) shifted += ", " + name + " = ifnull(" + std::string(kCategoryColumns[slot - 1]) + ", '')";
    // One test per slot joined by OR, each with its own mark. The ifnull matters: a comparison
    // with Null yields Null, and NOT of that would keep the row from being updated.
    holds += std::string(slot > 0 ? " OR " : "") + "ifnull(" + name + ", '') = CAST(? AS TEXT) COLLATE NOCASE";
  }
  const RowWriteReason reason(
      "rests on no row read: the categories shifted in the statement from what stands, the name only where not held.");
  const std::string sql =
      "UPDATE tblrecipedetails SET Categoryname = ?" + shifted + " WHERE ID = ? AND NOT (" + holds + ")";
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    for (std::int64_t id : recipeIds) {
      Params params = {Variant(category), Variant(id)};
      // The marks are filled by position: the new first slot, the ID, then the category once for
      // each slot test, ten values in all. The order must follow the SQL text above.
      params.insert(params.end(), kCategorySlots, Variant(category));
      QueueWrite(d, sql, params);
    }
    return WriteOutcome::Stored;
  };
  // All the updates run in one plan. An ID that occurs twice does no harm, as the second update
  // finds the category already held.
  RunWrite(db, plan);
}

// The stars let the word match anywhere in the name: "pie" is sought as "*pie*". The word is
// bound, so a quote in it cannot end the SQL text. The IDs can go straight to CategorizeRecipes.
std::vector<std::int64_t> RecipeIdsNamedLike(Database& db, const std::string& word) {
  std::vector<std::int64_t> ids;
  db.forEachRowView("SELECT ID FROM tblrecipedetails WHERE lcase(Recipe) LIKE ?1", {Variant("*" + word + "*")},
                    [&](const Database::RowView& r) { ids.push_back(r[0].toInt64()); });
  return ids;
}

}  // namespace kelvaro
