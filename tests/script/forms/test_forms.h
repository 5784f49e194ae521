// Small forms for testing the scenario runner before the system's own
// windows exist: each control does one visible thing when used, so a script
// can act on it and check the result.
#pragma once

#include <string>

#include "app/script/script_program.h"
#include "platform/app/variables.h"
#include "platform/forms/forms.h"

namespace kelvaro::testing {

// A shared variable the forms set, readable as `var strTestFlag`.
struct TestState {
  std::string strTestFlag = "No";
  void bindVariables(VariableTable& table) { table.bind("strTestFlag", &strTestFlag); }
};

// The main test window.
class frmTest : public Form {
 public:
  frmTest();

  CommandButton cmdHello{this, "cmdHello"};    // message box "Hello" titled "Greeting"
  CommandButton cmdAsk{this, "cmdAsk"};        // Yes/No box; lblResult shows the answer
  CommandButton cmdName{this, "cmdName"};      // input box; lblResult shows the text
  CommandButton cmdOpen{this, "cmdOpen"};      // open-file dialog; lblResult shows the path
  CommandButton cmdSave{this, "cmdSave"};      // inserts txtName into tblTest, sets strTestFlag
  CommandButton cmdExport{this, "cmdExport"};  // writes export.txt with txtName
  CommandButton cmdPrint{this, "cmdPrint"};    // prints "NEW SALE" and txtName
  CommandButton cmdOther{this, "cmdOther"};    // shows frmOther
  CommandButton cmdBroken{this, "cmdBroken"};  // a failing data step: the "Error Reporting" box
  CommandButton cmdOff{this, "cmdOff"};        // disabled
  ControlArray<CommandButton> cmdTab{this, "cmdTab", 3};  // lblResult shows "Tab i"
  TextBox txtName{this, "txtName"};            // Change copies to lblEcho; Enter sets lblResult
  Label lblEcho{this, "lblEcho"};
  Label lblResult{this, "lblResult"};
  Label lblScreen{this, "lblScreen"};  // the screen width in pixels, at Load
  Label lblPrinters{this, "lblPrinters"};  // the installed printers' names, at Load
  Label lblClock{this, "lblClock"};    // the time, on each timer tick
  Label lblClicks{this, "lblClicks"};  // check box clicks
  CheckBox chkDone{this, "chkDone"};
  Frame fraOptions{this, "fraOptions"};
  OptionButton optA{this, "optA"};
  OptionButton optB{this, "optB"};
  ComboBox cboKind{this, "cboKind"};  // "Dine In", "Take Out"; lblResult shows the pick
  Grid flxg{this, "flxg"};            // 3 x 2; lblResult shows the clicked cell
  Timer tmrClock{this, "tmrClock"};
  Timer tmrOff{this, "tmrOff"};       // never enabled
  Menu mnuFile{this, "mnuFile"};
  Menu mnuFileSave{this, "mnuFileSave"};  // lblResult shows "Saved"

 protected:
  void Form_Load() override;

 private:
  App& app() const { return *Form::app(); }
  int clicks_ = 0;
};

// A second window that refuses to close while chkKeep is ticked.
class frmOther : public Form {
 public:
  frmOther();
  CheckBox chkKeep{this, "chkKeep"};

 protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

// The test forms, their state, and a start-up that opens the main database
// and makes tblTest (which a database made before the start-up has too).
script::ScriptProgram testProgram();

}  // namespace kelvaro::testing
