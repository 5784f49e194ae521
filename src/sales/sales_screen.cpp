// The sales screen: events bound once, opening, the close guard, the clock,
// the order indicators, the log-in and invoice boxes and MENU ADDITIONS.
#include "sales/sales_screen.h"

#include "core/database/business_type.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/input/pad_caller.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/text.h"
#include "sales/order_indicators.h"
#include "sales/refresh_sale.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

SalesScreen::SalesScreen(std::string name, SalesLayout layout) : Form(std::move(name)), layout_(layout) {
  layoutControls();
  keepDesignedHeader();
  layoutMenus();
  bindEvents();
}

void SalesScreen::bindEvents() {
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
  tmrClock2.onTimer = [this] { tmrClock2_Timer(); };
  cmdChkPickup.onClick = [this] { cmdChkPickup_Click(); };
  cmdChkDelivery.onClick = [this] { cmdChkDelivery_Click(); };
  cmdChkSchd.onClick = [this] { cmdChkSchd_Click(); };
  txtEmpID.onClick = [this] { txtEmpID_Click(); };
  txtEmpID.onKeyUp = [this](int& keyCode, int shift) { txtEmpID_KeyUp(keyCode, shift); };
  if (wide()) txtEmpID.onGotFocus = [this] { txtEmpID_GotFocus(); };
  txtSInvoice.onClick = [this] { txtSInvoice_Click(); };
  txtSInvoice.onKeyUp = [this](int& keyCode, int shift) { txtSInvoice_KeyUp(keyCode, shift); };
  Label4.onClick = [this] { Label4_Click(); };
  flxg.onDblClick = [this] { flxg_DblClick(); };
  cmdLogin.onClick = [this] { cmdLogin_Click(); };
  cmdEmpID.onClick = [this] { cmdEmpID_Click(); };
  cmdMgr.onClick = [this] { cmdMgr_Click(); };
  Check1.onClick = [this] { Check1_Click(); };
  cmdMng.onClick = [this] { cmdMng_Click(); };
  cmdClockin.onClick = [this] { cmdClockin_Click(); };
  cmdDispatch.onClick = [this] { cmdDispatch_Click(); };
  cmdNewSale.onClick = [this] { cmdNewSale_Click(); };
  cmdMem.onClick = [this] { cmdMem_Click(); };
  cmdRest.onClick = [this] { cmdRest_Click(); };
  cmdPending.onClick = [this] { cmdPending_Click(); };
  cmdQMenu.onClick = [this] { cmdQMenu_Click(); };
  cmdMenu2.onClick = [this] { cmdMenu2_Click(); };
  cmdSearch.onClick = [this] { cmdSearch_Click(); };
  cmdSearch2.onClick = [this] { cmdSearch2_Click(); };
  cmdCollect.onClick = [this] { cmdCollect_Click(); };
  cmdClose.onClick = [this] { cmdClose_Click(); };
  // Line entry
  for (TextBox* box : {&txtItemID, &txtsUnitCost, &txtsQuantity, &txtNote})
    box->onClick = [this, box] { EntryBox_Click(*box); };
  txtItemID.onKeyUp = [this](int& keyCode, int shift) { txtItemID_KeyUp(keyCode, shift); };
  txtsUnitCost.onKeyUp = [this](int& keyCode, int shift) { txtsUnitCost_KeyUp(keyCode, shift); };
  txtsQuantity.onKeyUp = [this](int& keyCode, int shift) { txtsQuantity_KeyUp(keyCode, shift); };
  txtNote.onKeyUp = [this](int& keyCode, int shift) { txtNote_KeyUp(keyCode, shift); };
  cboSItem.onClick = [this] { cboSItem_Click(); };
  // The note is stored after the item, in the item's field: it takes what
  // the item leaves of it.
  LimitBoxesToFields({{cboSItem, "tblsales", "Item"}, {txtItemID, "tblsales", "ParentID"}});
  LimitBoxToLength(cboCombo, PartTextLimit());
  cboSItem.onChange = [this] { LimitBoxToLength(txtNote, NoteLimit(cboSItem.text())); };
  LimitBoxToLength(txtNote, NoteLimit(cboSItem.text()));
  cboSItem.onKeyUp = [this](int& keyCode, int shift) { cboSItem_KeyUp(keyCode, shift); };
  Label8.onClick = [this] { Label8_Click(); };
  cmdGo.onClick = [this] { cmdGo_Click(); };
  cboCombo.onClick = [this] { cboCombo_Click(); };
  cmdSAdd.onClick = [this] { cmdSAdd_Click(); };
  flxg.onClick = [this] { flxg_Click(); };
  if (wide()) {
    flxg.onRowColChange = [this] { flxg_RowColChange(); };
    flxg.onMouseDown = [this](int, int, int, int) { flxg_MouseDown(); };
  }
  cmdUp.onClick = [this] { cmdUp_Click(); };
  cmdDown.onClick = [this] { cmdDown_Click(); };
  cmdSDelete.onClick = [this] { cmdSDelete_Click(); };
  cmdSClear.onClick = [this] { cmdSClear_Click(); };
  cmdDeleteAll.onClick = [this] { cmdDeleteAll_Click(); };
  cmdSubmenu.onClick = [this] { cmdSubmenu_Click(); };
  cmdCombo.onClick = [this] { cmdCombo_Click(); };
  for (int size = 0; size < 5; ++size) {
    sizeOption(size).onClick = [this, size] { SizeOption_Click(size); };
    sizeButton(size).onClick = [this, size] { SizeButton_Click(size); };
  }
  mnuDate.onClick = [this] { mnuDate_Click(); };
  mnuPrintWst.onClick = [this] { mnuPrintWst_Click(); };
  mnuMemorize.onClick = [this] { mnuMemorize_Click(); };
  mnuExit.onClick = [this] { mnuExit_Click(); };
  mnuCollect.onClick = [this] { cmdCollect_Click(); };
  mnuCustomer.onClick = [this] { mnuCustomer_Click(); };
  mnuPlates.onClick = [this] { mnuPlates_Click(); };
  mnuSales.onClick = [this] { mnuSales_Click(); };
  mnuRefund.onClick = [this] { mnuRefund_Click(); };
  mnuVoid.onClick = [this] { mnuVoid_Click(); };
  mnuItemSales.onClick = [this] { mnuItemSales_Click(); };
  mnuReport.onClick = [this] { mnuReport_Click(); };
  cmdReceipt.onClick = [this] { cmdReceipt_Click(); };
  cmdLater2.onClick = [this] { cmdLater2_Click(); };
  cmdRefund.onClick = [this] { cmdRefund_Click(); };
  cmdRefund2.onClick = [this] { cmdRefund2_Click(); };
  cmdSelectReturn.onClick = [this] { cmdSelectReturn_Click(); };
  cmdCancelReturn.onClick = [this] { cmdCancelReturn_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdPrint2.onClick = [this] { cmdPrint2_Click(); };
}

// Each step runs on its own: a failure is reported and the opening goes on,
// so the window always opens.
void SalesScreen::Form_Load() {
  startShowing();
  // The opening's reads go together with the step's reading of the settings.
  if (app().dbMain) {
    PrefetchBusinessType(*app().dbMain);
    PrefetchRefreshSale(*this);
    PrefetchOrderChecks(app());
  }
  SetUpItemSource();
  app().guard("Form_Load", [&] { RefreshSale(*this); });
  app().guard("Form_Load", [&] { ReloadSettings(app()); });
  tmrClock.start(1000);
  tmrClock_Timer();
  if (wide()) {
    tmrClock2.start(65535);
    tmrClock2_Timer();
  }
  setKeyPreview(true);
}

void SalesScreen::Form_Activate() {
  if (!focusItemIdOnShow_) return;
  focusItemIdOnShow_ = false;
  txtItemID.setFocus();
}

// The windows beneath are enabled again only when the screen does close: a
// refused close leaves it above them, as it was.
void SalesScreen::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (ticketOpen() && sale().isNew()) {
    app().dialogs().msgBox("A new sale has not been completed, either complete the sale or delete it.",
                           MsgButtons::OK, "New Sale NOT complete");
    cancel = 1;
    return;
  }
  if (!ticketOpen() && loggedIn()) {
    app().dialogs().msgBox("Please LOG OUT before shutting down sales window.", MsgButtons::OK,
                           "Employee Not Logged Out");
    cancel = 1;
    return;
  }
  enableBeneath();
}

