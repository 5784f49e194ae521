// PasswordPrompt: the check, cancel, keyboard and close of the prompts; the
// lower-level password rule.
#include "core/staffmenu/password_prompt.h"

#include <utility>

#include "core/centre_on_screen.h"
#include "core/dialog_close.h"
#include "core/input/pad_caller.h"
#include "core/menu/access_state.h"
#include "core/database/open_database.h"
#include "core/database/settings_row.h"
#include "core/passwords.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/recordset.h"
#include "platform/value/text.h"

namespace kelvaro {

// The members are built before this body runs, so lblTitle first shows the default key "Title"
// until askFor replaces it. What differs between prompts is left to the virtual methods, which are
// reached only later, from the event handlers.
PasswordPrompt::PasswordPrompt(std::string name, std::string caption, std::string keyboardCaption)
    : Form(std::move(name)), keyboardCaption_(std::move(keyboardCaption)) {
  setCaption(std::move(caption));
  move(0, 0, 5760, 2910);
  Shape1.move(120, 120, 5415, 2175);
  Label1.setCaption("Please type the password ");
  Label1.move(360, 300, 4935, 375);
  Label1.setFont(Font{"MS Sans Serif", 12, true});
  Text1.move(360, 780, 4935, 495);
  Text1.setPasswordChar("*");
  Text1.setFont(Font{"MS Sans Serif", 13.5, true});
  lblTitle.setCaption(actionKey_);
  lblTitle.move(360, 1560, 1335, 255);
  lblTitle.setVisible(false);
  Command1.setCaption("Cancel");  // the words the button pictures show
  Command1.move(1800, 1440, 1575, 735);
  Command1.setCancel(true);
  Command2.setCaption("ENTER");
  Command2.move(3720, 1440, 1575, 735);
  Command2.setDefault(true);
  Text1.setTabIndex(0);
  Command2.setTabIndex(1);
  Command1.setTabIndex(2);

  Command2.onClick = [this] { Command2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Text1.onClick = [this] { Text1_Click(); };
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
}

void PasswordPrompt::Form_Load() { CentreOnScreen(*this); }

// The key and its label are set together; the check acts on actionKey_, never on the label's text.
void PasswordPrompt::askFor(std::string actionKey) {
  actionKey_ = std::move(actionKey);
  lblTitle.setCaption(actionKey_);
}

// Each call reads the database again. Only the exact name "passwd" gives the lower password; every
// other name gives the upper. The string_view makes == compare characters instead of addresses.
std::string PasswordPrompt::storedPassword(App& app, const char* field) {
  const StoredPasswords stored = ReadStoredPasswords(MainDatabase(app));
  return std::string_view(field) == "passwd" ? stored.lower : stored.upper;
}

LowerLevelPrompt::LowerLevelPrompt(std::string name, std::string caption)
    : PasswordPrompt(std::move(name), std::move(caption), "Enter Lower Level Password") {}

// Also fills upper_ for accepts, so it must run first. The lower password alone decides the
// result: with only an upper one set, the check ends here.
bool LowerLevelPrompt::passwordSet(App& app) {
  upper_ = storedPassword(app, "upasswd");
  return PasswordIsSet(storedPassword(app, "passwd"));
}

// The lower password comes from the settings that Command2_Click has just reloaded. The
// PasswordIsSet test keeps an unset upper password from accepting any entry.
bool LowerLevelPrompt::accepts(App& app, std::string_view entry) {
  if (PasswordMatches(entry, app.state<CoreSettings>().strLowerPassword)) return true;
  return PasswordIsSet(upper_) && PasswordMatches(entry, upper_);
}

void PasswordPrompt::Command2_Click() {
  App& a = *app();
  bool levelSet = false;
  bool accepted = false;
  // The order matters: accepts relies on the reloaded settings and on what passwordSet read. The
  // results are kept outside because guard reports only whether the body ran through.
  const bool read = a.guard("Command2_Click", [&] {
    ReloadSettings(a);
    levelSet = passwordSet(a);
    accepted = levelSet && accepts(a, Text1.text());
  });
  // The prompt stays open with the entry untouched.
  if (!read || !levelSet) return;
  if (!accepted) {
    a.dialogs().msgBox("This Is Not A Valid Password, Please Try Again.");
    // Cleared before the focus returns, since Text1_GotFocus presses ENTER on a non-blank box and
    // would check the same wrong entry again.
    Text1.setText("");
    Text1.setFocus();
    return;
  }
  // Granted before the action runs, so that the action finds the approval in place.
  GrantApproval(a, level());
  // A copy, so the key stays the same even if the action calls askFor on this prompt.
  const std::string key = actionKey_;
  bool carried = false;
  // carryOut runs only when no pending window was opened. If the body fails, carried stays false
  // and the approval is withdrawn below.
  a.guard("Command2_Click", [&] { carried = OpenPendingWindow(a, key) || carryOut(a, key); });
  if (!carried) SpendApproval(a);
  unload();
}

// Form_QueryUnload repeats the first two steps for the close box, so keep both in step.
void PasswordPrompt::Command1_Click() {
  SpendApproval(*app());
  beforeCancel(*app());
  unload();
}

void PasswordPrompt::Text1_Click() { OpenPad(Text1, Pad::PasswordKeyboard, PadFill::BoxText, keyboardCaption_); }

void PasswordPrompt::Text1_GotFocus() {
  if (!Trim(Text1.text()).empty()) Command2.press();
}

// Closed by its close box, the prompt approves nothing and leaves its caller
// as Cancel does. Closed while a
// window opened over it holds it disabled (the void window its key showed),
// it leaves the windows it holds to that window, which its unload hands
// them to: the sales screen stays disabled until the void window closes.
void PasswordPrompt::Form_QueryUnload(int& /*cancel*/, int unloadMode) {
  if (unloadMode == kUnloadFormControlMenu) {
    SpendApproval(*app());
    beforeCancel(*app());
  }
  // Returns before CloseDialog; a prompt without a registry goes on to it.
  if (registry() != nullptr && registry()->holdsDisabled(*this)) {
    App& a = *app();
    a.guard("Form_QueryUnload", [&] { ReloadSettings(a); });
    return;
  }
  CloseDialog(*this);
}

// has is asked before get, so an unknown name gives false. True means the button was pressed, not
// that its handler succeeded.
bool PressButtonOf(App& app, std::string_view window, std::string_view button) {
  Form* form = app.forms().has(window) ? app.forms().get(window) : nullptr;
  if (!form) return false;
  CommandButton& target = form->control<CommandButton>(button);
  if (target.isNull() || !target.enabled()) return false;
  target.press();
  return true;
}

}  // namespace kelvaro
