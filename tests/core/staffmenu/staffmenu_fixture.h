// A scripted App with the staff menu's windows and the input dialogs
// registered, the main database open, and stand-ins for the windows the
// staff menu, the prompts and the shut-down dialog drive by name: each
// records the buttons pressed on it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/input/input_forms.h"
#include "core/menu/access_state.h"
#include "core/settings.h"
#include "core/staffmenu/staff_state.h"
#include "shell/staffmenu/staffmenu_forms.h"
#include "core/startup/screen_layout.h"
#include "fixtures/test_app.h"
#include "platform/app/app.h"

namespace kelvaro::testing {

class frmStandIn : public Form {
 public:
  explicit frmStandIn(std::string name) : Form(std::move(name)) {
    for (CommandButton* b : {&cmdAdjust, &cmdLabor, &cmdMng, &cmdRefund, &cmdCollect, &cmdEmployee, &cmdShutdown,
                             &cmdPrefs, &cmdMenu, &cmdRestore, &cmdRestoreM, &cmdTransfer}) {
      b->onClick = [this, b] { pressed.push_back(b->name() + " " + flags()); };
    }
  }
  CommandButton cmdAdjust{this, "cmdAdjust"}, cmdLabor{this, "cmdLabor"}, cmdMng{this, "cmdMng"},
      cmdRefund{this, "cmdRefund"}, cmdCollect{this, "cmdCollect"}, cmdEmployee{this, "cmdEmployee"},
      cmdShutdown{this, "cmdShutdown"}, cmdPrefs{this, "cmdPrefs"}, cmdMenu{this, "cmdMenu"},
      cmdRestore{this, "cmdRestore"}, cmdRestoreM{this, "cmdRestoreM"}, cmdTransfer{this, "cmdTransfer"};
  CheckBox Check1{this, "Check1"};
  std::vector<std::string> pressed;

 private:
  // The approval, refund approval and shut-down state as the pressed handler finds them.
  std::string flags() const {
    App& a = *app();
    return a.state<AccessState>().strPasswordApproved + "/" + a.state<StaffState>().strRefundApproved + "/" +
           a.state<CoreSettings>().strShutdownConfirmed;
  }
};

class StaffMenuTest : public ::testing::Test {
 protected:
  StaffMenuTest() {
    RegisterStaffMenuForms(forms());
    RegisterInputForms(forms());
    for (const char* name : {"fraMenu", "fraSignIN", "fraSales2", "fraHoliday", "fraTime", "fraSchedule",
                             "fraEmployee2"})
      forms().add(name, [name] { return std::make_unique<frmStandIn>(name); });
    app().state<ScreenLayout>().frmCurrentSales = "fraSales2";
    app().state<ScreenLayout>().frmCurrentEmployee = "fraEmployee2";
    OpenMainDatabase(app());  // makes the database, with its messages
    t.dialogs().clearLog();
  }
  App& app() { return t.app(); }
  FormRegistry& forms() { return app().forms(); }
  frmStandIn& standIn(const char* name) { return static_cast<frmStandIn&>(*forms().get(name)); }
  std::string& approval() { return app().state<AccessState>().strPasswordApproved; }
  // The stored passwords of both levels, as the settings row holds them.
  void setPasswords(const std::string& lower, const std::string& upper) {
    OpenMainDatabase(app());
    app().dbMain->execute("UPDATE tblstatus SET passwd = ?, upasswd = ?", {lower, upper});
  }
  TestApp t;
};

}  // namespace kelvaro::testing
