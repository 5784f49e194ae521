// fraReport: the daily operations summary ("Sales And Labor Report
// Summary"). For its report date it shows the day's sales, labour, voids,
// refunds and expenses, each summed as the listing that shows it adds it
// up; it refreshes every 65535 ms and prints them as one page.
#pragma once

#include "core/clock_face.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraReport : public Form {
 public:
  fraReport();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  ControlArray<Label> Label10{this, "Label10", 3};  // "Cash : ", "Refunds : ", "Voids : "
  Label Label11{this, "Label11"};
  Label Label12{this, "Label12"};
  Label Label13{this, "Label13"};
  Label lblCash{this, "lblCash"};
  Label lblCredit{this, "lblCredit"};
  Label lblChecks{this, "lblChecks"};
  Label lblSales{this, "lblSales"};
  ControlArray<Label> Label2{this, "Label2", 2};  // "LABOR", "BAD SALES"
  Label Label18{this, "Label18"};
  Label Label19{this, "Label19"};
  Label lblLabor{this, "lblLabor"};
  Label lblLaborP{this, "lblLaborP"};
  Label lblVoid{this, "lblVoid"};
  Label lblRefund{this, "lblRefund"};
  Label Label3{this, "Label3"};
  Label Label4{this, "Label4"};
  Label Label5{this, "Label5"};
  Label Label8{this, "Label8"};
  Label lblInventory{this, "lblInventory"};
  Label lblShop{this, "lblShop"};
  Label lblTotalExp{this, "lblTotalExp"};
  Label Label6{this, "Label6"};
  Label lblDate{this, "lblDate"};
  Label lblClock{this, "lblClock"};
  Line Line1{this, "Line1"};
  Line Line2{this, "Line2"};
  CommandButton cmdRefresh{this, "cmdRefresh"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command1{this, "Command1"};
  Timer tmrClock{this, "tmrClock"};
  Timer tmrClock2{this, "tmrClock2"};

  void cmdRefresh_Click();
  void Command2_Click();
  void Command3_Click();
  void tmrClock_Timer();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  TimeOfDayLabel clockShown_{lblClock};
};

}  // namespace kelvaro
