// fraCollect: the design, the load and unload, the employee lists, and the
// first tab's employee choice, Exit, Cancel, grid click, View Selected Sale,
// Transfer Selected Sale and number pads.
#include "tickets/closeout/fraCollect.h"

#include <optional>
#include <string>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/design_table.h"
#include "core/field_limits.h"
#include "core/grid_steps.h"
#include "core/input/pad_caller.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_records.h"
#include "staff/employees/employee_records.h"
#include "staff/timeclock/timeclock_records.h"
#include "tickets/closeout/closeout_grids.h"
#include "tickets/day_records.h"
#include "tickets/dispatch/ticket_view.h"

namespace kelvaro {

namespace {

constexpr Color kWhiteBox = Color::fromRgb(255, 255, 255);
// After "Ticket N": the transfer refused for the ticket open on this terminal's sales screen.
constexpr const char* kOpenOnTheSalesScreen =
    " Is Open On This Terminal's Sales Screen And Cannot Be Transfered. Finish Or Clear It There First.";

void FillList(ComboBox& list, const std::vector<std::pair<std::string, std::int64_t>>& entries) {
  list.clear();
  for (const auto& [name, id] : entries) {
    list.addItem(name);
    list.setItemData(list.newIndex(), id);
  }
}

// A list's names and numbers, as a reader gives them.
template <typename Reader>
std::vector<std::pair<std::string, std::int64_t>> ReadList(Reader read) {
  std::vector<std::pair<std::string, std::int64_t>> entries;
  read([&](const std::vector<Variant>& row) {
    entries.emplace_back(row[0].toTextOrEmpty(), static_cast<std::int64_t>(Val(row[1].toTextOrEmpty())));
  });
  return entries;
}

}  // namespace

fraCollect::fraCollect() : Form("fraCollect") {
  layoutControls();
  cboEmployee.onClick = [this] { cboEmployee_Click(); };
  cmdCancel.onClick = [this] { unload(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
  cmdComplete.onClick = [this] { cmdComplete_Click(); };
  cmdTransfer.onClick = [this] { cmdTransfer_Click(); };
  cmdViewSale.onClick = [this] { cmdViewSale_Click(); };
  flxg.onClick = [this] { flxg_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  txtAmount.onClick = [this] { OpenPad(txtAmount, Pad::NumberPad); };
  txtTips.onClick = [this] { OpenPad(txtTips, Pad::NumberPad); };
  cboEmployee2.onClick = [this] { cboEmployee2_Click(); };
  cmdDate.onClick = [this] { cmdDate_Click(); };
  cmdDelivery.onClick = [this] { cmdDelivery_Click(); };
  cmdEditInv.onClick = [this] { cmdEditInv_Click(); };
  cmdView.onClick = [this] { cmdView_Click(); };
  flxg2.onClick = [this] { flxg2_Click(); };
  flxg2.onDblClick = [this] { flxg2_DblClick(); };
  cmdPrint2.onClick = [this] { cmdPrint2_Click(); };
  cmdPrintAll.onClick = [this] { cmdPrintAll_Click(); };
  cmdPrintSummary.onClick = [this] { cmdPrintSummary_Click(); };
  cmdUp.onClick = [this] { StepGridRow(flxg2, true, 5); };
  cmdDown.onClick = [this] { StepGridRow(flxg2, false, 5); };
  UpDown1.onUpClick = [this] { StepGridRow(flxg2, true, 5); };
  UpDown1.onDownClick = [this] { StepGridRow(flxg2, false, 5); };
  cboCashdrop.onClick = [this] { cboCashdrop_Click(); };
  cmdNewDrop.onClick = [this] { cmdNewDrop_Click(); };
  cmdSaveCashdrop.onClick = [this] { cmdSaveCashdrop_Click(); };
  txtCashdrop.onKeyUp = [this](int, int&, int) { txtCashdrop_KeyUp(); };
  // The employee a new drop record is opened for; the drops are amounts.
  LimitBoxesToFields({{cboCashdrop, "tblDriver", "Employee"}});
}

void fraCollect::layoutControls() {
  setCaption("Employee Sales Close Out");
  move(0, 0, 9660 + 120, 9465 + 510);
  SSTab1.setTabs(3);
  SSTab1.setTabCaption(0, "Employee Close Out");
  SSTab1.setTabCaption(1, "Search Employee Sales");
  SSTab1.setTabCaption(2, "Driver Cash Drops");
  // The tab headers a finger's height, as the buttons; the pages' controls
  // start below them.
  SSTab1.setTabHeight(690);
  const DesignRow design[] = {
      {&SSTab1, nullptr, 0, 120, 120, 9420, 8400, nullptr, 8.25, false},
      {&cmdCancel, nullptr, 0, 600, 8640, 1800, 675, "Cancel", 9.75, true},
      {&cmdComplete, nullptr, 0, 3480, 8640, 2700, 675, "Close Out Employee", 9.75, true},
      {&cmdExit, nullptr, 0, 7260, 8640, 1800, 675, "OK", 9.75, true},
  };
  ApplyDesign(design);
  cmdComplete.setDefault(true);
  cmdCancel.setCancel(true);
  layoutTab1();
  layoutTab2();
  layoutTab3();
}

void fraCollect::layoutTab1() {
  Control* t = &SSTab1;
  Control* f = &Frame1;
  const DesignRow design[] = {
      // The employee boxes on the pages are a button's 690 twips tall, their
      // labels centred on them.
      {&Label1, t, 0, 240, 1072, 1560, 285, "Select Employee :", 8.25, true},
      {&cboEmployee, t, 0, 1860, 870, 3000, 690, nullptr, 9.75, false},
      {&Label2, t, 0, 5040, 930, 1440, 285, "Employee Name :", 8.25, true},
      {&lblName(0), t, 0, 6540, 870, 2640, 315, "", 9.75, true},
      {&Label3, t, 0, 5040, 1290, 1440, 285, "Employee ID :", 8.25, true},
      {&lblEmpID(0), t, 0, 6540, 1230, 1500, 315, "", 9.75, true},
      // The buttons a finger taps on the three pages are 690 twips tall: at
      // least 40 px where the window is drawn smaller on an 800 x 600 screen.
      {&flxg, t, 0, 240, 1650, 8940, 2370, nullptr, 8.25, false},
      {&cmdViewSale, t, 0, 240, 4080, 2400, 690, "View Selected Sale", 8.25, true},
      {&cmdTransfer, t, 0, 2760, 4080, 2400, 690, "Transfer Selected Sale", 8.25, true},
      {&Frame1, t, 0, 240, 4860, 8940, 3360, nullptr, 8.25, false},
      {&Label4, f, 0, 120, 240, 1500, 285, "BANK :", 8.25, true},
      {&lblBank, f, 0, 1680, 240, 1200, 285, "0", 8.25, true},
      {&Label5, f, 0, 120, 720, 1500, 285, "Cash :", 8.25, true},
      {&lblTotalCash, f, 0, 1680, 720, 1200, 285, "0", 8.25, true},
      {&Label6, f, 0, 120, 1200, 1500, 285, "Credit Cards :", 8.25, true},
      {&lblCredit, f, 0, 1680, 1200, 1200, 285, "0", 8.25, true},
      {&Label7, f, 0, 120, 1680, 1500, 285, "Checks :", 8.25, true},
      {&lblChecks, f, 0, 1680, 1680, 1200, 285, "0", 8.25, true},
      {&Label8, f, 0, 120, 2160, 1500, 285, "Total Refunds :", 8.25, true},
      {&lblRefund, f, 0, 1680, 2160, 1200, 285, "0", 8.25, true},
      {&Label9, f, 0, 120, 2640, 1500, 285, " Total Amount :", 8.25, true},
      {&lblTotal, f, 0, 1680, 2640, 1200, 285, "0", 8.25, true},
      {&Label10, f, 0, 2940, 240, 2160, 285, "Total Deliveries :", 8.25, true},
      {&lblTotalDel, f, 0, 5160, 240, 1140, 285, "0", 8.25, true},
      {&Label11, f, 0, 2940, 720, 2160, 285, "Gas / Mileage :", 8.25, true},
      {&lblMileage, f, 0, 5160, 720, 1140, 285, "0", 8.25, true},
      {&Label12, f, 0, 2940, 1200, 2160, 285, "Total Paid Mileage :", 8.25, true},
      {&lblTotalMileage, f, 0, 5160, 1200, 1140, 285, "0", 8.25, true},
      {&Label13, f, 0, 2940, 1680, 2160, 285, "Total Cash :", 8.25, true},
      {&lblCash, f, 0, 5160, 1680, 1140, 285, "0", 8.25, true},
      {&Label14, f, 0, 2940, 2160, 2160, 285, "Total Cash Drops :", 8.25, true},
      {&lblTotalCashdrop, f, 0, 5160, 2160, 1140, 285, "0", 8.25, true},
      {&Label15, f, 0, 2940, 2640, 2160, 285, "Total Cash To Collect :", 8.25, true},
      {&lblCollectCash, f, 0, 5160, 2640, 1140, 285, "0", 8.25, true},
      // The two boxes the cash counted is typed into a finger's 690 twips.
      {&Label16, f, 0, 6480, 180, 2280, 285, "TOTAL", 9.75, true},
      {&lblTheTotal, f, 0, 6480, 480, 2280, 375, "0", 12, true, kWhiteBox},
      {&Label17, f, 0, 6480, 900, 2280, 285, "Total Collected", 8.25, true},
      {&txtAmount, f, 0, 6480, 1200, 2280, 690, nullptr, 12, true},
      {&Label18, f, 0, 6480, 1950, 2280, 285, "Tips Earned", 8.25, true},
      {&txtTips, f, 0, 6480, 2250, 2280, 690, nullptr, 12, true},
      {&lblPending, f, 0, 0, 0, 0, 0, "0", 8.25, false},
      {&lblInvoiceID, t, 0, 0, 0, 0, 0, "", 8.25, false},
      {&cmdPrint, t, 0, 0, 0, 0, 0, "Print", 8.25, false},
  };
  ApplyDesign(design);
  for (Label* right : {&Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11, &Label12, &Label13,
                       &Label14, &Label15, &Label1, &Label2, &Label3})
    right->setAlignment(1);
  for (Label* centred : {&Label16, &Label17, &Label18, &lblTheTotal}) centred->setAlignment(2);
  lblTheTotal.setBorderStyle(1);
  cboEmployee.setStyle(2);
  flxg.setFixedRows(1);
  flxg.setFixedCols(0);
  flxg.setBackColorSel(colors::kCyan);
  flxg.setForeColorSel(colors::kBlack);  // the menu text colour
}

void fraCollect::layoutTab2() {
  Control* t = &SSTab1;
  Control* f = &Frame2;
  const DesignRow design[] = {
      {&Frame2, t, 1, 240, 870, 8940, 1860, nullptr, 8.25, true},
      {&cmdDate, f, 1, 120, 300, 1080, 690, "Date", 8.25, true},
      {&lblDate, f, 1, 1320, 472, 1800, 345, "", 9.75, true, kWhiteBox},
      {&Label19, f, 1, 3360, 502, 1020, 285, "Employee :", 8.25, true},
      {&cboEmployee2, f, 1, 4440, 300, 3000, 690, nullptr, 9.75, false},
      {&Check1, f, 1, 120, 1080, 690, 690, "", 8.25, false},
      {&cmdDelivery, f, 1, 900, 1080, 2760, 690, "View Delivery Summary", 8.25, true},
      {&lblSummary, f, 1, 3840, 1282, 3000, 285, "All Sales", 9.75, true},
      {&lblID2, f, 1, 0, 0, 0, 0, "", 8.25, false},
      {&cmdAllEmp, f, 1, 0, 0, 0, 0, "View All Employee Sales", 8.25, false},
      {&flxg2, t, 1, 240, 2850, 8160, 4290, nullptr, 8.25, false},
      {&cmdUp, t, 1, 8520, 3270, 660, 900, "Up", 9.75, true},
      {&UpDown1, t, 1, 8640, 4410, 420, 840, nullptr, 8.25, false},
      {&cmdDown, t, 1, 8520, 5490, 660, 900, "Dn", 9.75, true},
      {&cmdView, t, 1, 240, 7260, 2400, 690, "View Invoice", 8.25, true},
      {&cmdEditInv, t, 1, 2880, 7260, 2400, 690, "Edit Invoice", 8.25, true},
      {&cmdPrint2, t, 1, 5520, 7260, 2400, 690, "Print", 8.25, true},
      {&lblInvoice, t, 1, 0, 0, 0, 0, "", 8.25, false},
      {&lblTicket, t, 1, 0, 0, 0, 0, "", 8.25, false},
      {&cmdPrintAll, t, 1, 0, 0, 0, 0, "Print All", 8.25, false},
      {&cmdPrintSummary, t, 1, 0, 0, 0, 0, "Print Summary", 8.25, false},
  };
  ApplyDesign(design);
  Frame2.setCaption("Search Employee Sales ");
  Check1.setCaption("");
  lblDate.setAlignment(2);
  lblDate.setBorderStyle(1);
  Label19.setAlignment(1);
  flxg2.setFixedRows(1);
  flxg2.setFixedCols(0);
  flxg2.setBackColorSel(colors::kCyan);
  flxg2.setForeColorSel(colors::kBlack);
}

void fraCollect::layoutTab3() {
  Control* t = &SSTab1;
  const DesignRow head[] = {
      {&Label20, t, 2, 240, 1192, 1560, 285, "Select Employee :", 8.25, true},
      {&cboCashdrop, t, 2, 1860, 990, 3000, 690, nullptr, 9.75, false},
      {&lblCDID, t, 2, 0, 0, 0, 0, "", 8.25, false},
      {&lblCDStatus, t, 2, 0, 0, 0, 0, "", 8.25, false},
  };
  ApplyDesign(head);
  for (int i = 0; i < 6; ++i) {
    const int top = 1710 + i * 540;
    const std::string caption = "Cash Drop " + std::to_string(i + 1) + " :";
    const DesignRow drop[] = {
        {&lblDrop(i), t, 2, 1560, top + 45, 1680, 285, caption.c_str(), 8.25, true},
        {&txtCashdrop(i), t, 2, 3360, top, 1500, 375, nullptr, 9.75, false},
    };
    ApplyDesign(drop);
    lblDrop(i).setAlignment(1);
  }
  const DesignRow foot[] = {
      {&Label21, t, 2, 1320, 5055, 1920, 285, "Total Cash Drops :", 8.25, true},
      {&txtTotalCashdrop, t, 2, 3360, 5010, 1500, 375, nullptr, 9.75, true},
      {&cmdSaveCashdrop, t, 2, 3360, 5730, 1500, 690, "Save", 9.75, true},
      {&cmdNewDrop, t, 2, 0, 0, 0, 0, "New Cash Drop", 8.25, false},
  };
  ApplyDesign(foot);
  Label21.setAlignment(1);
}

void fraCollect::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  // The three lists read with the step's first exchange on a server.
  if (a.dbMain) {
    PrefetchServersOnDuty(*a.dbMain);
    PrefetchEmployeeNames(*a.dbMain, EmployeeNameList::NamesAndIdsById);
    PrefetchEmployeesWithOpenDayRecord(*a.dbMain);
  }
  a.guard("Form_Load", [&] {
    MainDatabase(a);
    FillEmployeesOnDuty();
    FillList(cboEmployee2, ReadList([&](const auto& row) {
               ForEachEmployeeName(MainDatabase(a), EmployeeNameList::NamesAndIdsById, row);
             }));
    FillOpenCashDrops();
  });
  LayOutTakingsGrid(flxg);
  LayOutSearchGrid(flxg2);
  takingsRows.clear();
  dayRows.clear();
  for (int i = 0; i < 6; ++i) txtCashdrop(i).setText("0");
  txtTotalCashdrop.setText("0");
  SSTab1.setTab(0);
}

void fraCollect::FillEmployeesOnDuty() {
  FillList(cboEmployee, ReadList([&](const auto& row) { ForEachServerOnDuty(MainDatabase(app()), row); }));
}

void fraCollect::FillOpenCashDrops() {
  FillList(cboCashdrop, EmployeesWithOpenDayRecord(MainDatabase(app())));
}

void fraCollect::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!settleLostCloseOut("Form_QueryUnload") || !settleLostNewDrop("Form_QueryUnload")) {
    cancel = 1;
    return;
  }
  enableBeneath();
}

void fraCollect::cmdExit_Click() {
  if (app().dialogs().msgBox("Finished Employee Close Out, Proceed With Exit ?", MsgButtons::YesNo, "Close Out Exit") ==
      MsgAnswer::Yes)
    unload();
}

// The employee's row of tblservers gives the name, number and bank; an
// employee closed out meanwhile (no row) empties the tab and the list is read again.
void fraCollect::cboEmployee_Click() {
  if (choicePutBack_) return;
  const int i = cboEmployee.listIndex();
  // Chosen over a New Drop whose commit was not known: asked by its key
  // first, as every press of the window does.
  if (lostNewDrop_.unsettled()) {
    const std::optional<bool> dropAdded = settleLostNewDrop("cboEmployee_Click");
    if (!dropAdded) return selectEmployee(closeOutEmpId, true);
    if (*dropAdded) {
      unload();  // as its New Drop does
      return;
    }
  }
  // Chosen over a Complete whose commit was not known: asked by its key
  // first. Found stored, the close-out goes on as completed and the choice is
  // made on the list read again; while the server can't tell, the list shows
  // the close-out's employee again.
  if (lostCloseOut_.unsettled()) {
    const std::int64_t chosen = i < 0 ? 0 : cboEmployee.itemData(i);
    bool stored = false;
    if (!settleLostCloseOut("cboEmployee_Click", &stored)) return selectEmployee(closeOutEmpId, true);
    if (stored) return selectEmployee(chosen, false);
  }
  dayInvoice = 0;
  lblInvoice.setCaption("");
  if (i < 0) return;
  const std::int64_t id = cboEmployee.itemData(i);
  App& a = app();
  std::optional<QueryRow> row;
  // The employee's row and takings in one exchange on a server.
  if (a.dbMain) PrefetchServerOnDuty(*a.dbMain, id);
  PrefetchCloseOutSales(a, id);
  if (!a.guard("cboEmployee_Click", [&] { row = ServerOnDuty(MainDatabase(a), id); })) return;
  if (!row) {
    resetAfterCloseOut();
    return;
  }
  showDuty(*row);
  LoadCloseOutSales(*this);
}

void fraCollect::selectEmployee(std::int64_t empId, bool quietly) {
  choicePutBack_ = quietly;
  for (int k = 0; k < cboEmployee.listCount(); ++k)
    if (cboEmployee.itemData(k) == empId) {
      cboEmployee.setListIndex(k);
      break;
    }
  choicePutBack_ = false;
}

void fraCollect::showDuty(const QueryRow& row) {
  closeOutName = row.field("Employee").toTextOrEmpty();
  lblName(0).setCaption(closeOutName);
  closeOutEmpId = static_cast<std::int64_t>(LeadingNumber(row.field("EmpID").toTextOrEmpty()));
  lblEmpID(0).setCaption(row.field("EmpID").toTextOrEmpty());
  closeOutDuty = {closeOutEmpId, row.field("ID"), row.field("bank")};
  takings.bank = row.field("bank").toTextOrEmpty();
  lblBank.setCaption(takings.bank);
}

void fraCollect::flxg_Click() {
  if (const TakingsRow* row = RowValue(takingsRows, flxg.rowSel())) {
    takingsInvoice = static_cast<std::int64_t>(LeadingNumber(row->invoice));
    lblInvoiceID.setCaption(row->invoice);
  }
}

void fraCollect::cmdViewSale_Click() {
  if (takingsInvoice != 0) ShowTicketView(app(), "ShowDaySaleItems");
}

// Only a pending ticket moves, and not the one open on this terminal's sales
// screen; a refund row's number is a refund's, not a ticket's, and a paid
// ticket's cash is its employee's to hand in. It moves
// only while it is still pending, still this employee's and uncollected, as
// the close-out read it; else nothing moves and the cashier is told.
void fraCollect::cmdTransfer_Click() {
  App& a = app();
  const TakingsRow* row = RowValue(takingsRows, flxg.rowSel());
  if (!row) return;
  const auto n = static_cast<std::int64_t>(LeadingNumber(row->invoice));
  if (n == 0) return;
  if (Trim(row->payMethod) == "Refund") {
    a.dialogs().msgBox("Selected Sale Is A Refund And Cannot Be Transfered.", MsgButtons::OK);
    return;
  }
  // Pending as the takings count it: billed later, its money still to come.
  if (row->readAs.payMethod != "Bill Later") {
    a.dialogs().msgBox("Selected Sale Is Not Pending And Cannot Be Transfered.", MsgButtons::OK);
    return;
  }
  // The ticket open on this terminal's sales screen is being worked on
  // there: it stays its employee's, whose screen goes on writing it.
  if (const SaleInProgress& sale = a.state<SaleInProgress>(); sale.open() && sale.invoice == n) {
    a.dialogs().msgBox("Ticket " + std::to_string(n) + kOpenOnTheSalesScreen, MsgButtons::OK, "Pending Sale Transfer");
    return;
  }
  if (a.dialogs().msgBox("Selected Pending Sale Will Be Transfered To Manager Tab.", MsgButtons::YesNo,
                         "Pending Sale Transfer") != MsgAnswer::Yes)
    return;
  bool moved = false;
  const TakingsRow listed = *row;
  if (!a.guard("cmdTransfer_Click",
               [&] { moved = TransferTicketToManager(MainDatabase(a), n, closeOutEmpId, listed.readAs); }))
    return;
  if (moved)
    a.dialogs().msgBox("Pending Sale Transfer Complete.", MsgButtons::OK);
  else
    a.dialogs().msgBox("Ticket " + listed.invoice +
                           " was changed at another terminal: nothing was stored. The close-out is shown as it now "
                           "stands.",
                       MsgButtons::OK, "Ticket Changed");
  LoadCloseOutSales(*this);
}

}  // namespace kelvaro
