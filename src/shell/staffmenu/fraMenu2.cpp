// fraMenu2: the staff menu's layout, commands, letter keys and close.
#include "shell/staffmenu/fraMenu2.h"

#include <cmath>

#include "core/centre_on_screen.h"
#include "core/dialog_close.h"
#include "core/startup/screen_layout.h"
#include "core/menu/access_state.h"
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "shell/staffmenu/manager_number_notice.h"

namespace kelvaro {

namespace {

// Builds the staff menu and leads its staff window commands to one opener. The constructor places
// the controls and wires their clicks; most menu entries and letter keys press a button, so they
// share that button's handler. The handlers pass a window description to openStaffWindow, which
// tests the role, resolves the name, opens the window over this one and then resets the shared
// approval in AccessState. Loading centres the form and may show the manager's number notice, and
// closing goes through CloseDialog.
constexpr Color kNavy = Color::fromRgb(0, 0, 128);

// The staff windows, by command.
constexpr const char* kCurrentWorkSchedule = "frmCurrentWorkSchedule";
constexpr const char* kCurrentEmployee = "frmCurrentEmployee";

// Compares text, not pointers, because window is a string_view. The two layout names are looked up
// in ScreenLayout at each call, so a command follows the layout in force at that moment; a name
// such as "fraTime" passes through unchanged.
std::string windowName(App& app, std::string_view window) {
  if (window == kCurrentWorkSchedule) return app.state<ScreenLayout>().frmCurrentWorkSchedule;
  if (window == kCurrentEmployee) return app.state<ScreenLayout>().frmCurrentEmployee;
  return std::string(window);
}

}  // namespace

fraMenu2::fraMenu2() : Form("fraMenu2") {
  setCaption("Employee Manager");
  move(0, 0, 15360, 11220);  // a client area of 15240 x 10710
  Frame1.move(0, 0, 10935, 7935);
  // The visible controls go into Frame1, so Form_Resize has only the frame to move.
  Label1.setContainer(&Frame1);
  Label1.setCaption("Employee Mgt.");
  Label1.move(360, 360, 10335, 735);
  Label1.setAlignment(2);
  Label1.setForeColor(kNavy);
  Label1.setFont(Font{"Bradley Hand ITC", 26.25, true});

  // The picture buttons: the words of their pictures, the key letter first.
  struct PictureButton {
    CommandButton* button;
    const char* words;
    int left, top, width;
  };
  // Two columns start at 720 and 6120; the upper left button ends at 720 + 4215 = 4935, which
  // leaves a gap of 1185. The first letters W, E, C and T are the ones Form_KeyUp tests, so a new
  // caption may need a new case there.
  for (const PictureButton& p : {PictureButton{&cmdSchedule, "Work Schedule", 720, 1680, 4215},
                                 PictureButton{&cmdEmployee, "Employee Info.", 6120, 1680, 4215},
                                 PictureButton{&Command2, "Clock-IN/OUT", 720, 4680, 4095},
                                 PictureButton{&cmdPayroll, "Timecard / Payroll", 6120, 4680, 4215}}) {
    p.button->setContainer(&Frame1);
    p.button->setStyle(1);
    p.button->setCaption(p.words);
    p.button->move(p.left, p.top, p.width, 1335);
  }
  cmdClose.setContainer(&Frame1);
  cmdClose.setCaption("Exit");
  // A finger's 40 px also where the window is drawn smaller (800 x 600).
  cmdClose.move(8400, 7020, 1575, 810);
  cmdClose.setStyle(1);
  cmdClose.setBackColor(colors::kWhite);
  cmdClose.setFont(Font{"MS Sans Serif", 18});
  for (CommandButton* hidden : {&cmdTimecard, &cmdLabor, &cmdPay, &cmdYear, &cmdHoliday}) {
    hidden->setCaption(hidden->name());
    hidden->setVisible(false);
  }

  struct MenuItem {
    Menu* item;
    Menu* parent;
    const char* caption;
    const char* shortcut;
  };
  // Each parent stands before its children, and a null parent leaves the item at the top level.
  // mnuEdit is itself a child of mnuFile, which puts mnuHolidays two levels down.
  for (const MenuItem& m : {MenuItem{&mnuFile, nullptr, "File", ""},
                            MenuItem{&mnuTheTime, &mnuFile, "View Current Time", "Ctrl+D"},
                            MenuItem{&mnuEdit, &mnuFile, "Edit", ""},
                            MenuItem{&mnuHolidays, &mnuEdit, "Paid Holidays", "Ctrl+H"},
                            MenuItem{&mnuExit, &mnuFile, "Exit", "Ctrl+X"},
                            MenuItem{&mnuReports, nullptr, "Reports", ""},
                            MenuItem{&mnuTime, &mnuReports, "Time Card", "Ctrl+T"},
                            MenuItem{&mnuLabor, &mnuReports, "Labor Cost", "Ctrl+L"},
                            MenuItem{&mnuPaycheck, &mnuReports, "Paycheck History", "Ctrl+K"},
                            MenuItem{&mnuYear2Date, &mnuReports, "Year to Date Earnings", "Ctrl+Y"}}) {
    if (m.parent) m.item->setContainer(m.parent);
    m.item->setCaption(m.caption);
    m.item->setShortcut(m.shortcut);
  }

  // The lambdas hold a plain this pointer, which works because the controls that store them are
  // members of this same form.
  cmdSchedule.onClick = [this] { cmdSchedule_Click(); };
  cmdEmployee.onClick = [this] { cmdEmployee_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  cmdPayroll.onClick = [this] { cmdPayroll_Click(); };
  cmdClose.onClick = [this] { cmdClose_Click(); };
  cmdTimecard.onClick = [this] { cmdTimecard_Click(); };
  cmdLabor.onClick = [this] { cmdLabor_Click(); };
  cmdPay.onClick = [this] { cmdPay_Click(); };
  cmdYear.onClick = [this] { cmdYear_Click(); };
  cmdHoliday.onClick = [this] { cmdHoliday_Click(); };
  mnuTheTime.onClick = [this] { mnuTheTime_Click(); };
  mnuHolidays.onClick = [this] { cmdHoliday.press(); };
  mnuExit.onClick = [this] { cmdClose_Click(); };
  mnuTime.onClick = [this] { cmdTimecard.press(); };
  mnuLabor.onClick = [this] { cmdLabor.press(); };
  mnuPaycheck.onClick = [this] { cmdPay.press(); };
  mnuYear2Date.onClick = [this] { cmdYear.press(); };
}

// Key preview lets the form see letter keys while one of its buttons has the focus; Form_KeyUp
// depends on it.
void fraMenu2::Form_Load() {
  setKeyPreview(true);
  CentreOnScreen(*this);
  TellManagerNumberHeld(*app());
}

// The frame centred left to right; two fifths of the free height above it.
void fraMenu2::Form_Resize() {
  // With a width of 15360 the spare 15360 - 10935 = 4425 halves to 2212.5, and lround gives 2213.
  // A form narrower than the frame gives a negative left, cutting both sides about equally.
  Frame1.setLeft(static_cast<int>(std::lround((width() - Frame1.width()) / 2.0)));
  Frame1.setTop(static_cast<int>(std::lround((height() - Frame1.height()) / 2.5)));
}

void fraMenu2::openStaffWindow(const StaffWindow& staff) {
  App& a = *app();
  if (staff.roleTest && !RoleAllows(a, TerminalRule::MainOnly)) return;
  const std::string name = windowName(a, staff.window);
  // An unregistered name ends the command quietly, before OpenGuardedOver is called with it.
  if (!a.forms().has(name) || !OpenGuardedOver(*this, name)) return;
  // Reached only once the window has opened, so a refused role or a failed opening leaves the
  // approval as it was.
  if (staff.resetsApproval) a.state<AccessState>().strPasswordApproved = "No";
}

// The two flags are roleTest and resetsApproval. The clock and the current time pass false for
// both, so they skip the role test here and leave a standing approval alone.
void fraMenu2::cmdSchedule_Click() { openStaffWindow({kCurrentWorkSchedule, true, true}); }
void fraMenu2::cmdEmployee_Click() { openStaffWindow({kCurrentEmployee, true, true}); }
void fraMenu2::Command2_Click() { openStaffWindow({"fraSignIN", false, false}); }
// Goes through the hidden button, so the picture button, the T key and the Time Card menu entry
// all end in cmdTimecard_Click.
void fraMenu2::cmdPayroll_Click() { cmdTimecard.press(); }
void fraMenu2::cmdClose_Click() { unload(); }
void fraMenu2::mnuTheTime_Click() { openStaffWindow({"fraTime", false, false}); }
void fraMenu2::cmdTimecard_Click() { openStaffWindow({"fraSchedule", true, true}); }
void fraMenu2::cmdLabor_Click() { openStaffWindow({"fraLabor", true, true}); }
void fraMenu2::cmdPay_Click() { openStaffWindow({"fraPayroll", true, true}); }
void fraMenu2::cmdYear_Click() { openStaffWindow({"fraY2Date", true, true}); }
void fraMenu2::cmdHoliday_Click() { openStaffWindow({"fraHoliday", true, true}); }

// The letter keys act on release, whatever modifier keys are held.
void fraMenu2::Form_KeyUp(int& keyCode, int /*shift*/) {
  // Letter key codes equal the upper-case characters, so 'W' matches with or without Shift. D
  // calls its handler directly because the current time has a menu entry but no button.
  switch (keyCode) {
    case 'W':
      cmdSchedule.press();
      break;
    case 'E':
      cmdEmployee.press();
      break;
    case 'C':
      Command2.press();
      break;
    case 'T':
      cmdPayroll.press();
      break;
    case 'D':
      mnuTheTime_Click();
      break;
    default:
      break;
  }
}

// Closing never is refused: what its opening disabled enabled, the database opened and closed.
void fraMenu2::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
