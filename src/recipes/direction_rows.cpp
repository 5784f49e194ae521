// The directions editor's queries; texts and ids go as bound values.
#include "recipes/direction_rows.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"

namespace kelvaro {

std::vector<DirectionRow> ReadDirectionRows(Database& db, std::int64_t recipeId) {
  std::vector<DirectionRow> rows;
  db.forEachRowView(
      "SELECT directionsid, steps2, Directions, Steps FROM tbldirections WHERE RecipeID = ?1 "
      "ORDER BY CAST(Steps AS REAL), directionsid",
      {Variant(recipeId)}, [&](const Database::RowView& r) {
        rows.push_back({r[0].toInt64(), std::string(r.text(1)), std::string(r.text(2)), std::string(r.text(3))});
      });
  return rows;
}

std::int64_t HighestStep(Database& db, std::int64_t recipeId) {
  const Variant last = db.scalar("SELECT max(Steps) FROM tbldirections WHERE RecipeID = ?1", {Variant(recipeId)});
  return last.isNull() ? 0 : last.toInt64();
}

// The row and its directionsid2, the id its insert gave as text, go with
// the commit in one exchange on a server.
std::int64_t AddDirection(Database& db, std::int64_t recipeId, std::int64_t step, const std::string& text) {
  Database::Transaction t(db);
  QueuedInsert added =
      QueueInsert(db, "INSERT INTO tbldirections (Directions, RecipeID, recipeid2, Steps, steps2) VALUES (?, ?, ?, ?, ?)",
                  {Variant(text), Variant(recipeId), Variant(std::to_string(recipeId)), Variant(step), Variant(step)});
  // rests on no row read: the key of the row this transaction just inserted.
  QueueWrite(db,
             "UPDATE tbldirections SET directionsid2 = CAST(directionsid AS TEXT) WHERE directionsid = "
             "(SELECT last_insert_rowid())");
  t.commit();
  return added.id().value_or(0);
}

void UpdateDirection(Database& db, std::int64_t id, std::int64_t step, const std::string& text) {
  db.execute("UPDATE tbldirections SET Directions = ?1, Steps = ?2, steps2 = ?2 WHERE directionsid = ?3",
             {Variant(text), Variant(step), Variant(id)});
}

void DeleteDirection(Database& db, std::int64_t id) {
  db.execute("DELETE FROM tbldirections WHERE directionsid = ?1", {Variant(id)});
}

void ExchangeDirectionTexts(Database& db, std::int64_t first, const std::string& firstText, std::int64_t second,
                            const std::string& secondText) {
  Database::Transaction t(db);
  db.execute("UPDATE tbldirections SET Directions = ?1 WHERE directionsid = ?2", {Variant(secondText), Variant(first)});
  db.execute("UPDATE tbldirections SET Directions = ?1 WHERE directionsid = ?2", {Variant(firstText), Variant(second)});
  t.commit();
}

}  // namespace kelvaro
