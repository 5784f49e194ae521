// The order pad's line writes: one unit of a slot's item (the item line,
// and for a combination one "> " part line per plate item), used by Update
// Item and by FINISH, through the ticket-line routines.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sales/ticket_lines.h"

namespace kelvaro {

class App;
class fraQuick;

// A slot's item as its line is written, from the slot's typed menu item.
struct SlotItem {
  TicketLine line;          // the item line, quantity 1
  std::int64_t plateId = 0;
  bool combination = false;
};
SlotItem ReadSlot(const fraQuick& pad, int slot, const std::string& kind);
// The kind letter of a slot: "P" pizza, "T" combination, "F" other.
std::string SlotKind(const fraQuick& pad, int slot);

// What the item line of a unit holds once written.
struct WrittenLine {
  std::int64_t id = 0;
  std::string item, parentId, submenu;
  double unitPrice = 0;
  bool taxed = false;  // its Salestax is not 0
};

// A combination's part lines for one unit of it, read before its write;
// none for another item.
std::vector<TicketLine> ReadSlotParts(Database& db, const SlotItem& item);
// One unit of the item with the given quantity and the parts given, queued
// in the transaction under way (QueueItemLineWithParts); the item line's
// id with the exchange of its commit, none as WriteSlotUnit's.
QueuedInsert QueueSlotUnit(Database& db, std::int64_t invoice, const SlotItem& item, double quantity,
                           std::span<const TicketLine> parts, double rate, const TicketState& asRead);
// What QueueSlotUnit's lines add to their ticket's lines, in cents.
std::int64_t SlotUnitCents(const SlotItem& item, double quantity, std::span<const TicketLine> parts, double rate);
// Writes one unit of the item with the given quantity, with its part lines
// when asked and it is a combination, in one transaction; none, nothing
// written, when the ticket has no row or, given the ticket's state as the
// pad read it (SaleReadAs), no longer stands so: the check rides in the
// item line's insert. Stored, `asRead` follows what its lines moved.
std::optional<WrittenLine> WriteSlotUnit(App& app, std::int64_t invoice, const SlotItem& item, double quantity,
                                         bool withParts, TicketState& asRead);
// The line WriteSlotUnit wrote for the item as `id`, when its commit was
// settled later by its key.
WrittenLine SettledSlotUnit(App& app, const SlotItem& item, std::int64_t id);

// The sale types that finish into bill later (compared trimmed).
bool PickUpOrDriveThru(const std::string& saleType);

}  // namespace kelvaro
