// Purchase invoices: their lines, their headers and the booking of received
// lines into the item master list.
#include "inventory/receiving_data.h"

#include <cmath>

#include "core/text_helpers.h"
#include "inventory/item_list_data.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

constexpr const char* kLineSelect =
    "SELECT id, ItemID, Item, UnitSpec, Unit, UnitCost, Quantity, Total FROM tblpurchaseitems WHERE ";

StoredInvoiceLine storedLine(const std::vector<Variant>& r) {
  return {r[0].toInt64(), r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
}

std::string text(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : v.toTextOrEmpty(); }

}  // namespace

std::vector<StoredInvoiceLine> InvoiceLines(Database& db, const std::string& invoice) {
  std::vector<StoredInvoiceLine> lines;
  db.forEachRow(std::string(kLineSelect) + "Invoice = ?", {Variant(invoice)},
                [&](const std::vector<Variant>& r) { lines.push_back(storedLine(r)); });
  return lines;
}

std::int64_t AddInvoiceLine(Database& db, const InvoiceLine& l) {
  db.execute("INSERT INTO tblpurchaseitems (\"Date\", Invoice, ItemID, Item, UnitSpec, Unit, UnitCost, Quantity, "
             "Total) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {Variant(l.date), Variant(l.invoice), Variant(l.itemId), Variant(l.item), Variant(l.unitSpec),
              Variant(l.unit), Variant(l.unitCost), Variant(l.quantity), Variant(l.total)});
  return db.lastInsertId();
}

bool UpdateInvoiceLine(Database& db, std::int64_t id, const InvoiceLine& l) {
  return db.execute("UPDATE tblpurchaseitems SET ItemID = ?, Item = ?, UnitSpec = ?, Unit = ?, UnitCost = ?, "
                    "Quantity = ?, Total = ? WHERE id = ?",
                    {Variant(l.itemId), Variant(l.item), Variant(l.unitSpec), Variant(l.unit), Variant(l.unitCost),
                     Variant(l.quantity), Variant(l.total), Variant(id)}) > 0;
}

void DeleteInvoiceLines(Database& db, const std::vector<std::int64_t>& ids) {
  Database::Transaction t(db);
  for (std::int64_t id : ids) db.execute("DELETE FROM tblpurchaseitems WHERE id = ?", {Variant(id)});
  t.commit();
}

void DeleteFinishedInvoice(Database& db, const std::string& invoice) {
  Database::Transaction t(db);
  db.execute("DELETE FROM tblpurchase WHERE Invoice = ?", {Variant(invoice)});
  db.execute("DELETE FROM tblpurchaseitems WHERE Invoice = ?", {Variant(invoice)});
  t.commit();
}

bool PurchaseHeaderExists(Database& db, const std::string& invoice) {
  return !db.scalar("SELECT 1 FROM tblpurchase WHERE Invoice = ? LIMIT 1", {Variant(invoice)}).isNull();
}

std::optional<StoredHeader> FindPurchaseHeader(Database& db, const std::string& invoice) {
  std::optional<StoredHeader> found;
  db.forEachRow("SELECT ID, \"Date\", Invoice, Supplier, Discount, Salestax, Shipping, PayType, payamount, "
                "Checknumber FROM tblpurchase WHERE Invoice = ? ORDER BY ID LIMIT 1",
                {Variant(invoice)}, [&](const std::vector<Variant>& r) {
                  found = StoredHeader{r[0].toInt64(), r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]};
                });
  return found;
}

double CountingUnitCost(double unitCost, const std::string& unitSpec) {
  const double perUnit = QuantityNumber(unitSpec);
  if (unitCost > 0 && perUnit > 0) {
    const double cost = Round(unitCost / perUnit, 4);
    if (std::isfinite(cost)) return cost;
  }
  return Round(unitCost, 4);
}

std::optional<std::int64_t> EnsureSupplier(Database& db, const std::string& name) {
  if (Trim(name).empty()) return std::nullopt;
  const Variant id = db.scalar("SELECT id FROM tblsuppliers WHERE Supplier = ? ORDER BY id LIMIT 1", {Variant(name)});
  if (!id.isNull()) return id.toInt64();
  db.execute("INSERT INTO tblsuppliers (Supplier) VALUES (?)", {Variant(name)});
  return db.lastInsertId();
}

namespace {

Variant supplierName(const std::optional<BookingSupplier>& s) { return s ? Variant(s->name) : Variant(); }

}  // namespace

