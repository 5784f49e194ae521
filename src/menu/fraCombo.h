// fraCombo: "Combination Meal Options", the combination meals (tblcombo):
// a name, a cost and up to twenty-four options, each normally a menu item's
// name. New Item, Cancel, Add/Update (Command2 shows the mode),
// Delete, OK, and "Duplicate" on the list's pop-up menu. Its closing
// refills the menu item editor's combination-meal picker.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "menu/structure_records.h"
#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraCombo : public Form {
 public:
  fraCombo();
  App& app() const { return *Form::app(); }

  Label Label4{this, "Label4"};
  TextBox Text3{this, "Text3"};  // the name
  Label Label1{this, "Label1"};
  ListBox List1{this, "List1"};
  Label Label3{this, "Label3"};
  TextBox txtCost{this, "txtCost"};
  TextBox txtPrice{this, "txtPrice"};  // hidden: carries the stored price
  TextBox Text4{this, "Text4"};        // hidden, unused: the shown entry's position is shownPosition_
  ControlArray<ComboBox> Combo1{this, "Combo1", 25};  // options 1 to 24; 23, 24 and 0 hidden
  CommandButton Command5{this, "Command5"};  // New Item
  CommandButton Command6{this, "Command6"};  // Cancel
  CommandButton Command2{this, "Command2"};  // Add / Update
  CommandButton Command3{this, "Command3"};  // Delete
  CommandButton Command4{this, "Command4"};  // OK
  Menu mnuPFile{this, "mnuPFile"};
  Menu mnuPCopy{this, "mnuPCopy"};

  void List1_Click();
  void List1_DblClick();
  void List1_MouseDown(int button);
  void mnuPCopy_Click();
  void Command5_Click();
  void Command6_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  // A new meal named after the shown one with " (Copy)" and its 24 options.
  void CopyCombo();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  enum class SaveMode { Add, Update };  // Command2 "Add" / "Update"
  // Keeps the mode and draws Command2's caption from it.
  void showSaveMode(SaveMode mode);
  void fillList(Database& db);
  void blankOptions();
  combos::ComboFields shown(bool withCost);
  // Stores a new meal under lostAdd_ (`outcome` what became of it); false
  // (after its message) when the name is taken.
  bool addMeal(Database& db, const combos::ComboFields& fields, const char* takenText, const char* takenTitle,
               WriteOutcome& outcome);
  // Before every press and road out of the window: an add or copy whose
  // commit was not known asked by its key; found stored, or stored with its
  // list unread (addUnshown_), the list is read again to show it (`stored`
  // set). False, its box shown, while the server can't tell or the list
  // can't be read.
  bool settleLostAdd(const char* source, bool* stored = nullptr);
  // A press after settleLostAdd: the add of `name` found stored goes on as stored.
  bool storedBefore(bool found, const std::string& name) const { return found && name == lostAdd_.sentFor(); }

  // Told that the meal changed elsewhere, it and the list shown as they stand.
  void showChangedElsewhere();

  SaveMode saveMode_ = SaveMode::Add;
  std::optional<combos::LoadedCombo> read_;  // the meal shown, as read
  int shownPosition_ = 0;  // the list position of the meal last shown
  WriteKey lostAdd_;       // the add or copy whose commit answer was lost
  bool addUnshown_ = false;  // the add or copy (lostAdd_.sentFor()) stored, the list not read since
  bool keepingShown_ = false;  // the list selects the meal shown again, its Click not taken
};

}  // namespace kelvaro
