// Add Item / Update Item: writes the entry as a new line of the open ticket
// or rewrites the selected line; in retail the stock moves with it.
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sales_screen.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

constexpr const char* kStockShort = "Zero Inventory On-Hand, Sale Of Item Cannot Be Completed.";

bool IsNumber(const std::string& text) { return IsNumeric(Variant(text)); }

}  // namespace

void SalesScreen::emptyLineTexts() {
  cboSItem.setText("");
  showUnit("");
  txtsUnitCost.setText("");
  txtsQuantity.setText("");
  ShowHeader(*this, HeaderText::Customer, "");
  lblPayMethod.setCaption("");
}

void SalesScreen::emptyEntry() {
  txtItemID.setText("");
  showStock(std::nullopt);
  emptyLineTexts();
  lblTime.setCaption("");
  ShowFinishedAs(*this, FinishedAs::None);
  txtNote.setVisible(false);
  cmdSubmenu.setVisible(false);
  Frame2.setVisible(false);
  showEntryMode(EntryMode::Add);
  if (retailMode()) {
    txtItemID.setFocus();
  } else {
    cboSItem.setFocus();
  }
}

void SalesScreen::cmdSAdd_Click() {
  if (wide() && restaurantMode() && !Frame2.visible() && Trim(cboCombo.text()).empty()) return;
  if (Trim(txtItemID.text()).empty()) {
    cboSItem.setText("");
    txtsUnitCost.setText("");
    txtsQuantity.setText("");
    cmdSubmenu.setVisible(false);
    return;
  }
  if (atHand_.entryLine.parent > 0) {
    cmdCombo_Click();
    cmdSubmenu.setVisible(false);
    return;
  }
  auto refuse = [&](const char* message) {
    if (message) app().dialogs().msgBox(message);
    cmdSubmenu.setVisible(false);
  };
  auto focusItem = [&] {
    if (retailMode()) {
      txtItemID.setFocus();
    } else {
      cboSItem.setFocus();
    }
    refuse(nullptr);
  };
  if (!IsNumber(txtsUnitCost.text())) return refuse("Item Price Must Be A Number");
  if (!IsNumber(txtsQuantity.text())) return refuse("Item Quantity Must Be A Number");
  if (!AcceptMoneyEntry(app(), "Item Price", txtsUnitCost.text()))
    return refuse(nullptr);
  const std::optional<double> quantity = AcceptQuantityEntry(app(), txtsQuantity.text());
  if (!quantity) return refuse(nullptr);
  if (!app().guard("cmdSAdd_Click", [&] { ReloadSettings(app()); })) return refuse(nullptr);
  // The stock shown decides; the database's stock may have fallen since, and
  // the write then leaves it at 0.
  if (retailMode() && atHand_.entryLine.onHand < *quantity) return refuse(kStockShort);

  const bool update = atHand_.entryMode == EntryMode::Update;
  const bool add = !update && ticketOpen();
  if (update || add) {
    if (update && restaurantMode() && !Frame2.visible()) return refuse(nullptr);
    if (cboSItem.text().empty()) return focusItem();
    const std::int64_t invoice = state().invoice;
    if (add && invoice == 0) return focusItem();
    const std::int64_t lineId = atHand_.entryLine.id;
    TicketLine line;
    line.item = update ? ItemWithNote(cboSItem.text(), txtNote.text()) : cboSItem.text();
    // Each box takes no more than the field, the two together may: refused
    // whole, naming the note, as the ingredient with its preparation is.
    if (const std::int64_t limit = FieldLimit("tblsales", "Item"); OverLimit(line.item, limit)) {
      app().dialogs().msgBox("The Item With Its Note Is Longer Than " + std::to_string(limit) +
                                 " Characters, Please Shorten It & Try Again",
                             MsgButtons::OK, "Note Too Long");
      txtNote.setFocus();
      return refuse(nullptr);
    }
    line.unit = Variant(atHand_.entryLine.unit);
    line.unitPrice = TypedAmount(txtsUnitCost.text()).value_or(0);
    line.quantity = *quantity;
    line.taxed = atHand_.entryLine.taxed;
    const bool retail = retailMode();
    line.parentId = retail ? atHand_.entryLine.itemCode : txtItemID.text();
    if (retail) line.stockItem = atHand_.entryLine.stockItem;
    // A line or ticket gone meanwhile is not written; the refresh shows so.
    // Nor is a line of a ticket that no longer stands as this screen read
    // it (paid, billed or voided at another terminal): the cashier is told,
    // and the ticket shown as it now stands.
    const std::optional<TicketState> readAs = state().readAs;
    if (RefuseUnreadTicket(app(), invoice, readAs)) return refuse(nullptr);
    // Nor is a line changed at another terminal since this screen read it:
    // its quantity or price is never put back over the other's.
    std::optional<TicketState> now = readAs;
    std::optional<TicketState> followed = readAs;  // as this screen's own write leaves it
    bool lineChanged = false;
    const bool done = app().guard("cmdSAdd_Click", [&] {
      line.unitCost = atHand_.entryLine.unitCost;
      if (update && !atHand_.pickedSinceSelection)
        if (const std::optional<double> stored = StoredUnitCost(app(), lineId)) line.unitCost = *stored;
      const double rate = SalesTaxRate(app());
      const LineRewrite rewrite =
          !followed ? LineRewrite::Refused  // no ticket: nothing to write on
          : update  ? RewriteTicketLine(app(), lineId, line, rate, retail, *followed,
                                        ShownLine{atHand_.entryLine.quantityRead, atHand_.entryLine.unitPriceRead})
          : AddTicketLine(app(), invoice, line, rate, retail, *followed) ? LineRewrite::Written
                                                                          : LineRewrite::Refused;
      if (rewrite == LineRewrite::Written) ShowTicketReadAs(*this, *followed);
      lineChanged = rewrite == LineRewrite::LineChanged;
      if (rewrite != LineRewrite::Written && readAs) now = ReadTicketState(MainDatabase(app()), invoice);
    });
    if (!done) return refuse(nullptr);
    // Other tills' lines are no change of the ticket a line write rests on.
    if (readAs && !StandsForLines(now, *readAs)) {
      emptyEntry();
      TellTicketChangedElsewhere(app(), invoice, now);
      return;
    }
    if (lineChanged) TellLineChangedElsewhere(app());
  }
  emptyEntry();
  app().guard("cmdSAdd_Click", [&] { RefreshSale(*this); });
}

}  // namespace kelvaro
