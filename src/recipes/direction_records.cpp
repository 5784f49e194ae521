// The directions editor's queries; texts and ids go as bound values.
#include "recipes/direction_records.h"

#include <utility>

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro {

std::vector<DirectionRow> ReadDirectionRows(Database& db, std::int64_t recipeId) {
  std::vector<DirectionRow> rows;
  db.forEachRow(
      "SELECT directionsid, steps2, Directions, Steps FROM tbldirections WHERE RecipeID = ?1 "
      "ORDER BY CAST(Steps AS REAL), directionsid",
      {Variant(recipeId)}, [&](const std::vector<Variant>& r) {
        rows.push_back({r[0].toInt64(), r[1].toTextOrEmpty(), r[2].toTextOrEmpty(), r[3].toTextOrEmpty(), r});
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
  const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
  QueueWrite(db,
             "UPDATE tbldirections SET directionsid2 = CAST(directionsid AS TEXT) WHERE directionsid = "
             "(SELECT last_insert_rowid())");
  t.commit();
  return added.id().value_or(0);
}

namespace {
// The columns a step is read by, its key first: its writes check them.
constexpr const char* kDirectionColumns[] = {"directionsid", "steps2", "Directions", "Steps"};
}  // namespace

bool UpdateDirection(Database& db, const DirectionRow& read, std::int64_t step, const std::string& text) {
  std::vector<ColumnSet> set;
  SetWhereDiffers(set, "Directions", read.read[2], Variant(text));
  SetWhereDiffers(set, "Steps", read.read[3], Variant(step));
  SetWhereDiffers(set, "steps2", read.read[1], Variant(step));
  return UpdateRowAsRead(db, "tbldirections", kDirectionColumns, read.read, set);
}

bool DeleteDirection(Database& db, const DirectionRow& read) {
  return DeleteRowAsRead(db, "tbldirections", kDirectionColumns, read.read);
}

bool ExchangeDirectionTexts(Database& db, const DirectionRow& first, const DirectionRow& second) {
  Database::Transaction t(db);
  for (const auto& [step, text] : {std::pair{&first, &second.read[2]}, {&second, &first.read[2]}}) {
    std::vector<ColumnSet> set;
    SetWhereDiffers(set, "Directions", step->read[2], *text);
    if (!UpdateRowAsRead(db, "tbldirections", kDirectionColumns, step->read, set)) return false;
  }
  return CommitUnlessChangedMeanwhile(t);
}

}  // namespace kelvaro
