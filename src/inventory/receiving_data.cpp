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

std::string text(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : v.toTextOrEmpty(); }

}  // namespace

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
  GiveItemIdToNamed(db, itemId, name);
  BookedItem booked{itemId, name, line.unit, line.unitSpec, line.unitCost, line.unitCost, line.quantity};
  if (const std::optional<std::int64_t> found = FindItemByTrimmedId(db, itemId)) {
    // A known item counts in its own unit: the cost is per counting unit.
    booked.cost = CountingUnitCost(line.unitCost, line.unitSpec);
    RestockItem(db, *found, booked);
    if (supplier) SetItemSupplier(db, *found, supplier->name, supplier->id);
    return *found;
  }
  if (ItemNameTaken(db, name, std::nullopt)) throw ItemNameClash(name);
  // A new item's Unit is the line's unit (the case), so its Cost is the
  // line's unit cost.
  return AddBookedItem(db, booked, supplierName(supplier), supplier ? supplier->id : 0, taxable);
}

namespace {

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
    const std::optional<StoredInvoiceLine> line = InvoiceLineById(db, id);
    if (!line) continue;
    if (book) try {
        BookReceivedLine(db, ReceivedFromStored(*line), supplier, taxable);
      } catch (const ItemNameClash&) {
        return FinishResult::NameClash;
      }
    FileInvoiceLine(db, id, h.invoice);
  }
  AddPurchaseHeader(db, h, month, year);
  t.commit();
  return FinishResult::Done;
}

bool UpdatePurchaseHeader(Database& db, std::int64_t id, const PurchaseHeader& h) {
  Database::Transaction t(db);
  if (!RewritePurchaseHeader(db, id, h)) return false;
  addSupplier(db, h.supplier);
  t.commit();
  return true;
}

}  // namespace kelvaro
