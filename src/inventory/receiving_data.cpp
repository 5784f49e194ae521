// Purchase invoices: their lines, their headers and the booking of received
// lines into the item master list.
#include "inventory/receiving_data.h"

#include <cmath>

#include "core/text_helpers.h"
#include "core/unit_words.h"
#include "inventory/item_list_data.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

std::string text(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : v.toTextOrEmpty(); }

std::string unitWord(const std::string& unit) { return UnitKey(unit); }

std::optional<double> pieces(const std::string& packSize) { return PackSizePieces(packSize); }

// The item's Unit and stocking unit: an item without a ParUnit is kept in
// its Unit, an item without a Unit is costed by its ParUnit.
std::pair<std::string, std::string> unitAndPar(const ItemUnits& item) {
  std::string unit = Trim(item.unit), par = Trim(item.parUnit);
  if (par.empty()) par = unit;
  if (unit.empty()) unit = par;
  return {unit, par};
}

}  // namespace

std::optional<ItemReceipt> ReceiptInItemUnits(const ItemUnits& item, const std::string& lineUnit,
                                              const std::string& linePackSize, double unitCost, double quantity) {
  const auto [unitText, parText] = unitAndPar(item);
  const std::string unit = UnitKey(unitText), par = UnitKey(parText), line = unitWord(lineUnit);
  const std::optional<double> itemPack = pieces(item.unitSpec), linePack = pieces(linePackSize);
  // Pieces a Unit and a ParUnit hold: an item kept in its Unit holds its
  // pack size a Unit (a Case of 36 kept by the Case), one piece without one;
  // an item kept in a pack of its Unit holds one piece a Unit.
  double perUnit = 1;
  std::optional<double> perPar = itemPack;
  if (par == unit) perPar = perUnit = itemPack.value_or(1);
  // Pieces the line's unit holds: its pack size (36 each make a Case of 36),
  // or without one, one of the item's Unit, or its ParUnit. The pack size of
  // an item kept in its Unit without one of its own says nothing of its pieces.
  std::optional<double> perLine = linePack;
  if (line == unit) {
    if (!linePack || (par == unit && !itemPack)) perLine = perUnit;
  } else if (line == par) {
    // An item without a size for its pack takes the line's pack as one.
    if (!perPar) perPar = linePack.value_or(1);
    if (!linePack) perLine = perPar;
  }
  // An item without units takes the line's as its own.
  if (par.empty()) perLine = perPar = perUnit;
  if (!perLine || !perPar) return std::nullopt;
  // The stock and its costs are kept to nine places, so a piece received
  // into a pack of 7 or 144, or a pack of 150 received at 50.00, is valued
  // to the cent at its pack's price.
  const auto nine = [](double v) { return Round(v, 9); };
  return ItemReceipt{nine(quantity * *perLine / *perPar), nine(unitCost * perUnit / *perLine),
                     nine(unitCost * *perPar / *perLine)};
}

std::string UnitMismatchMessage(const std::string& itemName, const ItemUnits& item, const std::string& lineUnit) {
  const auto [unit, par] = unitAndPar(item);
  const std::string line = Trim(lineUnit).empty() ? "(no unit)" : Trim(lineUnit);
  const bool packWithoutSize = unitWord(par) != unitWord(unit) && !pieces(item.unitSpec);
  if (packWithoutSize)
    return itemName + " is kept in " + par + " with no pack size, so a line in " + line +
           " can't be counted in it. Give the item the number of " + unit + " in one " + par + " and try again.";
  return itemName + " is kept in " + par + ", so a line in " + line + " can't be counted in it without a pack size. " +
         "Enter how many " + unit + " one " + line + " holds and try again.";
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

namespace {

// The item a line reaches and the line counted in its units; none for a new
// item. Raises UnitMismatch when the line can't be counted in them.
std::optional<std::pair<StockedItem, ItemReceipt>> knownItemReceipt(Database& db, const ReceivedLine& line) {
  const std::optional<StockedItem> found = FindItemByTrimmedId(db, Trim(line.itemId));
  if (!found) return std::nullopt;
  const ItemUnits units{found->unit, found->parUnit, found->unitSpec};
  const std::optional<ItemReceipt> receipt =
      ReceiptInItemUnits(units, line.unit, line.unitSpec, line.unitCost, line.quantity);
  if (!receipt) throw UnitMismatch(UnitMismatchMessage(found->name, units, line.unit));
  return std::make_pair(*found, *receipt);
}

}  // namespace

std::optional<std::string> RefusedLine(Database& db, const ReceivedLine& line) {
  try {
    knownItemReceipt(db, line);
  } catch (const UnitMismatch& refused) {
    return refused.what();
  }
  return std::nullopt;
}

std::int64_t BookReceivedLine(Database& db, const ReceivedLine& line, const std::optional<BookingSupplier>& supplier,
                              bool taxable) {
  const std::string itemId = Trim(line.itemId);
  const std::string name = Trim(line.item);
  // An item of the line's name that has no Item ID takes the line's.
  GiveItemIdToNamed(db, itemId, name);
  if (const auto known = knownItemReceipt(db, line)) {
    const auto& [item, receipt] = *known;
    RestockItem(db, item.id, {receipt.stock, receipt.cost, receipt.unitPrice});
    if (supplier) SetItemSupplier(db, item.id, supplier->name, supplier->id);
    return item.id;
  }
  if (ItemNameTaken(db, name, std::nullopt)) throw ItemNameClash(name);
  // A new item is kept in the line's unit: its Cost and unit price are the
  // line's unit cost, as for a known item's line in its own unit.
  const BookedItem booked{itemId, name, line.unit, line.unitSpec, line.unitCost, line.unitCost, line.quantity};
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

FinishOutcome FinishNewInvoice(Database& db, const PurchaseHeader& h, const std::vector<std::int64_t>& lineIds,
                               bool book, bool taxable, int month, int year) {
  Database::Transaction t(db);
  if (PurchaseHeaderExists(db, h.invoice)) return {FinishResult::DuplicateInvoice, {}};
  const std::optional<BookingSupplier> supplier = addSupplier(db, h.supplier);
  for (std::int64_t id : lineIds) {
    const std::optional<StoredInvoiceLine> line = InvoiceLineById(db, id);
    if (!line) continue;
    if (book) try {
        BookReceivedLine(db, ReceivedFromStored(*line), supplier, taxable);
      } catch (const ItemNameClash&) {
        return {FinishResult::NameClash, {}};
      } catch (const UnitMismatch& refused) {
        return {FinishResult::UnitMismatch, refused.what()};
      }
    FileInvoiceLine(db, id, h.invoice);
  }
  AddPurchaseHeader(db, h, month, year);
  t.commit();
  return {};
}

bool UpdatePurchaseHeader(Database& db, std::int64_t id, const PurchaseHeader& h) {
  Database::Transaction t(db);
  if (!RewritePurchaseHeader(db, id, h)) return false;
  addSupplier(db, h.supplier);
  t.commit();
  return true;
}

}  // namespace kelvaro
