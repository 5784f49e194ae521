// fraMenu: layout, clock, keys and the unguarded commands. The guarded
// commands are in fraMenu_commands.cpp, the close in shutdown.cpp.
#include "shell/menu/fraMenu.h"

#include "core/database/program_files.h"
#include "core/centre_on_screen.h"
#include "core/menu/access_state.h"
#include "platform/app/app.h"
#include "platform/system/files.h"

namespace kelvaro {

// Builds the main menu window and leads its clicks, menu picks and keys to their handlers. The
// constructor places the controls, then the menu tree, then wires the events; work that needs the
// app waits for Form_Load, which starts the clock, clears the approval and refreshes the title.
// Several menu items and two visible buttons press a hidden button instead of calling a handler,
// so such a command runs the same code however it is reached. Module windows open through
// showModule, which disables the menu beneath them.
fraMenu::fraMenu() : Form("fraMenu") {
  setCaption(std::string(kProgramTitle));
  move(0, 0, 11400, 8100);
  layoutControls();
  layoutMenus();
  bindEvents();
}

void fraMenu::layoutControls() {
  Frame1.move(120, 120, 11040, 7140);
  // Stands only until Form_Load presses cmdRefresh, whose handler puts the business name, or a
  // fallback when that is empty, in its place.
  Label1.setCaption("KELVARO ORVANE");
  Label1.setFont(Font{"Bradley Hand ITC", 24, true});
  Label1.setAlignment(2);
  Label1.move(240, 240, 10560, 735);
  struct Placed {
    Label* label;
    int left;
  };
  // The three labels use the columns of the picture buttons below: each is 3360 wide with a gap of
  // 240, so the second starts at 240 + 3360 + 240 = 3840 and the third at 7440.
  for (Placed p : {Placed{&lblClock, 240}, Placed{&lblDate, 3840}, Placed{&lblDay, 7440}}) {
    p.label->setAlignment(2);
    p.label->setFontSize(14);
    p.label->move(p.left, 1080, 3360, 375);
  }
  struct Design {
    CommandButton* button;
    const char* caption;
    int left, top;
  };
  // Two rows of three. A button is 1920 high and the gap is 240, so the second row starts at 1680
  // + 1920 + 240 = 3840 and cmdClose, placed further down, at 6000. A change of height or gap has
  // to be carried through all of these numbers.
  const Design pictureButtons[] = {
      {&cmdSales, "POINT OF SALE", 240, 1680},      {&cmdInventory, "INVENTORY MGT.", 3840, 1680},
      {&cmdEmployee, "EMPLOYEE MGT.", 7440, 1680},  {&Command2, "CLOCK IN / OUT", 240, 3840},
      {&cmdReports, "Reports", 3840, 3840},         {&cmdSettings, "Preferences", 7440, 3840},
  };
  for (const Design& d : pictureButtons) {
    d.button->setStyle(1);
    d.button->setCaption(d.caption);
    d.button->move(d.left, d.top, 3360, 1920);
  }
  cmdClose.setCaption("SHUT DOWN");
  cmdClose.setStyle(1);
  cmdClose.setBackColor(colors::kWhite);
  cmdClose.move(3840, 6000, 3360, 840);
  // These buttons exist to be pressed from code, so they need a click handler but no place of
  // their own. All of them share one rectangle, which also overlaps no visible button: it ends at
  // 240 + 1200 = 1440, left of cmdClose at 3840.
  const std::pair<CommandButton*, const char*> hidden[] = {
      {&cmdMenu, "Menu"},       {&cmdPrefs, "Prefs"},     {&cmdBackup, "Backup"},
      {&cmdRestore, "Restore"}, {&cmdRestoreM, "RestoreM"}, {&cmdRestoreShutdown, "Restore ShutD"},
      {&cmdTransfer, "Transfer"}, {&cmdRefresh, "Refresh"}, {&cmdShutdown, "Exit"},
  };
  for (const auto& [button, caption] : hidden) {
    button->setCaption(caption);
    button->setVisible(false);
    button->move(240, 6000, 1200, 375);
  }
  // Running over controls() means that a newly declared control joins the frame without an entry
  // here. The frame is left out because it cannot contain itself, and menus and the timer because
  // they are not placed on it.
  for (Control* c : controls())
    if (c != &Frame1 && c->kind() != ControlKind::Menu && c->kind() != ControlKind::Timer) c->setContainer(&Frame1);
}

void fraMenu::layoutMenus() {
  // Each row gives the item, its parent, its caption and its shortcut; nullptr marks a top-level
  // menu and an empty text means no shortcut. Every parent is listed before its children.
  DesignMenus({
      {&mnuFile, nullptr, "File", ""},
      {&mnuTime, &mnuFile, "View Current Time", "Ctrl+D"},
      {&mnuReports, &mnuFile, "Backoffice Menu", "Ctrl+M"},
      {&mnuPrefs, &mnuFile, "Edit Preferences", "Ctrl+P"},
      {&mnuBkp, &mnuFile, "Backup Options", ""},
      {&mnuBackup, &mnuBkp, "Backup (To Default Location)", "Ctrl+B"},
      {&mnuRestoreShutdown, &mnuBkp, "Restore Shutdown Database", ""},
      {&mnuRestore, &mnuBkp, "Restore (From Default Location)", "Ctrl+R"},
      {&mnuRestoreM, &mnuBkp, "Restore (Manually Detect File)", ""},
      {&mnuTransfer, &mnuBkp, "Transfer Backup", "Ctrl+F"},
      {&mnuExit, &mnuFile, "Exit", "Ctrl+X"},
      {&mnuHelp, nullptr, "Help", ""},
      {&mnuHelpfile, &mnuHelp, "Help", ""},
      {&mnuRevision, &mnuHelp, "Software Revisions", ""},
      {&mnuUpdate, &mnuHelp, "Download Update", ""},
      {&mnuAbout, &mnuHelp, "About", "Ctrl+A"},
  });
}

// The handlers capture this and are stored in controls that are members of the window, so the
// window must stay at one address while they can fire.
void fraMenu::bindEvents() {
  cmdSales.onClick = [this] { cmdSales_Click(); };
  cmdInventory.onClick = [this] { cmdInventory_Click(); };
  cmdEmployee.onClick = [this] { cmdEmployee_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  // Pressing cmdMenu sends this button and the mnuReports item through the same guarded handler.
  // cmdSettings and mnuPrefs meet in cmdPrefs in the same way.
  cmdReports.onClick = [this] { cmdMenu.press(); };
  cmdSettings.onClick = [this] { cmdPrefs.press(); };
  cmdClose.onClick = [this] { cmdClose_Click(); };
  cmdMenu.onClick = [this] { cmdMenu_Click(); };
  cmdPrefs.onClick = [this] { cmdPrefs_Click(); };
  cmdBackup.onClick = [this] { cmdBackup_Click(); };
  cmdRestore.onClick = [this] { cmdRestore_Click(); };
  cmdRestoreM.onClick = [this] { cmdRestoreM_Click(); };
  cmdRestoreShutdown.onClick = [this] { cmdRestoreShutdown_Click(); };
  cmdTransfer.onClick = [this] { cmdTransfer_Click(); };
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  cmdShutdown.onClick = [this] { cmdShutdown_Click(); };
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
  mnuTime.onClick = [this] { mnuTime_Click(); };
  mnuReports.onClick = [this] { cmdMenu.press(); };
  mnuPrefs.onClick = [this] { cmdPrefs.press(); };
  mnuBackup.onClick = [this] { cmdBackup.press(); };
  mnuRestoreShutdown.onClick = [this] { cmdRestoreShutdown.press(); };
  mnuRestore.onClick = [this] { cmdRestore.press(); };
  mnuRestoreM.onClick = [this] { cmdRestoreM.press(); };
  mnuTransfer.onClick = [this] { cmdTransfer.press(); };
  mnuExit.onClick = [this] { cmdShutdown_Click(); };
  mnuHelpfile.onClick = [this] { mnuHelpfile_Click(); };
  mnuRevision.onClick = [this] { mnuRevision_Click(); };
  mnuUpdate.onClick = [this] { mnuUpdate_Click(); };
  mnuAbout.onClick = [this] { mnuAbout_Click(); };
}

void fraMenu::Form_Load() {
  CentreOnScreen(*this);
  tmrClock.start(1000);
  clock_.start(app().clock().now());
  // AccessState is shared through the app, so an approval it still held from before must not carry
  // over into a newly loaded menu.
  app().state<AccessState>().strPasswordApproved = "No";
  // Reloads the settings before the title is set from them, by way of cmdRefresh_Click.
  cmdRefresh.press();
  setKeyPreview(true);
}

void fraMenu::tmrClock_Timer() { clock_.tick(app().clock().now()); }

// The letters are compared as capitals, and the shift state is ignored. Sales, inventory and
// employees are reached by pressing their buttons, so a key passes the same guard as a click.
// Other keys do nothing.
void fraMenu::Form_KeyUp(int& keyCode, int /*shift*/) {
  switch (keyCode) {
    case 'C': Command2.press(); break;
    case 'V': cmdInventory.press(); break;
    case 'P': cmdSales.press(); break;
    case 'E': cmdEmployee.press(); break;
    case 'D': mnuTime_Click(); break;
    default: break;
  }
}

void fraMenu::showModule(std::string_view formName) {
  Form* window = app().forms().get(formName);
  // Returning before disableUnder matters: a menu disabled without a window above it would leave
  // the user nothing to close to get it back.
  if (!window) return;
  window->show();
  disableUnder(*window);
}

void fraMenu::Command2_Click() { showModule("fraSignIN"); }

void fraMenu::mnuTime_Click() { showModule("fraTime"); }

void fraMenu::mnuAbout_Click() { showModule("fraAbout"); }

// The help file opens with the desktop's viewer; a missing file, or one no
// viewer opens, is told.
void fraMenu::mnuHelpfile_Click() {
  const std::filesystem::path file = app().folder().resolve(kHelpFile);
  // Tested before the open so that a missing file gets its own message, apart from a file that
  // exists but has no viewer.
  if (!fileExists(file)) {
    app().dialogs().msgBox("The Help File " + file.filename().string() + " Is Not Installed Beside The Program.",
                           MsgButtons::OK, "Help");
    return;
  }
  // Only a RuntimeError from the open becomes a message here; an exception of another type leaves
  // the handler.
  try {
    app().shell().open(file.string());
  } catch (const RuntimeError&) {
    app().dialogs().msgBox("The Help File Could Not Be Opened: No Program On This Computer Opens It.",
                           MsgButtons::OK, "Help");
  }
}

}  // namespace kelvaro
