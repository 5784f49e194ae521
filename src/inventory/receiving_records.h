// The receiving of purchase invoices: the booking of received lines into the
// item master list, the finish of a new invoice and the rewrite of a
// reopened one (their rows in reports/purchase_records). Every write of an
// invoice runs in one transaction, so a failure leaves nothing half done and
// a retry books each line once.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/write_runner.h"
#include "platform/value/variant.h"
#include "catalog/item_list_records.h"
#include "reports/purchase_records.h"

namespace kelvaro {

class Database;

// A received line as FINISH books it.
struct ReceivedLine {
  std::string itemId, item, unitSpec, unit;
  double unitCost = 0, quantity = 0;
};

// A received line counted in an item's own units. An item's on-hand counts
// its ParUnit (its Unit when it has none), its unit price is per ParUnit and
// its Cost per Unit; its UnitSpec is how many of its Unit one ParUnit holds
// (when the two differ; an item stocked in its Unit by a pack of N holds N
// pieces a Unit). A line in the item's Unit (or without a unit word) or its
// ParUnit holds the line's pack size in pieces of the item's pack, its word
// and factor included ("800 oz" is a "50 lb" Bag), or without one a Unit, or
// the item's pack. A line in any other unit word is counted
// by the one model of the item's units (ReadItemUnits: its own factor, then
// a piece of its pack: 100 oz of a "50 lb" Bag is 1/8 Bag); only a word no
// road reaches is read by the
// line's pack size, as the refusal asks: how many of the item's Unit one line
// unit holds. Ten "each" into a Case of 36 add 10/36 of a Case and cost the
// line's unit cost an each; 2 Cases of 24 into an item kept by the each add 48
// and cost 1/24 of a Case each.
struct ItemUnits {
  std::string unit, parUnit, unitSpec;
};
struct ItemReceipt {
  double stock = 0;      // the quantity in the item's ParUnit, nine decimals
  double cost = 0;       // per the item's Unit, nine decimals
  double unitPrice = 0;  // per the item's ParUnit, nine decimals
};
// None when the line's unit can't be counted in the item's: a unit word no
// factor reaches without a pack size, or an item whose ParUnit has no pack
// size for a line not in its ParUnit. Units compare by UnitKeyOf.
std::optional<ItemReceipt> ReceiptInItemUnits(const ItemUnits& item, const std::string& lineUnit,
                                              const std::string& linePackSize, double unitCost, double quantity);
// The message of a line refused so, naming the item and both units.
std::string UnitMismatchMessage(const std::string& itemName, const ItemUnits& item, const std::string& lineUnit);
inline constexpr const char* kUnitMismatchTitle = "Units Don't Match";

// The invoice supplier that booked items take.
using BookingSupplier = ItemSupplier;

// Raised when a line would add an item whose name another item bears.
struct ItemNameClash : std::runtime_error {
  explicit ItemNameClash(const std::string& name) : std::runtime_error("item name taken: " + name) {}
};

// Why a line can't be booked, and the title of the box that says so:
// kUnitMismatchTitle for a unit its item can't count, kPackChangeTitle for a
// pack its item can't take.
struct LineRefusal {
  std::string text;
  const char* title = kUnitMismatchTitle;
};

// Raised when a line's unit can't be counted in its item's, or its pack
// can't be taken.
struct UnitMismatch : std::runtime_error {
  explicit UnitMismatch(const LineRefusal& refusal) : std::runtime_error(refusal.text), title(refusal.title) {}
  const char* title;
};

// The refusal of a line whose item (by trimmed Item ID) is known and whose
// unit can't be counted in the item's (UnitMismatchMessage), or whose pack
// the item can't take while stock is on hand (PackChangeRefusal); none when
// it can, or when the line adds a new item.
std::optional<LineRefusal> RefusedLine(Database& db, const ReceivedLine& line);

// Books one line: the item of its (trimmed) Item ID takes the line counted
// in its own units (ReceiptInItemUnits): its on-hand rises by the stock (an
// on-hand below 0 or without value counts 0), its unit price and Cost are
// the line's per its ParUnit and Unit, its Unit and ParUnit stay, its
// supplier is the invoice's. A line in the pack the item counts with another
// pack size gives the item that pack, as every window that changes a pack:
// the on-hand, Par and Min there before it converted by the goods each pack
// holds (ConvertPack), or, where no road relates the packs, nothing converted
// while no stock is on hand. A line that can't be counted, or whose pack
// can't be taken, raises UnitMismatch. An item of
// the line's name without an Item ID takes the line's first; otherwise a
// new item is added in the line's unit and pack size, with par, begin, on-hand
// and count the quantity and the line's unit cost as its Cost and unit
// price (the same rule: a line in the item's own unit). One transaction
// (or the caller's).
void BookReceivedLine(Database& db, const ReceivedLine& line, const std::optional<BookingSupplier>& supplier,
                              bool taxable);

// Why a finish wrote nothing.
// ChangedElsewhere: the lines or their items changed at another terminal
// at each of its tries (on a server). FinishedElsewhere: lines of the grid
// were booked meanwhile by the finish of another invoice (at another
// terminal), under which they stay. LinesAdded: a line stored under the
// invoice's number is not in the grid (added at another terminal): the
// finish would leave it unbooked under the header.
enum class FinishResult {
  Done,
  DuplicateInvoice,
  NameClash,
  UnitMismatch,
  ChangedElsewhere,
  FinishedElsewhere,
  LinesAdded,
  NotKnown  // its commit's answer lost: the key kept, nothing shown as stored
};
struct FinishOutcome {
  FinishResult result = FinishResult::Done;
  std::string message;  // a unit mismatch's; the invoice number that finished lines elsewhere
  std::vector<std::int64_t> finishedLines;  // those lines
  const char* title = kUnitMismatchTitle;   // a unit mismatch's box's
};

// A stored line as FINISH books it: its values read as the invoice grid shows
// them (the quantity by its leading number), its unit cost the line's total
// over its quantity (LineUnitCost).
ReceivedLine ReceivedFromStored(const StoredInvoiceLine& line);
// A line's unit cost kept to nine places, as the stock is: its total over its
// quantity (44.00 for 2,000 gm is .022 a gm), its stored unit cost for a line
// without a total; only what is shown is rounded to cents.
double LineUnitCost(const Variant& total, const Variant& unitCost, double quantity);

// A new invoice: refuses a number a header already has, lines of those ids
// filed under a finished header, and a line stored under its number that
// is none of them; else books the lines
// of those ids as stored (when `book`; a line gone meanwhile is passed over),
// one after another as BookReceivedLine books a line (a line sees what the
// lines before it did: the same item twice, a new item found again), worked
// out from one read of the lines and the items they reach; files each under
// the header's number, so that no later invoice lists or books it again, and
// adds a missing supplier and the header with the month and year of the day
// it runs; one transaction, which on a server goes out with its commit in one
// exchange after that read.
FinishOutcome FinishNewInvoice(Database& db, const PurchaseHeader& header, const std::vector<std::int64_t>& lineIds,
                               bool book, bool taxable, int month, int year, WriteKey* key = nullptr);
// A reopened invoice: writes the header fields the user changed (`now`
// against `shown`, the header as its boxes gave it when read; its date,
// month, year and number kept) and adds a missing supplier, only while the
// header stands as read (`read`); Changed, writing nothing, when it was
// changed or deleted meanwhile. On a server the check goes with the writes
// and the commit, in one exchange.
enum class HeaderWrite { Stored, Changed };
HeaderWrite UpdatePurchaseHeader(Database& db, const LoadedHeader& read, const PurchaseHeader& shown,
                                 const PurchaseHeader& now);

}  // namespace kelvaro
