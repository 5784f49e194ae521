// fraCSubmenu ("Combination Item"): the parts of an ordered combination
// meal, one row each (0 to 6): the meal's name (cboCombi), the part's item
// (cmdItem: opens the picker fraCEdit) and ">>" (cmdCombi: the modifier
// window for the part). A pick rewrites the part's ticket line at once
// ("> " and the item in lower case). The window that opens it fills the
// rows it uses (cboCombi, cmdItem, and through setPart the part's line, its
// menu item, which lblComboID and lblSubmenu show, and its Item as read); no
// window of the system opens it yet. A pick is written only while the part's
// line stands as the window read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

inline constexpr int kCombinationRows = 7;

class fraCSubmenu : public Form {
 public:
  fraCSubmenu();
  App& app() const { return *Form::app(); }

  ControlArray<ComboBox> cboCombi{this, "cboCombi", kCombinationRows};
  ControlArray<CommandButton> cmdItem{this, "cmdItem", kCombinationRows};
  ControlArray<CommandButton> cmdCombi{this, "cmdCombi", kCombinationRows};
  ControlArray<Label> lblComboID{this, "lblComboID", kCombinationRows};
  ControlArray<Label> lblSubmenu{this, "lblSubmenu", kCombinationRows};
  ControlArray<Label> lblPlateID{this, "lblPlateID", kCombinationRows};
  ControlArray<Label> lblCMenu{this, "lblCMenu", kCombinationRows};
  Label lblindex{this, "lblindex"};
  Label lblCombi{this, "lblCombi"};
  CommandButton cmdUpdate{this, "cmdUpdate"};
  CommandButton cmdBack{this, "cmdBack"};
  CommandButton cmdOk{this, "cmdOk"};

  void cmdItem_Click(int row);
  void cmdCombi_Click(int row);
  void cmdUpdate_Click();
  // The part line of the row takes the row's pick ("> " and it in lower
  // case), while it stands as read; changed at another terminal, nothing is
  // stored, the user is told and the row shows the line as it stands.
  void rewritePart(int row);
  // A row's part: its ticket line, its menu item (Submenu, as stored) and the
  // line's Item as read.
  void setPart(int row, std::int64_t lineId, const std::string& submenu, const std::string& item);
  // The picker's choice for a row: its item button, then its part line.
  void takePick(int row, const std::string& item);

 protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  std::int64_t partLines_[kCombinationRows] = {};
  std::string partMenus_[kCombinationRows];
  std::string partItems_[kCombinationRows];  // the item picked for each part, shown on its cmdItem once stored
  std::string partsRead_[kCombinationRows];  // each part's line's Item as read
  int pickedRow_ = 0;  // lblindex: the row cmdUpdate rewrites
};

// fraCEdit ("Pick Item"): the first ten choices of a combination meal; OK
// gives the picked one to the row of fraCSubmenu it was opened for.
class fraCEdit : public Form {
 public:
  fraCEdit();
  App& app() const { return *Form::app(); }

  ControlArray<CommandButton> cmdItem{this, "cmdItem", 10};
  Label lblItem{this, "lblItem"};
  Label lblindex{this, "lblindex"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdOk{this, "cmdOk"};

  void cmdItem_Click(int index);
  void cmdOk_Click();
  // The row of fraCSubmenu the pick goes to, shown in lblindex, and the
  // meal's choices on the buttons (a blank one leaves its button as it is).
  void openFor(int row, const std::array<std::string, 10>& choices);

 protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  int row_ = 0;
  std::array<std::string, 10> choices_{};  // cmdItem(0) to (9)
  std::string picked_;                     // lblItem: the choice picked
};

}  // namespace kelvaro
