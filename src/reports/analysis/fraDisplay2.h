// fraDisplay2: the menu-item sales analysis window. Its controls hold the
// report's whole state: the view (the colours of SUMMARY VIEW and FULL VIEW,
// with strSummaryView), the period (lblPeriod, lblMonth, lblYear), the menu
// choice and the sort key (lblSort). The loaders of item_sales_loaders.h
// fill its grid and figure labels.
#pragma once

#include "core/clock_face.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraDisplay2 : public Form {
 public:
  fraDisplay2();
  App& app() const { return *Form::app(); }

  Label Label11{this, "Label11"};
  ComboBox cboMenuSelect{this, "cboMenuSelect"};
  Shape shpAllDates{this, "shpAllDates"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdFilter{this, "cmdFilter"};
  Label lblPeriod{this, "lblPeriod"};
  Label Label9{this, "Label9"};
  Label lblClock{this, "lblClock"};
  CommandButton cmdItem{this, "cmdItem"};
  CommandButton cmdCount{this, "cmdCount"};
  CommandButton cmdClass{this, "cmdClass"};
  Grid flxg{this, "flxg"};
  Line Line1{this, "Line1"};
  Label Label3{this, "Label3"};
  Label lblTotal{this, "lblTotal"};
  Label lblCost{this, "lblCost"};
  Label lblSales{this, "lblSales"};
  Label lblProfit{this, "lblProfit"};
  ControlArray<Label> Label2{this, "Label2", 4};  // "Units Sold", "Cost", "Sales", "Profit"
  Label Label10{this, "Label10"};
  Label lblFoodcost{this, "lblFoodcost"};
  Label Label12{this, "Label12"};
  Label lblAvgProfit{this, "lblAvgProfit"};
  Label Label13{this, "Label13"};
  Label lblPopular{this, "lblPopular"};
  Shape Shape1{this, "Shape1"};
  Shape shpPrintEdge{this, "shpPrintEdge"};
  Shape shpOkEdge{this, "shpOkEdge"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton cmdStd{this, "cmdStd"};
  CommandButton cmdFull{this, "cmdFull"};
  CommandButton cmdOk{this, "cmdOk"};
  // Never shown: the period's month and year, the sort key, the view's name,
  // and the ticket-summary panel with its pending and in-house filters.
  Label lblMonth{this, "lblMonth"};
  Label lblYear{this, "lblYear"};
  Label lblSort{this, "lblSort"};
  Label lblType{this, "lblType"};
  Frame Frame1{this, "Frame1"};
  CommandButton cmdPending{this, "cmdPending"};
  CommandButton cmdInhouse{this, "cmdInhouse"};
  Label lblPend{this, "lblPend"};
  Timer tmrClock{this, "tmrClock"};

  void tmrClock_Timer();
  void cboMenuSelect_Click();
  void Command1_Click();
  void cmdFilter_Click();
  void cmdStd_Click();
  void cmdFull_Click();
  void cmdItem_Click();
  void cmdCount_Click();
  void cmdClass_Click();
  void cmdPending_Click();
  void cmdInhouse_Click();

  // Sorts the data rows by the key last chosen (drawn in lblSort): 0 by name ascending, 1 by
  // units and 10 by class, both highest first; any other key: no sort.
  void sortByKey();

  // The all-menus view the window marks (light cyan): none yet, or after a
  // single menu was picked over the summary.
  enum class MarkedView { None, Summary, Full };
  MarkedView markedView() const { return marked_; }

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  // Stores the sort key, draws it in lblSort and sorts by it.
  void sortBy(int key);
  int sortKey_ = 0;
  // The mark kept and the two view buttons drawn from it.
  void markView(MarkedView view);
  MarkedView marked_ = MarkedView::None;
  TimeOfDayLabel clockShown_{lblClock};
};

}  // namespace kelvaro