void SalesScreen::Form_Unload(int& /*cancel*/) { stopShowing(); }

Form* SalesScreen::showAndWait(std::string_view formName) {
  Form* window = app().forms().get(formName);
  if (!window) return nullptr;
  window->show();
  disableUnder(*window);
  return window;
}

void SalesScreen::tmrClock_Timer() { clockShown_.tick(app().clock().now()); }

// A server out of reach is not reported by the timer: the checks try again
// at its next tick, and the cashier's next action shows the state.
void SalesScreen::tmrClock2_Timer() {
  App::QuietConnectionLoss quiet(app());
  // The three counts go to a server in one exchange.
  PrefetchOrderChecks(app());
  cmdChkPickup_Click();
  cmdChkDelivery_Click();
  cmdChkSchd_Click();
}

void SalesScreen::cmdChkPickup_Click() {
  app().guard("cmdChkPickup_Click", [&] { CheckPickupOrders(app()); });
}

void SalesScreen::cmdChkDelivery_Click() {
  app().guard("cmdChkDelivery_Click", [&] { CheckDeliveryOrders(app()); });
}

void SalesScreen::cmdChkSchd_Click() {
  app().guard("cmdChkSchd_Click", [&] { CheckDelayedOrders(app()); });
}

void SalesScreen::txtEmpID_Click() { OpenPad(txtEmpID, Pad::NumberPad); }

void SalesScreen::txtEmpID_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) cmdLogin.press();  // Enter: the user's own key
}

// The number pad writes the ID and gives the box the focus back: that logs in.
void SalesScreen::txtEmpID_GotFocus() {
  if (!Trim(txtEmpID.text()).empty()) cmdLogin_Click();
}

void SalesScreen::txtSInvoice_Click() { OpenPad(txtSInvoice, Pad::NumberPad); }

void SalesScreen::txtSInvoice_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
}

void SalesScreen::Label4_Click() { showAndWait("fraAdditions"); }

// A double click has already selected the line; Edit Menu Item runs also while hidden.
void SalesScreen::flxg_DblClick() { cmdSubmenu_Click(); }

SalesScreen* CurrentSales(App& app) {
  const std::string& name = app.state<ScreenLayout>().frmCurrentSales;
  if (name.empty()) return nullptr;
  return dynamic_cast<SalesScreen*>(app.forms().get(name));
}

SalesScreen* LoadedSales(App& app) {
  const std::string& name = app.state<ScreenLayout>().frmCurrentSales;
  if (name.empty()) return nullptr;
  return dynamic_cast<SalesScreen*>(app.forms().find(name));
}

}  // namespace kelvaro
