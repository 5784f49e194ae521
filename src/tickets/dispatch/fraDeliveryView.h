// fraDeliveryView: the "Delivery Order View" of one ticket's lines and totals,
// filled and shown by the ticket-view routines (ticket_view.h) for the
// dispatch screen, the close-out, the customer windows and the order views.
// Close Ticket marks the ticket picked up; OK refreshes the open-orders list
// it was shown for and closes; closing presses the dispatch screen's cmdRow.
#pragma once

#include <cstdint>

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

  // The ticket shown (lblInvoice), and with forPrint also the one Send To
  // Kitchen Printer sends (lblInvoice2); 0 for none, shown empty.
  void showInvoice(std::int64_t invoice, bool forPrint);
  // Shown for the open-orders list: its view (pick-ups and dine-ins, or the
  // delayed orders) named in the caption and refreshed by OK.
  void showForOrderList(bool pickups);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void cmdClose_Click();
  void cmdPrinter_Click();
  void cmdOk_Click();
  void moveRow(bool up);

  std::int64_t shownInvoice_ = 0;
  std::int64_t printInvoice_ = 0;
  enum class OrderList { None, Pickups, Delayed } refreshedByOk_ = OrderList::None;
};

}  // namespace kelvaro
