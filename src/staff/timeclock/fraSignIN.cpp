// fraSignIN: layout, keypad, job codes, clock, keys, close and the manager's
// buttons. ENTER is in fraSignIN_enter.cpp.
#include "staff/timeclock/fraSignIN.h"

#include "core/dialog_close.h"
#include "core/menu/access_state.h"
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "platform/forms/keys.h"
#include "staff/timeclock/fraClockStatus.h"

namespace kelvaro {

namespace {

constexpr Color kChosen = Color::fromRgb(192, 255, 255);  // light cyan
constexpr Color kKeyYellow = Color::fromRgb(255, 255, 192);
constexpr Color kClearOrange = Color::fromRgb(255, 224, 192);
constexpr Color kNavy = Color::fromRgb(0, 0, 128);
constexpr Color kHighlight = Color::fromRgb(51, 153, 255);  // the system's selection colour

// The design is in pixels at 96 dots per inch; the model keeps twips.
constexpr int px(int pixels) { return pixels * 15; }
void place(Control& c, int left, int top, int width, int height) { c.move(px(left), px(top), px(width), px(height)); }

}  // namespace

fraSignIN::fraSignIN() : Form("fraSignIN") {
  setCaption("EMPLOYEE CLOCK IN / OUT");
  move(0, 0, px(1016) + 120, px(714) + 510);
  layoutControls();
  bindEvents();
}

void fraSignIN::layoutControls() {
  Frame& panel = Frame1(0);
  Frame& keypad = Frame1(1);
  place(panel, 192, 80, 649, 505);
  keypad.setContainer(&panel);
  place(keypad, 360, 104, 225, 257);
  for (Control* c : controls())
    if (c != &panel && c != &keypad && c->kind() != ControlKind::Menu && c->kind() != ControlKind::Timer)
      c->setContainer(&panel);

  struct Face {
    Label* label;
    int left, top, width, height;
    double size;
  };
  // The date label is seven pixels taller than drawn, so that its text shows
  // whole in the script face that stands in for the original's.
  for (const Face& f : {Face{&lblDay, 96, 32, 481, 65, 36}, Face{&lblDate, 80, 136, 265, 48, 27.75},
                        Face{&lblClock, 80, 200, 265, 49, 24}}) {
    place(*f.label, f.left, f.top, f.width, f.height);
    f.label->setAlignment(2);
    f.label->setFont(Font{"Bradley Hand ITC", f.size, true});
  }
  lblDay.setForeColor(kNavy);

  // The ID caption ends where the ID box begins.
  struct Heading {
    Label* label;
    const char* caption;
    int top, height;
  };
  for (const Heading& h :
       {Heading{&Label3, "Enter Employee ID (* * * * )", 256, 16}, Heading{&Label1, "Select Job Code", 344, 17}}) {
    h.label->setCaption(h.caption);
    h.label->setFont(Font{"MS Sans Serif", 9.75, true});
    place(*h.label, 128, h.top, 185, h.height);
  }
  place(txtID, 128, 272, 185, 49);
  txtID.setAlignment(2);
  txtID.setPasswordChar("*");
  txtID.setFont(Font{"MS Sans Serif", 24});
  txtID.setBackColor(kHighlight);
  txtID.setTabIndex(0);

  // The keypad: three rows of three digits, then 0 and "<---". The keys are
  // 56 px tall: at least 40 px, their digits whole, where the window is drawn
  // smaller on an 800 x 600 screen under its menu bar.
  CommandButton* digits[] = {&cmd1, &cmd2, &cmd3, &cmd4, &cmd5, &cmd6, &cmd7, &cmd8, &cmd9};
  for (int i = 0; i < 9; ++i) place(*digits[i], 8 + 72 * (i % 3), 12 + 60 * (i / 3), 65, 56);
  place(cmd0, 8, 192, 65, 56);
  for (CommandButton* key : {&cmd1, &cmd2, &cmd3, &cmd4, &cmd5, &cmd6, &cmd7, &cmd8, &cmd9, &cmd0}) {
    key->setContainer(&keypad);
    key->setCaption(key->name().substr(3));
    key->setStyle(1);
    key->setBackColor(kKeyYellow);
    key->setFont(Font{"Courier New", 30});  // a size whose digit fits the key
  }
  cmdClear.setContainer(&keypad);
  place(cmdClear, 80, 192, 137, 56);
  cmdClear.setCaption("<---");
  cmdClear.setStyle(1);
  cmdClear.setBackColor(kClearOrange);

  // The job codes: each option lies under its button, which shows the choice.
  // The buttons a finger taps here are 53 px or more on each side: at least
  // 40 px where the window is drawn smaller on an 800 x 600 screen.
  CommandButton* jobs[] = {&cmdJB1, &cmdJB2, &cmdJB3};
  OptionButton* options[] = {&Option1, &Option2, &Option3};
  for (int i = 0; i < 3; ++i) {
    place(*options[i], 130 + 64 * i, 384, 49, 20);
    options[i]->setCaption("JB" + std::to_string(i + 1));
    options[i]->setVisible(false);
    place(*jobs[i], 128 + 64 * i, 368, 56, 53);
    jobs[i]->setCaption("JB" + std::to_string(i + 1));
    jobs[i]->setStyle(1);
    jobs[i]->setBackColor(colors::kWhite);
  }
  Option1.setValue(true);  // the job code the window starts with, drawn in full by the load

  place(Command1, 408, 368, 137, 53);
  Command1.setCaption("ENTER");
  Command1.setStyle(1);
  Command1.setBackColor(colors::kWhite);
  Command1.setFont(Font{"MS Sans Serif", 18, true});
  Command1.setDefault(true);
  place(cmdClose, 488, 440, 105, 53);
  cmdClose.setCaption("Exit");
  cmdClose.setStyle(1);
  cmdClose.setBackColor(colors::kWhite);
  cmdClose.setFont(Font{"MS Sans Serif", 18});

  // The manager's buttons, out of the tab order, each tall enough for a
  // finger, under the date and the clock.
  place(cmdLabor, 8, 264, 113, 53);
  cmdLabor.setCaption("Labor");
  place(cmdAdjust, 8, 324, 113, 53);
  cmdAdjust.setCaption("Administration");
  for (CommandButton* b : {&cmdLabor, &cmdAdjust}) b->setFont(Font{"MS Sans Serif", 8.25, true});
  place(cmdExit, 8, 384, 113, 53);
  cmdExit.setCaption("Exit");
  for (CommandButton* b : {&cmdLabor, &cmdAdjust, &cmdExit}) b->setTabStop(false);

  DesignMenus({{&mnuFile, nullptr, "File"},
               {&mnuAdjust, &mnuFile, "Adjust Time", "Ctrl+A"},
               {&mnuLabor, &mnuFile, "Labor Cost", "Ctrl+L"},
               {&mnuExit, &mnuFile, "Exit", "Ctrl+X"}});
}

void fraSignIN::bindEvents() {
  for (CommandButton* key : {&cmd1, &cmd2, &cmd3, &cmd4, &cmd5, &cmd6, &cmd7, &cmd8, &cmd9, &cmd0}) {
    const char digit = key->name().back();
    key->onClick = [this, digit] { appendDigit(digit); };
  }
  cmdClear.onClick = [this] { cmdClear_Click(); };
  cmdJB1.onClick = [this] { chooseJobCode(1); };
  cmdJB2.onClick = [this] { chooseJobCode(2); };
  cmdJB3.onClick = [this] { chooseJobCode(3); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdClose.onClick = [this] { unload(); };
  cmdExit.onClick = [this] { unload(); };
  cmdAdjust.onClick = [this] { cmdAdjust_Click(); };
  cmdLabor.onClick = [this] { cmdLabor_Click(); };
  mnuAdjust.onClick = [this] { cmdAdjust.press(); };
  mnuLabor.onClick = [this] { cmdLabor.press(); };
  mnuExit.onClick = [this] { unload(); };
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
}

void fraSignIN::Form_Load() {
  tmrClock.start(1000);
  clock_.start(app()->clock().now());
  showJobCode(jobCode_);
  setKeyPreview(true);
  app()->state<AccessState>().strPasswordApproved = "No";
}

void fraSignIN::tmrClock_Timer() { clock_.tick(app()->clock().now()); }

// The digit goes to the end of the ID, wherever the caret stands.
void fraSignIN::appendDigit(char digit) { txtID.setText(txtID.text() + digit); }

void fraSignIN::cmdClear_Click() {
  const std::string& id = txtID.text();
  if (!id.empty()) txtID.setText(id.substr(0, id.size() - 1));
}

void fraSignIN::chooseJobCode(int jobCode) {
  if (jobCode == jobCode_) return;  // already the chosen one
  showJobCode(jobCode);
}

void fraSignIN::showJobCode(int jobCode) {
  jobCode_ = jobCode;
  CommandButton* jobs[] = {&cmdJB1, &cmdJB2, &cmdJB3};
  OptionButton* options[] = {&Option1, &Option2, &Option3};
  for (int i = 0; i < 3; ++i) jobs[i]->setBackColor(i + 1 == jobCode ? kChosen : colors::kWhite);
  options[jobCode - 1]->setValue(true);
}

// Escape puts the focus back into the ID box from any control.
void fraSignIN::Form_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kEscape) txtID.setFocus();
}

void fraSignIN::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  app()->state<AccessState>().strPasswordApproved = "No";
  CloseDialog(*this);
}

void fraSignIN::cmdAdjust_Click() { openGuarded("Payroll2", "fraSchedule"); }

void fraSignIN::cmdLabor_Click() { openGuarded("Labor2", "fraLabor"); }

void fraSignIN::openGuarded(const char* actionKey, const char* window) {
  App& a = *app();
  if (!GuardAllows(*this, {TerminalRule::MainOnly, PasswordLevel::Upper, actionKey})) return;
  OpenGuardedOver(*this, window);
  SpendApproval(a);
}

void ClockInForDuty(App& app, std::int64_t empId, const std::string& duty) {
  fraSignIN& clock = app.forms().get<fraSignIN>();
  clock.txtID.setText(std::to_string(empId));
  clock.Command1.press();
  clock.unload();
  if (fraClockStatus* status = app.forms().find<fraClockStatus>()) status->lblLogin.setCaption(duty);
}

}  // namespace kelvaro
