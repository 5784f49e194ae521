// The inventory manager ("Inventory Manager"): one window in two layouts,
// fraMainInv2 (1024 x 768 and wider) and fraMainInv1 (800 x 600), reached
// through frmCurrentInventory. Tab "VIEW / EDIT" lists the items (flxg3)
// beside the item record fields; tabs "ORDERING" and "RECEIVING" hold the
// order list and the purchase invoices. Other windows use its controls by
// name, so every name here is part of its interface; a control one layout
// lacks is a null control there.
//
// inventory_manager.cpp: load, Enter key, tabs, menus and close;
// inventory_design.cpp: the two layouts; inventory_manager_list.cpp: the
// label filters, row pick, row loader and sort buttons;
// inventory_manager_edit.cpp: the record's save, cost, clear, delete, reorder,
// pickers, type-ahead and arrow keys; inventory_reports.cpp: the print and
// the month save.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/item_list_records.h"
#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "reports/purchase_records.h"
#include "core/window_calls.h"
#include "inventory/inventory_valuation.h"
#include "inventory/month_figures.h"

namespace kelvaro {

struct InventoryPickLists;

class App;

enum class InventoryLayout { Compact, Wide };  // fraMainInv1 800 x 600, fraMainInv2 1024 x 768

class InventoryManager : public Form {
 public:
  App& app() const { return *Form::app(); }
  bool wide() const { return layout_ == InventoryLayout::Wide; }

 protected:
  InventoryManager(std::string name, InventoryLayout layout);

 private:
  const InventoryLayout layout_;
  Form* wideOnly() { return wide() ? this : nullptr; }
  Form* compactOnly() { return wide() ? nullptr : this; }

 public:
  TabControl SSTab1{this, "SSTab1"};

  // VIEW / EDIT: the item record fields and their labels
  Label Label1{this, "Label1"};  // "Item ID": filter
  TextBox txtItemID{this, "txtItemID"};
  Label Label2{this, "Label2"};  // "Item": filter
  ComboBox cboItem{this, "cboItem"};
  Label Label6{this, "Label6"};  // "Supplier" (filter in the wide layout)
  ComboBox cboSupplier{this, "cboSupplier"};
  Label Label42{wideOnly(), "Label42"};  // "Storage Location": filter
  Label Label41{compactOnly(), "Label41"};
  ComboBox cboStorage{this, "cboStorage"};
  ControlArray<Label> Label3{this, "Label3", wide() ? 1 : 2};  // 0 "Unit Spec"; compact 1 "Per Unit"
  TextBox txtUnitSpec{this, "txtUnitSpec"};
  Label Label5{this, "Label5"};  // "Unit Cost" / "Order Unit Cost"
  TextBox txtUnitCost{this, "txtUnitCost"};
  Label Label4{this, "Label4"};  // "Unit " / "Order Unit "
  TextBox txtUnit{this, "txtUnit"};
  Label Label7{this, "Label7"};
  TextBox txtPar{this, "txtPar"};
  Label Label9{this, "Label9"};
  TextBox txtDeduct{this, "txtDeduct"};
  Label Label8{this, "Label8"};  // "Beginning Qnt." / "On-hand Qnt."
  TextBox txtBegin{this, "txtBegin"};
  Label Label40{this, "Label40"};  // "Sale Price"
  TextBox txtSalePrice{this, "txtSalePrice"};
  Label Label37{this, "Label37"};  // "Sale Unit"
  TextBox txtSaleUnit{this, "txtSaleUnit"};
  Label Label38{this, "Label38"};  // "Discount (%)"
  TextBox txtDiscount{this, "txtDiscount"};
  CheckBox Check3{this, "Check3"};  // "Taxable Item"
  CommandButton cmdCalculate{wideOnly(), "cmdCalculate"};  // "Calc. Spec. Cost"
  CommandButton Command1{compactOnly(), "Command1"};       // "Actual Cost"
  TextBox txtCost{this, "txtCost"};
  Label Label43{wideOnly(), "Label43"};
  TextBox txtPerUnit{this, "txtPerUnit"};
  Label Label10{this, "Label10"};  // "Note" / "Notes"
  TextBox txtNote{this, "txtNote"};
  CommandButton cmdAdd{this, "cmdAdd"};  // "Add" / "Update", drawn from the record mode
  CommandButton cmdDelete{this, "cmdDelete"};
  CommandButton cmdClear{this, "cmdClear"};
  CommandButton cmdReorder{this, "cmdReorder"};
  CommandButton cmdRemoveInventory{this, "cmdRemoveInventory"};
  CommandButton cmdViewAll{this, "cmdViewAll"};
  CommandButton cmd1{wideOnly(), "cmd1"};
  CommandButton cmd2{wideOnly(), "cmd2"};
  CommandButton cmdCalc{wideOnly(), "cmdCalc"};
  // VIEW / EDIT: the item list, its stepping and totals
  Grid flxg3{this, "flxg3"};
  UpDown UpDown1{wideOnly(), "UpDown1"};
  Label Label44{wideOnly(), "Label44"};
  Label Label50{compactOnly(), "Label50"};
  Label lblInvCost{this, "lblInvCost"};
  Label Label45{wideOnly(), "Label45"};
  Label Label51{compactOnly(), "Label51"};
  Label lblInvBudget{this, "lblInvBudget"};
  Label Label47{wideOnly(), "Label47"};
  Label Label52{compactOnly(), "Label52"};
  Label lblInvPercent{this, "lblInvPercent"};
  Label Label49{wideOnly(), "Label49"};
  Label lblPeriod{this, "lblPeriod"};
  // Hidden state and subroutines
  Label lblPeriod2{this, "lblPeriod2"};
  Label lblSort{wideOnly(), "lblSort"};
  Label lblID{this, "lblID"};
  Label lblItemID{wideOnly(), "lblItemID"};
  Label lblSupplier{this, "lblSupplier"};
  Label lblSupplierID{this, "lblSupplierID"};
  CommandButton cmdUp{wideOnly(), "cmdUp"};
  CommandButton cmdDown{wideOnly(), "cmdDown"};
  CommandButton cmdSaveReport{this, "cmdSaveReport"};
  CommandButton cmdPrint{this, "cmdPrint"};
  Label lblRow{this, "lblRow"};  // on the window itself: the row picked last, in either grid
  CommandButton cmdRow{this, "cmdRow"};

