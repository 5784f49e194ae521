// The ticket-line writers, their checks of the ticket and line as read, and the retail stock they move (the reads are in ticket_line_reads.cpp).
#include "sales/ticket_lines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

#include "catalog/item_records.h"
#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "sales/sale_lines_grid.h"
#include "sales/size_tags.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

std::string UnitKey(const std::string& unit) { return LCase(Trim(unit)); }

double StoredNumber(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : Val(v.toTextOrEmpty()); }

// The condition, for a statement on tblsales rows, that their ticket stands
// open: no line goes onto, changes on or goes from a closed ticket (paid,
// in-house), whatever a window read.
const std::string kLineTicketOpen =
    " AND EXISTS (SELECT 1 FROM tblreceipt r WHERE r.ID = tblsales.Invoice AND " + TicketOpenSql("r");

// The deletion of a line of the invoice (its ID, the invoice) with every
// line below it, at any depth, while its ticket stands open; a line of
// another invoice deletes nothing. Plain marks against fields, so that on a
// server it goes with the commit from its first run.
const std::string kDeleteLineTree =
    "WITH RECURSIVE tree(id) AS (SELECT ID FROM tblsales WHERE ID = ? AND Invoice = ?" + kLineTicketOpen +
    ") UNION SELECT s.ID FROM tblsales s JOIN tree ON s.Parent = tree.id WHERE s.Parent <> 0) DELETE FROM tblsales"
    " WHERE ID IN (SELECT id FROM tree)";

// Sets the stock of the item whose code is given when the line's unit agrees
// with the item's sale unit: `next` maps the stock now to the stock after.
template <typename Next>
void SetStock(Database& db, const std::string& itemCode, const std::string& lineUnit, Next next) {
  const std::optional<QueryRow> item = InventoryItemByCode(db, itemCode);
  if (!item || UnitKey(item->field("Unit").toTextOrEmpty()) != UnitKey(lineUnit)) return;
  SetItemOnhand(db, item->field("ID").toInt64(), next(StoredNumber(item->field("Onhand"))));
}

// A sale takes its quantity from the stock; when the stock holds less (or
// none) the line is still sold, the customer has the goods in hand, and
// the stock is left at 0, never below.
void TakeStock(Database& db, const std::string& itemCode, const std::string& lineUnit, double quantity) {
  SetStock(db, itemCode, lineUnit, [&](double now) { return now > 0 && now >= quantity ? now - quantity : 0.0; });
}

void GiveBack(Database& db, std::int64_t lineId) {
  const std::optional<QueryRow> stored =
      FirstRow(db, "SELECT ParentID, Unit, Quantity FROM tblsales WHERE ID = ?1", {Variant(lineId)});
  if (!stored) return;
  const double quantity = StoredNumber(stored->field("Quantity"));
  SetStock(db, stored->field("ParentID").toTextOrEmpty(), stored->field("Unit").toTextOrEmpty(),
           [&](double now) { return now + quantity; });
}

// The stored lines a retail delete gives back, as read before its
// transaction: ID, Invoice, ParentID, Unit, Quantity.
constexpr const char* kGivenLineColumns[] = {"ID", "Invoice", "ParentID", "Unit", "Quantity"};
std::vector<std::vector<Variant>> ReadGivenLines(Database& db, const char* where, std::int64_t key) {
  std::vector<std::vector<Variant>> read;
  db.forEachRow(std::string("SELECT ID, Invoice, ParentID, Unit, Quantity FROM tblsales WHERE ") + where +
                    " ORDER BY ID",
                {Variant(key)}, [&](const std::vector<Variant>& row) { read.push_back(row); });
  return read;
}
// Under the lock, with the commit: those lines stand as read, and their
// stock goes back.
void QueueGiveBackAsRead(Database& db, const char* where, std::int64_t key,
                         const std::vector<std::vector<Variant>>& lines) {
  Params params;
  QueueCheck(db, RowsStandSql("tblsales", kGivenLineColumns, where, {Variant(key)}, lines, params), params);
  for (const std::vector<Variant>& line : lines)
    QueueStockMove(db, StockMove::GiveBack, line[2].toTextOrEmpty(), line[3].toTextOrEmpty(), StoredNumber(line[4]));
}

// A line's amounts as every writer stores them: a total, tax or cost that is
// no finite amount within the money range raises 6 "Overflow", so no road
// stores a line with Inf or a figure the ticket can't add up.
// The amounts before they are rounded to cents.
LineAmounts ExactLine(double unitPrice, double quantity, bool taxed, double rate, double unitCost) {
  const double unitTax = taxed ? unitPrice * (rate / 100) : 0;
  return {unitTax * quantity, (unitPrice + unitTax) * quantity, unitCost * quantity};
}

LineAmounts CheckedLine(double unitPrice, double quantity, bool taxed, double rate, double unitCost) {
  if (!std::isfinite(quantity)) throw RuntimeError(err::kOverflow, "Overflow: the line's quantity is no number");
  const LineAmounts exact = ExactLine(unitPrice, quantity, taxed, rate, unitCost);
  RequireMoneyInRange(exact.total, "the line's total");
  RequireMoneyInRange(exact.salestax, "the line's tax");
  RequireMoneyInRange(exact.cost, "the line's cost");
  return ComputeLine(unitPrice, quantity, taxed, rate, unitCost);
}

// The condition, for an update of tblsales rows, that their ticket stands
// open and, given its state as read, still stands so (its values appended
// to `params`).
std::string LineTicketStands(const std::optional<TicketState>& asRead, Params& params) {
  return kLineTicketOpen + (asRead ? " AND " + TicketStandsSql("r", *asRead, params, StandsFor::Lines) : std::string()) +
         ")";
}

// Under the lock, with a transaction's queued line writes: the ticket
// stands open and, given its state as read, stands so. False when the check
// can't be queued (on a file).
bool QueueLineTicketCheck(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  Params params{Variant(invoice)};
  std::string sql = "SELECT 1 FROM tblreceipt WHERE ID = CAST(? AS BIGINT) AND " + TicketOpenSql("tblreceipt");
  if (asRead) sql += " AND " + TicketStandsSql("tblreceipt", *asRead, params, StandsFor::Lines);
  return QueueCheck(db, sql, params);
}

// A line write that stored nothing was refused by its ticket: closed, or,
// given its state as read, no longer standing so (voided or changed).
bool TicketRefusedLines(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  const std::optional<TicketState> now = ReadTicketState(db, invoice);
  return (asRead && !StandsForLines(now, *asRead)) || (now && IsClosedStatus(now->status));
}

// The ticket's Date, Month and Year; none without a ticket row.
std::optional<QueryRow> TicketDate(Database& db, std::int64_t invoice) { return ReadTicketDate(db, invoice); }

