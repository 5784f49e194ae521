// fraBillLater ("Customer Name"): opened by the sales screen's Bill Later
// while a sale is open. PAY NOW hands the ticket to check-out; PAY LATER
// leaves it unpaid under the typed name, after an optional kitchen ticket,
// through the sales screen's bill-later hand-off; Cancel changes nothing.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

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
