// fraSetTime: layout, digit keys, fields, AM and PM, compose, OK and close.
#include "tickets/delayed/fraSetTime.h"

#include <cmath>
#include <initializer_list>

#include "core/centre_on_screen.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/sale_in_progress.h"
#include "tickets/delayed/choice_buttons.h"
#include "tickets/delayed/fraDelayed.h"

namespace kelvaro {

namespace {

struct Key {
  CommandButton* button;
  int left, top, width, height;
  const char* caption;
};

long long ValueOf(const std::string& digits) { return static_cast<long long>(std::floor(Val(digits))); }

}  // namespace

std::string KeypadTimeText(const std::string& hour, const std::string& minute, const std::string& half) {
  const long long m = ValueOf(minute);
  return std::to_string(ValueOf(hour)) + ":" + (m < 10 ? "0" : "") + std::to_string(m) + ":00 " + half;
}

fraSetTime::fraSetTime() : Form("fraSetTime") {
  setCaption("Set Time");
  move(0, 0, 4800 + 120, 6120 + 510);
  const Key keys[] = {
      {&cmdHr, 240, 480, 975, 735, ""},        {&cmdMin, 1560, 480, 975, 735, "00"},
      {&cmdAm, 2760, 480, 855, 735, "AM"},     {&cmdPm, 3720, 480, 855, 735, "PM"},
      {&cmd1, 600, 1440, 1095, 735, "1"},      {&cmd2, 1800, 1440, 1095, 735, "2"},
      {&cmd3, 3000, 1440, 1095, 735, "3"},     {&cmd4, 600, 2280, 1095, 735, "4"},
      {&cmd5, 1800, 2280, 1095, 735, "5"},     {&cmd6, 3000, 2280, 1095, 735, "6"},
      {&cmd7, 600, 3120, 1095, 735, "7"},      {&cmd8, 1800, 3120, 1095, 735, "8"},
      {&cmd9, 3000, 3120, 1095, 735, "9"},     {&cmdBack, 600, 3960, 2295, 735, "<---"},
      {&cmd0, 3000, 3960, 1095, 735, "0"},     {&cmdCancel, 240, 5040, 1815, 735, "Cancel"},
      {&cmdOk, 2760, 5040, 1815, 735, "OK"},   {&cmdSet, 0, 0, 0, 0, "Set"},
  };
  for (const Key& k : keys) {
    k.button->move(k.left, k.top, k.width, k.height);
    k.button->setCaption(k.caption);
    k.button->setFont(Font{"MS Sans Serif", 13.5, true});
    k.button->setStyle(1);
    k.button->setBackColor(colors::kWhite);
  }
  cmdBack.setBackColor(Color::fromRgb(255, 224, 192));
  cmdOk.setBackColor(Color::fromRgb(255, 255, 192));
  cmdSet.setVisible(false);
  Label1.setCaption("HR");
  Label1.move(240, 120, 975, 300);
  Label3.setCaption(":");
  Label3.move(1260, 600, 255, 495);
  Label2.setCaption("MINS");
  Label2.move(1560, 120, 975, 300);
  for (Label* l : {&Label1, &Label2, &Label3}) {
    l->setAlignment(2);
    l->setFont(Font{"MS Sans Serif", 12, true});
  }
  lblTime.move(0, 0, 0, 0);
  lblTime.setVisible(false);
  for (CommandButton* d : {&cmd0, &cmd1, &cmd2, &cmd3, &cmd4, &cmd5, &cmd6, &cmd7, &cmd8, &cmd9})
    d->onClick = [this, d] { digit(d->caption()); };
  cmdBack.onClick = [this] { cmdBack_Click(); };
  cmdHr.onClick = [this] { field(cmdHr); };
  cmdMin.onClick = [this] { field(cmdMin); };
  cmdAm.onClick = [this] {
    if (ChoosePressed(cmdAm, {&cmdAm, &cmdPm})) cmdSet.press();
  };
  cmdPm.onClick = [this] {
    if (ChoosePressed(cmdPm, {&cmdAm, &cmdPm})) cmdSet.press();
  };
  cmdSet.onClick = [this] { cmdSet_Click(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdCancel.onClick = [this] { unload(); };
}

void fraSetTime::Form_Load() { CentreOnScreen(*this); }

CommandButton* fraSetTime::activeField() {
  if (IsChosen(cmdHr)) return &cmdHr;
  if (IsChosen(cmdMin)) return &cmdMin;
  return nullptr;
}

void fraSetTime::digit(const std::string& d) {
  if (CommandButton* f = activeField()) f->setCaption(f->caption() + d);
  cmdSet.press();
}

void fraSetTime::cmdBack_Click() {
  if (CommandButton* f = activeField()) f->setCaption("");
  cmdSet.press();
}

// The minute field starts over when it becomes active; the hour keeps its digits.
void fraSetTime::field(CommandButton& pressed) {
  if (!ChoosePressed(pressed, {&cmdHr, &cmdMin})) return;
  if (&pressed == &cmdMin) cmdMin.setCaption("");
  cmdSet.press();
}

void fraSetTime::cmdSet_Click() {
  if (IsChosen(cmdAm)) lblTime.setCaption(KeypadTimeText(cmdHr.caption(), cmdMin.caption(), "AM"));
  else if (IsChosen(cmdPm)) lblTime.setCaption(KeypadTimeText(cmdHr.caption(), cmdMin.caption(), "PM"));
}

void fraSetTime::cmdOk_Click() {
  App& a = *app();
  const long long hour = ValueOf(cmdHr.caption()), minute = ValueOf(cmdMin.caption());
  const char* refusal = nullptr;
  if (hour == 0) refusal = "Please Set Hr To Proceed";
  else if (!IsChosen(cmdAm) && !IsChosen(cmdPm)) refusal = "Please Set AM or PM To Proceed";
  else if (hour < 1 || hour > 12) refusal = "Please Set Correct Hr To Proceed";
  else if (minute < 0 || minute > 59) refusal = "Please Set Correct MIN To Proceed";
  if (refusal) {
    a.dialogs().msgBox(refusal);
    return;
  }
  if (fraDelayed* dialog = a.forms().find<fraDelayed>()) dialog->lblTime.setCaption(lblTime.caption());
  a.state<SaleInProgress>().delayedTime = lblTime.caption();
  unload();
}

void fraSetTime::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