// The statements of `write`, which change the amounts of the ticket's lines
// (and nothing that writes them in turn), with its kept total moving with
// them (KeepsLinesTotal): its lines leave it before and join it after.
template <typename Write>
auto MovingKeptTotal(Database& db, std::int64_t invoice, Write&& write) {
  QueueKeptTotalMove(db, invoice, KeptTotalMove::LinesOut);
  auto written = write();
  QueueKeptTotalMove(db, invoice, KeptTotalMove::LinesIn);
  return written;
}

// The fields every line writes after its ticket's date, in the order of
// kLineFields. A line without an item id (a restaurant add, a part whose
// group is not set) leaves ParentID without a value rather than holding an
// empty text. The amounts are for pricedQuantity: the line's own quantity,
// or for a child line its item line's (the child rule in ticket_lines.h).
Params LineFieldValues(const TicketLine& l, double rate, double pricedQuantity) {
  const LineAmounts a = CheckedLine(l.unitPrice, pricedQuantity, l.taxed, rate, l.unitCost);
  const Variant parentId = Trim(l.parentId).empty() ? Variant::null() : Variant(l.parentId);
  return {Variant(l.item), l.unit, Variant(l.unitPrice), Variant(l.quantity), Variant(a.salestax), Variant(a.total),
          Variant(NumberToText(l.unitCost)), Variant(NumberToText(a.cost)), Variant(l.menu), parentId,
          Variant(l.submenu), Variant(l.saleType), Variant(l.edited), Variant(l.comboId)};
}
Params LineValues(const QueryRow& date, const TicketLine& l, double rate) {
  Params values = {date.field("Date"), date.field("Month"), date.field("Year")};
  const Params fields = LineFieldValues(l, rate, l.quantity);
  values.insert(values.end(), fields.begin(), fields.end());
  return values;
}
constexpr const char* kLineFields =
    "Date, Month, Year, Item, Unit, UnitPrice, Quantity, Salestax, Total, UnitCost, Cost, Menu, ParentID, Submenu,"
    " SaleType, Edited, ComboID";

// Queues the insert of a line of the ticket under parent (0: an item line),
// with the ticket's date taken from its row in the same statement: no row
// is added when the ticket has none. ID2 is id2, or the line's own ID when
// id2 is empty, set by a second write naming the row the insert added (and
// only a row still without one, so that an insert of no row sets nothing);
// the id as a subquery, taken once, so that the server finds the row by its
// key. Every value is cast to its field's type (as the field would store
// it), so that on a server the insert goes with the commit from its first
// run. No row is added either when the ticket stands closed or, given its
// state as read, no longer stands so: the check rides in the insert itself.
// The line's parent, for the parts of a line queued just before them: the
// id that line's insert gave, kept on the connection (keepId) by its ID2's
// write.
enum class LineParent { Given, Kept };
QueuedInsert QueueLine(Database& db, std::int64_t invoice, std::int64_t parent, const std::string& id2,
                       const TicketLine& line, double rate, double pricedQuantity,
                       const std::optional<TicketState>& asRead = std::nullopt,
                       LineParent parentIs = LineParent::Given, bool keepId = false) {
  Params values = LineFieldValues(line, rate, pricedQuantity);
  values.emplace_back(invoice);
  if (parentIs == LineParent::Given) values.emplace_back(parent);
  if (!id2.empty()) values.emplace_back(id2);
  values.emplace_back(invoice);
  const std::string stands =
      " AND " + TicketOpenSql("tblreceipt") +
      (asRead ? " AND " + TicketStandsSql("tblreceipt", *asRead, values, StandsFor::Lines) : std::string());
  const std::string sql =
      std::string("INSERT INTO tblsales (") + kLineFields + ", Invoice, Parent, UnitSpec, Customer" +
      (id2.empty() ? "" : ", ID2") +
      ") SELECT Date, Month, Year, CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS REAL), CAST(? AS REAL),"
      " CAST(? AS REAL), CAST(? AS REAL), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS REAL), CAST(? AS TEXT),"
      " CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS BIGINT), " +
      (parentIs == LineParent::Given ? "CAST(? AS REAL)" : "CAST(kept_ahead() AS REAL)") + ", ' ', ' '" + (id2.empty() ? "" : ", CAST(? AS TEXT)") + " FROM tblreceipt WHERE ID = CAST(? AS BIGINT)" +
      stands;
  return MovingKeptTotal(db, invoice, [&] {
    QueuedInsert added = QueueInsert(db, sql, values);
    if (id2.empty())
      QueueWrite(db, std::string("UPDATE tblsales SET ID2 = CAST(") + (keepId ? "keep_ahead(ID)" : "ID") +
                         " AS TEXT) WHERE ID = (SELECT last_insert_rowid()) AND ID2 IS NULL");
    return added;
  });
}

std::optional<std::int64_t> Insert(Database& db, std::int64_t invoice, std::int64_t parent, const std::string& id2,
                                   const TicketLine& line, double rate, double pricedQuantity,
                                   const std::optional<TicketState>& asRead = std::nullopt) {
  Database::Transaction write(db);
  QueuedInsert added = QueueLine(db, invoice, parent, id2, line, rate, pricedQuantity, asRead);
  write.commit();
  return added.id();
}

}  // namespace

// Each amount rounded to whole cents on its own, so a fractional quantity
// (a weighed item, 0.005 of a piece) stores what the ticket adds up.
LineAmounts ComputeLine(double unitPrice, double quantity, bool taxed, double taxRatePercent, double unitCost) {
  const LineAmounts exact = ExactLine(unitPrice, quantity, taxed, taxRatePercent, unitCost);
  return {WholeCents(exact.salestax), WholeCents(exact.total), WholeCents(exact.cost)};
}

Database::Transaction::Writes LineAddersTurn(const std::optional<TicketState>& asRead) {
  using Writes = Database::Transaction::Writes;
  return asRead && KeepsLinesTotal(asRead->status) ? Writes::OneTicket : Writes::AddedRowsOnly;
}

double SalesTaxRate(App& app) { return StoredPercent(app.state<CoreSettings>().strSalesTax, "Sales Tax (%)"); }

std::optional<std::int64_t> AddItemLine(Database& db, std::int64_t invoice, const TicketLine& line, double rate) {
  return Insert(db, invoice, 0, "", line, rate, line.quantity);
}

QueuedInsert QueueItemLine(Database& db, std::int64_t invoice, const TicketLine& line, double rate,
                           const std::optional<TicketState>& asRead) {
  return QueueLine(db, invoice, 0, "", line, rate, line.quantity, asRead);
}