std::int64_t BookReceivedLine(Database& db, const ReceivedLine& line, const std::optional<BookingSupplier>& supplier,
                              bool taxable) {
  const std::string itemId = Trim(line.itemId);
  const std::string name = Trim(line.item);
  // An item of the line's name that has no Item ID takes the line's.
  db.execute("UPDATE tblingredlist SET ItemID = ?1 WHERE ID = (SELECT ID FROM tblingredlist WHERE ingredientlist = ?2 "
             "ORDER BY ID LIMIT 1) AND trim(coalesce(ItemID, '')) = ''",
             {Variant(itemId), Variant(name)});
  const double cost = CountingUnitCost(line.unitCost, line.unitSpec);
  const Variant found =
      db.scalar("SELECT ID FROM tblingredlist WHERE trim(ItemID) = ? ORDER BY ID LIMIT 1", {Variant(itemId)});
  if (!found.isNull()) {
    const std::int64_t id = found.toInt64();
    db.execute("UPDATE tblingredlist SET ParUnit = ?, UnitSpec = ?, UnitPrice = ?, Cost = ?, "
               "Onhand = max(coalesce(Onhand, 0), 0) + ? WHERE ID = ?",
               {Variant(line.unit), Variant(line.unitSpec), Variant(line.unitCost), Variant(cost),
                Variant(line.quantity), Variant(id)});
    if (supplier)
      db.execute("UPDATE tblingredlist SET Supplier = ?, SupplierID = ?, supplierid2 = ? WHERE ID = ?",
                 {Variant(supplier->name), Variant(std::to_string(supplier->id)), Variant(supplier->id),
                  Variant(id)});
    return id;
  }
  if (ItemNameTaken(db, name, std::nullopt)) throw ItemNameClash(name);
  const double q = line.quantity;
  db.execute("INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Cost, UnitPrice, Saleprice, "
             "Discount, Supplier, SupplierID, supplierid2, Par, \"Begin\", MinQty, Onhand, Note, \"Count\", Taxable) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, '0', '0', ?, ?, ?, ?, ?, '0', ?, ?, ?, ?)",
             {Variant(itemId), Variant(name), Variant(line.unit), Variant(line.unit), Variant(line.unitSpec),
              Variant(cost), Variant(line.unitCost), supplierName(supplier),
              Variant(std::to_string(supplier ? supplier->id : 0)), Variant(supplier ? supplier->id : 0),
              Variant(q), Variant(q), Variant(q), Variant(name), Variant(q), Variant(taxable ? "T" : "F")});
  const std::int64_t id = db.lastInsertId();
  db.execute("UPDATE tblingredlist SET ingredid = ? WHERE ID = ?", {Variant(std::to_string(id)), Variant(id)});
  return id;
}

namespace {

// The header's id and the values an update rewrites.
Params headerValues(std::int64_t id, const PurchaseHeader& h) {
  return {Variant(id),         Variant(h.supplier), Variant(h.discount),   Variant(h.salesTax),
          Variant(h.shipping), Variant(h.payType),  Variant(h.payAmount), Variant(h.checkNumber)};
}

std::optional<BookingSupplier> addSupplier(Database& db, const std::string& name) {
  const std::optional<std::int64_t> id = EnsureSupplier(db, name);
  if (!id) return std::nullopt;
  return BookingSupplier{name, *id};
}

}  // namespace

ReceivedLine ReceivedFromStored(const StoredInvoiceLine& l) {
  return {text(l.itemId), text(l.item), text(l.unitSpec), text(l.unit), LeadingNumber(MoneyText(l.unitCost)),
          QuantityNumber(text(l.quantity))};
}

FinishResult FinishNewInvoice(Database& db, const PurchaseHeader& h, const std::vector<std::int64_t>& lineIds,
                              bool book, bool taxable, int month, int year) {
  Database::Transaction t(db);
  if (PurchaseHeaderExists(db, h.invoice)) return FinishResult::DuplicateInvoice;
  const std::optional<BookingSupplier> supplier = addSupplier(db, h.supplier);
  for (std::int64_t id : lineIds) {
    std::optional<StoredInvoiceLine> line;
    db.forEachRow(std::string(kLineSelect) + "id = ?", {Variant(id)},
                  [&](const std::vector<Variant>& r) { line = storedLine(r); });
    if (!line) continue;
    if (book) try {
        BookReceivedLine(db, ReceivedFromStored(*line), supplier, taxable);
      } catch (const ItemNameClash&) {
        return FinishResult::NameClash;
      }
    db.execute("UPDATE tblpurchaseitems SET Invoice = ? WHERE id = ?", {Variant(h.invoice), Variant(id)});
  }
  db.execute("INSERT INTO tblpurchase (\"Date\", \"Month\", \"Year\", Invoice, Supplier, Discount, Salestax, Shipping, "
             "PayType, payamount, Checknumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {Variant(h.date), Variant(std::to_string(month)), Variant(std::to_string(year)), Variant(h.invoice),
              Variant(h.supplier), Variant(h.discount), Variant(h.salesTax), Variant(h.shipping), Variant(h.payType),
              Variant(h.payAmount), Variant(h.checkNumber)});
  t.commit();
  return FinishResult::Done;
}

bool UpdatePurchaseHeader(Database& db, std::int64_t id, const PurchaseHeader& h) {
  Database::Transaction t(db);
  if (db.execute("UPDATE tblpurchase SET Supplier = ?2, Discount = ?3, Salestax = ?4, Shipping = ?5, PayType = ?6, "
                 "payamount = ?7, Checknumber = ?8 WHERE ID = ?1",
                 headerValues(id, h)) == 0)
    return false;
  addSupplier(db, h.supplier);
  t.commit();
  return true;
}

}  // namespace kelvaro
