// The order pad's line writes.
#include "sales/quick_lines.h"

#include "core/database/open_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"

namespace kelvaro {

namespace {

}  // namespace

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
  l.submenu = l.parentId;
  l.menu = slot;
  l.saleType = kind;
  l.edited = "N";
  l.comboId = "0";
  s.plateId = item.plateId;
  s.combination = item.combination;
  return s;
}

std::optional<WrittenLine> WriteSlotUnit(App& app, std::int64_t invoice, const SlotItem& item, double quantity,
                                         bool withParts, const std::optional<TicketState>& asRead) {
  Database& db = MainDatabase(app);
  const double rate = SalesTaxRate(app);
  // It adds the line (and a combination's parts) and reads only the ticket's
  // row and the menu: other tills' lines go in beside it, while the
  // ticket's payment waits for it.
  Database::Transaction write(db, Database::Transaction::Writes::AddedRowsOnly, invoice);
  TicketLine line = item.line;
  line.quantity = quantity;
  // On a server the line goes with the commit, in one exchange; the parts
  // of a combination need its ID first.
  QueuedInsert added = QueueItemLine(db, invoice, line, rate, asRead);
  const std::optional<std::int64_t> id = withParts && item.combination ? added.id() : std::optional<std::int64_t>(0);
  if (!id) return std::nullopt;
  if (withParts && item.combination) {
    std::vector<std::vector<Variant>> parts;
    db.forEachRow("SELECT item, Quantity, ParentID, ID FROM tblplateitems WHERE PlateID = ?1 ORDER BY ID",
                  {Variant(item.plateId)}, [&](const std::vector<Variant>& row) { parts.push_back(row); });
    for (const auto& part : parts) {
      const std::string name = Trim(part[0].toTextOrEmpty());
      const Variant combo = db.scalar("SELECT ID FROM tblcombo WHERE combo = ?1 ORDER BY ID", {Variant(name)});
      TicketLine p;
      p.item = "> " + name;
      p.unitPrice = 0;
      p.quantity = part[1].isNull() ? 0 : CDbl(part[1]);
      p.parentId = part[2].toTextOrEmpty();
      p.submenu = part[3].toTextOrEmpty();
      p.menu = line.menu;
      p.saleType = line.saleType;
      p.edited = "N";
      p.comboId = combo.isNull() || combo.isEmpty() ? "0" : combo.toTextOrEmpty();
      AddPartLine(db, invoice, *id, p, rate);
    }
  }
  write.commit();
  const std::optional<std::int64_t> written = added.id();
  if (!written) return std::nullopt;
  return WrittenLine{*written, line.item, line.parentId, line.submenu, line.unitPrice,
                     line.taxed && line.unitPrice * rate != 0};
}

bool PickUpOrDriveThru(const std::string& saleType) {
  const std::string type = Trim(saleType);
  return type == "Pick-Up" || type == "Drive Thru";
}

}  // namespace kelvaro
