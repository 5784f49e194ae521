// fraTransfer2: the text backup folder "Backup" copied to a folder the user
// opens (transfer mode), or a folder named "Backup" chosen as the source of
// the text restore (restore mode, set by the text backup window's menu).
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraTransfer2 : public Form {
 public:
  fraTransfer2();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  DriveListBox Drive1{this, "Drive1"};
  DirListBox Dir1{this, "Dir1"};
  Shape Shape1{this, "Shape1"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command1{this, "Command1"};

  void Command1_Click();
  void Command2_Click();
  void Drive1_Change();

  bool restoreMode() const { return restoring_; }
  // Restore mode kept and drawn: the caption and the words.
  void showRestoreMode();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void transferBackupFolder();
  void acceptRestoreFolder();

  bool restoring_ = false;
};

// The text backup window's "Restore From A Different Location": shows
// fraTransfer2 in restore mode and disables the text backup window.
void fraBackup_mnuDlocation_Click(App& app);

}  // namespace kelvaro
