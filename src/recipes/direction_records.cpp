// The directions editor's queries; texts and ids go as bound values.
#include "recipes/direction_records.h"

#include <utility>

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

namespace {

// A step's row as the editor reads and writes it, its key first.
const RowDef<DirectionStep>& stepRow() {
  static const RowDef<DirectionStep> def(
      "tbldirections",
      {{"directionsid", [](const DirectionStep& s) { return Variant(s.id); },
        [](DirectionStep& s, const Variant& v) { s.id = v.toInt64(); }},
       {"steps2", [](const DirectionStep& s) { return s.shownStep; },
        [](DirectionStep& s, const Variant& v) { s.shownStep = v; }},
       {"Directions", [](const DirectionStep& s) { return Variant(s.directions); },
        [](DirectionStep& s, const Variant& v) { s.directions = v.toTextOrEmpty(); }},
       {"Steps", [](const DirectionStep& s) { return s.step; },
        [](DirectionStep& s, const Variant& v) { s.step = v; }}});
  return def;
}

}  // namespace

std::vector<DirectionRow> ReadDirectionRows(Database& db, std::int64_t recipeId) {
  return stepRow().load(db, "RecipeID = ?1", {Variant(recipeId)}, "CAST(Steps AS REAL), directionsid");
}

std::int64_t HighestStep(Database& db, std::int64_t recipeId) {
  const Variant last = db.scalar("SELECT max(Steps) FROM tbldirections WHERE RecipeID = ?1", {Variant(recipeId)});
  return last.isNull() ? 0 : last.toInt64();
}

// The row and its directionsid2, the id its insert gave as text, go with
// the commit in one exchange on a server.
std::optional<std::int64_t> AddDirection(Database& db, std::int64_t recipeId, std::int64_t step,
                                         const std::string& text, WriteKey* key) {
  QueuedInsert added;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    added = QueueInsert(d, "INSERT INTO tbldirections (Directions, RecipeID, recipeid2, Steps, steps2) VALUES (?, ?, ?, ?, ?)",
                        {Variant(text), Variant(recipeId), Variant(std::to_string(recipeId)), Variant(step),
                         Variant(step)});
    const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
    QueueWrite(d,
               "UPDATE tbldirections SET directionsid2 = CAST(directionsid AS TEXT) WHERE directionsid = "
               "(SELECT last_insert_rowid())");
    return WriteOutcome::Stored;
  };
  plan.key = key;
  plan.pressAgain = "Press Add again once it answers.";
  if (RunWrite(db, plan) != WriteOutcome::Stored) return std::nullopt;
  return added.id().value_or(0);
}

WriteOutcome UpdateDirection(Database& db, const DirectionRow& read, std::int64_t step, const std::string& text) {
  DirectionRow changed = read;
  changed.row.directions = text;
  changed.row.step = changed.row.shownStep = Variant(step);
  return stepRow().save(db, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteDirection(Database& db, const DirectionRow& read) {
  return stepRow().remove(db, read) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// Both rows' checks and writes go with the commit in one exchange on a
// server; the runner tells either row changed or gone.
WriteOutcome ExchangeDirectionTexts(Database& db, const DirectionRow& first, const DirectionRow& second) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    for (const auto& [step, text] : {std::pair{&first, &second.row.directions}, {&second, &first.row.directions}}) {
      DirectionRow changed = *step;
      changed.row.directions = *text;
      if (!stepRow().save(d, changed)) return WriteOutcome::ChangedElsewhere;
    }
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

}  // namespace kelvaro