QueuedInsert QueueItemLineWithParts(Database& db, std::int64_t invoice, const TicketLine& line,
                                    std::span<const TicketLine> parts, double rate,
                                    const std::optional<TicketState>& asRead) {
  QueuedInsert added = QueueLine(db, invoice, 0, "", line, rate, line.quantity, asRead, LineParent::Given,
                                 !parts.empty());
  // A ticket that refused the line refuses its parts by the same check.
  for (const TicketLine& part : parts)
    QueueLine(db, invoice, 0, "", part, rate, part.quantity, asRead, LineParent::Kept);
  return added;
}

std::optional<std::int64_t> AddPartLine(Database& db, std::int64_t invoice, std::int64_t parentLine,
                                        const TicketLine& line, double rate) {
  return Insert(db, invoice, parentLine, "", line, rate, line.quantity);
}

std::optional<std::int64_t> AddChildLine(Database& db, std::int64_t invoice, std::int64_t parentLine,
                                         const std::string& id2, const TicketLine& line, double rate,
                                         const std::optional<TicketState>& asRead) {
  const std::optional<QueryRow> parent = FirstRow(db, "SELECT Quantity FROM tblsales WHERE ID = ?1 AND Invoice = ?2",
                                                  {Variant(parentLine), Variant(invoice)});
  if (!parent) return std::nullopt;
  return Insert(db, invoice, parentLine, id2.empty() ? std::to_string(parentLine) : id2, line, rate,
                StoredNumber(parent->field("Quantity")), asRead);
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

// The last try of a write whose lines changed at another terminal before
// each try's commit: nothing of it was stored.
[[noreturn]] void LinesChangedMeanwhile(const std::string& again, const char* source) {
  throw RuntimeError(err::kChangedMeanwhile,
                     "The ticket's lines were changed at another terminal while they were read: nothing was stored. " +
                         again,
                     source);
}

const std::runtime_error& LineGone() {
  static const std::runtime_error gone("The ticket line is no longer on the ticket.");
  return gone;
}

// What the modifier lines rest on, as read: the item line and the target
// line (one row when they are one).
constexpr const char* kModifierBaseColumns[] = {"ID", "Invoice", "Quantity", "Salestax"};
constexpr const char* kModifierBase = "ID = ? OR ID = ?";

// On a server, outside a transaction: the item line and the target line
// read before the transaction, checked as read (with the ticket's state as
// read) under the ticket's adders' turn with the inserts and the commit, in
// one exchange; read again while they changed meanwhile.
std::optional<std::vector<std::int64_t>> QueueModifierLines(Database& db, std::int64_t invoice,
                                                            std::int64_t itemLine, std::int64_t targetLine,
                                                            const std::string& plateId,
                                                            const std::vector<ModifierChoice>& choices, double rate,
                                                            const std::string& edited,
                                                            const std::optional<TicketState>& asRead) {
  std::optional<std::vector<std::int64_t>> written;
  bool first = true;
  const bool unchanged = WriteWhileUnchanged([&] {
    written.reset();
    const bool again = !std::exchange(first, false);
    // A try after the lines changed meanwhile reads the ticket with them.
    if (again) PrefetchTicketState(db, invoice);
    std::vector<std::vector<Variant>> read;
    const Params base{Variant(itemLine), Variant(targetLine)};
    db.forEachRow("SELECT ID, Invoice, Quantity, Salestax FROM tblsales WHERE " + std::string(kModifierBase), base,
                  [&](const std::vector<Variant>& row) { read.push_back(row); });
    const auto line = [&](std::int64_t id) -> const std::vector<Variant>* {
      for (const std::vector<Variant>& row : read)
        if (row[0].toInt64() == id && !row[1].isNull() && row[1].toInt64() == invoice) return &row;
      return nullptr;
    };
    const std::vector<Variant>* item = line(itemLine);
    const std::vector<Variant>* target = line(targetLine);
    bool writable = item && target;
    for (const ModifierChoice& choice : choices) writable = writable && GroupOf(choice.row) && !Trim(choice.text).empty();
    // A ticket no longer standing as read stores nothing and says so; else a
    // choice that can't be added raises.
    if ((again || !writable) && TicketRefusedLines(db, invoice, asRead)) return;
    if (!writable) throw LineGone();
    const bool taxed = StoredNumber((*target)[3]) != 0;
    const double itemQuantity = StoredNumber((*item)[2]);
    Database::Transaction write(db, LineAddersTurn(asRead), invoice);
    Params stands;
    QueueCheck(db, RowsStandSql("tblsales", kModifierBaseColumns, kModifierBase, base, read, stands), stands);
    QueueLineTicketCheck(db, invoice, asRead);
    std::vector<QueuedInsert> inserts;
    for (const ModifierChoice& choice : choices)
      inserts.push_back(QueueLine(db, invoice, itemLine, ModifierId2(targetLine, choice.row),
                                  ModifierLine(*GroupOf(choice.row), choice, taxed, plateId, edited), rate,
                                  itemQuantity));
    write.commit();
    std::vector<std::int64_t> ids;
    for (QueuedInsert& insert : inserts) {
      const std::optional<std::int64_t> id = insert.id();
      if (!id) throw LineGone();  // the ticket's row gone: no line was added
      ids.push_back(*id);
    }
    written = std::move(ids);
  });
  if (!unchanged) LinesChangedMeanwhile("Choose the options again to add them to the lines as they now stand.",
                                        "AddModifierLines");
  return written;
}

}  // namespace

std::optional<std::int64_t> AddModifierLine(Database& db, std::int64_t invoice, std::int64_t itemLine,
                                            std::int64_t targetLine, const std::string& plateId,
                                            const ModifierChoice& choice, double rate, const std::string& edited,
                                            const std::optional<TicketState>& asRead) {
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
                                                          const std::string& edited,
                                                          const std::optional<TicketState>& asRead) {
  if (db.onServer() && !db.inTransaction())
    return QueueModifierLines(db, invoice, itemLine, targetLine, plateId, choices, rate, edited, asRead);
  Database::Transaction write(db);
  std::vector<std::int64_t> written;
  for (const ModifierChoice& choice : choices) {
    const auto id = AddModifierLine(db, invoice, itemLine, targetLine, plateId, choice, rate, edited, asRead);
    // Refused by the ticket's check: the transaction goes back whole.
    if (!id && TicketRefusedLines(db, invoice, asRead)) return std::nullopt;
    if (!id) throw LineGone();
    written.push_back(*id);
  }
  write.commit();
  return written;
}

