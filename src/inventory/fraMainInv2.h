// fraMainInv2: the inventory manager ("Inventory Manager") of the 1024 x 768
// layout, reached through frmCurrentInventory. Tab "VIEW / EDIT" lists the
// items (flxg3) with their valuation beside the item record fields; tabs
// "ORDERING" and "RECEIVING" hold the order list and the purchase invoices.
// Other windows use its controls by name, so every name here is part of its
// interface. The design, load, tabs and close are in fraMainInv2.cpp; the
// label filters, row pick and row stepping in fraMainInv2_list.cpp.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraMainInv2 : public Form {
 public:
  fraMainInv2();
  App& app() const { return *Form::app(); }

  TabControl SSTab1{this, "SSTab1"};
  ControlArray<CommandButton> cmdExit{this, "cmdExit", 3};

  // VIEW / EDIT: the item record fields and their labels
  Label Label1{this, "Label1"};    // "Item ID": filter
  TextBox txtItemID{this, "txtItemID"};
  Label Label2{this, "Label2"};    // "Item": filter
  ComboBox cboItem{this, "cboItem"};
  Label Label6{this, "Label6"};    // "Supplier": filter
  ComboBox cboSupplier{this, "cboSupplier"};
  Label Label42{this, "Label42"};  // "Storage Location": filter
  ComboBox cboStorage{this, "cboStorage"};
  Label Label3{this, "Label3"};
  TextBox txtUnitSpec{this, "txtUnitSpec"};
  Label Label4{this, "Label4"};
  TextBox txtUnitCost{this, "txtUnitCost"};
  Label Label5{this, "Label5"};
  TextBox txtUnit{this, "txtUnit"};
  Label Label7{this, "Label7"};
  TextBox txtPar{this, "txtPar"};
  Label Label9{this, "Label9"};
  TextBox txtDeduct{this, "txtDeduct"};
  Label Label8{this, "Label8"};    // "Beginning Qnt." / "On-hand Qnt."
  TextBox txtBegin{this, "txtBegin"};
  Label Label10{this, "Label10"};
  TextBox txtSalePrice{this, "txtSalePrice"};
  Label Label11{this, "Label11"};
  TextBox txtSaleUnit{this, "txtSaleUnit"};
  Label Label12{this, "Label12"};
  TextBox txtDiscount{this, "txtDiscount"};
  CheckBox Check3{this, "Check3"};  // "Taxable Item"
  CommandButton cmdCalculate{this, "cmdCalculate"};
  TextBox txtCost{this, "txtCost"};
  Label Label43{this, "Label43"};
  TextBox txtPerUnit{this, "txtPerUnit"};
  Label Label13{this, "Label13"};
  TextBox txtNote{this, "txtNote"};
  CommandButton cmdAdd{this, "cmdAdd"};  // "Add" / "Update": the mode of the fields
  CommandButton cmdDelete{this, "cmdDelete"};
  CommandButton cmdClear{this, "cmdClear"};
  CommandButton cmdReorder{this, "cmdReorder"};
  CommandButton cmdRemoveInventory{this, "cmdRemoveInventory"};
  CommandButton cmdViewAll{this, "cmdViewAll"};
  CommandButton cmd1{this, "cmd1"};
  CommandButton cmd2{this, "cmd2"};
  CommandButton cmdCalc{this, "cmdCalc"};
  // VIEW / EDIT: the item list, its stepping and totals
  Grid flxg3{this, "flxg3"};
  UpDown UpDown1{this, "UpDown1"};
  Label Label44{this, "Label44"};
  Label lblInvCost{this, "lblInvCost"};
  Label Label45{this, "Label45"};
  Label lblInvBudget{this, "lblInvBudget"};
  Label Label47{this, "Label47"};
  Label lblInvPercent{this, "lblInvPercent"};
  Label Label49{this, "Label49"};
  Label lblPeriod{this, "lblPeriod"};
  // Hidden state and subroutines
  Label lblPeriod2{this, "lblPeriod2"};
  Label lblSort{this, "lblSort"};
  Label lblID{this, "lblID"};
  Label lblItemID{this, "lblItemID"};
  Label lblSupplier{this, "lblSupplier"};
  Label lblSupplierID{this, "lblSupplierID"};
  CommandButton cmdUp{this, "cmdUp"};
  CommandButton cmdDown{this, "cmdDown"};
  CommandButton cmdSaveReport{this, "cmdSaveReport"};
  Label lblRow{this, "lblRow"};  // on the window itself: the row picked last, in either grid
  CommandButton cmdRow{this, "cmdRow"};

  // ORDERING
  Grid flxg2{this, "flxg2"};
  CheckBox chkFSupplier{this, "chkFSupplier"};
  Label Label20{this, "Label20"};
  TextBox txtOItemID{this, "txtOItemID"};
  Label Label21{this, "Label21"};
  TextBox txtOUnitSpec{this, "txtOUnitSpec"};
  Label Label22{this, "Label22"};
  TextBox txtOUnitCost{this, "txtOUnitCost"};
  Label Label23{this, "Label23"};
  TextBox txtOUnit{this, "txtOUnit"};
  Label Label24{this, "Label24"};
  TextBox txtOReorderQ{this, "txtOReorderQ"};
  Label Label25{this, "Label25"};
  TextBox txtONote{this, "txtONote"};
  CommandButton cmdOAdd{this, "cmdOAdd"};
  Label Label26{this, "Label26"};
  Label lblOCost{this, "lblOCost"};

  // RECEIVING
  Label Label30{this, "Label30"};
  TextBox txtPInvoice{this, "txtPInvoice"};
  Label Label31{this, "Label31"};
  ComboBox cboPSupplier{this, "cboPSupplier"};
  Label Label32{this, "Label32"};
  ComboBox cboPItem{this, "cboPItem"};
  Grid flxg4{this, "flxg4"};

  Menu mnuFile{this, "mnuFile"};
  Menu mnuDeleteAll{this, "mnuDeleteAll"};
  Menu mnuPrint{this, "mnuPrint"};
  Menu mnuPrintInventory{this, "mnuPrintInventory"};
  Menu mnuExit{this, "mnuExit"};
  Menu mnuEdit{this, "mnuEdit"};
  Menu mnuSupplier{this, "mnuSupplier"};
  Menu mnuStoreP{this, "mnuStoreP"};
  Menu mnuView{this, "mnuView"};
  Menu mnuPurchases{this, "mnuPurchases"};
  Menu mnuInventory{this, "mnuInventory"};

  // Frame
  void cmdViewAll_Click();
  void mnuDeleteAll_Click();
  void SSTab1_Click(int previousTab);
  void cmdExit_Click(int index);
  void mnuExit_Click();
  // Item list
  void Label1_Click();
  void Label2_Click();
  void Label42_Click();
  void Label6_Click();
  void flxg3_Click();
  void flxg3_DblClick();
  void cmdRow_Click();
  void cmdUp_Click();
  void cmdDown_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyUp(int& keyCode, int shift) override;

 private:
  void layoutViewTab();
  void layoutOtherTabs();
  void layoutMenus();
  void setTabOrder();
  void bindEvents();
  void fillPickers();
  // A label filter: the field's text, trimmed or not, against its column.
  void filterBy(const std::string& text, bool trim, int column);
  // Selects row n (columns 0 to 10) of a grid as the row select does.
  static void selectRow(Grid& grid, int n);
  // One step of the item grid from the row the fields show; the arrow key
  // is delivered after the handler returns.
  void step(std::string_view key);
};

}  // namespace kelvaro
