// fraDeliveryView: the "Delivery Order View" of one ticket's lines and totals,
// filled and shown by the ticket-view routines (ticket_view.h) for the
// dispatch screen, the close-out, the customer windows and the order views.
// Close Ticket marks the ticket picked up; OK refreshes the open-orders list
// its caption names and closes; closing presses the dispatch screen's cmdRow.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class fraDeliveryView : public Form {
 public:
  fraDeliveryView();

  Label lblTicket{this, "lblTicket"};
  Label Label1{this, "Label1"};
  Label lblInvoice{this, "lblInvoice"};
  Label lblInvoice2{this, "lblInvoice2"};
  Grid flxg{this, "flxg"};
  CommandButton cmdUp{this, "cmdUp"};
  CommandButton cmdDown{this, "cmdDown"};
  Frame Frame1{this, "Frame1"};
  Label Label9{this, "Label9"};
  Label lblSubTotal{this, "lblSubTotal"};
  Label Label7{this, "Label7"};
  Label lblTotalTax{this, "lblTotalTax"};
  Label Label5{this, "Label5"};
  Label lblTotalSales{this, "lblTotalSales"};
  CommandButton cmdClose{this, "cmdClose"};
  CommandButton cmdPrinter{this, "cmdPrinter"};
  CommandButton cmdOk{this, "cmdOk"};

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void cmdClose_Click();
  void cmdPrinter_Click();
  void cmdOk_Click();
  void moveRow(bool up);
};

}  // namespace kelvaro
