// The start window: the start-up sequence, the password prompt, and its close.
#include "shell/startup/fraStart.h"

#include <optional>
#include <string>

#include "catalog/item_records.h"
#include "core/centre_on_screen.h"
#include "core/money_entry.h"
#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/database/settings_row.h"
#include "core/passwords.h"
#include "core/schema/schema_steps.h"
#include "core/settings.h"
#include "core/startup/screen_layout.h"
#include "maintenance/emergency_copy.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/recordset.h"
#include "platform/value/text.h"
#include "shell/staffmenu/manager_number_notice.h"
#include "staff/employees/employee_records.h"
#include "core/database/business_type.h"

namespace kelvaro {

namespace {

constexpr const char* kMainMenu = "fraMenu";

// The main menu, loaded (hidden) on first use; null until it is registered.
Form* MainMenu(App& app) { return app.forms().get(kMainMenu); }

// A step of the start that could not reach the database server, or lost it
// on the way: the server's words and its address.
std::optional<std::string> ServerLoss(App& app, const RuntimeError& e) {
  if (e.number() != err::kConnectionFailed) return std::nullopt;
  std::string text = e.description();
  if (app.dbMain) {
    const std::string shown = ShownDatabase(app.dbMain->path().string());
    if (text.find(shown) == std::string::npos) text += " [" + shown + "]";
  }
  return text;
}

// Asks about a server the start could not reach or lost: Retry (the
// default) starts again from the first step, Cancel ends the start. False
// when cancelled.
bool AskToRetry(App& app, const std::string& loss) {
  return app.dialogs().msgBox(loss, MsgButtons::RetryCancel, "Database Server", MsgIcon::Exclamation, 0) ==
         MsgAnswer::Retry;
}

}  // namespace

fraStart::fraStart() : Form("fraStart") {
  setCaption("Lower Level Authorization Required");
  move(0, 0, 5400, 2640);  // wide enough for the caption in a title bar
  Label1.move(240, 240, 4800, 360);
  Label1.setCaption("Please Enter Your Password");
  Text1.move(240, 720, 4800, 375);
  Text1.setPasswordChar("*");
  Command1.move(240, 1380, 1800, 600);
  Command1.setStyle(1);
  Command1.setCaption("OK");
  Command1.setDefault(true);
  Command2.move(3240, 1380, 1800, 600);
  Command2.setStyle(1);
  Command2.setCaption("Cancel");
  Command2.setCancel(true);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

// Steps 1 to 7 and the restore offer. The open takes the database only as
// a whole shop's, refusing another program's or a shop's copy that lacks a
// table or field before anything is written into it (CheckShopDatabases);
// a refused one ends the start at step 8. The schema steps work on the
// connection of the first open, the database in use, and only when its
// stored schema version is older; when there is no connection, the open at
// step 8 tells why. The emergency restore waits until this instance
// is known to be the only one; a restored copy is brought up to date again.
// It restores the program's own file, so a terminal on a server has none.
// A server lost on the way ends the pass with its words in `loss`.
fraStart::Pass fraStart::PrepareStart(std::optional<std::string>& loss) {
  App& a = app();
  bool secondInstance = false;
  const bool ok = a.guard("fraStart", [&] {
    try {
      // What the start reads after the settings goes with their read.
      ReadWithNextConnection(a, [](Database& db) {
        PrefetchBusinessType(db);
        PrefetchManagerNumberNotice(db);
        PrefetchEmployeePercentTexts(db);
        PrefetchItemDiscountTexts(db);
      });
      CheckShopDatabases(a);
      OpenMainDatabase(a);
      if (const RuntimeError* failure = LastOpenFailure(a)) {
        if ((loss = ServerLoss(a, *failure))) return;
      }
      if (a.dbMain) UpgradeToCurrentSchema(*a.dbMain);
      SelectScreenLayout(a);
      if (a.dbMain) LoadBusinessType(a);
      a.state<CoreSettings>().strShutdownConfirmed = "No";
      secondInstance = a.anotherInstanceRunning();
      if (secondInstance || !a.dbMain || a.dbMain->onServer()) return;
      if (OfferEmergencyRestore(a)) {
        UpgradeToCurrentSchema(MainDatabase(a));
        LoadBusinessType(a);
      }
    } catch (const RuntimeError& e) {
      if (!(loss = ServerLoss(a, e))) throw;
    }
  });
  if (loss) return Pass::ServerLost;
  if (secondInstance) {
    ReleaseMainDatabase(a);
    a.dialogs().msgBox("Application is already running!");
    unload();
    return Pass::Ended;
  }
  if (!ok) {
    FailStart();
    return Pass::Ended;
  }
  return Pass::Ready;
}

// The start cannot go on: the program ends without its main menu. A missing
// file also leaves the emergency copy to the close of this window.
void fraStart::FailStart() {
  CoreSettings& settings = app().state<CoreSettings>();
  if (const RuntimeError* failure = LastOpenFailure(app()))
    app().reportError(failure->number(), failure->description(), failure->source());
  if (!settings.blnDatabaseOpen && settings.intDatabaseError == err::kFileNotFound) {
    app().dialogs().msgBox(
        "An Unresolvable Error Has Occured, Please Uninstall Program and Reinstall Full Version Again.");
    settings.strStartupFatal = "True";
  } else {
    app().dialogs().msgBox("An Unresolvable Error has Occured, Application Will Now Close.");
  }
  unload();
}

void fraStart::ShowMainMenu() {
  if (Form* menu = MainMenu(app())) menu->setVisible(true);
}

// The sequence, from its first step again after each Retry of a server
// that could not be reached or was lost on the way, at whichever step.
void fraStart::Form_Load() {
  App& a = app();
  CentreOnScreen(*this);
  for (;;) {
    std::optional<std::string> loss;
    ForgetServerOutage(a);
    if (RunStart(loss) != Pass::ServerLost) return;
    if (!AskToRetry(a, *loss)) {
      unload();
      return;
    }
  }
}

// One pass of the sequence: steps 1 to 11.
fraStart::Pass fraStart::RunStart(std::optional<std::string>& loss) {
  App& a = app();
  if (const Pass prepared = PrepareStart(loss); prepared != Pass::Ready) return prepared;
  CoreSettings& settings = a.state<CoreSettings>();
  const bool opened = a.guard("fraStart", [&] { OpenMainDatabase(a); });
  if (opened && !settings.blnDatabaseOpen)
    if (const std::optional<RuntimeError> lost = QuietServerLoss(a)) {
      loss = ServerLoss(a, *lost);
      return Pass::ServerLost;
    }
  if (!opened || !settings.blnDatabaseOpen) {
    FailStart();
    return Pass::Ended;
  }
  MainMenu(a);  // loaded, hidden until the start ends well or the prompt is answered
  // An employee stored with the manager's number is named once the start
  // reads the database; a lost server is asked about below, as the others.
  std::optional<std::string> heldBy;
  // So are the percents stored as no plain percent: the settings', the
  // employees' and the items' discounts.
  std::vector<StoredPercentText> percents = PercentSettings(settings);
  {
    const App::QuietConnectionLoss quiet(a);
    a.guard("fraStart", [&] {
      Database& db = MainDatabase(a);
      heldBy = ManagerNumberNotice(db);
      for (const auto& stored : {EmployeePercentTexts(db), ItemDiscountTexts(db)})
        percents.insert(percents.end(), stored.begin(), stored.end());
    });
  }
  // A loss the open's count or the menu's reload met without a word is the
  // start's all the same: the terminal would show a menu on no server.
  if (const std::optional<RuntimeError> lost = QuietServerLoss(a)) {
    loss = ServerLoss(a, *lost);
    return Pass::ServerLost;
  }
  if (heldBy) ShowManagerNumberNotice(a, *heldBy);
  ShowStoredPercentsNotice(a, percents);
  if (!PasswordIsSet(settings.strLowerPassword)) {
    ShowMainMenu();
    unload();
    return Pass::Ended;
  }
  if (Trim(settings.strStartupPassword) == "Yes") {
    promptWaiting_ = true;
    show();
    return Pass::Ended;
  }
  ShowMainMenu();
  unload();
  return Pass::Ended;
}

// The typed text against the lower-level password (as just reloaded) and the
// upper-level one of the settings row.
void fraStart::Command1_Click() {
  App& a = app();
  bool accepted = false;
  if (!a.guard("Command1_Click", [&] {
        Database& db = MainDatabase(a);
        const std::string upper = ReadStoredPasswords(db).upper;
        const std::string entry = Text1.text();
        accepted = PasswordMatches(entry, a.state<CoreSettings>().strLowerPassword) || PasswordMatches(entry, upper);
      }))
    return;
  if (accepted) {
    promptWaiting_ = false;
    ShowMainMenu();
    unload();
    return;
  }
  a.dialogs().msgBox("This Is Not A Valid Password, Please Try Again.");
  Text1.setText("");
  Text1.setFocus();
}

// Leaves without a password: a confirmed shut-down through the main menu's
// Exit, without the exit password, its checks, its dialog or its reports.
void fraStart::Command2_Click() {
  CoreSettings& settings = app().state<CoreSettings>();
  settings.strStartupPassword = "No";
  settings.strSkipShutdownReports = "Yes";
  settings.strShutdownConfirmed = "Yes";
  promptWaiting_ = false;
  if (Form* menu = MainMenu(app())) menu->control<CommandButton>("cmdShutdown").press();
}

// Closing the prompt's window while it waits leaves the program as Cancel
// does, rather than keeping it running with its main menu hidden.
void fraStart::Form_QueryUnload(int& /*cancel*/, int unloadMode) {
  App& a = app();
  if (promptWaiting_ && unloadMode == kUnloadFormControlMenu) Command2_Click();
  enableBeneath();
  if (a.state<CoreSettings>().strStartupFatal == "True") SaveEmergencyBackup(a);
}

}  // namespace kelvaro
