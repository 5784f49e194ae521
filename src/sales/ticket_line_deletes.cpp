// The ticket-line deletes: a line's tree, the sales screen's delete with
// its retail stock, the stock of a line given back, and a new ticket
// deleted whole.
#include "sales/ticket_lines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/runtime_error.h"
#include "sales/ticket_line_checks.h"
#include "sales/ticket_records.h"

namespace kelvaro {

using namespace line_writes;

namespace {
std::int64_t TreesCents(Database& db, std::int64_t invoice, std::span<const std::int64_t> lineIds);
}  // namespace

bool DeleteLineTree(Database& db, std::int64_t invoice, std::int64_t lineId, TicketState& asRead) {
  if (lineId < 1) return false;
  Params params = {Variant(lineId), Variant(invoice)};
  if (!FirstRow(db, "SELECT ID FROM tblsales WHERE ID = ?1 AND Invoice = ?2" + LineTicketStands(asRead, params), params))
    return false;
  // Read under the caller's transaction, as the check before it.
  const std::int64_t cents = TreesCents(db, invoice, std::span(&lineId, 1));
  const RowWriteReason reason(kDeleteLineTreeReason);
  MovingKeptTotal(db, invoice, [&] { return db.execute(kDeleteLineTree, {Variant(lineId), Variant(invoice)}); });
  asRead.followLines(-cents);
  return true;
}

namespace {

// The trees of the invoice's lines `lineIds` (each line with every line
// below it), their values appended to `params`.
std::string LineTrees(std::int64_t invoice, std::span<const std::int64_t> lineIds, Params& params) {
  std::string listed;
  for (const std::int64_t id : lineIds) {
    listed += listed.empty() ? "CAST(? AS BIGINT)" : ", CAST(? AS BIGINT)";
    params.emplace_back(id);
  }
  params.emplace_back(invoice);
  return "WITH RECURSIVE tree(id) AS (SELECT ID FROM tblsales WHERE ID IN (" + listed +
         ") AND Invoice = CAST(? AS BIGINT) UNION SELECT s.ID FROM tblsales s JOIN tree ON s.Parent = tree.id WHERE "
         "s.Parent <> 0) SELECT ifnull(sum(CASE WHEN typeof(Total) IN ('integer', 'real') THEN cents(Total) END), 0) "
         "AS cents FROM tblsales WHERE ID IN (SELECT id FROM tree)";
}

// What the trees hold of the ticket's lines, in cents, as read before the
// deletion: what it moves.
std::int64_t TreesCents(Database& db, std::int64_t invoice, std::span<const std::int64_t> lineIds) {
  Params params;
  const std::optional<QueryRow> row = FirstRow(db, LineTrees(invoice, lineIds, params), params);
  return row ? row->field("cents").toInt64() : 0;
}


// Under the lock (CheckStands): the trees still hold what was read of them.
void CheckTreesCents(Database& db, std::int64_t invoice, std::span<const std::int64_t> lineIds, std::int64_t cents) {
  Params params;
  const std::string trees = LineTrees(invoice, lineIds, params);
  params.emplace_back(cents);
  CheckStands(db, "SELECT 1 FROM (" + trees + ") t WHERE t.cents = CAST(? AS BIGINT)", params);
}

// The deletion of the line's tree, its ticket's kept total moving with it.
void QueueLineTreeDeletion(Database& db, std::int64_t invoice, std::int64_t lineId) {
  MovingKeptTotal(db, invoice, [&] {
    const RowWriteReason reason(kDeleteLineTreeReason);
    QueueWrite(db, kDeleteLineTree, {Variant(lineId), Variant(invoice)});
    return true;
  });
}

}  // namespace

std::int64_t ShownTreesCents(std::span<const ShownTreeLine> shown, std::span<const std::int64_t> roots) {
  // Each line once, as the deletion takes it.
  std::vector<std::int64_t> tree;
  const auto take = [&](std::int64_t id) {
    if (std::ranges::find(tree, id) == tree.end()) tree.push_back(id);
  };
  for (const std::int64_t root : roots) take(root);
  std::int64_t cents = 0;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    const std::int64_t id = tree[i];
    const auto line = std::ranges::find(shown, id, &ShownTreeLine::id);
    if (line == shown.end()) continue;
    cents += line->cents;
    for (const ShownTreeLine& child : shown)
      if (child.parent == id) take(child.id);
  }
  return cents;
}

WriteOutcome DeleteLineTrees(Database& db, std::int64_t invoice, std::span<const std::int64_t> lineIds,
                             TicketState& asRead, std::optional<std::int64_t> shownCents) {
  // It changes only the ticket's lines: the ticket's turn, not the shop's.
  // The check of the ticket as read, and of what the trees held as read
  // before, goes with the deletions (on a server with the commit); a line
  // gone meanwhile deletes nothing.
  if (lineIds.empty()) return WriteTicketLines(db, invoice, [&] { CheckLineTicket(db, invoice, asRead); });
  const std::int64_t cents = shownCents ? *shownCents : TreesCents(db, invoice, lineIds);
  const WriteOutcome outcome = WriteTicketLines(db, invoice, [&] {
    CheckLineTicket(db, invoice, asRead);
    CheckTreesCents(db, invoice, lineIds, cents);
    for (const std::int64_t id : lineIds) QueueLineTreeDeletion(db, invoice, id);
  });
  if (outcome == WriteOutcome::Stored) asRead.followLines(-cents);
  return outcome;
}

