// Delete (a selected line with the lines below it, or the open ticket, or the
// void of a finished one), Clear (its four roads) and Delete All.
#include "core/database/open_database.h"
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/refresh_sale.h"
#include "sales/sale_calls.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_window_calls.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

void EmptyTexts(std::initializer_list<Control*> controls) {
  for (Control* c : controls) c->set(c->kind() == ControlKind::Label ? "Caption" : "Text", std::string());
}

// How far the ticket on the screen is stored; none when it could not be
// read (the error has been shown).
std::optional<TicketStage> StageOnScreen(SalesScreen& s) {
  const auto invoice = s.state().invoice;
  std::optional<TicketStage> stage;
  if (!s.app().guard("cmdSDelete_Click", [&] { stage = StoredTicketStage(MainDatabase(s.app()), invoice); }))
    return std::nullopt;
  return stage;
}

}  // namespace

void SalesScreen::cmdSDelete_Click() { deleteOperation(); }

std::optional<std::int64_t> SalesScreen::shownTreeCents(std::int64_t line) const {
  if (!showsLine(line)) return std::nullopt;
  std::vector<ShownTreeLine> shown;
  for (const SaleGridLine& row : gridLines)
    shown.push_back({static_cast<std::int64_t>(Val(row.id)), static_cast<std::int64_t>(Val(row.parent)), row.totalCents});
  return ShownTreesCents(shown, std::span(&line, 1));
}

// The no-question delete of a ticket happens only under a NEW banner and
// only to a ticket never stored beyond its creation; a ticket deleted takes
// its lines with it. A billed, paid or printed ticket is history whatever
// its banner: it goes through the void.
void SalesScreen::deleteOperation() {
  app().guard("cmdSDelete_Click", [&] { ReloadSettings(app()); });
  auto enableButtons = [&] {
    for (CommandButton* b : {&cmdSDelete, &cmdSAdd, &cmdReceipt, &cmdRefund}) b->setEnabled(true);
  };
  auto finish = [&] {
    showEntryMode(EntryMode::Add);
    app().guard("cmdSDelete_Click", [&] { RefreshSale(*this); });
    enableButtons();
  };
  auto takeOffScreen = [&] {
    EmptyTexts({&txtItemID, &cboSItem});
    showUnit("");
    ShowInvoice(*this, 0);
    showStock(std::nullopt);
    ShowSaleMode(*this, SaleMode::None);
    EmptyTexts({&txtsUnitCost, &txtsQuantity, &lblTime, &lblPayMethod, &txtNote});
    ShowHeader(*this, HeaderText::Customer, "");
    ShowFinishedAs(*this, FinishedAs::None);
    clearItemOptions();
    for (HeaderText field : {HeaderText::Server, HeaderText::SaleType, HeaderText::Date}) ShowHeader(*this, field, "");
    finish();
    leaveNoTicket();
  };
  if (!ticketOpen()) return enableButtons();
  const bool retail = retailMode();
  if (atHand_.entryMode == EntryMode::Update) {
    const std::int64_t lineId = atHand_.entryLine.id;
    const bool child = atHand_.entryLine.parent > 0;
    const SaleGridLine* line = RowValue(gridLines, flxg.rowSel());
    if (child && (!wide() || !line || !Has(line->item, ">>"))) {
      app().dialogs().msgBox("Sub-Menu Item Cannot Be Deleted");
      return;
    }
    // A ticket that no longer stands as this screen read it keeps its lines:
    // the cashier is told, and the ticket shown as it now stands.
    const std::int64_t invoice = state().invoice;
    const std::optional<TicketState> readAs = state().readAs;
    if (RefuseUnreadTicket(app(), invoice, readAs)) return;
    // Nor is a line changed at another terminal since this screen read it.
    std::optional<TicketState> now = readAs;
    std::optional<TicketState> followed = readAs;  // as this screen's own delete leaves it
    bool lineChanged = false;
    if (app().dialogs().msgBox("Are you sure you want to delete this Item?", MsgButtons::YesNo, "Deleting Item") ==
            MsgAnswer::Yes &&
        lineId > 0)
      app().guard("cmdSDelete_Click", [&] {
        const LineRewrite removed =
            followed ? RemoveTicketLine(app(), invoice, lineId, retail, *followed,
                                        ShownLine{atHand_.entryLine.quantityRead, atHand_.entryLine.unitPriceRead,
                                                  shownTreeCents(lineId)})
                     : LineRewrite::Refused;
        if (removed == LineRewrite::Written) ShowTicketReadAs(*this, *followed);
        lineChanged = removed == LineRewrite::LineChanged;
        if (removed == LineRewrite::Refused && readAs) now = ReadTicketState(MainDatabase(app()), invoice);
      });
    EmptyTexts({&cboSItem, &txtsUnitCost, &txtsQuantity, &txtSSaleUnit});
    showUnit("");
    showStock(std::nullopt);
    Label1.setVisible(false);
    cmdSubmenu.setVisible(false);
    Frame2.setVisible(false);
    Check1.setValue(0);
    showEntryMode(EntryMode::Add);
    cboSItem.setFocus();
    if (now != readAs) {
      enableButtons();
      return TellTicketChangedElsewhere(app(), invoice, now);
    }
    if (lineChanged) TellLineChangedElsewhere(app());
    return finish();
  }
  const std::int64_t invoice = state().invoice;
  if (sale().isNew()) {
    const std::optional<TicketStage> stage = StageOnScreen(*this);
    if (!stage) return;
    if (*stage == TicketStage::Missing) return takeOffScreen();
    bool deleted = false;
    if (*stage == TicketStage::New &&
        !app().guard("cmdSDelete_Click", [&] { deleted = DeleteTicket(app(), invoice, retail) == WriteOutcome::Stored; }))
      return;
    if (deleted) return takeOffScreen();
  }
  if (atHand_.ticketEnd == TicketEnd::Cancelled) return takeOffScreen();
  if (app().dialogs().msgBox("Are You Sure You Want To VOID Pending Sale?", MsgButtons::YesNo, "Void Pending Sale") !=
      MsgAnswer::Yes)
    return takeOffScreen();
  if (!PasswordAllows(*this, PasswordLevel::Lower, "Void")) return;
  ShowBy(app().state<TicketWindowCalls>().Void, *this);
  SpendApproval(app());
}

