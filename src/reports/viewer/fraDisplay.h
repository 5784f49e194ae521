// fraDisplay: the report viewer. It keeps the view it shows (all sales, all
// refunds ...), which its buttons, the period filter, the row opening and the
// print follow, and draws its caption from it; the listings fill its grid and
// labels, and other windows reach its controls by name.
#pragma once

#include <utility>
#include <vector>

#include "core/clock_face.h"
#include "platform/forms/forms.h"
#include "reports/listings/period_rows.h"
#include "reports/viewer/view_keys.h"

namespace kelvaro {

class App;

class fraDisplay : public Form {
 public:
  fraDisplay();
  App& app() const { return *Form::app(); }

  // The view shown, the caption drawn from it. Null until one is chosen
  // (the caption "View :").
  void showView(ReportView view);
  const ViewKey* view() const { return view_; }
  bool showing(ReportView view) const { return view_ && view_->view == view; }

  CommandButton cmdInvoiceSearch{this, "cmdInvoiceSearch"};
  CheckBox Check1{this, "Check1"};
  Label Label9{this, "Label9"};
  Label lblClock{this, "lblClock"};
  Grid flxg{this, "flxg"};
  Shape shpUpEdge{this, "shpUpEdge"};
  Shape shpDownEdge{this, "shpDownEdge"};
  CommandButton cmdUp{this, "cmdUp"};
  CommandButton cmdDown{this, "cmdDown"};
  Label Label2{this, "Label2"};
  Label lblPeriod{this, "lblPeriod"};
  Label Label3{this, "Label3"};
  Label lblTotal{this, "lblTotal"};
  Label lblPend{this, "lblPend"};  // hidden marker, emptied by View All and the in-house button
  Frame Frame1{this, "Frame1"};
  Label Label4{this, "Label4"};
  Label lblLaborCost{this, "lblLaborCost"};
  Label Label6{this, "Label6"};
  Label lblLaborCostP{this, "lblLaborCostP"};
  Label lbl8{this, "lbl8"};
  Label lblCash{this, "lblCash"};
  Label lbl3{this, "lbl3"};
  Label lblCredit{this, "lblCredit"};
  Label Label5{this, "Label5"};
  Label lblChecks{this, "lblChecks"};
  Label Label7{this, "Label7"};
  Label lblPending{this, "lblPending"};
  Label Label8{this, "Label8"};
  Label lblInhouse{this, "lblInhouse"};
  CommandButton cmdPending{this, "cmdPending"};
  CommandButton cmdInhouse{this, "cmdInhouse"};
  CommandButton cmdRefresh{this, "cmdRefresh"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton cmdFilter{this, "cmdFilter"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};
  CommandButton cmdOk{this, "cmdOk"};
  Timer tmrClock{this, "tmrClock"};

  void tmrClock_Timer();
  void cmdUp_Click();
  void cmdDown_Click();
  void Command1_Click();
  void cmdFilter_Click();
  void cmdPending_Click();
  void cmdInhouse_Click();
  void cmdRefresh_Click();
  void cmdInvoiceSearch_Click();
  // Opening the record behind the key row in the window that owns it.
  void flxg_DblClick();
  void Command2_Click();

  // The pending-ticket mode: REFRESH shown in place of the period buttons,
  // and the R key lists the pending tickets again.
  void showPendingMode();

  // The months the inventory report lists, grid row r showing month r - 1:
  // what opening a row hands to its adjustment.
  void keepListedMonths(std::vector<InventoryMonth> months) { months_ = std::move(months); }

 protected:
  void Form_Load() override;
  void Form_KeyUp(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  // Row r made current and selected over columns 0 to 5, with the focus.
  void selectRow(int r);
  int keyRow() const;  // the row the grid's selection ends at
  bool rowChosen() const;  // that row is a listed row, not the heading
  const ViewKey* view_ = nullptr;
  bool pendingMode_ = false;
  TimeOfDayLabel clockShown_{lblClock};
  std::vector<InventoryMonth> months_;
};

// View All of the viewer: the all-periods loader of the view it shows;
// nothing before a view is chosen. The open-orders view's View All runs it too.
void RunViewAll(App& app);

}  // namespace kelvaro
