// fraSuppliers ("Supplier Directory"): the suppliers of tblsuppliers in a
// sorted list; the one selected shows its contact data on "Contact Info." and
// the items bought from it on "Items Supplied". New Supplier, Cancel, Print,
// Delete, Update / Add and OK along the bottom; closing refreshes the
// inventory manager's supplier combos and the tab it shows.
//
// fraSuppliers.cpp: design, load, list and display; fraSuppliers_edit.cpp:
// the buttons and the closing refresh; supplier_sheet.cpp: the printed
// "Supplier Information".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "inventory/supplier_records.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;
class Printer;

class fraSuppliers : public Form {
 public:
  fraSuppliers();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  ListBox lstSuppliers{this, "lstSuppliers"};
  TabControl SSTab1{this, "SSTab1"};
  // "Contact Info."
  Label Label4{this, "Label4"};
  TextBox txtSupplier{this, "txtSupplier"};
  ComboBox Combo1{this, "Combo1"};
  TextBox Text1{this, "Text1"};
  Label Label6{this, "Label6"};
  TextBox Text6{this, "Text6"};
  Frame Frame3{this, "Frame3"};
  ControlArray<Label> Label7{this, "Label7"};   // 0 "Important Notes", 1 "Address 1 :"
  ControlArray<Label> Label19{this, "Label19"};  // "Address 2 :" to "Address 4 :"
  TextBox txtAddress1{this, "txtAddress1"};
  TextBox txtAddress2{this, "txtAddress2"};
  TextBox txtAddress3{this, "txtAddress3"};
  TextBox txtAddress4{this, "txtAddress4"};
  TextBox Text7{this, "Text7"};
  // "Items Supplied"
  Grid flxg{this, "flxg"};
  // The buttons, left to right
  CommandButton Command5{this, "Command5"};  // New Supplier
  CommandButton Command6{this, "Command6"};  // Cancel
  CommandButton Command1{this, "Command1"};  // Print
  CommandButton Command3{this, "Command3"};  // Delete
  CommandButton Command2{this, "Command2"};  // save, captioned by the mode
  CommandButton Command4{this, "Command4"};  // OK
  Menu mnuFile{this, "mnuFile"}, mnuPrint{this, "mnuPrint"}, mnuExit{this, "mnuExit"};
  Menu mnuPFile{this, "mnuPFile"}, mnuPPrint{this, "mnuPPrint"}, mnuPDelete{this, "mnuPDelete"};

  // Refills the list and shows its first supplier; an empty directory resets
  // the grid and sets the Add mode. False, the list kept as it was shown,
  // when the reading failed.
  bool LoadSupplierList();
  // The items of the selected supplier into flxg.
  void LoadSupplierItems();
  void lstSuppliers_Click();
  void Command2_Click();  // save
  void Command3_Click();  // delete
  void Command5_Click();  // new supplier
  void Command6_Click();  // cancel
  void mnuPrint_Click();  // the printed sheet
  // The notes of the selected supplier, word-wrapped, at the printer's
  // position and in its font.
  void PrintSupplierNotes(Printer& printer);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  // Whether Command2 stores a new supplier or updates the one shown.
  enum class SaveMode { Update, Add };
  SaveMode mode_ = SaveMode::Update;
  void setMode(SaveMode mode);
  // The supplier shown, its row as read (none when it was not there): what
  // the save and the delete rest on.
  std::optional<LoadedSupplier> shown_;
  // Told that the supplier shown changed elsewhere; the directory shown as it
  // stands, the supplier selected again while it is there.
  void showChangedElsewhere();
  // An add refused as changed elsewhere or as a name taken, told: the list
  // as it stands, the new supplier as typed, still in the Add mode.
  void showAddRefused(const SupplierRecord& typed);
  // An update refused as a name taken, told: the list as it stands, the
  // supplier selected again (its row read again) and shown as typed.
  void showUpdateRefused(const SupplierRecord& typed);
  // The list read again, the supplier shown selected again while it is there.
  void showListedAgain();
  // A supplier's fields into their boxes.
  void showRecord(const SupplierRecord& r);
  // The grid's header row alone, as the delete and New Supplier leave it.
  void emptyItemsGrid();
  // The add whose commit was not known, asked by the next press and every
  // road out (New Supplier, Cancel, the close box) before it goes on.
  WriteKey lostAdd_;
  // Asks by lostAdd_, and reads again the list a stored write could not
  // read: false, its box shown, while the server can't tell or read; found
  // stored or read again, the directory shows what stands (`reshown` set).
  bool settleFirst(const char* source, bool* reshown = nullptr);
  // The directory after an add or update stood: the list read again, Update mode.
  void showStored();
  bool listUnread_ = false;  // a stored write's list reading failed: read before the next press
  // The id of the selected entry, or nothing when none is selected.
  std::int64_t selectedId() const;
};

}  // namespace kelvaro