  // ORDERING
  Label Label39{this, "Label39"};
  TextBox txtOItemID{this, "txtOItemID"};
  Label Label19{this, "Label19"};
  ComboBox cboOItem{this, "cboOItem"};
  Label Label26{this, "Label26"};
  TextBox txtOUnitSpec{this, "txtOUnitSpec"};
  Label Label27{this, "Label27"};
  TextBox txtOUnit{this, "txtOUnit"};
  Label Label28{this, "Label28"};
  TextBox txtOUnitCost{this, "txtOUnitCost"};
  Label Label29{this, "Label29"};
  TextBox txtOReorderQ{this, "txtOReorderQ"};
  Label Label30{this, "Label30"};
  ComboBox cboOSupplier{this, "cboOSupplier"};
  Label Label32{this, "Label32"};
  TextBox txtONote{this, "txtONote"};
  CheckBox Check5{this, "Check5"};  // "Filter Suppliers"
  CheckBox chkFSupplier{wideOnly(), "chkFSupplier"};
  CommandButton cmdOAdd{this, "cmdOAdd"};
  CommandButton cmdOClear{this, "cmdOClear"};
  CommandButton cmdViewAllOrders{this, "cmdViewAllOrders"};
  CommandButton Command4{this, "Command4"};  // "Remove From Shopping List"
  CommandButton cmdODelete{this, "cmdODelete"};
  Grid flxg2{this, "flxg2"};
  Label Label48{this, "Label48"};  // "Total Cost : "
  Label lblOCost{this, "lblOCost"};
  Label lblOID{this, "lblOID"};
  Label lblOSupplier{this, "lblOSupplier"};
  Label lblOSupplierID{this, "lblOSupplierID"};
  Label lblFilterS{this, "lblFilterS"};
  Label Label54{this, "Label54"};  // the note on the reorder quantities; empty in the compact layout

