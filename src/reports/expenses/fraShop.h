// fraShop: the expenses window ("Store and Other Misc. Purchases"). It lists
// the expenses of tblshop for a day, a month, a year or all of them, under
// a type filter (shown by the type buttons' colours), and enters, corrects,
// deletes and prints them. Its period lives in its labels, which the period
// filter, the calendar and the daily summary write by name.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"
#include "reports/expenses/expense_records.h"

namespace kelvaro {

class App;

class fraShop : public Form {
 public:
  fraShop();
  App& app() const { return *Form::app(); }

  CommandButton cmdDate{this, "cmdDate"};
  Label lblDate{this, "lblDate"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  TextBox txtItem{this, "txtItem"};
  Label Label3{this, "Label3"};
  ComboBox cboPaytype{this, "cboPaytype"};
  Label Label2{this, "Label2"};
  TextBox txtVendor{this, "txtVendor"};
  Label Label4{this, "Label4"};
  TextBox txtCost{this, "txtCost"};
  Shape Shape1{this, "Shape1"};
  Shape Shape2{this, "Shape2"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdDelete{this, "cmdDelete"};
  CommandButton cmdPrint{this, "cmdPrint"};
  CommandButton cmdAdd{this, "cmdAdd"};
  Grid flxgshop{this, "flxgshop"};
  CommandButton cmdFilter{this, "cmdFilter"};
  CommandButton cmdRefreshAll{this, "cmdRefreshAll"};
  Label Label5{this, "Label5"};
  Label lblTotal{this, "lblTotal"};
  Label Label6{this, "Label6"};
  CommandButton cmdAll{this, "cmdAll"};
  CommandButton cmdFixed{this, "cmdFixed"};
  CommandButton cmdVariable{this, "cmdVariable"};
  CommandButton Command3{this, "Command3"};
  Label lblFilter{this, "lblFilter"};
  Label lblMonth{this, "lblMonth"};
  Label lblYear{this, "lblYear"};
  Label lblShopID{this, "lblShopID"};

  void RefreshExpenseGrid();
  void cmdAdd_Click();
  void cmdCancel_Click();
  void cmdDelete_Click();
  void cmdPrint_Click();
  void cmdDate_Click();
  void cmdFilter_Click();
  void cmdRefreshAll_Click();
  void flxgshop_Click();
  // The type filter the list shows (None until the window's load picks All).
  ExpenseTypes shownTypes() const { return shown_; }
  // The rows the list shows, as read, by data row.
  std::vector<ExpenseRow> listed;
  // The last reading of the list failed (it keeps what it showed).
  bool listUnread = false;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void layoutControls();
  // Add enters a new expense; Update (after a row is picked) corrects or deletes that row.
  enum class EntryMode { Add, Update };
  // A type button pressed: its type shown, its button alone light cyan, then the refresh.
  void chooseType(ExpenseTypes types);
  // The mode kept and cmdAdd's caption drawn from it.
  void showEntryMode(EntryMode mode);
  // The entry fields emptied, the focus in txtItem.
  void clearEntry();

  ExpenseTypes shown_ = ExpenseTypes::None;
  EntryMode mode_ = EntryMode::Add;
  std::int64_t selectedId_ = 0;  // the picked row's expense, in Update mode
  // That row as read, and the entry as the fields gave it when it was picked:
  // Update writes what the user changed while the row stands as read.
  LoadedExpense picked_;
  ExpenseEntry pickedEntry_;
  // Shows the listed row r (from 1) in the entry fields, for Update.
  void pickRow(int r);
  // Told that the picked expense changed elsewhere; the list and it shown as they stand.
  void showChangedElsewhere();
  // Before every press and road out of the window: an Add whose commit was
  // not known asked by its key; found stored, or stored with its list unread
  // (addUnshown_), the list is read again to show it (`stored` set). False,
  // its box shown, while the server can't tell or the list can't be read.
  bool settleLostAdd(const char* source, bool* stored = nullptr);
  WriteKey lostAdd_;         // the Add whose commit answer was lost
  bool addUnshown_ = false;  // the Add (lostAdd_.sentFor()) stored, the list not read since
};

// The four loaders of the expenses window: the rows of its period and type
// filter into flxgshop, their total into lblTotal. Nothing when the window
// is not loaded.
void FillExpenseGridAll(App& app);
void FillExpenseGridByDate(App& app);
void FillExpenseGridByMonth(App& app);
void FillExpenseGridByYear(App& app);

}  // namespace kelvaro
