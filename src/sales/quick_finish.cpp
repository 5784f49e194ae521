// fraQuick's way out: FINISH (the counted presses written, the ticket back on
// the sales screen, pick-up and drive-thru to bill later, the pad closed),
// FINISH > PAY NOW (the same, then check-out), Select Another Menu, Cancel
// and the closing every way out runs, each first asking by the key of a line
// whose commit was not known.
#include <vector>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"
#include "sales/quick_lines.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sales_screen.h"

namespace kelvaro {

// Writes the presses still counted on the slots (one line a press, or one
// line an item with the count as its quantity when grouped) in one
// transaction, clears the counts and hands the ticket back to the sales
// screen. False, after the "Error Reporting" box, when the write failed:
// nothing is written and the counts stay.
bool fraQuick::writeCounted() {
  if (!settledToLeave()) return false;
  const std::int64_t ticket = invoice();
  const bool grouped = state_.groupCounted;
  // The two refreshes to come (here and as the pad closes) are read with
  // the settings when nothing is to be written, else after the commit.
  bool counted = false;
  for (int slot = 1; slot <= kQuickSlots && !counted; ++slot) counted = pressCount(slot) > 0;
  // Nothing counted opens no write: an empty write transaction would only
  // take the file's write lock from the other terminals.
  if (!counted) PrefetchRefreshSale(app(), 2);
  // Each line's insert checks that the ticket stands as the sales screen
  // read it; one refused leaves the whole batch unwritten.
  const std::optional<TicketState> readAs = SaleReadAs(app(), ticket);
  if (counted && RefuseUnreadTicket(app(), ticket, readAs, [this] { unload(); })) return false;
  bool refused = false;
  const bool written = ticket == 0 || !counted || app().guard("Command2_Click", [&] {
    Database& db = MainDatabase(app());
    const double rate = SalesTaxRate(app());
    // What the lines rest on (a combination's parts) is read first; then
    // every line goes with the commit, in one exchange on a server, under
    // the ticket's adders' turn.
    struct Unit {
      SlotItem item;
      double quantity;
      std::vector<TicketLine> parts;
    };
    std::vector<Unit> units;
    for (int slot = 1; slot <= kQuickSlots; ++slot) {
      const int count = pressCount(slot);
      if (!slotSells(slot) || count == 0) continue;
      const SlotItem item = ReadSlot(*this, slot, SlotKind(*this, slot));
      if (grouped) {
        units.push_back({item, static_cast<double>(count), {}});
        continue;
      }
      const std::vector<TicketLine> parts = ReadSlotParts(db, item);
      for (int unit = 0; unit < count; ++unit) units.push_back({item, 1, parts});
    }
    PrefetchRefreshSale(app(), 2);
    Database::Transaction write(db, LineAddersTurn(readAs), ticket);
    std::vector<QueuedInsert> added;
    std::int64_t moved = 0;
    for (const Unit& unit : units) {
      added.push_back(QueueSlotUnit(db, ticket, unit.item, unit.quantity, unit.parts, rate, *readAs));
      moved += SlotUnitCents(unit.item, unit.quantity, unit.parts, rate);
    }
    write.commit();
    // The ticket's check rides in every insert: one refused, all were.
    for (QueuedInsert& line : added) refused = refused || !line.id();
    if (!refused) {
      TicketState followed = *readAs;
      followed.followLines(moved);
      KeepTicketStored(app(), ticket, followed);
    }
  });
  if (!written) return false;
  // Paid or voided at another terminal: told, the pad closed, nothing stored.
  if (refused && TellIfTicketChanged(app(), ticket, readAs, [this] { unload(); })) return false;
  for (int slot = 1; slot <= kQuickSlots; ++slot) {
    state_.padSlots[static_cast<std::size_t>(slot)].presses = 0;
    cmdQuantity(slot).setCaption("");
  }
  if (SalesScreen* sales = LoadedSales(app())) {
    for (TextBox* box : {&sales->txtsUnitCost, &sales->txtsQuantity}) box->setText("");
    sales->cboSItem.setText("");
    ShowHeader(*sales, HeaderText::Customer, "");
    sales->lblPayMethod.setCaption("");
    sales->showEntryMode(SalesScreen::EntryMode::Add);
    app().guard("Command2_Click", [&] { RefreshSale(*sales); });
  }
  return true;
}

void fraQuick::Command2_Click() { finish(); }

bool fraQuick::finish() {
  if (!writeCounted()) return false;
  SalesScreen* sales = LoadedSales(app());
  if (sales && PickUpOrDriveThru(sales->sale().saleType)) {
    // Bill later goes by a picked line: the ticket's first, when none is.
    if (sales->flxg.rowSel() == 0 && sales->flxg.rows() > 1) sales->flxg.setRowSel(1);
    if (sales->cmdRefund.enabled()) sales->cmdRefund_Click();
  }
  unload();
  return true;
}

// The pad stays open behind check-out, which closes it once the ticket is finished.
void fraQuick::cmdComplete_Click() {
  if (!writeCounted()) return;
  SalesScreen* sales = LoadedSales(app());
  if (sales && sales->cmdReceipt.enabled()) sales->cmdReceipt_Click();
}

// FINISH, then the menu chooser: Select Menu on the 1024 x 768 screen; the
// 800 x 600 screen has none, and its Open Menu always opens the chooser.
void fraQuick::cmdMenu_Click() {
  // FINISH failed (the pad stays), or the ticket changed at another terminal.
  if (!finish()) return;
  SalesScreen* sales = LoadedSales(app());
  if (!sales) return;
  if (sales->wide()) {
    if (sales->cmdMenu2.enabled()) sales->cmdMenu2_Click();
  } else {
    if (sales->cmdQMenu.enabled()) sales->cmdQMenu_Click();
  }
}

void fraQuick::Command1_Click() {
  if (settledToLeave()) unload();
}

// Every road out (Cancel, FINISH and PAY NOW, the close box) asks first by
// the key of an item line whose commit was not known: found stored, the pad
// shows it and the road goes on as stored; not stored, the road goes on;
// while the server can't tell, the road is refused with its box and the pad
// stays as it is.
bool fraQuick::settledToLeave() {
  if (!lostLine().key.unsettled()) return true;
  bool stored = false;
  if (!app().guard("Form_QueryUnload", [&] {
        stored = lostLine().key.settle(MainDatabase(app()), "Close the order pad again once it answers.");
      }))
    return false;
  if (stored) {
    followStoredLine();
    app().guard("Form_QueryUnload", [&] { RefreshQuickSale(); });
  }
  return true;
}

PadLostLine& fraQuick::lostLine() { return app().state<PadLostLine>(); }

void fraQuick::followStoredLine() {
  const PadLostLine& lost = lostLine();
  std::optional<TicketState> readAs = SaleReadAs(app(), lost.ticket);
  if (!readAs) return;
  readAs->followLines(lost.cents);
  KeepTicketStored(app(), lost.ticket, *readAs);
}

// Closed by code (the sales screen's new ticket or search, a log-out, a
// window that closes it) the pad asks by the key as its own roads do: found
// stored, the ticket shows the line; while the server can't tell, the box
// says so and the key stays for the next road. Its close box waits instead.
void fraQuick::Form_QueryUnload(int& cancel, int unloadMode) {
  if (!settledToLeave() && unloadMode == kUnloadFormControlMenu) {
    cancel = 1;
    return;
  }
  enableBeneath();
  SalesScreen* sales = LoadedSales(app());
  if (!sales || !menuRead_) return;  // a pad whose menu was not read took nothing in
  if (sales->cmdSAdd.enabled()) sales->cmdSAdd_Click();
  app().guard("Form_QueryUnload", [&] { RefreshSale(*sales); });
}

}  // namespace kelvaro
