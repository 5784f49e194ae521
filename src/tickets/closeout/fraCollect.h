// fraCollect: "Employee Sales Close Out". Tab 1 closes out an employee on
// sales duty (takings, transfer of a pending sale, the close-out itself and
// its report); tab 2 lists one employee's sales or deliveries of a day and
// prints them; tab 3 keeps a driver's cash drops in the day record. The
// sales screen, the back-office menu and the shut-down open it; the date
// picker writes lblDate. The employees, invoices and figures the tabs work
// on are kept typed here and drawn into their labels.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "staff/timeclock/timeclock_records.h"
#include "tickets/closeout/takings.h"
#include "tickets/day_records.h"

namespace kelvaro {

class App;

class fraCollect : public Form {
 public:
  fraCollect();
  App& app() const { return *Form::app(); }

  TabControl SSTab1{this, "SSTab1"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdComplete{this, "cmdComplete"};
  CommandButton cmdExit{this, "cmdExit"};
  // Tab "Employee Close Out"
  Label Label1{this, "Label1"};
  ComboBox cboEmployee{this, "cboEmployee"};
  Label Label2{this, "Label2"};
  ControlArray<Label> lblName{this, "lblName", 1};
  Label Label3{this, "Label3"};
  ControlArray<Label> lblEmpID{this, "lblEmpID", 1};
  std::int64_t closeOutEmpId = 0;  // the employee being closed out, shown in lblEmpID(0); 0 for none
  std::string closeOutName;        // his name, shown in lblName(0)
  Grid flxg{this, "flxg"};
  std::vector<TakingsRow> takingsRows;  // flxg's rows, typed: data row r is takingsRows[r - 1]
  // The takings' figures as worked out and shown below the grid, the bank
  // first the employee's own; the report prints them and the close-out
  // stores them.
  TakingsFigures takings;
  // The employee's open day records as the takings read them: the close-out
  // stands on them as read.
  std::vector<CashDrops> closeOutDrops;
  // Her duty row as the tab read it, which gives the bank: the close-out
  // takes her off duty only while it stands so.
  DutyAsRead closeOutDuty;
  Label lblInvoiceID{this, "lblInvoiceID"};
  std::int64_t takingsInvoice = 0;  // the takings row clicked, shown in lblInvoiceID
  CommandButton cmdViewSale{this, "cmdViewSale"};
  CommandButton cmdTransfer{this, "cmdTransfer"};
  CommandButton cmdPrint{this, "cmdPrint"};
  Frame Frame1{this, "Frame1"};
  Label Label4{this, "Label4"}, lblBank{this, "lblBank"};
  Label Label5{this, "Label5"}, lblTotalCash{this, "lblTotalCash"};
  Label Label6{this, "Label6"}, lblCredit{this, "lblCredit"};
  Label Label7{this, "Label7"}, lblChecks{this, "lblChecks"};
  Label Label8{this, "Label8"}, lblRefund{this, "lblRefund"};
  Label Label9{this, "Label9"}, lblTotal{this, "lblTotal"};
  Label Label10{this, "Label10"}, lblTotalDel{this, "lblTotalDel"};
  Label Label11{this, "Label11"}, lblMileage{this, "lblMileage"};
  Label Label12{this, "Label12"}, lblTotalMileage{this, "lblTotalMileage"};
  Label Label13{this, "Label13"}, lblCash{this, "lblCash"};
  Label Label14{this, "Label14"}, lblTotalCashdrop{this, "lblTotalCashdrop"};
  Label Label15{this, "Label15"}, lblCollectCash{this, "lblCollectCash"};
  Label Label16{this, "Label16"}, lblTheTotal{this, "lblTheTotal"};
  Label Label17{this, "Label17"};
  TextBox txtAmount{this, "txtAmount"};
  Label Label18{this, "Label18"};
  TextBox txtTips{this, "txtTips"};
  Label lblPending{this, "lblPending"};
  // Tab "Search Employee Sales"
  Frame Frame2{this, "Frame2"};
  CommandButton cmdDate{this, "cmdDate"};
  Label lblDate{this, "lblDate"};
  Label Label19{this, "Label19"};
  ComboBox cboEmployee2{this, "cboEmployee2"};
  CommandButton cmdDelivery{this, "cmdDelivery"};
  CheckBox Check1{this, "Check1"};
  Label lblID2{this, "lblID2"};
  std::int64_t dayEmpId = 0;  // the employee whose day is listed, shown in lblID2
  CommandButton cmdAllEmp{this, "cmdAllEmp"};
  Label lblSummary{this, "lblSummary"};
  Grid flxg2{this, "flxg2"};
  // flxg2's rows, typed, in its order: the invoice and the ticket each names.
  struct DayRow {
    std::string invoice, ticket;
  };
  std::vector<DayRow> dayRows;
  CommandButton cmdUp{this, "cmdUp"};
  CommandButton cmdDown{this, "cmdDown"};
  UpDown UpDown1{this, "UpDown1"};
  Label lblInvoice{this, "lblInvoice"};
  std::int64_t dayInvoice = 0;  // the day's row clicked, shown in lblInvoice
  Label lblTicket{this, "lblTicket"};
  std::string dayTicket;  // that row's kitchen ticket number, shown in lblTicket
  CommandButton cmdView{this, "cmdView"};
  CommandButton cmdEditInv{this, "cmdEditInv"};
  CommandButton cmdPrint2{this, "cmdPrint2"};
  CommandButton cmdPrintAll{this, "cmdPrintAll"};
  CommandButton cmdPrintSummary{this, "cmdPrintSummary"};
  // Tab "Driver Cash Drops"
  Label Label20{this, "Label20"};
  ComboBox cboCashdrop{this, "cboCashdrop"};
  Label lblCDID{this, "lblCDID"};
  std::int64_t cashDropEmpId = 0;  // the employee whose drops are shown, in lblCDID
  // That employee's open day records as read (the last shown): Save writes
  // over them only while they stand so.
  std::vector<CashDrops> cashDropsRead;
  Label lblCDStatus{this, "lblCDStatus"};
  ControlArray<Label> lblDrop{this, "lblDrop", 6};
  ControlArray<TextBox> txtCashdrop{this, "txtCashdrop", 6};
  Label Label21{this, "Label21"};
  TextBox txtTotalCashdrop{this, "txtTotalCashdrop"};
  CommandButton cmdSaveCashdrop{this, "cmdSaveCashdrop"};
  CommandButton cmdNewDrop{this, "cmdNewDrop"};

  // Tab 1 (fraCollect.cpp, closeout_complete.cpp)
  void cboEmployee_Click();
  void cmdExit_Click();
  void cmdComplete_Click();
  void cmdTransfer_Click();
  void cmdViewSale_Click();
  void flxg_Click();
  void cmdPrint_Click();  // closeout_print.cpp
  // Tab 2 (day_sales.cpp)
  void cboEmployee2_Click();
  void cmdDate_Click();
  void cmdDelivery_Click();
  void cmdEditInv_Click();
  void cmdView_Click();
  void flxg2_Click();
  void flxg2_DblClick();
  void cmdPrint2_Click();
  void cmdPrintAll_Click();      // closeout_print.cpp
  void cmdPrintSummary_Click();  // closeout_print.cpp
  // Refills flxg2 in the view Check1 names when an employee and a date are chosen.
  void RefillDayView();
  // Tab 3 (cash_drops.cpp)
  void cboCashdrop_Click();
  void cmdNewDrop_Click();
  void cmdSaveCashdrop_Click();
  void txtCashdrop_KeyUp();
  // The drops read for cashDropEmpId kept and shown; false when the read failed.
  bool readCashDrops(const char* source);
  void showCashDrops();

  // The employee lists of the load, also refilled after a close-out.
  void FillEmployeesOnDuty();
  void FillOpenCashDrops();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  void layoutTab1();
  void layoutTab2();
  void layoutTab3();
  void resetAfterCloseOut();
  // The close-out whose commit was not known, asked by the next Complete,
  // another employee chosen and the close box: found stored, the tab goes on
  // as completed.
  WriteKey lostCloseOut_;
  // Selects the employee on the list (none while she is not on it); with
  // `quietly` her takings are not loaded (the choice put back).
  void selectEmployee(std::int64_t empId, bool quietly);
  bool choicePutBack_ = false;
  // False, its box shown, while the server can't tell; `stored` set when found stored.
  bool settleLostCloseOut(const char* source, bool* stored = nullptr);
  // The New Drop whose commit was not known, asked by every press and road
  // of the window after it: found stored, the window goes on as its New
  // Drop does (it closes).
  WriteKey lostNewDrop_;
  // None, its box shown, while the server can't tell; else whether it was stored.
  std::optional<bool> settleLostNewDrop(const char* source);
  // Both lost writes asked before a press (`source`): true to go on with
  // it; false while the server can't tell, or when a New Drop found stored
  // closed the window. `closedOut` set when a Complete was found stored.
  bool settledBeforePress(const char* source, bool* closedOut = nullptr);
  // The drop list selects the employee whose drops are shown again, its Click not taken.
  bool dropChoicePutBack_ = false;
  void showCompleted(std::int64_t empId);
  void tellChangedAtCloseOut();
  // The employee's duty row (ServerOnDuty) shown: name, number and bank.
  void showDuty(const QueryRow& row);
  // The day's sales never checked out that may be the employee's named;
  // true to go on with the close-out (none, or Yes answered).
  bool acceptNeverFinishedSales();
};

// The takings of closeOutEmpId with the bank in takings: the grid and every
// figure, and the "Pending Sales" notice; `beforeNotice` is given the rows
// as read, once they are shown, before that notice.
void LoadCloseOutSales(fraCollect& w, const std::function<void(const std::vector<TakingsRow>&)>& beforeNotice = {});
// Its reads asked for ahead (on a server they go with the step's first
// exchange).
void PrefetchCloseOutSales(App& app, std::int64_t empId);
// The sales list (8 columns) and the delivery summary (9 columns) of the
// employee dayEmpId on the day in lblDate.
void LoadEmployeeDaySales(fraCollect& w);
void LoadDriverDeliverySummary(fraCollect& w);

}  // namespace kelvaro
