// fraBackup: the text backup and restore window. Ten boxes choose the data
// sets, the full box all of them; it backs up until set up for a restore,
// and its caption shows the mode. A run writes or reads the chosen data
// sets in a fixed order between one message before and one after.
#pragma once

#include "maintenance/text_backups.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraBackup : public Form {
 public:
  fraBackup();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  Shape Shape1{this, "Shape1"};
  CheckBox Check1{this, "Check1"};
  CheckBox Check2{this, "Check2"};
  CheckBox Check3{this, "Check3"};
  CheckBox Check9{this, "Check9"};
  CheckBox Check10{this, "Check10"};
  CheckBox Check4{this, "Check4"};
  CheckBox Check5{this, "Check5"};
  CheckBox Check8{this, "Check8"};
  CheckBox Check6{this, "Check6"};
  CheckBox Check11{this, "Check11"};
  CheckBox Check7{this, "Check7"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};
  Label Label2{this, "Label2"};
  Menu mnuFile{this, "mnuFile"};
  Menu mnuDlocation{this, "mnuDlocation"};
  Menu mnuExit{this, "mnuExit"};

  void Command1_Click();
  void Command2_Click();
  void Check7_Click();
  void mnuExit_Click();

  bool backupMode() const { return !restoring_; }
  // The restore folder and the earlier-edition choice the readers use.
  RestoreSource restoreSource() const;
  // Sets the window up for a restore: the mode, the caption and the words.
  void setRestoreMode();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  CheckBox& box(const BackupDataSet& set);

  bool restoring_ = false;
};

}  // namespace kelvaro
