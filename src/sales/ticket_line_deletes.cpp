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

#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/value/runtime_error.h"
#include "sales/ticket_line_checks.h"
#include "sales/ticket_records.h"

namespace kelvaro {

using namespace line_writes;

bool DeleteLineTree(Database& db, std::int64_t invoice, std::int64_t lineId, const TicketState& asRead) {
  if (lineId < 1) return false;
  Params params = {Variant(lineId), Variant(invoice)};
  if (!FirstRow(db, "SELECT ID FROM tblsales WHERE ID = ?1 AND Invoice = ?2" + LineTicketStands(asRead, params), params))
    return false;
  const RowWriteReason reason(kDeleteLineTreeReason);
  MovingKeptTotal(db, invoice, [&] { return db.execute(kDeleteLineTree, {Variant(lineId), Variant(invoice)}); });
  return true;
}

bool DeleteLineTrees(Database& db, std::int64_t invoice, std::span<const std::int64_t> lineIds,
                     const TicketState& asRead) {
  // It changes only the ticket's lines: the ticket's turn, not the shop's.
  using Writes = Database::Transaction::Writes;
  // The check of the ticket as read and the deletions go with the commit.
  if (const std::optional<bool> stood = QueuedTicketLinesWrite(db, invoice, [&] {
        if (!QueueLineTicketCheck(db, invoice, asRead)) return false;
        MovingKeptTotal(db, invoice, [&] {
          const RowWriteReason reason(kDeleteLineTreeReason);
          for (const std::int64_t id : lineIds) QueueWrite(db, kDeleteLineTree, {Variant(id), Variant(invoice)});
          return true;
        });
        return true;
      }))
    return *stood;
  Database::Transaction write(db, Writes::OneTicket, invoice);
  for (const std::int64_t id : lineIds)
    if (!DeleteLineTree(db, invoice, id, asRead) && TicketRefusedLines(db, invoice, asRead)) return false;
  write.commit();
  return true;
}

namespace {

// Refused, nothing deleted, when the line is no line of the invoice or the
// ticket takes no line write; LineChanged when it no longer stands as shown.
LineRewrite QueueRetailLineDelete(Database& db, std::int64_t invoice, std::int64_t lineId,
                                  const std::optional<TicketState>& asRead, const std::optional<ShownLine>& shown) {
  LineRewrite deleted = LineRewrite::Refused;
  bool first = true;
  const bool unchanged = WriteWhileUnchanged([&] {
    deleted = LineRewrite::Refused;
    const bool again = !std::exchange(first, false);
    if (again) PrefetchTicketState(db, invoice);
    const std::vector<std::vector<Variant>> read = ReadGivenLines(db, kLineById, lineId);
    if (read.empty() || read.front()[1].isNull() || read.front()[1].toInt64() != invoice) return;
    if (again && TicketTakesNoLinesNow(db, invoice, asRead)) return;
    if (shown && LineChangedFromShown(db, invoice, lineId, *shown)) {
      deleted = LineRewrite::LineChanged;
      return;
    }
    Database::Transaction write(db, Database::Transaction::Writes::Any, invoice);
    QueueLineTicketCheck(db, invoice, asRead);
    if (shown) QueueLineShownCheck(db, invoice, lineId, *shown);
    QueueGiveBackAsRead(db, kLineById, lineId, read);
    MovingKeptTotal(db, invoice, [&] {
      const RowWriteReason reason(kDeleteLineTreeReason);
      QueueWrite(db, kDeleteLineTree, {Variant(lineId), Variant(invoice)});
      return true;
    });
    write.commit();
    deleted = LineRewrite::Written;
  });
  if (!unchanged) LinesChangedMeanwhile("Delete the line again to delete it as it now stands.", "DeleteTicketLine");
  return deleted;
}

// False, nothing deleted, when the ticket is no longer new.
bool QueueRetailTicketDelete(Database& db, std::int64_t invoice) {
  bool deleted = false, first = true;
  const bool unchanged = WriteWhileUnchanged([&] {
    deleted = false;
    if (!std::exchange(first, false) && StoredTicketStage(db, invoice) != TicketStage::New) return;
    const std::vector<std::vector<Variant>> read = ReadGivenLines(db, kLinesOfTicket, invoice);
    Database::Transaction write(db, Database::Transaction::Writes::Any, invoice);
    QueueGiveBackAsRead(db, kLinesOfTicket, invoice, read);
    QueueNewTicketDeletion(db, invoice);
    const RowWriteReason reason("checks as read in its transaction: the ticket still new (QueueNewTicketDeletion).");
    QueueWrite(db, "DELETE FROM tblsales WHERE Invoice = ?", {Variant(invoice)});
    write.commit();
    deleted = true;
  });
  if (!unchanged) LinesChangedMeanwhile("Delete the ticket again to delete it as it now stands.", "DeleteTicket");
  return deleted;
}

}  // namespace

bool DeleteTicketLine(App& app, std::int64_t invoice, std::int64_t lineId, bool retail,
                      const TicketState& asRead) {
  return RemoveTicketLine(app, invoice, lineId, retail, asRead, std::nullopt) == LineRewrite::Written;
}

LineRewrite RemoveTicketLine(App& app, std::int64_t invoice, std::int64_t lineId, bool retail,
                             const TicketState& asRead, const std::optional<ShownLine>& shown) {
  Database& db = MainDatabase(app);
  // Under the write's lock on the file: the line no longer as shown.
  const auto changed = [&] { return shown && LineChangedFromShown(db, invoice, lineId, *shown); };
  if (!retail) {
    // On a server the checks of the ticket and of the line as shown go with
    // the deletion and the commit, in one exchange.
    if (const std::optional<bool> stood = QueuedTicketLinesWrite(db, invoice, [&] {
          if (!QueueLineTicketCheck(db, invoice, asRead) ||
              (shown && !QueueLineShownCheck(db, invoice, lineId, *shown)))
            return false;
          MovingKeptTotal(db, invoice, [&] {
            const RowWriteReason reason(kDeleteLineTreeReason);
            QueueWrite(db, kDeleteLineTree, {Variant(lineId), Variant(invoice)});
            return true;
          });
          return true;
        })) {
      if (*stood) return LineRewrite::Written;
      if (TicketRefusedLines(db, invoice, asRead)) return LineRewrite::Refused;
      // A line gone meanwhile leaves nothing to delete.
      return LineExists(db, lineId) ? LineRewrite::LineChanged : LineRewrite::Written;
    }
    Database::Transaction write(db, Database::Transaction::Writes::OneTicket, invoice);
    if (changed()) return LineRewrite::LineChanged;
    if (!DeleteLineTree(db, invoice, lineId, asRead) && TicketRefusedLines(db, invoice, asRead))
      return LineRewrite::Refused;
    write.commit();
    return LineRewrite::Written;
  }
  if (QueuesRetailWrite(db, retail)) return QueueRetailLineDelete(db, invoice, lineId, asRead, shown);
  // The stock moves: the shop's turn.
  Database::Transaction write(db);
  if (changed()) return LineRewrite::LineChanged;
  GiveBack(db, lineId);
  // Nothing deleted: the stock given back returns with the transaction.
  if (!DeleteLineTree(db, invoice, lineId, asRead)) return LineRewrite::Refused;
  write.commit();
  return LineRewrite::Written;
}

void GiveBackLineStock(App& app, std::int64_t lineId) {
  Database& db = MainDatabase(app);
  if (QueuesRetailWrite(db, true)) {
    // The line read before, checked as read with the commit.
    if (!WriteWhileUnchanged([&] {
          const std::vector<std::vector<Variant>> read = ReadGivenLines(db, kLineById, lineId);
          if (read.empty()) return;
          Database::Transaction write(db);
          QueueGiveBackAsRead(db, kLineById, lineId, read);
          write.commit();
        }))
      LinesChangedMeanwhile("Press it again to give back the line's stock as it now stands.", "GiveBackLineStock");
    return;
  }
  Database::Transaction write(db);
  GiveBack(db, lineId);
  write.commit();
}

bool DeleteTicket(App& app, std::int64_t invoice, bool retail) {
  Database& db = MainDatabase(app);
  // Without the stock, on a server: only the ticket's row and lines, under
  // the ticket's turn; the check that it is still new and the deletions go
  // with the commit, in one exchange.
  if (!retail && db.onServer() && !db.inTransaction()) {
    try {
      Database::Transaction write(db, Database::Transaction::Writes::OneTicket, invoice);
      if (QueueNewTicketDeletion(db, invoice)) {
        const RowWriteReason reason(
            "checks as read in its transaction: the ticket still new (QueueNewTicketDeletion).");
        QueueWrite(db, "DELETE FROM tblsales WHERE Invoice = ?", {Variant(invoice)});
        write.commit();
        return true;
      }
    } catch (const RuntimeError& e) {
      if (e.number() != err::kChangedMeanwhile) throw;
      return false;
    }
  }
  if (QueuesRetailWrite(db, retail)) return QueueRetailTicketDelete(db, invoice);
  Database::Transaction write(db);
  if (StoredTicketStage(db, invoice) != TicketStage::New) return false;
  if (retail) {
    std::vector<std::int64_t> lines;
    db.forEachRow("SELECT ID FROM tblsales WHERE Invoice = ?1", {Variant(invoice)},
                  [&](const std::vector<Variant>& row) { lines.push_back(row[0].toInt64()); });
    for (std::int64_t line : lines) GiveBack(db, line);
  }
  const RowWriteReason reason("checks as read in its transaction: the ticket still new (StoredTicketStage).");
  db.execute("DELETE FROM tblsales WHERE Invoice = ?1", {Variant(invoice)});
  DeleteNewTicketRow(db, invoice);
  write.commit();
  return true;
}

}  // namespace kelvaro
