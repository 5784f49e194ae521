// fraBillLater ("Customer Name"): opened by the sales screen's Bill Later
// while a sale is open. PAY NOW hands the ticket to check-out; PAY LATER
// leaves it unpaid under the typed name, after an optional kitchen ticket,
// through the sales screen's bill-later hand-off; Cancel changes nothing.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

// The bill PAY LATER sent for the ticket, its commit not known, asked about
// by its key before another road (PAY NOW, CHECK OUT) goes on with the
// ticket: found stored, the ticket is what the sales screen read as it now
// stands and what was to follow the bill (its kitchen ticket) runs, once;
// not stored, it is let go. False, its box shown, while the server can't
// tell: the road stops.
bool SettleUnsettledBill(App& app, std::int64_t invoice);

class fraBillLater : public Form {
 public:
  fraBillLater();

  TextBox txtCustomer{this, "txtCustomer"};
  CommandButton cmdPend{this, "cmdPend"};
  CommandButton cmdPay{this, "cmdPay"};
  CommandButton Command1{this, "Command1"};
  Shape Shape1{this, "Shape1"};
  Shape Shape2{this, "Shape2"};
  Shape Shape3{this, "Shape3"};

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void cmdPay_Click();
  void cmdPend_Click();
};

}  // namespace kelvaro
