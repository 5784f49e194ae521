// The order pad's line writes.
#include "sales/quick_lines.h"

#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"

namespace kelvaro {

// Turns a pad slot into ticket lines and stores them. A slot is read into a SlotItem, a
// combination's parts are read from the plate tables, and the two are queued together and
// committed in one transaction. The cents of those same lines then move the caller's ticket state
// forward, so later writes can build on it. When a slot's kind is chosen, pizza is tested first
// and wins over combination.
std::string SlotKind(const fraQuick& pad, int slot) {
  const PadSlot& item = pad.slotItem(slot);
  if (item.pizza) return "P";
  return item.combination ? "T" : "F";
}

SlotItem ReadSlot(const fraQuick& pad, int slot, const std::string& kind) {
  const PadSlot& item = pad.slotItem(slot);
  SlotItem s;
  TicketLine& l = s.line;
  l.item = item.name;
  l.unitPrice = item.price;
  l.taxed = item.taxed;
  l.unitCost = item.cost;
  l.parentId = std::to_string(item.plateId);
  // An item line carries its plate id twice: plate 57 gives "57" as both parent and submenu. Part
  // lines differ, taking the two from separate columns.
  l.submenu = l.parentId;
  l.menu = slot;
  l.saleType = kind;
  l.edited = "N";
  l.comboId = "0";
  s.plateId = item.plateId;
  s.combination = item.combination;
  return s;
}

std::vector<TicketLine> ReadSlotParts(Database& db, const SlotItem& item) {
  std::vector<TicketLine> parts;
  if (!item.combination) return parts;
  // Choices are matched by name, not by key. If several combos share the trimmed name, the lowest
  // ID is taken; if none does, the column is null.
  db.forEachRow("SELECT item, Quantity, ParentID, ID, (SELECT c.ID FROM tblcombo c WHERE c.combo = "
                "trim(tblplateitems.item) ORDER BY c.ID LIMIT 1) AS choices FROM tblplateitems WHERE PlateID = ?1 "
                "ORDER BY tblplateitems.ID",
                {Variant(item.plateId)}, [&](const std::vector<Variant>& part) {
                  TicketLine p;
                  p.item = "> " + Trim(part[0].toTextOrEmpty());
                  // Parts carry no price of their own; the combination's price stays on its item
                  // line.
                  p.unitPrice = 0;
                  p.quantity = part[1].isNull() ? 0 : CDbl(part[1]);
                  p.parentId = part[2].toTextOrEmpty();
                  p.submenu = part[3].toTextOrEmpty();
                  p.menu = item.line.menu;
                  p.saleType = item.line.saleType;
                  p.edited = "N";
                  // A part without choices gets "0", the same value an item line has.
                  p.comboId = part[4].isNull() || part[4].isEmpty() ? "0" : part[4].toTextOrEmpty();
                  parts.push_back(std::move(p));
                });
  return parts;
}

QueuedInsert QueueSlotUnit(Database& db, std::int64_t invoice, const SlotItem& item, double quantity,
                           std::span<const TicketLine> parts, double rate, const TicketState& asRead) {
  // The quantity goes on a copy, so the caller's item can be used again for another unit.
  TicketLine line = item.line;
  line.quantity = quantity;
  return QueueItemLineWithParts(db, invoice, line, parts, rate, asRead);
}

std::int64_t SlotUnitCents(const SlotItem& item, double quantity, std::span<const TicketLine> parts, double rate) {
  TicketLine line = item.line;
  line.quantity = quantity;
  // Must be given the same quantity, parts and rate as the insert, or the ticket state would drift
  // from the stored lines.
  return LinesCents(std::span(&line, 1), rate) + LinesCents(parts, rate);
}

namespace {

WrittenLine WrittenSlotUnit(const SlotItem& item, std::int64_t id, double rate) {
  const TicketLine& line = item.line;
  // Taxed needs both the flag and a nonzero product: a taxed 8.00 item at rate 0 gives false.
  return WrittenLine{id, line.item, line.parentId, line.submenu, line.unitPrice,
                     line.taxed && line.unitPrice * rate != 0};
}

}  // namespace

std::optional<WrittenLine> WriteSlotUnit(App& app, std::int64_t invoice, const SlotItem& item, double quantity,
                                         bool withParts, TicketState& asRead) {
  Database& db = MainDatabase(app);
  const double rate = SalesTaxRate(app);
  // A combination's parts, with the id of each one's choices, are read
  // before the ticket's turn.
  const std::vector<TicketLine> parts = withParts ? ReadSlotParts(db, item) : std::vector<TicketLine>();
  // It adds the line and its parts and reads nothing under the turn: other
  // tills' lines go in beside it, while the ticket's payment waits for it.
  // On a server the whole goes with the commit, in one exchange.
  Database::Transaction write(db, LineAddersTurn(asRead), invoice);
  QueuedInsert added = QueueSlotUnit(db, invoice, item, quantity, parts, rate, asRead);
  write.commit();
  // The id arrives with the commit's exchange, so it is read only afterwards.
  const std::optional<std::int64_t> written = added.id();
  // Returning here leaves asRead as it was, since no lines were added.
  if (!written) return std::nullopt;
  asRead.followLines(SlotUnitCents(item, quantity, parts, rate));
  return WrittenSlotUnit(item, *written, rate);
}

WrittenLine SettledSlotUnit(App& app, const SlotItem& item, std::int64_t id) {
  return WrittenSlotUnit(item, id, SalesTaxRate(app));
}

bool PickUpOrDriveThru(const std::string& saleType) {
  const std::string type = Trim(saleType);
  // Case and punctuation count: "pick-up" or "Drive-Thru" gives false.
  return type == "Pick-Up" || type == "Drive Thru";
}

}  // namespace kelvaro
