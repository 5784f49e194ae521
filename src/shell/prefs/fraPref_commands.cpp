// fraPref: the page buttons, the terminal role, the database connection
// commands, the printer copies, the pay-period box, the password and clean-up
// buttons, Cancel and the close.
#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/database/shop_files.h"
#include "shell/prefs/fraPasswd.h"
#include "shell/prefs/fraPref.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"

namespace kelvaro {
namespace {

// Handles the window's clicks and its close. The path commands write the setting files at once,
// without waiting for the save, and change the captions only after the write. Handlers that the
// load could set off test loading_, so filling the controls writes no file, unticks nothing and
// moves no focus. Work on files and settings runs inside the app's guard, whose false result means
// the step failed.
constexpr Color kShownPage = Color::fromRgb(192, 255, 255);
constexpr const char* kPathNotAvailable = "This path is still not available !";

}  // namespace

// page counts from 0, so 2 colours cmd3 and shows tab 2. An empty shownPage_ equals no page, so
// the first press after opening gets through.
void fraPref::pageButton_Click(int page) {
  if (shownPage_ == page) return;
  shownPage_ = page;
  const auto buttons = pageButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->setBackColor(static_cast<int>(i) == page ? kShownPage : colors::kWhite);
  SSTab1.setTab(page);
}

// The role file is written the moment an option is selected; the role takes
// effect at the next database open.
void fraPref::roleOption_Click(OptionButton& option, const char* role) {
  // An option that is no longer on writes nothing, so only the newly selected role reaches the
  // file.
  if (loading_ || !option.value()) return;
  app().guard("Option_Click", [&] { WriteSettingFile(app(), kTerminalFile, role); });
}

void fraPref::Command4_Click() {
  App& a = app();
  a.guard("Command4_Click", [&] {
    ReloadSettings(a);
    const auto chosen = a.dialogs().openFile({"Change Default DataBase Path", "(varda.mdb)|varda.mdb|", "", ""});
    if (!chosen) return;
    // Only a shop's database, checked as the move checks its target: never
    // one of the program's own copies (the backups, the template), a folder,
    // a device or another program's file.
    if (const std::string fault = WorkingDatabaseFault(a, a.folder().resolve(*chosen)); !fault.empty()) {
      a.dialogs().msgBox(*chosen + " " + fault + "; the database path was not changed.", MsgButtons::OK,
                         "Change Default DataBase Path");
      return;
    }
    // The load creates this file when it is missing; if it has gone since, neither file nor
    // caption changes.
    if (fileExists(a.folder().resolve(kDefaultPathFile))) {
      WriteSettingFile(a, kDefaultPathFile, *chosen);
      lblPath.setCaption(*chosen);
    }
  });
}

void fraPref::Command5_Click() {
  const std::string lost = Trim(lblLostPath.caption());
  if (lost.empty()) return;
  App& a = app();
  a.guard("Command5_Click", [&] {
    ReloadSettings(a);
    if (!fileExists(lost)) {
      a.dialogs().msgBox(kPathNotAvailable);
      return;
    }
    // The path goes into its new place before the lost one is blanked: an exception in the first
    // write leaves the lost path on file.
    WriteSettingFile(a, kDefaultPathFile, lost);
    WriteSettingFile(a, kLostPathFile, "");
    a.dialogs().msgBox("Path has succefully been re-connected.");
    lblPath.setCaption(lost);
    lblLostPath.setCaption("");
  });
}

void fraPref::cmdDefault_Click() {
  App& a = app();
  a.guard("cmdDefault_Click", [&] {
    ReloadSettings(a);
    const std::string path = Trim(DefaultDatabasePath(a).string());
    if (!fileExists(path)) {
      a.dialogs().msgBox(kPathNotAvailable);
      return;
    }
    WriteSettingFile(a, kDefaultPathFile, path);
    a.dialogs().msgBox("Default Database Succefully Connected");
    lblPath.setCaption(path);
    lblLostPath.setCaption("");
  });
}

void fraPref::cmdDeleteCon_Click() {
  if (Trim(lblLostPath.caption()).empty()) return;
  // After a failed write the caption stays, still matching the file.
  if (!app().guard("cmdDeleteCon_Click", [&] { WriteSettingFile(app(), kLostPathFile, ""); })) return;
  lblLostPath.setCaption("");
  app().dialogs().msgBox("Path has succefully been deleted.");
}

void fraPref::Check5_Click() {
  // The name is copied once, at the tick; unticking leaves the text as it is.
  if (Check5.isChecked()) cboReceipt.setText(cboMain.text());
}

void fraPref::Check6_Click() {
  if (Check6.isChecked()) cboKitchen.setText(cboMain.text());
}

void fraPref::cboReceipt_Change() {
  if (!loading_) Check5.setValue(0);
}

void fraPref::Check7_Click() {
  // With the tick on, the save stores 100 without reading the box, so the hours are cleared.
  if (Check7.isChecked()) txtWeek.setText("");
  else if (!loading_) txtWeek.setFocus();
}

void fraPref::Command3_Click() {
  auto& dialog = app().forms().get<fraPasswd>();
  dialog.show();
  disableUnder(dialog);
  // Lower is also the level when neither option is selected.
  dialog.showLevel(Option1.value() ? fraPasswd::Level::Upper : fraPasswd::Level::Lower);
}

void fraPref::cmdCleanup_Click() {
  Form* dialog = app().forms().get("fraCleanup");
  if (!dialog) return;
  dialog->show();
  disableUnder(*dialog);
}

void fraPref::Command2_Click() { unload(); }

// cancel is left alone, so the close is never refused here. Separate guards let the menu refresh
// and the settings reload run even if the business type fails to load.
void fraPref::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = app();
  enableBeneath();
  a.guard("Form_QueryUnload", [&] { LoadBusinessType(a); });
  if (Form* menu = a.forms().find("fraMenu")) menu->control<CommandButton>("cmdRefresh").press();
  a.guard("Form_QueryUnload", [&] { ReloadSettings(a); });
}

}  // namespace kelvaro
