// fraSummary: the profit-and-loss summary ("Sales Summary") of one month or
// one year. The period key in the hidden lblPeriod is what the fills read;
// the fills write the fourteen figure labels; it prints them as one page.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraSummary : public Form {
 public:
  fraSummary();
  App& app() const { return *Form::app(); }

  CommandButton cmdSummary{this, "cmdSummary"};
  CommandButton cmdRefresh{this, "cmdRefresh"};
  Label Label6{this, "Label6"};
  Label lblPeriod2{this, "lblPeriod2"};
  Label lblPeriod{this, "lblPeriod"};
  Frame Frame1{this, "Frame1"};
  Label Label1{this, "Label1"};
  Label Label2{this, "Label2"};
  Label Label3{this, "Label3"};
  Label Label5{this, "Label5"};
  Label Label4{this, "Label4"};
  Label lblStartInv{this, "lblStartInv"};
  Label lblPurchases{this, "lblPurchases"};
  Label lblInhouse{this, "lblInhouse"};
  Label lblEndingInv{this, "lblEndingInv"};
  Label lblFoodcost{this, "lblFoodcost"};
  Line Line1{this, "Line1"};
  Frame Frame2{this, "Frame2"};
  Label Label9{this, "Label9"};
  Label Label11{this, "Label11"};
  Label Label13{this, "Label13"};
  Label Label15{this, "Label15"};
  Label Label17{this, "Label17"};
  Label lblSales{this, "lblSales"};
  Label lblRefunds{this, "lblRefunds"};
  Label lblNetSales{this, "lblNetSales"};
  Label lblFoodcost2{this, "lblFoodcost2"};
  Label lblGProfit{this, "lblGProfit"};
  Line Line2{this, "Line2"};
  Line Line3{this, "Line3"};
  Frame Frame3{this, "Frame3"};
  Label Label19{this, "Label19"};
  Label Label21{this, "Label21"};
  Label Label23{this, "Label23"};
  Label Label25{this, "Label25"};
  Label lblGprofit2{this, "lblGprofit2"};
  Label lblLabor{this, "lblLabor"};
  Label lblExpenses{this, "lblExpenses"};
  Label lblNetProfit{this, "lblNetProfit"};
  Line Line4{this, "Line4"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton cmdOk{this, "cmdOk"};

  void cmdSummary_Click();
  void cmdPrint_Click();

  // True while a fill's fall-back to the current month runs.
  bool fallingBack = false;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
};

}  // namespace kelvaro
