// Restores of damaged list files: each ends, stores a line whole or not at
// all, and accounts for every line as stored, present already, a heading or
// reported.
#include <gtest/gtest.h>

#include <random>

#include "core/text_files.h"
#include "fixtures/shop_app.h"
#include "maintenance/list_files.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

// Applies one to four random edits to a copy of the source. The generator comes by reference, so
// each call continues its sequence and damages the text differently.
std::string Mutate(const std::string& source, std::mt19937& rng) {
  std::string text = source;
  // Gives an index from 0 to n - 1, so n must be at least 1: with 0 the unsigned subtraction would
  // wrap. Callers add 1 to the text's size, which also keeps an emptied text valid.
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  using namespace std::string_view_literals;
  // The NUL needs the sv suffix: built from a plain literal, the view would stop at the NUL and be
  // empty.
  const std::string_view pieces[] = {"\t", "\r\n", "\r", "\n", "!", "!\n", "$", "1/0", "abc", "\xFF", "\xC3",
                                     "itemid\t", "  ", "'", "\"", "\0"sv};
  const int rounds = 1 + static_cast<int>(pick(4));
  for (int r = 0; r < rounds; ++r) {
    // May equal the size, one past the last byte: an insert then appends and an erase removes
    // nothing.
    const std::size_t at = pick(text.size() + 1);
    switch (pick(4)) {
      case 0: text.insert(at, pieces[pick(std::size(pieces))]); break;
      case 1: text.erase(at, pick(12)); break;
      case 2: text.insert(at, text.substr(pick(text.size() + 1), pick(40))); break;  // a piece doubled
      // The end position has no byte to overwrite, so that edit is dropped.
      default: if (at < text.size()) text[at] = static_cast<char>(pick(256)); break;
    }
  }
  return text;
}

const ListFile* const kFiles[] = {&kCategoriesFile, &kIngredientsFile, &kUnitsFile,    &kSubstitutionsFile,
                                  &kSuppliersFile,  &kMealsFile,       &kGlossaryFile, &kReportsFile};

TEST(ListFileFuzz, DamagedFilesStoreWholeLinesOrNothing) {
  testing::ShopApp t;
  Database& db = t.db();
  db.executeScript(
      "INSERT INTO tblingredlist (ItemID, ingredientlist, UnitPrice, Cost, Unit, SupplierID, Par, Onhand, Note) VALUES "
      "('f1', 'Flour, white', 12.5, 0.45, 'lb', '2', 3, 4, 'dry\r\nstore'), ('s1', 'Salt', NULL, 0.1, 'oz', '', 1, 2, '');"
      "INSERT INTO tblcategory (category) VALUES ('Soups'), ('Breads!');"
      "INSERT INTO tblsubstitutions (Ingredients, Measure, Substitutions, equivalent) VALUES "
      "('Butter', '1 cup', 'oil', '7/8 cup'), ('Eggs', '1', 'flax\r\nwater', '');"
      "INSERT INTO tblsuppliers (Supplier, quickname, notes, Address1) VALUES ('Acme', 'A', 'call\r\nfirst', '1 Main');"
      "INSERT INTO tblmeals (Date, Recipe, Servings, Type, Day, Note, NoteID, Daily, RecipeID) VALUES "
      "('12/1/2026', 'Soup', '4', 'Lunch', 1, 'hot', 'Yes', 'No', 5);"
      "INSERT INTO tblglossary (Item, \"Desc\") VALUES ('Roux', 'flour and fat'), ('Julienne', 'thin\r\nstrips');"
      "INSERT INTO tblreport (Period, Month, Year, InvCost, InvBudget, InvPercent, InvStart) VALUES "
      "(122026, '12', 2026, 100, 120, 30.5, 90);");
  // A fixed seed repeats the same damage on each run with the same standard library, so the round
  // number in a failure can be found again.
  std::mt19937 rng(58);
  for (const ListFile* file : kFiles) {
    SCOPED_TRACE(file->fileName);
    const std::string source = ListFileText(db, *file);
    for (int round = 0; round < 1500; ++round) {
      // Decoded before the count, so that the lines counted and the lines stored come from the
      // same string.
      const std::string text = DecodeTextFile(Mutate(source, rng));
      const std::int64_t lines = static_cast<std::int64_t>(SplitTextLines(text, LineEnds::CrLfFirst).size());
      Database::Transaction kept(db);  // never committed: each round starts from the same rows
      const std::int64_t rowsBefore = db.scalar("SELECT count(*) FROM " + std::string(file->table)).toInt64();
      const ListRestore r = StoreListFile(db, *file, text);
      const std::int64_t rowsAfter = db.scalar("SELECT count(*) FROM " + std::string(file->table)).toInt64();
      // Uses count(), not the size of shown(), which stops at twenty problems. A line tallied
      // twice, or not at all, breaks the sum.
      ASSERT_EQ(r.added + r.changed + r.unchanged + r.headings + r.problems.count(), lines)
          << "round " << round;
      // Rewritten and unchanged lines leave the row count alone; a reported line that still left a
      // row would show here.
      ASSERT_EQ(rowsAfter - rowsBefore, r.added) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace kelvaro
