// fraMenuName: "Menu Tab Edit", the sixteen tab captions of each menu. Its
// picker lists the menus by name, then "...Edit Menu", which opens the menus
// window. Save writes the captions in capitals, only while the menu's row
// stands as shown; closing enables again what its opening disabled and
// refreshes the menu item editor's menu pickers.
#pragma once

#include <cstdint>
#include <optional>

#include "menu/structure_records.h"
#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraMenuName : public Form {
 public:
  fraMenuName();
  App& app() const { return *Form::app(); }

  Label Label9{this, "Label9"};
  ComboBox cboSelect{this, "cboSelect"};
  ControlArray<Label> Label8{this, "Label8", 2};
  ControlArray<Label> Label1{this, "Label1"};
  ControlArray<TextBox> txtMenuName{this, "txtMenuName", 16};
  // The tab numbers beside the boxes.
  ControlArray<Label> Label2{this, "Label2", 2}, Label3{this, "Label3", 2}, Label4{this, "Label4", 2},
      Label5{this, "Label5", 2}, Label6{this, "Label6", 2}, Label7{this, "Label7", 6};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdSave{this, "cmdSave"};
  CommandButton cmdOk{this, "cmdOk"};
  Label lblMenuID{this, "lblMenuID"};  // hidden: shows menuId_
  Label lblType{this, "lblType"};      // hidden: shows row_, "Edit", "New" or empty

  void cboSelect_Click();
  void cmdSave_Click();
  void cmdOk_Click();
  void cmdCancel_Click();
  // The menus window closed: the picker refilled, the first menu shown; with
  // no menu left, nothing chosen and the boxes empty (the menus window is
  // not opened again).
  void RefillAfterMenus();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  // The chosen menu's row of captions: none chosen, stored, or not yet stored.
  enum class Row { None, Edit, New };
  // The menu the boxes show and its row, kept and drawn into the hidden labels.
  void showChoice(std::int64_t menuId, Row row);
  // The menus by name, then "...Edit Menu".
  void fillPicker();
  void clearChoice();
  // The menu's captions read and shown, its row kept as read.
  void showCaptions(std::int64_t menuId);
  // Before any press and every road out: the tab row added before whose
  // answer was lost asked by its key; found stored, the row as it now
  // stands is what the window rests on. False while the server can't tell
  // (its box shown, saying what to press again): the press or road stops.
  bool settleFirst(const char* source, const char* pressAgain);

  std::int64_t menuId_ = 0;
  Row row_ = Row::None;
  std::optional<menus::LoadedTabs> shown_;  // the chosen menu's row as shown (Row::Edit)
  WriteKey lostAdd_;  // the key of the chosen menu's tab row add whose answer was lost
  bool repicking_ = false;  // the picker set back to the menu shown
};

}  // namespace kelvaro