void SalesScreen::cmdSClear_Click() {
  app().guard("cmdSClear_Click", [&] { ReloadSettings(app()); });
  auto endReturn = [&] {
    ShowPartialReturn(*this, false);
    ShowReturnPicking(*this, false);
  };
  if (atHand_.entryMode == EntryMode::Update) {  // give up the line being edited
    EmptyTexts({&txtItemID, &cboSItem, &txtsUnitCost, &txtsQuantity, &txtNote, &lblPayMethod});
    showUnit("");
    ShowHeader(*this, HeaderText::Customer, "");
    showStock(std::nullopt);
    clearItemOptions();
    showEntryMode(EntryMode::Add);
    cboSItem.setFocus();
    return;
  }
  if (sale().isNew() && StageOnScreen(*this) == TicketStage::New) {  // offer to delete the new ticket
    if (app().dialogs().msgBox("Are you sure you want to delete this Invoice?", MsgButtons::YesNo,
                               "Deleting Invoice") != MsgAnswer::Yes) {
      if (wide()) endReturn();
      return;
    }
    deleteOperation();
    if (ticketOpen()) return;  // the delete failed: the ticket stays
    clearItemOptions();
    ShowReturnKey(*this, "&Return");  // in both layouts: the small one's "&REFUND" is its design only
    return;
  }
  if (ticketOpen()) {  // a finished or voided ticket leaves the screen
    if (wide()) {
      if (state().returnPicking) cmdCancelReturn_Click();
      endReturn();
    }
    showTicketEnd(TicketEnd::Cancelled);
    deleteOperation();
    leaveNoTicket();
    return;
  }
  EmptyTexts({&txtItemID, &cboSItem, &txtsUnitCost, &txtsQuantity, &txtNote, &lblTime, &lblPayMethod});
  showUnit("");
  ShowInvoice(*this, 0);
  ShowHeader(*this, HeaderText::Customer, "");
  showStock(std::nullopt);
  ShowFinishedAs(*this, FinishedAs::None);
  clearItemOptions();
  if (wide()) endReturn();
  showEntryMode(EntryMode::Add);
  // The small layout's Cancel also mends a screen left without a ticket
  // under greyed menus: it has no Exit button, File is its way out.
  if (!wide()) leaveNoTicket();
}

// No ticket is left: nothing for the refund key to bill later, and the File
// and Open menus that NEW SALE greyed are the way on again.
void SalesScreen::leaveNoTicket() {
  ShowReturnKey(*this, idleRefundCaption());
  mnuFile.setEnabled(true);
  mnuReports.setEnabled(true);
}

void SalesScreen::clearItemOptions() {
  for (Control* c : {static_cast<Control*>(&Label1), static_cast<Control*>(&cmdSubmenu),
                     static_cast<Control*>(&Frame2), static_cast<Control*>(&Label6)})
    c->setVisible(false);
  cboCombo.clear();
  cboCombo.setText("");
  cboCombo.setVisible(false);
}

void SalesScreen::cmdDeleteAll_Click() {
  if (!retailMode()) return;
  const std::int64_t lineId = atHand_.entryLine.id;
  app().guard("cmdDeleteAll_Click", [&] { GiveBackLineStock(app(), lineId); });
}

}  // namespace kelvaro
