// fraDisplay3: the open-orders window of the 1024 x 768 sales screen. It
// lists the tickets of the user in lblUser (the manager's: everybody's) in two
// views held in the view buttons' colours: pick-ups and dine-ins (the
// window's first view; tmrClock2 and key R return to it) and delayed
// orders, whose list prints as "All Delayed Orders". A click or a move of
// the current cell notes the ticket and its row (shown in lblInvoice and
// lblRowSel); View Order shows its lines; Edit Ticket hands an unpaid
// ticket to the sales screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "sales/pending_list.h"

namespace kelvaro {

class Printer;

class fraDisplay3 : public Form {
 public:
  fraDisplay3();

  Label Label2{this, "Label2"};
  Label lblUser{this, "lblUser"};
  Label Label9{this, "Label9"};
  Label lblClock{this, "lblClock"};
  Line Line1{this, "Line1"};
  CommandButton cmdPickup{this, "cmdPickup"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton cmdDelayed{this, "cmdDelayed"};
  Grid flxg{this, "flxg"};
  std::vector<OpenOrderRow> listRows;       // flxg's rows, typed: data row r is listRows[r - 1]
  CommandButton cmdUp{this, "cmdUp"};
  CommandButton cmdDown{this, "cmdDown"};
  Shape Shape1{this, "Shape1"};
  CommandButton Command2{this, "Command2"};
  CommandButton cmdView{this, "cmdView"};
  CommandButton Command3{this, "Command3"};
  CommandButton cmdRefresh{this, "cmdRefresh"};
  CommandButton cmdRefresh2{this, "cmdRefresh2"};
  Label lblInvoice{this, "lblInvoice"};
  Label lblRowSel{this, "lblRowSel"};
  Timer tmrClock{this, "tmrClock"};
  Timer tmrClock2{this, "tmrClock2"};

  void cmdPickup_Click();
  void cmdDelayed_Click();
  void cmdRefresh_Click();
  void cmdRefresh2_Click();
  void flxg_RowSelect();  // a click on the list or a move of its current cell
  void cmdUp_Click();
  void cmdDown_Click();
  void cmdView_Click();
  void Command2_Click();  // Edit Ticket
  void cmdPrint_Click();  // fraDisplay3_print.cpp
  void tmrClock_Timer();
  // Titles the window "View : All Pending Sales" and keeps that it lists
  // the pending sales, where Edit Ticket hands a ticket to the sales screen.
  void showPendingSales();
  // The user whose tickets the lists show, in lblUser; the manager's log-in
  // sees everybody's.
  const std::string& user() const { return user_; }
  bool everybody() const { return everybody_; }
  void showUser(const std::string& user, bool manager);
  // The noted ticket and its row; 0 for none.
  std::int64_t chosenInvoice() const { return chosenInvoice_; }
  int chosenRow() const { return chosenRow_; }
  // The noted ticket forgotten: lblInvoice empties.
  void clearChosenTicket();

 protected:
  void Form_Load() override;
  void Form_KeyUp(int& keyCode, int shift) override;
  void Form_Unload(int& cancel) override;

 private:
  void layoutControls();
  void step(bool up);
  // The list shown: pick-ups and dine-ins or delayed orders, drawn in the
  // two keys' colours; none before the window loads.
  enum class Listed { None, Pickups, Delayed };
  bool pickupShown() const { return listed_ == Listed::Pickups; }
  void showListed(Listed listed);
  bool readList(Listed listed);  // false, its box shown, when the reading failed

  Listed listed_ = Listed::None;
  std::int64_t chosenInvoice_ = 0;
  int chosenRow_ = 0;
  bool pendingSales_ = false;
  std::string user_;
  bool everybody_ = false;
};

// The printed lines of the delayed-order list "All Delayed Orders": each
// grid row's eight fields cut or padded to 10/10/8/14/30/20/12/10 and
// joined by two blanks, after two blanks.
std::string DelayedOrderLine(const Grid& grid, int row);
inline constexpr const char* kDelayedOrderHeading =
    "  Date        Time        Receipt   Sale Type       Customer                        Server"
    "                Total         Status";
inline constexpr const char* kDelayedOrderRule =
    "  ----------  ----------  --------  --------------  ------------------------------  --------------------"
    "  ------------  ----------";

// Prints the grid's rows as "All Delayed Orders" on the printer as it is
// set (landscape, "Courier New" 14 pt title, 9 pt lines, a page label and
// the heading again on every further page, a closing rule).
void PrintDelayedOrders(Printer& printer, const Grid& grid);

}  // namespace kelvaro
