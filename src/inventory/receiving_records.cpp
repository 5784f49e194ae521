// Purchase invoices: their lines, their headers and the booking of received
// lines into the item master list.
#include "inventory/receiving_records.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "catalog/unit_model.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "inventory/inventory_valuation.h"
#include "inventory/item_upkeep_records.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"

namespace kelvaro {

namespace {

std::string text(const Variant& v) { return v.isNull() || v.isEmpty() ? std::string() : v.toTextOrEmpty(); }

std::string unitWord(const std::string& unit) { return UnitKeyOf(unit); }

std::optional<double> pieces(const std::string& packSize) { return ReadPackSize(packSize).pieces; }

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
  // A line without a unit word is in the item's own Unit, as the look-up
  // fills it for an item that has none.
  const std::string unit = UnitKeyOf(unitText), par = UnitKeyOf(parText),
                    line = Trim(lineUnit).empty() ? unit : unitWord(lineUnit);
  // Both packs counted in a piece of the item's pack, by the one model of its
  // units: "800 oz" holds 50 pieces of a "50 lb" pack, "4 qt" one of "1 gal";
  // a line's pack no factor reaches is its number.
  const ItemUnitModel units = ReadItemUnits({unitText, parText, item.unitSpec});
  const std::optional<double> itemPack = pieces(item.unitSpec);
  std::optional<double> linePack = pieces(linePackSize);
  const ItemUnitModel lineUnits = ReadItemUnits({unitText, parText, linePackSize});
  if (linePack)
    if (const std::optional<double> f = UnitFactor(lineUnits.pieceKey, units.pieceKey)) *linePack *= *f;
  // Pieces a Unit and a ParUnit hold: an item kept in its Unit holds its
  // pack size a Unit (a Case of 36 kept by the Case), one piece without one;
  // an item kept in a pack of its Unit holds a Unit's worth of pieces (16 of
  // an lb item's "800 oz" pack).
  double perUnit = UnitFactor(units.unitKey, units.pieceKey).value_or(1);
  std::optional<double> perPar = itemPack;
  if (par == unit) perPar = perUnit = itemPack.value_or(1);
  // Pieces the line's unit holds. A line in the item's Unit or ParUnit: its
  // pack size (36 each make a Case of 36), or without one, one of the item's
  // Unit, or its ParUnit; the pack size of an item kept in its Unit without
  // one of its own says nothing of its pieces. A line in another unit word:
  // through the program's factors from the item's Unit or from a piece of
  // its pack (an oz of an item kept in lb, of a "50 lb" Bag); else its pack
  // size is how many of the item's Unit one line unit holds.
  std::optional<double> perLine;
  if (line == unit) {
    perLine = linePack;
    if (!linePack || (par == unit && !itemPack)) perLine = perUnit;
  } else if (line == par) {
    perLine = linePack;
    // An item without a size for its pack takes the line's pack as one.
    if (!perPar) perPar = linePack.value_or(1);
    if (!linePack) perLine = perPar;
  } else if (const std::optional<double> inUnits = units.unitsInLine(lineUnit)) {
    // The one model of the item's units: its own factor, then its pack.
    perLine = perUnit * *inUnits;
  } else if (const std::optional<double> ofUnit = pieces(linePackSize)) {
    perLine = *ofUnit * perUnit;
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

namespace {

// The supplier of that name added unless there is one; queued (QueueInsert),
// so that the booking's writes find its ID by its name.
void queueSupplier(Database& db, const std::string& name) {
  QueueInsert(db,
              "INSERT INTO tblsuppliers (Supplier) SELECT CAST(? AS TEXT) WHERE NOT EXISTS (SELECT 1 FROM tblsuppliers "
              "WHERE Supplier = CAST(? AS TEXT))",
              {Variant(name), Variant(name)});
}

bool sameText(const std::string& a, const std::string& b) { return utf8::compareFolded(a, b) == 0; }
bool named(const StockedItem& item, const std::string& name) { return !item.nameNull && sameText(item.name, name); }

// A line in the pack the item counts with another pack size: the item takes
// it, as every window that changes a pack, its stock there before it, its
// Par and Min converted by the goods each pack holds (ConvertPack); an item
// without a pack size takes it as it is. A change no road relates converts
// nothing and, while stock is on hand, is refused naming why.
struct PackTaken {
  std::string pack;
  double countFactor = 1;
};
std::variant<std::monostate, PackTaken, LineRefusal> packTakenBy(const StockedItem& item, const ReceivedLine& line) {
  const std::string pack = Trim(line.unitSpec);
  if (!ReadPackSize(pack).pieces || pack == Trim(item.unitSpec)) return {};
  const ItemUnitTexts before{item.unit, item.parUnit, item.unitSpec};
  const ItemUnitModel units = ReadItemUnits(before);
  if ((Trim(line.unit).empty() ? units.unitKey : UnitKeyOf(line.unit)) != units.countKey) return {};
  if (!units.packPieces) return PackTaken{pack};
  const PackConversion conversion = ConvertPack(before, pack);
  if (conversion.unconverted.empty()) return PackTaken{pack, conversion.countFactor};
  if (StoredNumber(item.onHand) > 0)
    return LineRefusal{PackChangeRefusal(item.name, before, pack, conversion.unconverted), kPackChangeTitle};
  return PackTaken{pack};
}

// A count as read, converted: a number stays one, a number's text stays text,
// no value or any other text stays as it is.
Variant convertedCount(const Variant& read, double factor) {
  if (read.isNumber()) return Variant(Round(read.toDouble() * factor, 9));
  if (const std::optional<double> n = read.isNull() ? std::nullopt : ParseNumber(read.toTextOrEmpty()))
    return Variant(NumberToText(Round(*n * factor, 9)));
  return read;
}

// A line's receipt in an item, with the pack it gives the item; or the refusal
// of a line that can't be counted in it or whose pack can't be taken.
struct LineReceipt {
  ItemReceipt receipt;
  std::optional<PackTaken> pack;
};
std::optional<LineReceipt> receiptIn(const StockedItem& item, const ReceivedLine& line, LineRefusal* refusal) {
  const auto taken = packTakenBy(item, line);
  if (const LineRefusal* why = std::get_if<LineRefusal>(&taken)) {
    if (refusal) *refusal = *why;
    return std::nullopt;
  }
  LineReceipt r;
  if (const PackTaken* pack = std::get_if<PackTaken>(&taken)) r.pack = *pack;
  const ItemUnits units{item.unit, item.parUnit, r.pack ? r.pack->pack : item.unitSpec};
  const std::optional<ItemReceipt> receipt =
      ReceiptInItemUnits(units, line.unit, line.unitSpec, line.unitCost, line.quantity);
  if (!receipt) {
    if (refusal) *refusal = {UnitMismatchMessage(item.name, units, line.unit), kUnitMismatchTitle};
    return std::nullopt;
  }
  r.receipt = *receipt;
  return r;
}

// The item as the line leaves it, for the lines after it: its pack and its
// stock converted, the receipt added.
void takeReceipt(StockedItem& item, const LineReceipt& r) {
  const double factor = r.pack ? r.pack->countFactor : 1;
  if (r.pack) {
    item.unitSpec = r.pack->pack;
    item.par = convertedCount(item.par, factor);
    item.minQty = convertedCount(item.minQty, factor);
  }
  item.onHand = Variant(std::max(StoredNumber(item.onHand), 0.0) * factor + r.receipt.stock);
}

// One line's booking as worked out: the item of the line's name that takes
// its Item ID first, the item it restocks (none: it adds one) and the receipt.
struct LineBooking {
  ReceivedLine line;
  std::string itemId, name;  // trimmed
  bool givesItemId = false;
  std::optional<ItemRef> restocks;
  ItemReceipt receipt;
  std::optional<PackTaken> pack;
  Variant par, minQty;  // as the pack converts them
};

struct Booking {
  std::vector<LineBooking> lines;
  FinishResult refused = FinishResult::Done;
  LineRefusal refusal;
};

// The lines booked one after another on the items they reach, as read:
// each line sees what the lines before it did (an Item ID given to an item of
// its name, an item added), so the same item on two lines is found twice
// and a new item is added once. Names and Item IDs compare as the database
// compares them, letter case ignored; an item the booking adds comes after
// every item read, as its ID does.
Booking workOutBooking(const std::vector<ReceivedLine>& lines, std::vector<StockedItem> items) {
  Booking booking;
  std::vector<bool> added(items.size(), false);
  for (const ReceivedLine& line : lines) {
    LineBooking b;
    b.line = line;
    b.itemId = Trim(line.itemId);
    b.name = Trim(line.item);
    // The first item of the name takes the line's Item ID when it has none.
    for (StockedItem& item : items)
      if (named(item, b.name)) {
        if (Trim(item.itemId.value_or("")).empty()) {
          item.itemId = b.itemId;
          b.givesItemId = true;
        }
        break;
      }
    const auto found = std::find_if(items.begin(), items.end(), [&](const StockedItem& item) {
      return item.itemId && sameText(Trim(*item.itemId), b.itemId);
    });
    if (found != items.end()) {
      const std::optional<LineReceipt> receipt = receiptIn(*found, line, &booking.refusal);
      if (!receipt) {
        booking.refused = FinishResult::UnitMismatch;
        return booking;
      }
      takeReceipt(*found, *receipt);
      b.receipt = receipt->receipt;
      b.pack = receipt->pack;
      b.par = found->par;
      b.minQty = found->minQty;
      const bool isNew = added[static_cast<std::size_t>(found - items.begin())];
      b.restocks = ItemRef{isNew ? std::nullopt : std::optional<std::int64_t>(found->id), b.itemId};
    } else {
      if (std::any_of(items.begin(), items.end(), [&](const StockedItem& item) { return named(item, b.name); })) {
        booking.refused = FinishResult::NameClash;
        return booking;
      }
      // A new item is kept in the line's unit.
      items.push_back(StockedItem{0, b.name, line.unit, line.unit, line.unitSpec, b.itemId, false,
                                  Variant(line.quantity), Variant(line.quantity), Variant("0")});
      added.push_back(true);
    }
    booking.lines.push_back(std::move(b));
  }
  return booking;
}

// The writes of a line's booking, queued: the Item ID given, the item
// restocked and given the supplier, or a new item added in the line's unit
// and pack size, its Cost and unit price the line's unit cost.
void queueLineBooking(Database& db, const LineBooking& b, const std::optional<ItemSupplier>& supplier, bool taxable) {
  if (b.givesItemId) GiveItemIdToNamed(db, b.itemId, b.name);
  if (b.restocks) {
    Restock receipt;
    receipt.stock = b.receipt.stock;
    receipt.cost = b.receipt.cost;
    receipt.unitPrice = b.receipt.unitPrice;
    if (b.pack) {
      receipt.pack = b.pack->pack;
      receipt.countFactor = b.pack->countFactor;
      receipt.par = b.par;
      receipt.minQty = b.minQty;
    }
    RestockItem(db, *b.restocks, receipt);
    if (supplier) SetItemSupplier(db, *b.restocks, *supplier);
    return;
  }
  const ReceivedLine& l = b.line;
  AddBookedItem(db, {b.itemId, b.name, l.unit, l.unitSpec, l.unitCost, l.unitCost, l.quantity}, supplier, taxable);
}

}  // namespace

std::optional<LineRefusal> RefusedLine(Database& db, const ReceivedLine& line) {
  const std::optional<StockedItem> found = FindItemByTrimmedId(db, Trim(line.itemId));
  LineRefusal refusal;
  if (found && !receiptIn(*found, line, &refusal)) return refusal;
  return std::nullopt;
}

void BookReceivedLine(Database& db, const ReceivedLine& line, const std::optional<BookingSupplier>& supplier,
                      bool taxable) {
  const TextList itemIds{"SELECT CAST(? AS TEXT) AS v", {Variant(Trim(line.itemId))}},
      names{"SELECT CAST(? AS TEXT) AS v", {Variant(Trim(line.item))}};
  // The items read in the booking's own transaction: its writes rest on them as read.
  Database::Transaction t(db);
  const Booking booking = workOutBooking({line}, ItemsByTrimmedIdOrName(db, itemIds, names).items);
  if (booking.refused == FinishResult::UnitMismatch) throw UnitMismatch(booking.refusal);
  if (booking.refused == FinishResult::NameClash) throw ItemNameClash(Trim(line.item));
  queueLineBooking(db, booking.lines.front(), supplier, taxable);
  t.commit();
}

ReceivedLine ReceivedFromStored(const StoredInvoiceLine& l) {
  const double quantity = QuantityNumber(text(l.quantity));
  return {text(l.itemId), text(l.item), text(l.unitSpec), text(l.unit), LineUnitCost(l.total, l.unitCost, quantity),
          quantity};
}

double LineUnitCost(const Variant& total, const Variant& unitCost, double quantity) {
  if (quantity > 0 && !total.isNull() && !total.isEmpty() && IsNumeric(total)) return Round(CDbl(total) / quantity, 9);
  return unitCost.isNull() || unitCost.isEmpty() || !IsNumeric(unitCost) ? 0 : Round(CDbl(unitCost), 9);
}

namespace {

// What a finish reads: whether the number is taken, the lines of the ids
// still there and the items they reach.
struct FinishRead {
  bool numberTaken = false;
  std::vector<std::pair<std::int64_t, std::string>> finishedLines;  // lines of the ids under a finished header
  bool otherLines = false;  // a line under the number that is none of the ids
  std::vector<StoredInvoiceLine> lines;  // in the order of the ids
  TextList itemIds, names;
  ReachedItems items;
};

// In one read on a server (outside a transaction, the reads sent together).
FinishRead readFinish(Database& db, const std::string& invoice, const std::vector<std::int64_t>& ids, bool book) {
  FinishRead read;
  const Params idValues(ids.begin(), ids.end());
  read.itemIds = {TrimmedLineTextsSql(true, ids.size()), idValues};
  read.names = {TrimmedLineTextsSql(false, ids.size()), idValues};
  const bool reachesItems = book && !ids.empty();
  // Read together (asked for ahead inside a transaction they would wait for
  // its commit).
  if (!db.inTransaction()) {
    PrefetchLinesOfFinishedInvoices(db, ids);
    PrefetchOtherLinesUnder(db, invoice, ids);
  }
  if (reachesItems) {
    if (!db.inTransaction()) {
      PrefetchPurchaseHeaderExists(db, invoice);
      PrefetchInvoiceLinesByIds(db, ids);
    }
    read.items = ItemsByTrimmedIdOrName(db, read.itemIds, read.names);
  }
  read.numberTaken = PurchaseHeaderExists(db, invoice);
  read.finishedLines = LinesOfFinishedInvoices(db, ids);
  read.otherLines = OtherLinesUnder(db, invoice, ids);
  if (!reachesItems) return read;
  std::vector<StoredInvoiceLine> found = InvoiceLinesByIds(db, ids);
  for (std::int64_t id : ids)
    for (StoredInvoiceLine& l : found)
      if (l.id == id) read.lines.push_back(l);
  return read;
}

// The finish worked out from what it read; a refusal when the number is
// taken or a line can't be booked.
struct WorkedOut {
  FinishRead read;
  Booking booking;
  std::optional<FinishOutcome> refused;
};
WorkedOut workOutFinish(Database& db, const std::string& invoice, const std::vector<std::int64_t>& ids, bool book) {
  WorkedOut w{readFinish(db, invoice, ids, book), {}, std::nullopt};
  if (w.read.numberTaken) {
    w.refused = FinishOutcome{FinishResult::DuplicateInvoice, {}, {}, kUnitMismatchTitle};
    return w;
  }
  // A line is booked once, under the invoice whose finish filed it.
  if (!w.read.finishedLines.empty()) {
    FinishOutcome refused{FinishResult::FinishedElsewhere, w.read.finishedLines.front().second, {}, kUnitMismatchTitle};
    for (const auto& line : w.read.finishedLines) refused.finishedLines.push_back(line.first);
    w.refused = refused;
    return w;
  }
  if (w.read.otherLines) {
    w.refused = FinishOutcome{FinishResult::LinesAdded, {}, {}, kUnitMismatchTitle};
    return w;
  }
  if (book) {
    std::vector<ReceivedLine> lines;
    for (const StoredInvoiceLine& l : w.read.lines) lines.push_back(ReceivedFromStored(l));
    w.booking = workOutBooking(lines, w.read.items.items);
  }
  const FinishResult refused = w.booking.refused;
  if (refused != FinishResult::Done)
    w.refused = FinishOutcome{refused, refused == FinishResult::UnitMismatch ? w.booking.refusal.text : std::string(),
                              {}, w.booking.refusal.title};
  return w;
}

// The finish's writes, in the order a line-by-line booking makes them.
void queueFinish(Database& db, const PurchaseHeader& h, const std::vector<std::int64_t>& ids, const Booking& booking,
                 bool book, bool taxable, int month, int year) {
  std::optional<ItemSupplier> supplier;
  if (!Trim(h.supplier).empty()) {
    queueSupplier(db, h.supplier);
    supplier = ItemSupplier{h.supplier, std::nullopt};
  }
  if (book) {
    for (const LineBooking& b : booking.lines) queueLineBooking(db, b, supplier, taxable);
  }
  // A line gone meanwhile is filed nowhere: its update finds no row.
  FileInvoiceLines(db, ids, h.invoice);
  AddPurchaseHeader(db, h, month, year);
}

}  // namespace

// The lines and their items are read before the lock, and the booking
// worked out from them goes with the checks that they still stand as read
// (on a server with its writes and its commit in one exchange: the write
// lock is held only while the server runs it). When another terminal changed
// them meanwhile nothing is stored and it is worked out again on what it now
// reads (a few times, then the user is told).
FinishOutcome FinishNewInvoice(Database& db, const PurchaseHeader& h, const std::vector<std::int64_t>& lineIds,
                               bool book, bool taxable, int month, int year, WriteKey* key) {
  WorkedOut w;
  WritePlan plan;
  plan.key = key;
  plan.pressAgain = "Press FINISH again once it answers.";
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database&) { w = workOutFinish(db, h.invoice, lineIds, book); };
  plan.write = [&](Database&) {
    if (w.refused) return WriteOutcome::Stored;  // nothing to store
    CheckStands(db, PurchaseHeaderAbsentSql(), {Variant(h.invoice)});
    Params noOthers;
    const std::string noOtherLines = NoOtherLinesUnderSql(h.invoice, lineIds, noOthers);
    CheckStands(db, noOtherLines, noOthers);
    if (book && !lineIds.empty()) {
      Params lines;
      const std::string linesStand = InvoiceLinesStandSql(lineIds, w.read.lines, lines);
      CheckStands(db, linesStand, lines);
      CheckReachedItemsStand(db, w.read.itemIds, w.read.names, w.read.items);
    }
    queueFinish(db, h, lineIds, w.booking, book, taxable, month, year);
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (outcome == WriteOutcome::ChangedElsewhere) return {FinishResult::ChangedElsewhere, {}, {}, kUnitMismatchTitle};
  if (outcome == WriteOutcome::NotKnown) return {FinishResult::NotKnown, {}, {}, kUnitMismatchTitle};
  return w.refused.value_or(FinishOutcome{});
}

HeaderWrite UpdatePurchaseHeader(Database& db, const LoadedHeader& read, const PurchaseHeader& shown,
                                 const PurchaseHeader& now) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    if (UpdatePurchaseHeaderAsRead(db, read, shown, now) == WriteOutcome::ChangedElsewhere)
      return WriteOutcome::ChangedElsewhere;
    if (!Trim(now.supplier).empty()) queueSupplier(db, now.supplier);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan) == WriteOutcome::Stored ? HeaderWrite::Stored : HeaderWrite::Changed;
}

}  // namespace kelvaro
