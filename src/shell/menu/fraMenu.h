// fraMenu: the main menu, the hub of the program on every terminal. Its
// buttons, menus and keys open the modules (each guarded, see menu_guard.h),
// run backup, restore and transfer, and its close is the shut-down.
#pragma once

#include "core/clock_face.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraMenu : public Form {
 public:
  fraMenu();
  App& app() const { return *Form::app(); }

  Frame Frame1{this, "Frame1"};
  Label Label1{this, "Label1"};
  Label lblClock{this, "lblClock"};
  Label lblDate{this, "lblDate"};
  Label lblDay{this, "lblDay"};
  CommandButton cmdSales{this, "cmdSales"};
  CommandButton cmdInventory{this, "cmdInventory"};
  CommandButton cmdEmployee{this, "cmdEmployee"};
  CommandButton Command2{this, "Command2"};
  CommandButton cmdReports{this, "cmdReports"};
  CommandButton cmdSettings{this, "cmdSettings"};
  CommandButton cmdClose{this, "cmdClose"};
  // Hidden buttons: commands reached through menus, keys and other windows.
  CommandButton cmdMenu{this, "cmdMenu"};
  CommandButton cmdPrefs{this, "cmdPrefs"};
  CommandButton cmdBackup{this, "cmdBackup"};
  CommandButton cmdRestore{this, "cmdRestore"};
  CommandButton cmdRestoreM{this, "cmdRestoreM"};
  CommandButton cmdRestoreShutdown{this, "cmdRestoreShutdown"};
  CommandButton cmdTransfer{this, "cmdTransfer"};
  CommandButton cmdRefresh{this, "cmdRefresh"};
  CommandButton cmdShutdown{this, "cmdShutdown"};
  Timer tmrClock{this, "tmrClock"};

  Menu mnuFile{this, "mnuFile"};
  Menu mnuTime{this, "mnuTime"};
  Menu mnuReports{this, "mnuReports"};
  Menu mnuPrefs{this, "mnuPrefs"};
  Menu mnuBkp{this, "mnuBkp"};
  Menu mnuBackup{this, "mnuBackup"};
  Menu mnuRestoreShutdown{this, "mnuRestoreShutdown"};
  Menu mnuRestore{this, "mnuRestore"};
  Menu mnuRestoreM{this, "mnuRestoreM"};
  Menu mnuTransfer{this, "mnuTransfer"};
  Menu mnuExit{this, "mnuExit"};
  Menu mnuHelp{this, "mnuHelp"};
  Menu mnuHelpfile{this, "mnuHelpfile"};
  Menu mnuRevision{this, "mnuRevision"};
  Menu mnuUpdate{this, "mnuUpdate"};
  Menu mnuAbout{this, "mnuAbout"};

  // The commands; the guarded ones test role and password first.
  void cmdSales_Click();
  void cmdInventory_Click();
  void cmdEmployee_Click();
  void cmdMenu_Click();
  void cmdPrefs_Click();
  void cmdBackup_Click();
  void cmdRestore_Click();
  void cmdRestoreM_Click();
  void cmdRestoreShutdown_Click();
  void cmdTransfer_Click();
  void Command2_Click();
  void mnuTime_Click();
  void mnuAbout_Click();
  void mnuHelpfile_Click();
  void cmdRefresh_Click();
  void cmdShutdown_Click();
  void cmdClose_Click();
  void mnuRevision_Click();
  void mnuUpdate_Click();
  void tmrClock_Timer();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyUp(int& keyCode, int shift) override;

 private:
  void layoutControls();
  void layoutMenus();
  void bindEvents();
  // Shows a module window by name modeless and disables this window; a window
  // not built yet opens nothing.
  void showModule(std::string_view formName);

  ClockFace clock_{lblDay, lblDate, lblClock};
};

}  // namespace kelvaro
