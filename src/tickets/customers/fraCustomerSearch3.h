// fraCustomerSearch3: the pick-up customer step of the sale-type chooser
// ("Pick Up Order"): the customer as free text, handed to the sale as typed
// (less the outer blanks); no customer row is read or written.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraCustomerSearch3 : public Form {
 public:
  fraCustomerSearch3();
  App& app() const { return *Form::app(); }

  TextBox txtSearch{this, "txtSearch"};
  CommandButton cmdNext2{this, "cmdNext2"};
  CommandButton cmdBack2{this, "cmdBack2"};
  Label Label3{this, "Label3"};
  Label Label4{this, "Label4"};
  Label Label2{this, "Label2"};

  void cmdNext2_Click();
  void cmdBack2_Click();

 protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void undoPickUp();
};

}  // namespace kelvaro
