// fraQuick: the load (header, tab captions, the item slots of the chosen
// menu), the item press and entry, and Update Item, which writes the item's
// ticket line with the part lines of a combination.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/write_runner.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"
#include "sales/chooser_records.h"
#include "sales/quick_lines.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {

std::array<std::string*, 16> MenuTabs(CoreSettings& s) {
  return {&s.strMenuTab1,  &s.strMenuTab2,  &s.strMenuTab3,  &s.strMenuTab4,  &s.strMenuTab5,  &s.strMenuTab6,
          &s.strMenuTab7,  &s.strMenuTab8,  &s.strMenuTab9,  &s.strMenuTab10, &s.strMenuTab11, &s.strMenuTab12,
          &s.strMenuTab13, &s.strMenuTab14, &s.strMenuTab15, &s.strMenuTab16};
}

// A field of a slot's row as its caption shows it: a stored text as it is,
// any other value as its Variant writes it ("" for Null).
std::string SlotText(const Database::RowView& row, int column) {
  if (const std::optional<std::string_view> text = row.storedText(column)) return std::string(*text);
  return row[column].toTextOrEmpty();
}

}  // namespace

bool fraQuick::slotSells(int slot) const {
  const PadSlot& item = slotItem(slot);
  return !Trim(item.name).empty() && item.price != 0;
}

void fraQuick::setPressCount(int slot, int count) {
  state_.padSlots[static_cast<std::size_t>(slot)].presses = count;
  cmdQuantity(slot).setCaption(std::to_string(count));
}

std::int64_t fraQuick::invoice() {
  SalesScreen* sales = LoadedSales(app());
  return sales ? sales->sale().invoice : 0;
}

void fraQuick::Form_Load() {
  std::string saleType;
  if (SalesScreen* sales = LoadedSales(app())) {
    lblServer.setCaption(sales->sale().server);
    saleType = sales->sale().saleType;
    lblSaleType.setCaption(saleType);
    lblDate.setCaption(sales->sale().date);
  }
  const bool payNow = !PickUpOrDriveThru(saleType);
  cmdComplete.setVisible(payNow);
  Shape5.setVisible(payNow);
  const std::int64_t menuId = app().state<SaleInProgress>().chosenMenu;
  // The opening's reads go together, with the step's reading of the settings.
  if (app().dbMain) {
    PrefetchMenuTabRow(*app().dbMain, menuId);
    PrefetchMenuSlots(*app().dbMain, LineIdText(menuId));
    PrefetchOrderPadLines(*app().dbMain, invoice());
  }
  // A menu that can't be read leaves no pad of blank buttons open: the
  // loss is shown and the pad closes once the press that opened it is done
  // (its opener still holds it); the sales screen's menu button opens it
  // again once the server answers.
  menuRead_ = app().guard("Form_Load", [&] {
    Database& db = MainDatabase(app());
    // The menu's tab captions; a menu without a tab row keeps those just loaded.
    const auto tabs = MenuTabRow(db, menuId);
    auto captions = MenuTabs(app().state<CoreSettings>());
    if (tabs)
      for (int tab = 1; tab <= 16; ++tab) *captions[tab - 1] = Trim(tabs->field("Menu" + std::to_string(tab)).toTextOrEmpty());
    for (int tab = 1; tab <= 16; ++tab) setTabCaption(tab, *captions[tab - 1]);
    for (int first : {1, 9})
      for (int tab = first; tab < first + 8; ++tab)
        if (!captions[tab - 1]->empty()) {
          cmdTab_Click(tab);
          break;
        }
    fillSlots(LineIdText(menuId));  // the menu as the slots read it: "" for none
  });
  if (!menuRead_) {
    app().forms().loop().post([&forms = app().forms()] {
      if (fraQuick* pad = forms.find<fraQuick>(); pad && pad->isLoaded() && !pad->menuRead_) pad->unload();
    });
    return;
  }
  app().guard("Form_Load", [&] { RefreshQuickSale(); });
  cmdTab1_Click();
  cmdTab_Click(1);
}

// Every plate of the menu on each tab whose caption its trimmed Quick
// equals exactly, in the list's order, at most 21 to a tab.
void fraQuick::fillSlots(const std::string& menuId) {
  const std::string& symbol = app().state<CoreSettings>().strCurrencySymbol;
  int counter[17] = {};
  const auto tabs = MenuTabs(app().state<CoreSettings>());
  ForEachMenuSlot(MainDatabase(app()), menuId, [&](const Database::RowView& plate) {
    if (plate.isNull(2)) return;
    const std::string quick = Trim(SlotText(plate, 2));
    for (int tab = 1; tab <= 16; ++tab) {
      if (*tabs[static_cast<std::size_t>(tab - 1)] != quick || ++counter[tab] > kSlotsPerTab) continue;
      const int slot = (tab - 1) * kSlotsPerTab + counter[tab];
      // The slot's item, typed, and its button and labels showing it.
      const std::string price = plate.isNull(5) ? std::string() : Format(plate[5], "##.00");
      PadSlot& item = state_.padSlots[static_cast<std::size_t>(slot)].item;
      item = {.plateId = plate[0].toInt64(),
              .name = UCase(SlotText(plate, 1)),
              .price = Val(price),
              .taxed = Trim(SlotText(plate, 3)) == "T",
              .cost = Val(SlotText(plate, 4)),
              .combination = SlotText(plate, 6) == "Yes",
              .pizza = SlotText(plate, 7) == "Yes"};
      cmdItem(slot).setCaption(item.name);
      cmdItem(slot).setBackColor(kQuickPageChosen);
      lblTax(slot).setCaption(SlotText(plate, 3));
      lblCost(slot).setCaption(SlotText(plate, 4));
      lblPrice(slot).setCaption(symbol + " " + price);
      lblID(slot).setCaption(std::to_string(item.plateId));
      lblCombo(slot).setCaption(std::string(item.combination ? "Y" : "N") + (item.pizza ? "P" : "N"));
    }
  });
}

