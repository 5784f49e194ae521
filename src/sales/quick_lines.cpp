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
  const std::string flags = Trim(pad.lblCombo(slot).caption());
  if (flags.find('P') != std::string::npos) return "P";
  return flags.find('Y') != std::string::npos ? "T" : "F";
}

SlotItem ReadSlot(const fraQuick& pad, int slot, const std::string& kind) {
  SlotItem s;
  TicketLine& l = s.line;
  l.item = UCase(pad.cmdItem(slot).caption());
  l.unitPrice = PriceOfLabel(pad.lblPrice(slot).caption(), pad.app().state<CoreSettings>().strCurrencySymbol);
  l.taxed = Trim(pad.lblTax(slot).caption()) == "T";
  l.unitCost = pad.slotCost(slot);
  l.parentId = pad.lblID(slot).caption();
  l.submenu = l.parentId;
  l.menu = slot;
  l.saleType = kind;
  l.edited = "N";
  l.comboId = "0";
  s.plateId = static_cast<std::int64_t>(Val(l.parentId));
  s.combination = Trim(pad.lblCombo(slot).caption()).find('Y') != std::string::npos;
  return s;
}

std::optional<WrittenLine> WriteSlotUnit(App& app, std::int64_t invoice, const SlotItem& item, double quantity,
                                         bool withParts) {
  Database& db = MainDatabase(app);
  const double rate = SalesTaxRate(app);
  Database::Transaction write(db);
  TicketLine line = item.line;
  line.quantity = quantity;
  // On a server the line goes with the commit, in one exchange; the parts
  // of a combination need its ID first.
  QueuedInsert added = QueueItemLine(db, invoice, line, rate);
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