namespace {

// The size's price and cost on the line, for its own quantity (plate: the
// menu item, null when it is gone).
// Given the ticket's state as read, written only while the ticket stands so.
bool PriceSizedLine(Database& db, const QueryRow& line, const QueryRow* plate, std::int64_t lineId, int size,
                    const std::string& item, double price, bool taxed, double rate,
                    const std::optional<TicketState>& asRead) {
  const std::string sizeCost = plate ? Trim(plate->field(kSizeCostFields[size]).toTextOrEmpty()) : std::string();
  const double unitCost = sizeCost.empty() ? StoredNumber(line.field("UnitCost")) : Val(sizeCost);
  const double quantity = StoredNumber(line.field("Quantity"));
  const LineAmounts a = CheckedLine(price, quantity, taxed, rate, unitCost);
  Params values = {Variant(item), Variant(price), Variant(a.salestax), Variant(a.total), Variant(NumberToText(unitCost)),
                   Variant(NumberToText(a.cost)), Variant(lineId)};
  return db.execute("UPDATE tblsales SET Item = ?1, UnitPrice = ?2, Salestax = ?3, Total = ?4, UnitCost = ?5, Cost = ?6"
                    " WHERE ID = ?7" + LineTicketStands(asRead, values),
                    values) > 0;
}

// The line of the invoice as a size prices it.
std::optional<QueryRow> SizedLine(Database& db, std::int64_t invoice, std::int64_t lineId) {
  return FirstRow(db, "SELECT Item, Quantity, UnitCost, Salestax FROM tblsales WHERE ID = ?1 AND Invoice = ?2",
                  {Variant(lineId), Variant(invoice)});
}

// A size's pricing of a line of the invoice in the ticket's turn, as the
// other line writers take it: the line is read and priced under it. False,
// nothing written, when `price` wrote nothing.
bool SizeInTicketsTurn(Database& db, std::int64_t invoice, const std::function<bool()>& price) {
  Database::Transaction write(db, Database::Transaction::Writes::OneTicket, invoice);
  if (!MovingKeptTotal(db, invoice, price)) return false;
  write.commit();
  return true;
}

}  // namespace

bool SizeItemLine(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId, int size, bool taxed,
                  double rate, const std::optional<TicketState>& asRead) {
  if (size < 0 || size > 4) return false;
  return SizeInTicketsTurn(db, invoice, [&] {
    const auto line = SizedLine(db, invoice, lineId);
    const auto plate = MenuItemRow(db, plateId);
    if (!line || !plate) return false;
    return PriceSizedLine(db, *line, &*plate, lineId, size,
                          RetagSize(line->field("Item").toTextOrEmpty(), kSizeTags[size]),
                          StoredNumber(plate->field(kSizePriceFields[size])), taxed, rate, asRead);
  });
}

bool CompleteSizedLine(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId, int size,
                       const std::string& item, double unitPrice, double rate,
                       const std::optional<TicketState>& asRead) {
  if (size < 0 || size > 4) return false;
  return SizeInTicketsTurn(db, invoice, [&] {
    const auto line = SizedLine(db, invoice, lineId);
    if (!line) return false;
    const auto plate = MenuItemRow(db, plateId);
    return PriceSizedLine(db, *line, plate ? &*plate : nullptr, lineId, size, item, unitPrice,
                          StoredNumber(line->field("Salestax")) != 0, rate, asRead);
  });
}

namespace {

// A line and its priced children (unit price above 0) as their amounts are
// worked out again: each taxed when its stored tax is not 0, its cost from
// its own UnitCost (a line without one keeps its cost).
struct PricedRow {
  Variant id;
  double price;
  bool taxed;
  std::optional<double> unitCost;
  double quantity;  // as stored
};

// A line and the lines directly under it, as read: the line first.
constexpr const char* kLineAndChildrenColumns[] = {"ID",       "UnitPrice", "Salestax", "UnitCost",
                                                   "Quantity", "Invoice",   "ParentID", "Unit"};
constexpr const char* kLineAndChildren = "ID = ? OR Parent = ?";

constexpr const char* kReadLineAndChildren =
    "SELECT ID, UnitPrice, Salestax, UnitCost, Quantity, Invoice, ParentID, Unit FROM tblsales WHERE"
    " ID = ?1 OR Parent = ?1 ORDER BY ID <> ?1, ID";

std::vector<std::vector<Variant>> ReadLineAndChildren(Database& db, std::int64_t lineId) {
  std::vector<std::vector<Variant>> read;
  db.forEachRow(kReadLineAndChildren, {Variant(lineId)}, [&](const std::vector<Variant>& r) { read.push_back(r); });
  return read;
}

// The line first, then its priced children; empty without the line.
std::vector<PricedRow> PricedRowsOf(const std::vector<std::vector<Variant>>& read, std::int64_t lineId) {
  std::vector<PricedRow> rows;
  for (const std::vector<Variant>& r : read) {
    const bool child = r[0].toInt64() != lineId;
    const double price = StoredNumber(r[1]);
    if (child && price <= 0) continue;
    const std::string unitCost = Trim(r[3].isNull() ? std::string() : r[3].toTextOrEmpty());
    rows.push_back({r[0], price, StoredNumber(r[2]) != 0,
                    unitCost.empty() ? std::nullopt : std::optional<double>(Val(unitCost)), StoredNumber(r[4])});
  }
  if (!rows.empty() && rows.front().id.toInt64() != lineId) rows.clear();
  return rows;
}

std::vector<PricedRow> LineWithPricedChildren(Database& db, std::int64_t lineId) {
  return PricedRowsOf(ReadLineAndChildren(db, lineId), lineId);
}

// The rows' amounts for the item line's quantity: the child rule. Queued:
// on a server they go with the transaction's next exchange.
void PriceForQuantity(Database& db, const std::vector<PricedRow>& rows, double quantity, double rate) {
  for (const PricedRow& r : rows) {
    const LineAmounts a = CheckedLine(r.price, quantity, r.taxed, rate, r.unitCost.value_or(0));
    QueueWrite(db, "UPDATE tblsales SET Salestax = ?, Total = ? WHERE ID = ?",
               {Variant(a.salestax), Variant(a.total), r.id});
    if (r.unitCost) QueueWrite(db, "UPDATE tblsales SET Cost = ? WHERE ID = ?", {Variant(NumberToText(a.cost)), r.id});
  }
}

// A retail write's try after its check found things changed: its ticket is
// read again first (with the try's reads, in their exchange), and a ticket
// gone, closed or, given its state as read, no longer standing so takes no
// line write: nothing is stored.
bool TicketTakesNoLinesNow(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  const std::optional<TicketState> now = ReadTicketState(db, invoice);
  return !now || (asRead && !StandsForLines(now, *asRead)) || IsClosedStatus(now->status);
}

// The line and its children as a write of them read them, before its
// transaction: `read` as ReadLineAndChildren gives them, `rows` the line
// and its priced children, `invoice` their ticket.
struct LineAsRead {
  const std::vector<std::vector<Variant>>& read;
  const std::vector<PricedRow>& rows;
  std::int64_t invoice;
};
using TicketJudge = bool (*)(Database&, std::int64_t, const std::optional<TicketState>&);

// On a server, outside a transaction: a write of a line and its children
// that rests on them as read before its transaction. On a try after the
// first, `refused` judges their ticket first (read with them). `queue`
// queues the write's statements in a transaction of `writes` (false:
// nothing to write); the line and its children, and the ticket given its
// state as read, are checked as read with them and the commit, in one
// exchange; read again while they changed meanwhile, and told after the last
// try (`again`, `source`). False without the line or when its ticket was
// refused.
bool WriteOnLineAsRead(Database& db, std::int64_t lineId, const std::optional<TicketState>& asRead,
                       Database::Transaction::Writes writes, TicketJudge refused,
                       const std::function<bool(const LineAsRead&)>& queue, const std::string& again,
                       const char* source) {
  bool reached = false, first = true;
  std::optional<std::int64_t> invoiceRead;
  const bool unchanged = WriteWhileUnchanged([&] {
    reached = false;
    const bool retry = !std::exchange(first, false);
    // A try after the lines changed meanwhile reads their ticket with them.
    if (retry && invoiceRead) PrefetchTicketState(db, *invoiceRead);
    const std::vector<std::vector<Variant>> read = ReadLineAndChildren(db, lineId);
    const std::vector<PricedRow> rows = PricedRowsOf(read, lineId);
    if (rows.empty() || read.front()[5].isNull()) return;
    const std::int64_t invoice = read.front()[5].toInt64();
    invoiceRead = invoice;
    if (retry && refused(db, invoice, asRead)) return;
    reached = true;
    // The checks first, on the rows as they stand before the writes; with
    // nothing to write the transaction, which sent nothing, costs nothing.
    Database::Transaction write(db, writes, invoice);
    Params stands;
    QueueCheck(db,
               RowsStandSql("tblsales", kLineAndChildrenColumns, kLineAndChildren,
                            {Variant(lineId), Variant(lineId)}, read, stands),
               stands);
    QueueLineTicketCheck(db, invoice, asRead);
    if (!queue({read, rows, invoice})) return;
    write.commit();
  });
  if (!unchanged) LinesChangedMeanwhile(again, source);
  return reached;
}

// The quantity's change, under the ticket's turn.
bool QueueLineQuantity(Database& db, std::int64_t lineId, double quantity, double rate,
                       const std::optional<TicketState>& asRead) {
  return WriteOnLineAsRead(
      db, lineId, asRead, Database::Transaction::Writes::OneTicket, TicketRefusedLines,
      [&](const LineAsRead& line) {
        if (quantity == line.rows.front().quantity) return false;
        Params values{Variant(quantity), Variant(lineId)};
        return MovingKeptTotal(db, line.invoice, [&] {
          QueueWrite(db, "UPDATE tblsales SET Quantity = ? WHERE ID = ?" + LineTicketStands(std::nullopt, values),
                     values);
          PriceForQuantity(db, line.rows, quantity, rate);
          return true;
        });
      },
      "Change the quantity again to give it to the line as it now stands.", "ChangeLineQuantity");
}

}  // namespace

