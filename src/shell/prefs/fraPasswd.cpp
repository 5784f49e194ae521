// fraPasswd: the password setting dialog.
#include "shell/prefs/fraPasswd.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/settings_row.h"
#include "core/dialog_close.h"
#include "core/passwords.h"
#include "platform/app/app.h"

namespace kelvaro {

fraPasswd::fraPasswd() : Form("fraPasswd") {
  setCaption("Set  Password");
  // The password boxes and the buttons a finger taps are 615 twips (41 px) tall.
  move(0, 0, 5190, 5970);  // a client area of 5070 x 5460
  Shape2.move(120, 120, 4815, 5175);
  Shape1.move(240, 240, 4575, 2055);
  Label5.setCaption(
      "NOTE : The upper level password will overide the lower level password when prompted to enter password at "
      "the lower level. Upper level password will protect ALL employee records, timecards, yearly earnings report, "
      "payroll history and reports view from lower level users. The lower level password will be used to open the "
      "program itself, and open Recipe, Inventory and Sales Management forms. Only the Clock IN/OUT form can be "
      "viewed by every user, it is NOT password protected.");
  Label5.setWordWrap(true);
  Label5.move(360, 360, 4335, 1815);
  Label1.setCaption("New Password");
  Label1.move(720, 2580, 1455, 255);
  Label2.setCaption("Re-Enter Password");
  Label2.move(480, 3300, 1695, 255);
  for (TextBox* box : {&Text1, &Text2}) box->setPasswordChar("*");
  Text1.move(2280, 2400, 2415, 615);
  Text2.move(2280, 3120, 2415, 615);
  Command1.setStyle(1);
  Command1.setCaption("Cancel");
  Command1.setCancel(true);
  Command1.move(1200, 3840, 975, 615);
  Command2.setCaption("Assign Password");
  Command2.setDefault(true);
  Command2.move(3000, 3840, 1695, 615);
  Label3.setCaption("Note:");
  Label3.move(480, 4560, 495, 255);
  Label4.setCaption(
      "To delete the old passwd simply enter the old passwd in the 'New Passwd' Field and leave the 'Re-Enter "
      "Passwd' field empty.");
  Label4.setWordWrap(true);
  Label4.move(1080, 4560, 3615, 615);
  int tab = 0;
  for (Control* c : std::initializer_list<Control*>{&Text1, &Text2, &Command1, &Command2}) c->setTabIndex(tab++);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void fraPasswd::showLevel(Level level) {
  level_ = level;
  setCaption(level == Level::Upper ? "Set Upper Level Password" : "Set Lower Level Password");
  Shape2.setVisible(level == Level::Upper);
}

void fraPasswd::refuse(const char* message) {
  app().dialogs().msgBox(message);
  Text1.setText("");
  Text2.setText("");
  Text1.setFocus();
}

// The row is read and written in one checked write before the message
// shows: the old password is matched against the row as it stands when the
// write goes. A failed write shows the error box instead and leaves the
// dialog open; one whose answer was lost is asked about by the next press,
// so that it does not take the new password for a wrong old one.
void fraPasswd::Command2_Click() {
  App& a = app();
  const char* message = nullptr;  // what the last decision tells
  std::optional<WriteOutcome> outcome;
  const bool ran = a.guard("Command2_Click", [&] {
    outcome = SetSettingsPassword(
        MainDatabase(a), level_ == Level::Upper,
        [&](const std::string& stored) -> std::optional<std::string> {
          std::optional<std::string> newValue;
          if (!PasswordIsSet(stored)) {
            if (Text1.text() != Text2.text()) {
              message = "Passwords Do Not Match, Please Re-Enter Passwords";
              return std::nullopt;
            }
            newValue = ProtectPassword(Text1.text());
            message = "Password Successfully Entered !";
          } else if (!OldPasswordMatches(Text1.text(), stored)) {
            message = "The Password Entered Does Not Match Your Old Password, Try Again.";
            return std::nullopt;
          } else if (Text2.text().empty()) {
            newValue = std::string(kNoPasswordStored);
            message = "Password Successfully Removed !";
          } else {
            newValue = ProtectPassword(Text2.text());
            message = "Password Successfully Changed !";
          }
          sentMessage_ = message;
          return newValue;
        },
        unsettled_);
  });
  if (!ran) return;
  if (!outcome) return refuse(message);
  switch (*outcome) {
    case WriteOutcome::StoredBefore:
      message = sentMessage_;
      break;
    case WriteOutcome::ChangedElsewhere:
      return refuse("The passwords were changed at another terminal meanwhile: nothing was stored. Please enter "
                    "them again.");
    case WriteOutcome::NotKnown:
      return a.reportNotKnown(unsettled_);
    case WriteOutcome::Stored:
    case WriteOutcome::Duplicate:
      break;
  }
  if (message) a.dialogs().msgBox(message);
  unload();
}

void fraPasswd::Command1_Click() { unload(); }

void fraPasswd::Form_Load() { CentreOnScreen(*this); }

// Cancel and the close box first ask by the key of a save whose answer was
// lost: found stored, the user is told what it stored; while the server
// can't tell, the dialog stays open (its box tells) with the key kept.
void fraPasswd::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (unsettled_.unsettled()) {
    App& a = app();
    bool stored = false;
    if (!a.guard("Form_QueryUnload",
                 [&] { stored = unsettled_.settle(MainDatabase(a), "Press Cancel again once it answers."); })) {
      cancel = 1;
      return;
    }
    if (stored && sentMessage_) a.dialogs().msgBox(sentMessage_);
  }
  CloseDialog(*this);
}

}  // namespace kelvaro