namespace {

// The line read before its transaction: its stock given back as read,
// checked with the ticket and the line as shown under the shop's lock (on a
// server with the commit); read again while it changed meanwhile. Refused,
// nothing deleted, when the line is no line of the invoice or the ticket
// takes no line write; LineChanged when it no longer stands as shown.
LineRewrite WriteRetailLineDelete(Database& db, std::int64_t invoice, std::int64_t lineId,
                                  const std::optional<TicketState>& asRead, const std::optional<ShownLine>& shown,
                                  std::int64_t& cents) {
  std::optional<LineRewrite> decided;
  std::vector<LoadedLine> read;
  bool first = true;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.ticket = invoice;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    decided.reset();
    const bool again = !std::exchange(first, false);
    if (again) PrefetchTicketState(db, invoice);
    read = ReadGivenLines(db, kLineById, lineId);
    if (read.empty() || read.front().asRead().invoice.isNull() || read.front().asRead().invoice.toInt64() != invoice ||
        (again && TicketTakesNoLinesNow(db, invoice, asRead)))
      decided = LineRewrite::Refused;
    else if (shown && LineChangedFromShown(db, invoice, lineId, *shown))
      decided = LineRewrite::LineChanged;
    else
      cents = shown && shown->treeCents ? *shown->treeCents : TreesCents(db, invoice, std::span(&lineId, 1));
  };
  plan.write = [&](Database&) {
    if (decided) return WriteOutcome::ChangedElsewhere;  // nothing to delete
    CheckLineTicket(db, invoice, asRead);
    if (shown) CheckLineShown(db, invoice, lineId, *shown);
    CheckTreesCents(db, invoice, std::span(&lineId, 1), cents);
    QueueGiveBackAsRead(db, kLineById, lineId, read);
    QueueLineTreeDeletion(db, invoice, lineId);
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (decided) return *decided;
  if (outcome != WriteOutcome::Stored)
    LinesChangedMeanwhile("Delete the line again to delete it as it now stands.", "DeleteTicketLine");
  return LineRewrite::Written;
}

}  // namespace

WriteOutcome DeleteTicketLine(App& app, std::int64_t invoice, std::int64_t lineId, bool retail,
                              TicketState& asRead) {
  return RemoveTicketLine(app, invoice, lineId, retail, asRead, std::nullopt) == LineRewrite::Written
             ? WriteOutcome::Stored
             : WriteOutcome::ChangedElsewhere;
}

LineRewrite RemoveTicketLine(App& app, std::int64_t invoice, std::int64_t lineId, bool retail,
                             TicketState& asRead, const std::optional<ShownLine>& shown) {
  Database& db = MainDatabase(app);
  std::int64_t cents = 0;
  if (retail) {
    const LineRewrite deleted = WriteRetailLineDelete(db, invoice, lineId, asRead, shown, cents);
    if (deleted == LineRewrite::Written) asRead.followLines(-cents);
    return deleted;
  }
  // What the line's tree holds is read before; the checks of the ticket, of
  // the line as shown and of its tree as read go with the deletion (on a
  // server with the commit).
  cents = shown && shown->treeCents ? *shown->treeCents : TreesCents(db, invoice, std::span(&lineId, 1));
  if (WriteTicketLines(db, invoice, [&] {
        CheckLineTicket(db, invoice, asRead);
        if (shown) CheckLineShown(db, invoice, lineId, *shown);
        CheckTreesCents(db, invoice, std::span(&lineId, 1), cents);
        QueueLineTreeDeletion(db, invoice, lineId);
      }) == WriteOutcome::Stored) {
    asRead.followLines(-cents);
    return LineRewrite::Written;
  }
  if (TicketRefusedLines(db, invoice, asRead)) return LineRewrite::Refused;
  // A line gone meanwhile leaves nothing to delete.
  return LineExists(db, lineId) ? LineRewrite::LineChanged : LineRewrite::Written;
}

void GiveBackLineStock(App& app, std::int64_t lineId) {
  Database& db = MainDatabase(app);
  // The line read before, checked as read with the stock's move.
  std::vector<LoadedLine> read;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database&) { read = ReadGivenLines(db, kLineById, lineId); };
  plan.write = [&](Database&) {
    if (read.empty()) return WriteOutcome::Duplicate;  // nothing to give back
    QueueGiveBackAsRead(db, kLineById, lineId, read);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere)
    LinesChangedMeanwhile("Press it again to give back the line's stock as it now stands.", "GiveBackLineStock");
}

WriteOutcome DeleteTicket(App& app, std::int64_t invoice, bool retail) {
  Database& db = MainDatabase(app);
  // Only the ticket's row and lines, under the ticket's turn; in retail
  // with the stock its lines give back, as read before, under the shop's.
  // The check that it is still new and the deletions go with the stock's
  // moves (on a server with the commit, in one exchange).
  bool stillNew = true, first = true;
  std::vector<LoadedLine> read;
  WritePlan plan;
  plan.writes = retail ? Database::Transaction::Writes::Any : Database::Transaction::Writes::OneTicket;
  plan.ticket = invoice;
  plan.readsAhead = true;
  if (retail)
    plan.read = [&](Database&) {
      stillNew = std::exchange(first, false) || StoredTicketStage(db, invoice) == TicketStage::New;
      if (stillNew) read = ReadGivenLines(db, kLinesOfTicket, invoice);
    };
  plan.write = [&](Database&) {
    if (!stillNew) return WriteOutcome::ChangedElsewhere;
    if (retail) QueueGiveBackAsRead(db, kLinesOfTicket, invoice, read);
    CheckNewTicketDeletion(db, invoice);
    const RowWriteReason reason("checks as read in its transaction: the ticket still new (CheckNewTicketDeletion).");
    QueueWrite(db, "DELETE FROM tblsales WHERE Invoice = ?", {Variant(invoice)});
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (retail && stillNew && outcome != WriteOutcome::Stored)
    LinesChangedMeanwhile("Delete the ticket again to delete it as it now stands.", "DeleteTicket");
  return outcome;
}

}  // namespace kelvaro