bool ChangeLineQuantity(Database& db, std::int64_t lineId, double quantity, double rate,
                        const std::optional<TicketState>& asRead) {
  if (!(quantity > 0) || lineId < 1) return false;
  if (db.onServer() && !db.inTransaction()) return QueueLineQuantity(db, lineId, quantity, rate, asRead);
  const std::vector<std::vector<Variant>> read = ReadLineAndChildren(db, lineId);
  const std::vector<PricedRow> rows = PricedRowsOf(read, lineId);
  if (rows.empty() || read.front()[5].isNull()) return false;
  // The same quantity again orders nothing: no amount is written.
  if (quantity == rows.front().quantity) return true;
  Database::Transaction write(db);
  Params values = {Variant(quantity), Variant(lineId)};
  // The line's ticket no longer standing as read changes nothing: the
  // children's amounts are not written either.
  if (!MovingKeptTotal(db, read.front()[5].toInt64(), [&] {
        if (db.execute("UPDATE tblsales SET Quantity = ?1 WHERE ID = ?2" + LineTicketStands(asRead, values), values) ==
            0)
          return false;
        PriceForQuantity(db, rows, quantity, rate);
        return true;
      }))
    return false;
  write.commit();
  return true;
}

bool CompleteSizedLineWithChildren(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId,
                                   int size, const std::string& item, double unitPrice,
                                   std::optional<double> quantity, std::span<const SizedLineChild> children,
                                   double rate, const std::optional<TicketState>& asRead) {
  if (size < 0 || size > 4) return false;
  if (!db.onServer() || db.inTransaction()) {
    Database::Transaction write(db, Database::Transaction::Writes::OneTicket, invoice);
    const std::optional<QueryRow> tax = ReadInvoiceLineTax(db, lineId, invoice);
    if (!tax) {
      if (TicketRefusedLines(db, invoice, asRead)) return false;
      throw LineGone();
    }
    for (const SizedLineChild& child : children) {
      TicketLine line = child.line;
      line.taxed = StoredNumber(tax->field("Salestax")) != 0;
      if (AddChildLine(db, invoice, lineId, child.id2, line, rate, asRead)) continue;
      if (TicketRefusedLines(db, invoice, asRead)) return false;
      throw LineGone();
    }
    if (!CompleteSizedLine(db, invoice, lineId, plateId, size, item, unitPrice, rate, asRead) ||
        (quantity && !ChangeLineQuantity(db, lineId, *quantity, rate, asRead))) {
      if (TicketRefusedLines(db, invoice, asRead)) return false;
      throw LineGone();
    }
    write.commit();
    return true;
  }
  // The line with its children and the menu item read together, before the
  // ticket's turn; the children's inserts, the line's pricing and quantity
  // go with the check that the line stands as read and the commit.
  Prefetch(db, kReadLineAndChildren, {Variant(lineId)});
  const std::optional<QueryRow> plate = MenuItemRow(db, plateId);
  const std::string sizeCost = plate ? Trim(plate->field(kSizeCostFields[size]).toTextOrEmpty()) : std::string();
  bool otherTicket = false;
  const bool reached = WriteOnLineAsRead(
      db, lineId, asRead, Database::Transaction::Writes::OneTicket, TicketRefusedLines,
      [&](const LineAsRead& line) {
        if (line.invoice != invoice) {
          otherTicket = true;
          return false;
        }
        const std::vector<Variant>& stored = line.read.front();
        const bool taxed = StoredNumber(stored[2]) != 0;
        const double storedQuantity = StoredNumber(stored[4]);
        const double itemQuantity = quantity.value_or(storedQuantity);
        for (const SizedLineChild& child : children) {
          TicketLine childLine = child.line;
          childLine.taxed = taxed;
          QueueLine(db, invoice, lineId, child.id2.empty() ? std::to_string(lineId) : child.id2, childLine, rate,
                    itemQuantity);
        }
        const double unitCost = sizeCost.empty() ? StoredNumber(stored[3]) : Val(sizeCost);
        const LineAmounts a = CheckedLine(unitPrice, itemQuantity, taxed, rate, unitCost);
        Params values{Variant(item),       Variant(unitPrice),    Variant(itemQuantity),
                      Variant(a.salestax), Variant(a.total),      Variant(NumberToText(unitCost)),
                      Variant(NumberToText(a.cost)), Variant(lineId)};
        return MovingKeptTotal(db, invoice, [&] {
        QueueWrite(db,
                   "UPDATE tblsales SET Item = CAST(? AS TEXT), UnitPrice = CAST(? AS REAL), Quantity = CAST(? AS "
                   "REAL), Salestax = CAST(? AS REAL), Total = CAST(? AS REAL), UnitCost = CAST(? AS TEXT), Cost = "
                   "CAST(? AS TEXT) WHERE ID = CAST(? AS BIGINT)",
                   values);
        if (itemQuantity != storedQuantity)
          PriceForQuantity(db, std::vector<PricedRow>(line.rows.begin() + 1, line.rows.end()), itemQuantity, rate);
        return true;
        });
      },
      "Press OK again to add it to the line as it now stands.", "CompleteSizedLine");
  if (reached && !otherTicket) return true;
  if (TicketRefusedLines(db, invoice, asRead)) return false;
  throw LineGone();
}