void fraQuick::cmdItem_Click(int index) {
  if (Trim(slotItem(index).name).empty()) return;
  setPressCount(index, pressCount(index) + 1);
  cmdQuantity(index).setFontBold(true);
  cmdEdit_Click(index);
}

// Outside edit mode every press writes its line at once and the count goes
// back; while the sales screen edits a ticket a plain item is only counted,
// for FINISH. A new line opens the option frame, or the pizza frame.
void fraQuick::cmdEdit_Click(int index) {
  if (pressCount(index) == 0) return;
  PadLine& line = app().state<SaleInProgress>().pad;
  const std::string kind = SlotKind(*this, index);
  if (kind == "F") {
    SalesScreen* sales = LoadedSales(app());
    if (sales && sales->sale().editing()) return;
  }
  line.slot = index;
  line.kind = kind;
  const std::int64_t lastLine = line.optionLineId;
  // The press's reads (a plain item's option frame, the refreshes) go with
  // its write's commit, after the step's first open has read the settings.
  app().guard("cmdEdit_Click", [&] {
    Database& db = MainDatabase(app());
    if (kind == "F") prefetchOptions(db, std::to_string(slotItem(index).plateId));
    PrefetchRefreshSale(app());
    PrefetchOrderPadLines(db, invoice());
  });
  cmdUpdateItem_Click();
  if (!isLoaded()) return;  // the ticket changed at another terminal: told, the pad closed
  if (line.optionLineId != lastLine) {
    if (kind == "F") openPlainOptions(true);
    if (kind == "T") openComboOptions(true);
    if (kind == "P") openPizza(true);
  }
  setPressCount(index, std::max(0, pressCount(index) - 1));
  app().guard("cmdEdit_Click", [&] {
    RefreshSale(app());
    RefreshQuickSale();
  });
}

void fraQuick::cmdQuantity_Click(int index) {
  if (pressCount(index) > 0) setPressCount(index, pressCount(index) - 1);
}

// Writes the line of the slot being entered (and its part lines) and
// leaves the line's values in the pad line for the frames. Nothing
// is written, and nothing changes, for a slot without an item, a price of
// 0, no counted press or no open ticket.
void fraQuick::cmdUpdateItem_Click() {
  PadLine& line = app().state<SaleInProgress>().pad;
  if (line.slot < 1 || line.slot > kQuickSlots) return;
  const int slot = static_cast<int>(line.slot);
  if (!slotSells(slot) || pressCount(slot) == 0) return;
  const std::int64_t ticket = invoice();
  if (ticket == 0) return;
  // Written only while the ticket stands as the sales screen read it; a
  // ticket paid or voided at another terminal meanwhile closes the pad and
  // is shown as it now stands.
  const std::optional<TicketState> readAs = SaleReadAs(app(), ticket);
  if (RefuseUnreadTicket(app(), ticket, readAs, [this] { unload(); })) return;
  std::optional<WrittenLine> written;
  bool notKnown = false;
  const bool ran = app().guard("cmdUpdateItem_Click", [&] {
    ReloadSettings(app());
    const SlotItem item = ReadSlot(*this, slot, line.kind);
    // The line this pad added before, its commit not known, is asked about
    // first by its key: found stored, a press of the same item on the same
    // ticket goes on with it.
    const std::string lineFor = std::to_string(ticket) + "\t" + std::to_string(slot);
    PadLostLine& lost = lostLine();
    if (lost.key.unsettled()) {
      const WriteKey::Added before =
          lost.key.settleAdded(MainDatabase(app()), "tblsales", "Press the item again once it answers.");
      if (before.stored) followStoredLine();
      if (!before.rows.empty() && lost.key.sentFor() == lineFor) {
        written = SettledSlotUnit(app(), item, before.rows.front());
        return;
      }
    }
    // Its parts carry no price: the item line is what it adds.
    lost.ticket = ticket;
    lost.cents = SlotUnitCents(item, 1, {}, SalesTaxRate(app()));
    WritePlan plan;
    plan.write = [&](Database&) {
      // As read, after a lost line found stored.
      TicketState followed = SaleReadAs(app(), ticket).value_or(*readAs);
      written = WriteSlotUnit(app(), ticket, item, 1, true, followed);
      if (written) KeepTicketStored(app(), ticket, followed);
      return WriteOutcome::Stored;
    };
    plan.key = &lost.key;
    lost.key.sending(lineFor);
    notKnown = RunWrite(MainDatabase(app()), plan) == WriteOutcome::NotKnown;
  });
  // Not known: nothing shown as stored, the key kept for the next press.
  if (notKnown) app().reportNotKnown(lostLine().key);
  if (!written) {
    if (ran && !notKnown) TellIfTicketChanged(app(), ticket, readAs, [this] { unload(); });
    return;
  }
  for (std::int64_t* id : {&line.optionLineId, &line.modifierLineId, &line.lineId, &line.childParentId, &line.lastId})
    *id = written->id;
  line.parentId = written->parentId;
  line.item = written->item;
  line.unitPriceCents = decimal::toCents(written->unitPrice);
  line.submenu = written->submenu;
  line.taxed = written->taxed;
}

}  // namespace kelvaro
