// The ticket-line adders: item, part and child lines, a choice's modifier
// lines, and the sales screen's line with its retail stock.
#include "sales/ticket_lines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/money_entry.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "sales/ticket_line_checks.h"
#include "sales/ticket_records.h"

namespace kelvaro {

using namespace line_writes;

Database::Transaction::Writes LineAddersTurn(const std::optional<TicketState>& asRead) {
  using Writes = Database::Transaction::Writes;
  return asRead && KeepsLinesTotal(asRead->status) ? Writes::OneTicket : Writes::AddedRowsOnly;
}

double SalesTaxRate(App& app) { return StoredPercent(app.state<CoreSettings>().strSalesTax, "Sales Tax (%)"); }

namespace {

// A line of its own quantity under parent (0: an item line), ID2 its own
// ID, given the ticket's state as read; the copy follows what it moved.
std::optional<std::int64_t> AddOwnQuantityLine(Database& db, std::int64_t invoice, std::int64_t parent,
                                               const TicketLine& line, double rate, TicketState& asRead) {
  const std::optional<std::int64_t> id = Insert(db, invoice, parent, "", line, rate, line.quantity, asRead);
  if (id) asRead.followLines(LineCents(line, rate, line.quantity));
  return id;
}

}  // namespace

std::optional<std::int64_t> AddItemLine(Database& db, std::int64_t invoice, const TicketLine& line, double rate,
                                        TicketState& asRead) {
  return AddOwnQuantityLine(db, invoice, 0, line, rate, asRead);
}

QueuedInsert QueueItemLine(Database& db, std::int64_t invoice, const TicketLine& line, double rate,
                           const TicketState& asRead) {
  return QueueLine(db, invoice, 0, "", line, rate, line.quantity, asRead);
}

std::int64_t LinesCents(std::span<const TicketLine> lines, double rate) {
  std::int64_t cents = 0;
  for (const TicketLine& line : lines) cents += LineCents(line, rate, line.quantity);
  return cents;
}

QueuedInsert QueueItemLineWithParts(Database& db, std::int64_t invoice, const TicketLine& line,
                                    std::span<const TicketLine> parts, double rate,
                                    const TicketState& asRead) {
  QueuedInsert added = QueueLine(db, invoice, 0, "", line, rate, line.quantity, asRead, LineParent::Given,
                                 !parts.empty());
  // A ticket that refused the line refuses its parts by the same check.
  for (const TicketLine& part : parts)
    QueueLine(db, invoice, 0, "", part, rate, part.quantity, asRead, LineParent::Kept);
  return added;
}

std::optional<std::int64_t> AddPartLine(Database& db, std::int64_t invoice, std::int64_t parentLine,
                                        const TicketLine& line, double rate, TicketState& asRead) {
  return AddOwnQuantityLine(db, invoice, parentLine, line, rate, asRead);
}

std::optional<std::int64_t> AddChildLine(Database& db, std::int64_t invoice, std::int64_t parentLine,
                                         const std::string& id2, const TicketLine& line, double rate,
                                         TicketState& asRead) {
  const std::optional<QueryRow> parent = FirstRow(db, "SELECT Quantity FROM tblsales WHERE ID = ?1 AND Invoice = ?2",
                                                  {Variant(parentLine), Variant(invoice)});
  if (!parent) return std::nullopt;
  const double quantity = StoredNumber(parent->field("Quantity"));
  const std::optional<std::int64_t> id =
      Insert(db, invoice, parentLine, id2.empty() ? std::to_string(parentLine) : id2, line, rate, quantity, asRead);
  if (id) asRead.followLines(LineCents(line, rate, quantity));
  return id;
}

namespace {

struct ModifierGroup {
  const char* prefix;
  const char* suffix;
  bool priced;
};
// Rows 1-8, 9-16, 17-24, 25-32.
constexpr ModifierGroup kModifierGroups[] = {
    {"  >> ", ".6", false}, {"  >> no ", ".8", false}, {"  >> ", ".7", false}, {"  >> ", ".9", true}};

const ModifierGroup* GroupOf(int row) { return row >= 1 && row <= 32 ? &kModifierGroups[(row - 1) / 8] : nullptr; }

}  // namespace

std::string ModifierItem(const ModifierChoice& choice) {
  const ModifierGroup* group = GroupOf(choice.row);
  return group ? group->prefix + LCase(choice.text) : std::string();
}

std::int64_t ModifierTextLimit(int row) {
  const ModifierGroup* group = GroupOf(row);
  return group ? FieldLimit("tblsales", "Item") - Len(group->prefix) : 0;
}

namespace {
constexpr std::string_view kNoteMark = " -- ";
}  // namespace

std::string ItemWithNote(const std::string& item, const std::string& note) {
  return note.empty() ? item : item + std::string(kNoteMark) + note;
}

std::int64_t NoteLimit(const std::string& item) {
  return std::max<std::int64_t>(1, FieldLimit("tblsales", "Item") - Len(item) - Len(kNoteMark));
}

std::string ModifierId2(std::int64_t targetLine, int row) {
  const ModifierGroup* group = GroupOf(row);
  return group ? std::to_string(targetLine) + group->suffix + std::to_string(row) : std::string();
}

namespace {

// The modifier line of a choice of its group, taxed as its target line is.
TicketLine ModifierLine(const ModifierGroup& group, const ModifierChoice& choice, bool taxed,
                        const std::string& plateId, const std::string& edited) {
  TicketLine line;
  line.item = ModifierItem(choice);
  line.unitPrice = group.priced ? choice.price : 0;
  line.taxed = taxed;
  line.unitCost = group.priced ? choice.cost : 0;
  line.unit = Variant("1");
  line.parentId = plateId;
  line.submenu = plateId;
  line.menu = choice.row;
  line.edited = edited;
  return line;
}


// What the modifier lines rest on, as read: the item line and the target
// line (one row when they are one).
constexpr LineColumnSet kModifierBaseColumns{LineColumn::Invoice, LineColumn::Quantity, LineColumn::Salestax};
constexpr const char* kModifierBase = "ID = ? OR ID = ?";

// The item line and the target line read before the transaction, checked
// as read (with the ticket's state as read) under the ticket's adders' turn
// with the inserts (on a server with the commit, in one exchange); read again
// while they changed meanwhile. None, nothing stored, when the ticket no
// longer stands as read.
std::optional<std::vector<std::int64_t>> WriteModifierLines(Database& db, std::int64_t invoice,
                                                            std::int64_t itemLine, std::int64_t targetLine,
                                                            const std::string& plateId,
                                                            const std::vector<ModifierChoice>& choices, double rate,
                                                            const std::string& edited,
                                                            const std::optional<TicketState>& asRead,
                                                            std::int64_t& moved) {
  const Params base{Variant(itemLine), Variant(targetLine)};
  const RowDef<StoredLine>& baseLines = LineRow(kModifierBaseColumns);
  std::vector<LoadedLine> read;
  bool refused = false, first = true, taxed = false;
  double itemQuantity = 0;
  std::vector<QueuedInsert> inserts;
  WritePlan plan;
  plan.writes = LineAddersTurn(asRead);
  plan.ticket = invoice;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    const bool again = !std::exchange(first, false);
    // A try after the lines changed meanwhile reads the ticket with them.
    if (again) PrefetchTicketState(db, invoice);
    read = baseLines.load(db, kModifierBase, base, "ID");
    const auto line = [&](std::int64_t id) -> const StoredLine* {
      for (const LoadedLine& row : read)
        if (row.asRead().id == id && !row.asRead().invoice.isNull() && row.asRead().invoice.toInt64() == invoice)
          return &row.asRead();
      return nullptr;
    };
    const StoredLine* item = line(itemLine);
    const StoredLine* target = line(targetLine);
    bool writable = item && target;
    for (const ModifierChoice& choice : choices) writable = writable && GroupOf(choice.row) && !Trim(choice.text).empty();
    // A ticket no longer standing as read stores nothing and says so; else a
    // choice that can't be added raises.
    refused = (again || !writable) && TicketRefusedLines(db, invoice, asRead);
    if (refused) return;
    if (!writable) throw LineGone();
    taxed = StoredNumber(target->salestax) != 0;
    itemQuantity = StoredNumber(item->quantity);
  };
  plan.write = [&](Database&) {
    inserts.clear();
    moved = 0;
    if (refused) return WriteOutcome::ChangedElsewhere;
    Params stands;
    CheckStands(db, baseLines.rowsStandSql(kModifierBase, base, read, stands), stands);
    CheckLineTicket(db, invoice, asRead);
    for (const ModifierChoice& choice : choices) {
      const TicketLine line = ModifierLine(*GroupOf(choice.row), choice, taxed, plateId, edited);
      // The ticket's standing checked above, with the lines they rest on.
      inserts.push_back(
          QueueLine(db, invoice, itemLine, ModifierId2(targetLine, choice.row), line, rate, itemQuantity,
                    std::nullopt));
      moved += LineCents(line, rate, itemQuantity);
    }
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (refused) return std::nullopt;
  if (outcome != WriteOutcome::Stored)
    LinesChangedMeanwhile("Choose the options again to add them to the lines as they now stand.", "AddModifierLines");
  std::vector<std::int64_t> ids;
  for (QueuedInsert& insert : inserts) {
    const std::optional<std::int64_t> id = insert.id();
    if (!id) throw LineGone();  // the ticket's row gone: no line was added
    ids.push_back(*id);
  }
  return ids;
}

}  // namespace

std::optional<std::int64_t> AddModifierLine(Database& db, std::int64_t invoice, std::int64_t itemLine,
                                            std::int64_t targetLine, const std::string& plateId,
                                            const ModifierChoice& choice, double rate, const std::string& edited,
                                            TicketState& asRead) {
  const ModifierGroup* group = GroupOf(choice.row);
  if (!group || Trim(choice.text).empty()) return std::nullopt;
  const std::optional<QueryRow> target = FirstRow(db, "SELECT Salestax FROM tblsales WHERE ID = ?1 AND Invoice = ?2",
                                                  {Variant(targetLine), Variant(invoice)});
  if (!target) return std::nullopt;
  return AddChildLine(db, invoice, itemLine, ModifierId2(targetLine, choice.row),
                      ModifierLine(*group, choice, StoredNumber(target->field("Salestax")) != 0, plateId, edited),
                      rate, asRead);
}

std::optional<std::vector<std::int64_t>> AddModifierLines(Database& db, std::int64_t invoice, std::int64_t itemLine,
                                                          std::int64_t targetLine, const std::string& plateId,
                                                          const std::vector<ModifierChoice>& choices, double rate,
                                                          const std::string& edited, TicketState& asRead) {
  std::int64_t moved = 0;
  auto ids = WriteModifierLines(db, invoice, itemLine, targetLine, plateId, choices, rate, edited, asRead, moved);
  if (ids) asRead.followLines(moved);
  return ids;
}

// Through the write runner: a retail line's stock move is worked out under
// the lock (QueueStockMove) with the check that its ticket stands open and,
// given its state as read, stands so; the line's insert carries that check
// itself, so that a line without the stock adds nothing to a ticket that
// refused it. On a server the writes and the checks go with the commit, the
// line's ID with its answer. Without the stock it only adds the line: other
// tills' lines go in beside it, while the ticket's payment waits for it.
std::optional<std::int64_t> AddTicketLine(App& app, std::int64_t invoice, const TicketLine& line, double rate,
                                          bool retail, TicketState& asRead) {
  Database& db = MainDatabase(app);
  std::optional<QueuedInsert> insert;
  WritePlan plan;
  plan.writes = retail ? Database::Transaction::Writes::Any : LineAddersTurn(asRead);
  plan.ticket = invoice;
  plan.write = [&](Database&) {
    if (retail) {
      CheckLineTicket(db, invoice, asRead);
      QueueStockMove(db, StockMove::Take, StockItemOfLine(line), line.unit.toTextOrEmpty(), line.quantity);
    }
    insert = QueueLine(db, invoice, 0, "", line, rate, line.quantity, asRead);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) != WriteOutcome::Stored) return std::nullopt;
  const std::optional<std::int64_t> id = insert->id();
  if (id) asRead.followLines(LineCents(line, rate, line.quantity));
  return id;
}

}  // namespace kelvaro