  // RECEIVING
  CommandButton cmdPInvoice{this, "cmdPInvoice"};  // "New Invoice"
  CommandButton cmdPDate{this, "cmdPDate"};
  Label lblPDate{this, "lblPDate"};
  Label Label11{this, "Label11"};  // "Invoice ": the invoice finder
  TextBox txtPInvoice{this, "txtPInvoice"};
  Label Label21{this, "Label21"};
  ComboBox cboPSupplier{this, "cboPSupplier"};
  Label Label20{this, "Label20"};
  TextBox txtPDiscount{this, "txtPDiscount"};
  Label Label17{this, "Label17"};
  TextBox txtPSalesTax{this, "txtPSalesTax"};
  Label Label25{this, "Label25"};
  TextBox txtPShipping{this, "txtPShipping"};
  Label Label22{this, "Label22"};
  ComboBox cboPayType{this, "cboPayType"};
  Label Label33{this, "Label33"};
  TextBox txtCheck{this, "txtCheck"};
  Label Label34{this, "Label34"};
  TextBox txtPayAmount{this, "txtPayAmount"};
  Label Label57{this, "Label57"};
  TextBox txtItemIDR{this, "txtItemIDR"};
  CommandButton cmdItemIDR{this, "cmdItemIDR"};
  Label Label12{this, "Label12"};
  ComboBox cboPItem{this, "cboPItem"};
  Label Label15{this, "Label15"};
  TextBox txtPUnitSpec{this, "txtPUnitSpec"};
  Label Label14{this, "Label14"};
  TextBox txtPUnit{this, "txtPUnit"};
  Label Label13{this, "Label13"};
  TextBox txtPQuantity{this, "txtPQuantity"};
  Label Label24{this, "Label24"};
  TextBox txtPTotal{this, "txtPTotal"};
  CommandButton cmdEqual{this, "cmdEqual"};
  Label Label16{this, "Label16"};
  TextBox txtPUnitCost{this, "txtPUnitCost"};
  CheckBox Check2{this, "Check2"};
  CommandButton cmdPAdd{this, "cmdPAdd"};
  CommandButton cmdPNew{this, "cmdPNew"};  // "FINISH" / "UPDATE" (a reopened invoice)
  CommandButton cmdPClear{this, "cmdPClear"};
  CommandButton cmdPDelete{this, "cmdPDelete"};
  Grid flxg4{this, "flxg4"};
  Label Label36{this, "Label36"};  // the note on adding an invoice
  CommandButton cmdPRefresh{this, "cmdPRefresh"};
  Label lblPID{this, "lblPID"};
  Label lblPInvoice{this, "lblPInvoice"};

  ControlArray<CommandButton> cmdExit{wideOnly(), "cmdExit", wide() ? 3 : 0};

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
  void mnuPrint_Click();
  void mnuPrintInventory_Click();
  void mnuSupplier_Click();
  void mnuStoreP_Click();
  void mnuPurchases_Click();
  void mnuInventory_Click();
  // The hidden report buttons (inventory_reports.cpp)
  void cmdPrint_Click();
  bool cmdSaveReport_Click();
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
  void cmd1_Click();
  void cmd2_Click();
  // Item record
  void cmdAdd_Click();
  void cmdCalculate_Click();  // Command1 in the compact layout
  void cmdClear_Click();
  void cmdDelete_Click();
  void cmdReorder_Click();
  void cmdRemoveInventory_Click();
  void cboStorage_Click();
  void cboSupplier_Click();
  // Up and Down in one of the eleven record boxes.
  void recordBox_KeyUp(TextBox& box, int keyCode);
  // Ordering
  void cmdOAdd_Click();
  void cmdOClear_Click();
  void cboOSupplier_Click();
  void Check5_Click();
  void cmdViewAllOrders_Click();
  void flxg2_Click();
  // Up and Down in one of the six ordering boxes.
  void orderBox_KeyUp(TextBox& box, int keyCode);
  // Receiving
  // The grid of the invoice typed: its lines (none with `withLines` false).
  void LoadInvoiceItems(bool withLines = true);
  void SizeInvoiceGridColumns();
  void RefreshReceivingCombos();
  void cboPItem_Click();
  void cmdItemIDR_Click();
  void cboPSupplier_Click();
  void chkFSupplier_Click();
  void cmdEqual_Click();
  // The typed quantity received, refused unless above 0 and within range;
  // the unit cost worked out from the total and it (false when refused).
  std::optional<double> receivedQuantity();
  bool workOutUnitCost();
  bool invoiceNumberTyped() const;
  void cmdCalc_Click();  // "CalcT": the line total from the unit cost
  void cmdPAdd_Click();
  void cmdPDelete_Click();
  void flxg4_Click();
  void flxg4_DblClick();
  void cmdPInvoice_Click();
  void cmdPClear_Click();
  void cmdPDate_Click();
  void cmdPNew_Click();
  void cmdPRefresh_Click();
  void listKeptLines();  // the new invoice's number entered
  void Label11_Click();  // the invoice finder on the "Invoice " caption