bool DeleteLineTree(Database& db, std::int64_t invoice, std::int64_t lineId, const std::optional<TicketState>& asRead) {
  if (lineId < 1) return false;
  Params params = {Variant(lineId), Variant(invoice)};
  if (!FirstRow(db, "SELECT ID FROM tblsales WHERE ID = ?1 AND Invoice = ?2" + LineTicketStands(asRead, params), params))
    return false;
  MovingKeptTotal(db, invoice, [&] { return db.execute(kDeleteLineTree, {Variant(lineId), Variant(invoice)}); });
  return true;
}

namespace {

// On a server, outside a transaction: a write of one ticket's lines whose
// checks and writes `queue` queues (false: a check could not be queued) goes
// with the commit in one exchange, under the ticket's turn. True when it
// stood, false when a check found what it rests on changed; none when it
// can't go so: the caller then writes at once.
std::optional<bool> QueuedTicketLinesWrite(Database& db, std::int64_t invoice, const std::function<bool()>& queue) {
  if (!db.onServer() || db.inTransaction()) return std::nullopt;
  try {
    Database::Transaction write(db, Database::Transaction::Writes::OneTicket, invoice);
    if (!queue()) return std::nullopt;
    write.commit();
    return true;
  } catch (const RuntimeError& e) {
    if (e.number() != err::kChangedMeanwhile) throw;
    return false;
  }
}

}  // namespace

