// The ticket lines and the retail stock they move.
#include "sales/ticket_lines.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

std::string UnitKey(const std::string& unit) { return LCase(Trim(unit)); }

// The lines below a line, at any depth, with the line itself.
constexpr const char* kLineTree =
    "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION SELECT s.ID FROM tblsales s JOIN tree ON s.Parent = tree.id"
    " WHERE s.Parent <> 0) ";

// Moves the stock of the item whose code is given by delta when the line's
// unit agrees with the item's sale unit. A take (delta < 0) that would leave
// less than nothing is refused with false and moves nothing.
bool MoveStock(Database& db, const std::string& itemCode, const std::string& lineUnit, double delta) {
  const std::optional<QueryRow> item =
      FirstRow(db, "SELECT ID, Unit, Onhand FROM tblingredlist WHERE ItemID = ?1 ORDER BY ID", {Variant(itemCode)});
  if (!item || UnitKey(item->field("Unit").toTextOrEmpty()) != UnitKey(lineUnit)) return true;
  const Variant onhand = item->field("Onhand");
  const double now = onhand.isNull() || onhand.isEmpty() ? 0 : onhand.toDouble();
  if (delta < 0 && now + delta < 0) return false;
  db.execute("UPDATE tblingredlist SET Onhand = ?1 WHERE ID = ?2", {Variant(now + delta), item->field("ID")});
  return true;
}

void GiveBack(Database& db, std::int64_t lineId) {
  const std::optional<QueryRow> stored =
      FirstRow(db, "SELECT ParentID, Unit, Quantity FROM tblsales WHERE ID = ?1", {Variant(lineId)});
  if (!stored) return;
  const Variant quantity = stored->field("Quantity");
  MoveStock(db, stored->field("ParentID").toTextOrEmpty(), stored->field("Unit").toTextOrEmpty(),
            quantity.isNull() || quantity.isEmpty() ? 0 : quantity.toDouble());
}

Params Dated(const std::string& today, Params tail) {
  const DateTime d = DateValue(Variant(today));
  Params p{Variant(today), Variant(std::to_string(Month(d))), Variant(std::to_string(Year(d)))};
  p.insert(p.end(), tail.begin(), tail.end());
  return p;
}

}  // namespace

LineAmounts ComputeLine(double unitPrice, double quantity, bool taxed, double taxRatePercent, double unitCost) {
  const double unitTax = taxed ? unitPrice * (taxRatePercent / 100) : 0;
  return {unitTax * quantity, (unitPrice + unitTax) * quantity, unitCost * quantity};
}

std::optional<std::int64_t> AddTicketLine(App& app, std::int64_t invoice, const std::string& today,
                                          const LineEntry& line) {
  Database& db = OpenedMainDatabase(app);
  Database::Transaction write(db);
  if (line.retail && !MoveStock(db, line.parentId, line.unit, -line.quantity)) return std::nullopt;
  db.execute(
      "INSERT INTO tblsales (Date, Month, Year, Item, UnitSpec, Customer, Invoice, Unit, UnitPrice, Quantity,"
      " Salestax, Total, Cost, ParentID) VALUES (?1, ?2, ?3, ?4, ' ', ' ', ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
      Dated(today, {Variant(line.item), Variant(invoice), Variant(line.unit), Variant(line.unitPrice),
                    Variant(line.quantity), Variant(line.amounts.salestax), Variant(line.amounts.total),
                    Variant(NumberToText(line.amounts.cost)), Variant(line.parentId)}));
  const std::int64_t id = db.lastInsertId();
  write.commit();
  return id;
}

bool UpdateTicketLine(App& app, std::int64_t lineId, const std::string& today, const LineEntry& line) {
  Database& db = OpenedMainDatabase(app);
  Database::Transaction write(db);
  if (line.retail) {
    GiveBack(db, lineId);
    if (!MoveStock(db, line.parentId, line.unit, -line.quantity)) return false;
  }
  db.execute(
      "UPDATE tblsales SET Date = ?1, Month = ?2, Year = ?3, Item = ?4, UnitSpec = ' ', Customer = ' ', Unit = ?5,"
      " UnitPrice = ?6, Quantity = ?7, Salestax = ?8, Total = ?9, Cost = ?10, ParentID = ?11 WHERE ID = ?12",
      Dated(today, {Variant(line.item), Variant(line.unit), Variant(line.unitPrice), Variant(line.quantity),
                    Variant(line.amounts.salestax), Variant(line.amounts.total),
                    Variant(NumberToText(line.amounts.cost)), Variant(line.parentId), Variant(lineId)}));
  write.commit();
  return true;
}

void DeleteTicketLine(App& app, std::int64_t lineId, bool retail) {
  Database& db = OpenedMainDatabase(app);
  Database::Transaction write(db);
  if (retail) GiveBack(db, lineId);
  db.execute(std::string(kLineTree) + "DELETE FROM tblsales WHERE ID IN (SELECT id FROM tree)", {Variant(lineId)});
  write.commit();
}

void GiveBackLineStock(App& app, std::int64_t lineId) {
  Database& db = OpenedMainDatabase(app);
  Database::Transaction write(db);
  GiveBack(db, lineId);
  write.commit();
}

void DeleteTicket(App& app, std::int64_t invoice, bool retail) {
  Database& db = OpenedMainDatabase(app);
  Database::Transaction write(db);
  if (retail) {
    std::vector<std::int64_t> lines;
    db.forEachRow("SELECT ID FROM tblsales WHERE Invoice = ?1", {Variant(invoice)},
               [&](const std::vector<Variant>& row) { lines.push_back(row[0].toInt64()); });
    for (std::int64_t line : lines) GiveBack(db, line);
  }
  db.execute("DELETE FROM tblsales WHERE Invoice = ?1", {Variant(invoice)});
  db.execute("DELETE FROM tblreceipt WHERE ID = ?1", {Variant(invoice)});
  write.commit();
}

std::string StoredLineUnit(App& app, std::int64_t lineId) {
  const auto line = FirstRow(OpenedMainDatabase(app), "SELECT Unit FROM tblsales WHERE ID = ?1", {Variant(lineId)});
  return line ? line->field("Unit").toTextOrEmpty() : std::string();
}

std::optional<double> StoredUnitCost(App& app, std::int64_t lineId) {
  const auto line =
      FirstRow(OpenedMainDatabase(app), "SELECT Cost, Quantity FROM tblsales WHERE ID = ?1", {Variant(lineId)});
  if (!line) return std::nullopt;
  const double quantity = Val(line->field("Quantity").toTextOrEmpty());
  if (quantity == 0) return std::nullopt;
  return Val(line->field("Cost").toTextOrEmpty()) / quantity;
}

void SetPartLine(App& app, std::int64_t lineId, const std::string& part, double quantity) {
  OpenedMainDatabase(app).execute("UPDATE tblsales SET Quantity = ?1, Item = ?2 WHERE ID = ?3",
                                  {Variant(quantity), Variant("> " + part), Variant(lineId)});
}

}  // namespace kelvaro
