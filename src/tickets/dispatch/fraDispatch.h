// fraDispatch: the "Driver Dispatch" screen. The 1024 x 768 sales screen's
// "Delivery" opens it. Three tabs: the delivery tickets waiting for a driver
// (select, cancel, dispatch, edit, view), the driver queue with the check-in,
// and the delivery log of a day. Below them the driver log-in box and the
// next driver. The chosen tickets, row and driver are kept typed and shown
// in hidden labels; hidden buttons are routines other windows press
// (cmdRefresh, cmdDelRefresh, cmdEmpID, cmdLogout, cmdRow).
//
// Files: fraDispatch.cpp (load, timers, tabs, rows, closing),
// fraDispatch_layout.cpp, dispatch_login.cpp (log-in, log-out, clock),
// dispatch_orders.cpp (lists, select, cancel, dispatch, edit),
// dispatch_checkin.cpp (check-in, delivery log).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "sales/ticket_records.h"
#include "tickets/dispatch/dispatch_records.h"

namespace kelvaro {

class fraDispatch : public Form {
 public:
  fraDispatch();

  TabControl SSTab1{this, "SSTab1"};
  // "Delivery Status"
  Label lblDate{this, "lblDate"};
  Label lblClock{this, "lblClock"};
  Grid flxg{this, "flxg"};
  std::vector<WaitingOrder> orderRows;  // flxg's rows, typed: data row r is orderRows[r - 1]
  // The orders this window marked for the next run (Select), each as the
  // list read it when it was marked: another terminal's Select marks
  // nothing here, and a dispatch sends them only while they stand so.
  std::vector<WaitingOrder> marks;
  CommandButton cmdUp1{this, "cmdUp1"};
  CommandButton cmdDown1{this, "cmdDown1"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdEdit{this, "cmdEdit"};
  CommandButton cmdView{this, "cmdView"};
  CommandButton cmdSelect{this, "cmdSelect"};
  CommandButton cmdDispatch{this, "cmdDispatch"};
  CommandButton cmdRow{this, "cmdRow"};
  Label lblRow{this, "lblRow"};
  // "Driver Status"
  Label lblDate2{this, "lblDate2"};
  Label lblClock2{this, "lblClock2"};
  Grid flxgDriver{this, "flxgDriver"};
  std::vector<DriverRow> driverRows;  // flxgDriver's rows in its order
  CommandButton cmdUp2{this, "cmdUp2"};
  CommandButton cmdDown2{this, "cmdDown2"};
  TextBox txtIn{this, "txtIn"};
  CommandButton cmdIn{this, "cmdIn"};
  Label lblNextEmpid{this, "lblNextEmpid"};
  // "Delivered Orders"
  CommandButton cmdPrevDay{this, "cmdPrevDay"};
  CommandButton cmdToday{this, "cmdToday"};
  CommandButton cmdNextDay{this, "cmdNextDay"};
  Label lblDelDate{this, "lblDelDate"};
  CommandButton cmdDelView{this, "cmdDelView"};
  Grid flxg2{this, "flxg2"};
  std::vector<LoggedDelivery> deliveryRows;  // flxg2's rows in its order
  CommandButton cmdUp3{this, "cmdUp3"};
  CommandButton cmdDown3{this, "cmdDown3"};
  CommandButton cmdDelRefresh{this, "cmdDelRefresh"};
  Label lblDelInvoice{this, "lblDelInvoice"};
  // Driver log-in box
  Frame Frame1{this, "Frame1"};
  Label Label10{this, "Label10"};
  Label lblEmployee{this, "lblEmployee"};
  Label lblEmpidLabel{this, "lblEmpidLabel"};
  TextBox txtEmpID{this, "txtEmpID"};
  CommandButton cmdLogin{this, "cmdLogin"};
  CommandButton cmdClockin{this, "cmdClockin"};
  // Next-driver box
  Frame Frame2{this, "Frame2"};
  Label Label1{this, "Label1"};
  Label lblNextD{this, "lblNextD"};
  CommandButton cmdExit{this, "cmdExit"};
  // Hidden, of the window
  CommandButton cmdRefresh{this, "cmdRefresh"};
  CommandButton cmdEmpID{this, "cmdEmpID"};
  CommandButton cmdLogout{this, "cmdLogout"};
  Label lblInvoice{this, "lblInvoice"};
  Label lblEmpID{this, "lblEmpID"};
  Timer tmrClock{this, "tmrClock"};
  Timer tmrClock2{this, "tmrClock2"};

  // A driver is logged in on the window.
  bool driverLoggedIn() const;
  // The order list's chosen ticket (lblInvoice) and the delivery log's
  // (lblDelInvoice); 0 for none.
  std::int64_t chosenInvoice() const { return chosenInvoice_; }
  std::int64_t deliveryInvoice() const { return deliveryInvoice_; }
  // The order list's ticket forgotten: lblInvoice empties.
  void clearChosenTicket();
  // The driver logged in on the window: his id and name shown, the ID box
  // hidden, the log-in button turned to "Log OUT"; `duty` his duty row as
  // the log-in read it, which his dispatch stands on.
  void showLoggedIn(std::int64_t empId, const std::string& name, const DutyRow& duty);
  bool loggedIn() const { return loggedIn_; }
  // The order list's noted row selected again and its ticket taken up (cmdRow).
  void cmdRow_Click();
  // The driver's log-in: the ID asked for, and Log OUT (dispatch_login.cpp).
  void cmdEmpID_Click();
  void cmdLogout_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  void tmrClock_Timer();
  void tmrClock2_Timer();
  void SSTab1_Click();
  void flxg_Click();
  void flxg2_Click();
  void moveRow(Grid& grid, bool up, bool orderList);
  void noteRow(int r);  // the order list's row cmdRow restores
  void idBoxClick(TextBox& box);
  void cmdExit_Click();
  // dispatch_login.cpp
  void cmdLogin_Click();
  void cmdClockin_Click();
  void logIn(std::int64_t empId);
  void showLoggedOut();
  // dispatch_orders.cpp
  // The order list's and the driver queue's reads asked for ahead (Prefetch):
  // with the step's reading of the settings, or with a write's commit.
  void askListsAhead(Database& db) const;
  // The prints of the marked tickets [from, to) after a dispatch, asked for
  // ahead: with its commit, or with a printed mark's.
  void askPrintsAhead(Database& db, const std::vector<WaitingOrder>& marked, std::size_t from, std::size_t to) const;
  void cmdRefresh_Click();
  void cmdSelect_Click();
  void cmdCancel_Click();
  // The marks cleared, the lists read again when `readAgain`, and the order
  // list's row visited last taken up.
  void unmark(bool readAgain);
  void cmdDispatch_Click();
  void cmdEdit_Click();
  // dispatch_checkin.cpp
  void cmdIn_Click();
  void cmdDelRefresh_Click();
  void moveLogDay(int days);

  double lastShown_ = -1;  // the time of day the clock shows
  std::int64_t chosenInvoice_ = 0;
  std::int64_t deliveryInvoice_ = 0;
  int chosenRow_ = 0;             // the order list's row restored by cmdRow (lblRow)
  std::int64_t driverEmpId_ = 0;  // the logged-in driver (lblEmpID); 0 for none
  std::string driverName_;        // his name (lblEmployee)
  DutyRow driverDuty_;            // his duty row as the log-in read it
  std::int64_t nextEmpId_ = 0;    // the next driver in the queue (lblNextEmpid); 0 for none
  bool loggedIn_ = false;         // a driver is logged in: the log-in button reads "Log OUT"
};

}  // namespace kelvaro
