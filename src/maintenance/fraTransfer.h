// fraTransfer: "Choose Backup Destination". Copies the backup copy or the
// database in use to a folder the user opens in the drive and folder lists;
// a completed copy runs a pending database clean-up.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraTransfer : public Form {
 public:
  fraTransfer();
  App& app() const { return *Form::app(); }

  Shape Shape2{this, "Shape2"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  Label Label1{this, "Label1"};
  DriveListBox Drive1{this, "Drive1"};
  DirListBox Dir1{this, "Dir1"};
  Shape Shape1{this, "Shape1"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command1{this, "Command1"};

  void Command1_Click();
  void Command2_Click();
  void Drive1_Change();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

// Starts the two lists on the program's folder and its volume; a drive
// choice moves the folder list there, or says "Floppy Drive Is Empty !"
// and keeps the folder. Shared by both transfer windows.
void StartFolderLists(App& app, DriveListBox& drive, DirListBox& dir);
void FollowDriveChoice(App& app, const DriveListBox& drive, DirListBox& dir);

}  // namespace kelvaro
