// The multi-serving print's SQL.
#include "recipes/servings_records.h"

#include "platform/data/database.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro {

void SaveServingCount(Database& db, std::int64_t id, std::int64_t count) {
  const RowWriteReason reason(
      "rests on no row read: the count as chosen in the print chooser, which the print set-up reads back.");
  db.execute("UPDATE tblrecipedetails SET servingcount = ?2 WHERE ID = ?1", {Variant(id), Variant(count)});
}

std::int64_t ReadServingCount(Database& db, std::int64_t id) {
  std::int64_t count = 0;
  db.forEachRowView("SELECT servingcount FROM tblrecipedetails WHERE ID = ?1", {Variant(id)},
                    [&](const Database::RowView& r) {
                      if (!r.isNull(0) && r[0].isNumber()) count = r[0].toInt64();
                    });
  return count;
}

void SaveServingOptions(Database& db, std::int64_t id, const ServingOptions& o) {
  const RowWriteReason reason(
      "rests on no row read: the amounts, copies and yield option as typed for this print, which it reads back; "
      "RecipeID from the row's own key.");
  db.execute(
      "UPDATE tblrecipedetails SET newservings = ?2, newservings2 = ?3, newservings3 = ?4, newservings4 = ?5, "
      "newservings5 = ?6, newservings6 = ?7, printcopies = ?8, printyield = ?9, RecipeID = CAST(ID AS TEXT) "
      "WHERE ID = ?1",
      {Variant(id), Variant(o.amounts[0]), Variant(o.amounts[1]), Variant(o.amounts[2]), Variant(o.amounts[3]),
       Variant(o.amounts[4]), Variant(o.amounts[5]), Variant(o.copies),
       Variant(std::string(o.printYield ? "Yes" : "No"))});
}

std::array<Variant, 6> ReadServingAmounts(Database& db, std::int64_t id) {
  std::array<Variant, 6> amounts;
  db.forEachRowView(
      "SELECT newservings, newservings2, newservings3, newservings4, newservings5, newservings6 "
      "FROM tblrecipedetails WHERE ID = ?1",
      {Variant(id)}, [&](const Database::RowView& r) {
        for (int i = 0; i < 6; ++i) amounts[i] = r[i];
      });
  return amounts;
}

std::int64_t CountIngredientLines(Database& db, std::int64_t id) {
  std::int64_t count = 0;
  db.forEachRowView("SELECT COUNT(*) FROM tblingredients WHERE RecipeID = ?1", {Variant(id)},
                    [&](const Database::RowView& r) { count = r[0].toInt64(); });
  return count;
}

std::vector<ServingLine> ReadServingLines(Database& db, std::int64_t id) {
  std::vector<ServingLine> lines;
  db.forEachRowView("SELECT units, ingredients, col1, col2, col3, col4, col5, col6 FROM query1 WHERE recipeid = ?1",
                    {Variant(id)}, [&](const Database::RowView& r) {
                      auto text = [&](int c) { return r.isNull(c) ? std::string() : r[c].toTextOrEmpty(); };
                      ServingLine line{text(0), text(1), {}};
                      for (int i = 0; i < 6; ++i) line.amounts[i] = text(2 + i);
                      lines.push_back(std::move(line));
                    });
  return lines;
}

}  // namespace kelvaro