  // The totals of the listed items, drawn into the total labels, and the
  // month they are of; from the whole list (not a filter's), the figures
  // the month save stores.
  void showListTotals(const ListTotals& totals, const MonthKey& month, bool wholeList);

  // The listed items as the list read them, by ingredid (LoadInventoryGrid),
  // and the ORDERING list's the same (LoadOrderList).
  std::map<std::string, LoadedItem> itemsAsRead;
  std::map<std::string, LoadedOrderItem> ordersAsRead;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyUp(int& keyCode, int shift) override;

 private:
  void layoutViewTab();
  void layoutViewTabWide();
  void layoutViewTabCompact();
  void layoutOtherTabs();
  void layoutMenus();
  void setTabOrder();
  void bindEvents();
  void bindRecordEvents();
  void bindReceivingEvents();
  void bindOrderingEvents();
  // The supplier directory closed (the notice of tblsuppliers).
  void refreshSuppliers();
  // Receiving: the item list, every item or the supplier's.
  void fillReceivingItems(bool filtered);
  void lookUpItem(bool byName);
  // The line boxes; with `header` the invoice boxes and date too.
  void clearReceiving(bool header);
  void resetReceiving();
  // Opens the finished invoice in txtPInvoice; false when it has no header.
  bool reopenInvoice(const char* banner);
  // The lines of the new invoice open: those the grid lists and those its
  // entry stored. Nothing while no new invoice is open.
  std::vector<std::int64_t> newInvoiceLines() const;
  // Closing with a new invoice that has stored lines: asks whether to keep
  // them; No deletes them. False when the delete failed (the window stays).
  // The line added before, its commit not known, asked about by its key:
  // found stored, its row is one of this entry's new lines (true).
  bool settleLostLine(Database& db);
  bool settleUnfinishedInvoice();
  void showAddedLine();
  void fillPickers(InventoryPickLists read);
  void clearItemFields();
  // A label filter: the field's text, trimmed or not, against its column.
  void filterBy(const std::string& text, bool trim, int column);
  // Selects row n (columns 0 to 10) of a grid as the row select does.
  static void selectRow(Grid& grid, int n);
  // One step of the item grid from the row the fields show; the arrow key
  // is delivered after the handler returns.
  void step(std::string_view key);
  // The save behind cmdAdd; false when it refused the record.
  bool saveRecord();
  // The save behind cmdOAdd; false when it refused or failed.
  bool saveOrderItem();
  // Up or Down from a box: the picked row moves by one within the grid's item
  // rows, then `save` (the box holds text) or the row load takes that row; a
  // refused save undoes the move and the box keeps its text. False when
  // nothing moved.
  bool stepFromBox(TextBox& box, int keyCode, const Grid& grid, bool (InventoryManager::*save)());
  // Empties the ten fields the clear and the delete empty, and returns to
  // Add mode.
  void clearRecord();
  // What the row load put into each record box, for the update to write
  // only the boxes changed since.
  std::map<const Control*, std::string> loaded_;
  // The record's item as the list read it (itemsAsRead), for its Update and
  // Delete.
  std::optional<LoadedItem> recordRead_;
  // The month of the whole list's last load (showListTotals), for the
  // month save.
  std::optional<MonthKey> listMonth_;
  // The same for the ORDERING editor's row load (ordersAsRead).
  std::map<const Control*, std::string> orderLoaded_;
  std::optional<LoadedOrderItem> orderRead_;
  // A press that found the record's item changed or gone meanwhile: the
  // user told, the item shown as it stands (`countTyped`: the press stored
  // a count).
  void showRecordChangedElsewhere(bool countTyped);
  // The item of that ingredid loaded from the list as it was read last;
  // false, the record emptied, when the list has it no longer.
  bool showRecordAsItStands(const std::string& key);
  // The same for the ORDERING editor.
  void showOrderItemAsItStands(const std::string& key);
  // Whether a save adds or updates the row loaded: the VIEW / EDIT record,
  // the ORDERING item and the RECEIVING line each have their own.
  enum class EditMode { Add, Update };
  EditMode recordMode_ = EditMode::Add;
  EditMode orderMode_ = EditMode::Add;
  EditMode lineMode_ = EditMode::Add;
  // Whether an invoice is open on RECEIVING (new, or reopened when
  // reopenedHeader_ holds its header).
  bool invoiceOpen_ = false;
  // The keys of the rows loaded: the VIEW / EDIT item (lblID shows it), the
  // ORDERING item (lblOID) and the RECEIVING line (lblPID).
  std::optional<std::int64_t> recordKey_, orderKey_;
  std::optional<StoredInvoiceLine> pickedLine_;  // the invoice line picked in flxg4, as read
  // The grid row picked last, in either grid (lblRow shows it).
  int pickedRow_ = 0;
  void setPickedRow(int row);
  // The save buttons' captions and the invoice banner's visibility, drawn
  // from the modes above; called after each change.
  void drawModes();
  // The header a reopened invoice updates, and the lines a new invoice's
  // entry stored (its cancel deletes those, never a finished invoice's, whose
  // lines are filed under a header's number).
  std::optional<std::int64_t> reopenedHeader_;
  // That header as the reopening read it, and as its boxes then gave it:
  // UPDATE writes what the user changed while the header stands as read.
  LoadedHeader headerRead_;
  PurchaseHeader headerShown_;
  // The header as the boxes give it.
  PurchaseHeader typedHeader() const;
  std::vector<std::int64_t> entryLines_;
  WriteKey lostLine_;  // the receiving line add whose commit was not known, asked by the next Add
  // The FINISH whose commit was not known, asked by the next FINISH and the
  // close: found stored, the invoice goes on as finished.
  WriteKey lostFinish_;
  // False, its box shown, while the server can't tell.
  bool settleLostWrites(const char* source, bool* finished = nullptr);
  // The number whose kept lines the new invoice listed last (listKeptLines).
  std::optional<std::string> keptLinesListed_;
  // The invoice line each row of flxg4 shows, by data row, as read.
  std::vector<StoredInvoiceLine> invoiceLines_;
  std::optional<std::int64_t> invoiceLineId(int row) const;
  // Told that the picked line changed elsewhere; the invoice shown as it
  // stands, the line picked again while it is there.
  void showLineChangedElsewhere();
  // A reopened invoice's press that found its header changed or gone meanwhile.
  void showHeaderChangedElsewhere();
};

// The item key a grid cell holds: its leading number as a whole number,
// nothing when that is not above 0.
std::optional<std::int64_t> ItemKeyOf(const std::string& text);
// The supplier named by the box's text (trimmed, letter case ignored) among
// its entries, selected or not: its id, or 0.
std::int64_t SupplierIdOf(const ComboBox& box);

// An edit entry of a picker chosen: the box empties, and the editor window,
// when it exists, opens while the inventory window waits disabled.
void OpenPickerEditor(InventoryManager& w, ComboBox& box, const char* entry, const ShowWindow& editor);
// The supplier directory shown over the caller.
Form* ShowSupplierDirectory(Form& caller);

// The storage list's editor, shown over the caller: the menu area, which
// owns it, sets this when it registers its windows.
struct StorageEditorCall {
  ShowWindow Show;
};

class fraMainInv2 : public InventoryManager {
 public:
  fraMainInv2() : InventoryManager("fraMainInv2", InventoryLayout::Wide) {}
};

class fraMainInv1 : public InventoryManager {
 public:
  fraMainInv1() : InventoryManager("fraMainInv1", InventoryLayout::Compact) {}
};

}  // namespace kelvaro