bool DeleteLineTrees(Database& db, std::int64_t invoice, std::span<const std::int64_t> lineIds,
                     const std::optional<TicketState>& asRead) {
  // It changes only the ticket's lines: the ticket's turn, not the shop's.
  using Writes = Database::Transaction::Writes;
  // The check of the ticket as read and the deletions go with the commit.
  if (const std::optional<bool> stood = QueuedTicketLinesWrite(db, invoice, [&] {
        if (!QueueLineTicketCheck(db, invoice, asRead)) return false;
        MovingKeptTotal(db, invoice, [&] {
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

// The retail writes on a server, outside a transaction, hold the shop's
// lock for no exchange of their own: the stock moves are worked out by the
// server under the lock (QueueStockMove), and what else the write rests on
// (the lines a delete gives back) is read before the transaction and checked
// as read, with the ticket, in the exchange of the commit, which carries the
// writes; read again while it changed meanwhile.
// The line's ID comes with the commit's answer; none, nothing stored, when
// the ticket no longer stands open or, given its state as read, so.
std::optional<std::int64_t> QueueRetailLine(Database& db, std::int64_t invoice, const TicketLine& line, double rate,
                                            const std::optional<TicketState>& asRead) {
  try {
    Database::Transaction write(db, Database::Transaction::Writes::Any, invoice);
    QueueLineTicketCheck(db, invoice, asRead);
    QueueStockMove(db, StockMove::Take, line.parentId, line.unit.toTextOrEmpty(), line.quantity);
    QueuedInsert insert = QueueLine(db, invoice, 0, "", line, rate, line.quantity, asRead);
    write.commit();
    return insert.id();
  } catch (const RuntimeError& e) {
    if (e.number() != err::kChangedMeanwhile) throw;
    return std::nullopt;
  }
}

constexpr const char* kLineById = "ID = ?";
constexpr const char* kLinesOfTicket = "Invoice = ?";

// False, nothing deleted, when the line is no line of the invoice or the
// ticket takes no line write.
bool QueueRetailLineDelete(Database& db, std::int64_t invoice, std::int64_t lineId,
                           const std::optional<TicketState>& asRead) {
  bool deleted = false, first = true;
  const bool unchanged = WriteWhileUnchanged([&] {
    deleted = false;
    const bool again = !std::exchange(first, false);
    if (again) PrefetchTicketState(db, invoice);
    const std::vector<std::vector<Variant>> read = ReadGivenLines(db, kLineById, lineId);
    if (read.empty() || read.front()[1].isNull() || read.front()[1].toInt64() != invoice) return;
    if (again && TicketTakesNoLinesNow(db, invoice, asRead)) return;
    Database::Transaction write(db, Database::Transaction::Writes::Any, invoice);
    QueueLineTicketCheck(db, invoice, asRead);
    QueueGiveBackAsRead(db, kLineById, lineId, read);
    MovingKeptTotal(db, invoice, [&] {
      QueueWrite(db, kDeleteLineTree, {Variant(lineId), Variant(invoice)});
      return true;
    });
    write.commit();
    deleted = true;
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
    QueueWrite(db, "DELETE FROM tblsales WHERE Invoice = ?", {Variant(invoice)});
    write.commit();
    deleted = true;
  });
  if (!unchanged) LinesChangedMeanwhile("Delete the ticket again to delete it as it now stands.", "DeleteTicket");
  return deleted;
}

// The line's rewrite, the line and its children checked as read; its
// ticket's date taken from the ticket's row by the update itself. In retail
// its stored quantity of its stored item is given back and the new one
// taken, under the shop's lock; elsewhere it changes only its ticket's
// lines, under the ticket's turn. False, nothing written, without the line
// or its ticket, or when the ticket takes no line write.
LineRewrite QueueLineRewrite(Database& db, std::int64_t lineId, const TicketLine& line, double rate, bool retail,
                             const std::optional<TicketState>& asRead, const std::optional<ShownLine>& shown) {
  using Writes = Database::Transaction::Writes;
  const LineAmounts a = CheckedLine(line.unitPrice, line.quantity, line.taxed, rate, line.unitCost);
  bool lineChanged = false;
  const bool reached = WriteOnLineAsRead(
      db, lineId, asRead, retail ? Writes::Any : Writes::OneTicket, TicketTakesNoLinesNow,
      [&](const LineAsRead& asStored) {
        const PricedRow& own = asStored.rows.front();
        lineChanged = shown && !shown->standsAs(own.quantity, own.price);
        if (lineChanged) return false;
        const std::vector<Variant>& stored = asStored.read.front();
        if (retail) {
          QueueStockMove(db, StockMove::GiveBack, stored[6].toTextOrEmpty(), stored[7].toTextOrEmpty(),
                         StoredNumber(stored[4]));
          QueueStockMove(db, StockMove::Take, line.parentId, line.unit.toTextOrEmpty(), line.quantity);
        }
        Params values{Variant(line.item), line.unit, Variant(line.unitPrice), Variant(line.quantity),
                      Variant(a.salestax), Variant(a.total), Variant(NumberToText(line.unitCost)),
                      Variant(NumberToText(a.cost)),
                      Trim(line.parentId).empty() ? Variant::null() : Variant(line.parentId), Variant(lineId)};
        return MovingKeptTotal(db, asStored.invoice, [&] {
        QueueWrite(db,
                   "UPDATE tblsales SET Date = (SELECT r.Date FROM tblreceipt r WHERE r.ID = tblsales.Invoice), "
                   "Month = (SELECT r.Month FROM tblreceipt r WHERE r.ID = tblsales.Invoice), Year = (SELECT r.Year "
                   "FROM tblreceipt r WHERE r.ID = tblsales.Invoice), Item = CAST(? AS TEXT), Unit = CAST(? AS "
                   "TEXT), UnitPrice = CAST(? AS REAL), Quantity = CAST(? AS REAL), Salestax = CAST(? AS REAL), "
                   "Total = CAST(? AS REAL), UnitCost = CAST(? AS TEXT), Cost = CAST(? AS TEXT), ParentID = CAST(? "
                   "AS TEXT), UnitSpec = ' ', Customer = ' ' WHERE ID = CAST(? AS BIGINT)",
                   values);
        if (line.quantity != asStored.rows.front().quantity)
          PriceForQuantity(db, std::vector<PricedRow>(asStored.rows.begin() + 1, asStored.rows.end()), line.quantity,
                           rate);
        return true;
        });
      },
      "Update the item again to give it to the line as it now stands.", "UpdateTicketLine");
  if (lineChanged) return LineRewrite::LineChanged;
  return reached ? LineRewrite::Written : LineRewrite::Refused;
}

bool QueuesLineWrite(Database& db) { return db.onServer() && !db.inTransaction(); }
bool QueuesRetailWrite(Database& db, bool retail) { return retail && QueuesLineWrite(db); }

}  // namespace

std::optional<std::int64_t> AddTicketLine(App& app, std::int64_t invoice, const TicketLine& line, double rate,
                                          bool retail, const std::optional<TicketState>& asRead) {
  Database& db = MainDatabase(app);
  if (QueuesRetailWrite(db, retail)) return QueueRetailLine(db, invoice, line, rate, asRead);
  // Without the stock it only adds the line: other tills' lines go in beside
  // it, while the ticket's payment waits for it.
  using Writes = Database::Transaction::Writes;
  Database::Transaction write(db, retail ? Writes::Any : LineAddersTurn(asRead), invoice);
  if (retail) TakeStock(db, line.parentId, line.unit.toTextOrEmpty(), line.quantity);
  // No line added, the stock taken goes back with the transaction.
  const std::optional<std::int64_t> id = Insert(db, invoice, 0, "", line, rate, line.quantity, asRead);
  if (!id) return std::nullopt;
  write.commit();
  return id;
}

bool ShownLine::standsAs(double storedQuantity, double storedUnitPrice) const {
  return std::abs(storedQuantity - quantity) <= 1e-9 * std::max(1.0, std::abs(quantity)) &&
         Format(Variant(storedUnitPrice), "####.00") == unitPrice;
}

bool UpdateTicketLine(App& app, std::int64_t lineId, const TicketLine& line, double rate, bool retail,
                      const std::optional<TicketState>& asRead) {
  return RewriteTicketLine(app, lineId, line, rate, retail, asRead, std::nullopt) == LineRewrite::Written;
}

LineRewrite RewriteTicketLine(App& app, std::int64_t lineId, const TicketLine& line, double rate, bool retail,
                              const std::optional<TicketState>& asRead, const std::optional<ShownLine>& shown) {
  Database& db = MainDatabase(app);
  if (QueuesLineWrite(db)) return QueueLineRewrite(db, lineId, line, rate, retail, asRead, shown);
  const Variant invoice = db.scalar("SELECT Invoice FROM tblsales WHERE ID = ?1", {Variant(lineId)});
  const std::int64_t ticket = invoice.isNull() || invoice.isEmpty() ? 0 : invoice.toInt64();
  const std::optional<QueryRow> date = TicketDate(db, ticket);
  if (!date) return LineRewrite::Refused;
  // The stock moves: the shop's turn; else only the ticket's lines change.
  using Writes = Database::Transaction::Writes;
  Database::Transaction write(db, retail ? Writes::Any : Writes::OneTicket, ticket);
  if (retail) {
    GiveBack(db, lineId);
    TakeStock(db, line.parentId, line.unit.toTextOrEmpty(), line.quantity);
  }
  // The line as stored under the transaction's lock, against the screen's
  // read: changed since, nothing is written (the stock moved above goes back).
  const std::vector<PricedRow> rows = LineWithPricedChildren(db, lineId);
  if (shown && !rows.empty() && !shown->standsAs(rows.front().quantity, rows.front().price))
    return LineRewrite::LineChanged;
  Params values = LineValues(*date, line, rate);
  values.emplace_back(lineId);
  const std::string stands = LineTicketStands(asRead, values);
  // Nothing changed (the line gone, or its ticket changed since it was
  // read): the stock moved above goes back with the transaction.
  const bool written = MovingKeptTotal(db, ticket, [&] {
    if (db.execute(
            "UPDATE tblsales SET Date = ?1, Month = ?2, Year = ?3, Item = ?4, Unit = ?5, UnitPrice = ?6, Quantity = ?7,"
            " Salestax = ?8, Total = ?9, UnitCost = ?10, Cost = ?11, ParentID = ?13, UnitSpec = ' ', Customer = ' '"
            " WHERE ID = ?18" + stands,
            values) == 0)
      return false;
    // A new quantity takes the line's priced children with it (the child rule).
    if (!rows.empty() && line.quantity != rows.front().quantity)
      PriceForQuantity(db, std::vector<PricedRow>(rows.begin() + 1, rows.end()), line.quantity, rate);
    return true;
  });
  if (!written) return LineRewrite::Refused;
  write.commit();
  return LineRewrite::Written;
}

bool DeleteTicketLine(App& app, std::int64_t invoice, std::int64_t lineId, bool retail,
                      const std::optional<TicketState>& asRead) {
  Database& db = MainDatabase(app);
  if (!retail) return DeleteLineTrees(db, invoice, std::span<const std::int64_t>(&lineId, 1), asRead);
  if (QueuesRetailWrite(db, retail)) return QueueRetailLineDelete(db, invoice, lineId, asRead);
  // The stock moves: the shop's turn.
  Database::Transaction write(db);
  GiveBack(db, lineId);
  // Nothing deleted: the stock given back returns with the transaction.
  if (!DeleteLineTree(db, invoice, lineId, asRead)) return false;
  write.commit();
  return true;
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
  db.execute("DELETE FROM tblsales WHERE Invoice = ?1", {Variant(invoice)});
  DeleteNewTicketRow(db, invoice);
  write.commit();
  return true;
}

namespace {

// Changes one line of the invoice (`set`, its values first in `values`) in
// the ticket's turn, as the other line writers take it: only while the line
// is the invoice's and its ticket stands open and, given its state as read,
// stands so. On a server, outside a transaction, the checks of the ticket
// and of the line and the update go with the commit. False, nothing
// written, when it did not stand.
bool WriteInvoiceLine(Database& db, std::int64_t invoice, std::int64_t lineId, const std::string& set, Params values,
                      const std::optional<TicketState>& asRead) {
  values.insert(values.end(), {Variant(lineId), Variant(invoice)});
  const std::string update = "UPDATE tblsales SET " + set +
                             " WHERE ID = CAST(? AS BIGINT) AND Invoice = CAST(? AS BIGINT)" +
                             LineTicketStands(asRead, values);
  if (const std::optional<bool> stood = QueuedTicketLinesWrite(db, invoice, [&] {
        if (!QueueLineTicketCheck(db, invoice, asRead) ||
            !QueueCheck(db, "SELECT 1 FROM tblsales WHERE ID = CAST(? AS BIGINT) AND Invoice = CAST(? AS BIGINT)",
                        {Variant(lineId), Variant(invoice)}))
          return false;
        QueueWrite(db, update, values);
        return true;
      }))
    return *stood;
  Database::Transaction write(db, Database::Transaction::Writes::OneTicket, invoice);
  const bool written = db.execute(update, values) > 0;
  write.commit();
  return written;
}

}  // namespace

bool SetPartLine(App& app, std::int64_t invoice, std::int64_t lineId, const std::string& part, double quantity,
                 const std::optional<TicketState>& asRead) {
  return WriteInvoiceLine(MainDatabase(app), invoice, lineId, "Quantity = CAST(? AS REAL), Item = CAST(? AS TEXT)",
                          {Variant(quantity), Variant("> " + part)}, asRead);
}

bool RenamePartLine(Database& db, std::int64_t invoice, std::int64_t lineId, const std::string& part,
                    const std::optional<TicketState>& asRead) {
  return WriteInvoiceLine(db, invoice, lineId, "Item = CAST(? AS TEXT)", {Variant("> " + LCase(part))}, asRead);
}

void SetLinesCustomerAndDate(Database& db, std::int64_t invoice, const Variant& customer, const Variant& date) {
  QueueWrite(db, "UPDATE tblsales SET Customer = ?, Date = ? WHERE Invoice = ?", {customer, date, Variant(invoice)});
}

void RenameLineCustomer(Database& db, const std::string& oldName, const std::string& newName) {
  QueueWrite(db, "UPDATE tblsales SET Customer = ? WHERE Customer = ?", {Variant(newName), Variant(oldName)});
}

namespace {
// The lines as an IN list of plain parameters, their values appended to
// `params`; each is compared with the ID field, which types it.
std::string LineList(std::span<const std::int64_t> lines, Params& params) {
  std::string list;
  for (std::int64_t id : lines) {
    list += list.empty() ? "?" : ", ?";
    params.emplace_back(id);
  }
  return "ID IN (" + (list.empty() ? std::string("NULL") : list) + ")";
}
}  // namespace

void QueueReturnMarks(Database& db, std::int64_t invoice, std::span<const std::int64_t> lines) {
  // Its values against fields, so that it is queued also on its first run;
  // the invoice's lines found by their index.
  Params params;
  const std::string marked = LineList(lines, params);
  params.emplace_back(invoice);
  QueueWrite(db, "UPDATE tblsales SET \"Return\" = CASE WHEN " + marked + " THEN 'X' ELSE '' END WHERE Invoice = ?",
             params);
}

std::string ReturnedLinesStandSql(std::int64_t invoice, std::span<const std::int64_t> lines, std::int64_t cents,
                                  Params& params) {
  params.emplace_back(invoice);
  const std::string marked = LineList(lines, params);
  params.insert(params.end(), {Variant(static_cast<std::int64_t>(lines.size())), Variant(cents)});
  return "SELECT 1 FROM (SELECT count(*) AS Lines, ifnull(sum(CASE WHEN typeof(Total) IN ('integer', 'real') THEN "
         "cents(Total) END), 0) AS Cents FROM tblsales WHERE Invoice = ? AND " + marked +
         ") l WHERE l.Lines = CAST(? AS BIGINT) AND l.Cents = CAST(? AS BIGINT)";
}

std::optional<double> StoredUnitCost(App& app, std::int64_t lineId) {
  const auto line = FirstRow(MainDatabase(app), "SELECT UnitCost, Cost, Quantity FROM tblsales WHERE ID = ?1",
                             {Variant(lineId)});
  if (!line) return std::nullopt;
  if (!Trim(line->field("UnitCost").toTextOrEmpty()).empty()) return StoredNumber(line->field("UnitCost"));
  const double quantity = StoredNumber(line->field("Quantity"));
  if (quantity == 0) return std::nullopt;
  return StoredNumber(line->field("Cost")) / quantity;
}

}  // namespace kelvaro
