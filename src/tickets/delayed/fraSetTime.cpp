// fraSetTime: layout, digit keys, fields, AM and PM, compose, OK and close.
#include "tickets/delayed/fraSetTime.h"

#include <cmath>
#include <initializer_list>
#include <utility>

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
  for (std::pair<CommandButton*, const char*> d : {std::pair{&cmd0, "0"}, {&cmd1, "1"}, {&cmd2, "2"}, {&cmd3, "3"},
                                                   {&cmd4, "4"}, {&cmd5, "5"}, {&cmd6, "6"}, {&cmd7, "7"},
                                                   {&cmd8, "8"}, {&cmd9, "9"}})
    d.first->onClick = [this, digitText = d.second] { digit(digitText); };
  cmdBack.onClick = [this] { cmdBack_Click(); };
  cmdHr.onClick = [this] { field(Field::Hour); };
  cmdMin.onClick = [this] { field(Field::Minute); };
  cmdAm.onClick = [this] { half(Half::Am); };
  cmdPm.onClick = [this] { half(Half::Pm); };
  cmdSet.onClick = [this] { cmdSet_Click(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdCancel.onClick = [this] { unload(); };
}

void fraSetTime::Form_Load() { CentreOnScreen(*this); }

void fraSetTime::draw() {
  cmdHr.setCaption(entry_.hour);
  cmdMin.setCaption(entry_.minute);
  ShowChosen(entry_.field == Field::Hour ? &cmdHr : entry_.field == Field::Minute ? &cmdMin : nullptr,
             {&cmdHr, &cmdMin});
  ShowChosen(entry_.half == Half::Am ? &cmdAm : entry_.half == Half::Pm ? &cmdPm : nullptr, {&cmdAm, &cmdPm});
  lblTime.setCaption(entry_.time);
}

std::string* fraSetTime::activeField() {
  if (entry_.field == Field::Hour) return &entry_.hour;
  if (entry_.field == Field::Minute) return &entry_.minute;
  return nullptr;
}

void fraSetTime::digit(const std::string& d) {
  if (std::string* f = activeField()) *f += d;
  cmdSet_Click();
}

void fraSetTime::cmdBack_Click() {
  if (std::string* f = activeField()) f->clear();
  cmdSet_Click();
}

// The minute field starts over when it becomes active; the hour keeps its digits.
void fraSetTime::field(Field pressed) {
  if (entry_.field == pressed) return;
  entry_.field = pressed;
  if (pressed == Field::Minute) entry_.minute.clear();
  cmdSet_Click();
}

void fraSetTime::half(Half pressed) {
  if (entry_.half == pressed) return;
  entry_.half = pressed;
  cmdSet_Click();
}

void fraSetTime::cmdSet_Click() {
  if (entry_.half != Half::None)
    entry_.time = KeypadTimeText(entry_.hour, entry_.minute, entry_.half == Half::Am ? "AM" : "PM");
  draw();
}

void fraSetTime::cmdOk_Click() {
  App& a = *app();
  const long long hour = ValueOf(entry_.hour), minute = ValueOf(entry_.minute);
  const char* refusal = nullptr;
  if (hour == 0) refusal = "Please Set Hr To Proceed";
  else if (entry_.half == Half::None) refusal = "Please Set AM or PM To Proceed";
  else if (hour < 1 || hour > 12) refusal = "Please Set Correct Hr To Proceed";
  else if (minute < 0 || minute > 59) refusal = "Please Set Correct MIN To Proceed";
  if (refusal) {
    a.dialogs().msgBox(refusal);
    return;
  }
  if (fraDelayed* dialog = a.forms().find<fraDelayed>()) dialog->showTime(entry_.time);
  a.state<SaleInProgress>().delayedTime = entry_.time;
  unload();
}

void fraSetTime::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
