// The pending-sales list: the open-orders view fraDisplay3 as the sales
// screen's pending button uses it, and ShowPendingOrderList, which lists
// the due open tickets of the user in its lblUser ("Manager": everybody's).
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraDisplay3 : public Form {
 public:
  fraDisplay3();
  Label lblUser{this, "lblUser"};
  Grid flxg{this, "flxg"};
  CommandButton cmdPickup{this, "cmdPickup"};
  CommandButton cmdRefresh{this, "cmdRefresh"};
  Timer tmrClock2{this, "tmrClock2"};

  void cmdPickup_Click();
  void cmdRefresh_Click();

 protected:
  void Form_Load() override;
};

// Rebuilds the view's grid: Date, Time, Receipt, Sale Type, Customer,
// Server, Total, Status of each ticket that is due (an earlier day, or today
// at or before now) and "Pending" or a pick-up not handed over, by invoice.
void ShowPendingOrderList(App& app);

}  // namespace kelvaro
