// fraDelayed: layout, DATE, TIME, the order kind, OK, Cancel and the close.
#include "tickets/delayed/fraDelayed.h"

#include "core/centre_on_screen.h"
#include "core/input/fraCalendar.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "sales/fraSaleType.h"
#include "tickets/delayed/choice_buttons.h"

namespace kelvaro {

namespace {

constexpr Color kLightGrey = Color::fromRgb(224, 224, 224);

}  // namespace

fraDelayed::fraDelayed() : Form("fraDelayed") {
  setCaption("Delayed Order");
  move(0, 0, 5400 + 120, 4440 + 510);
  Frame1.move(120, 120, 5160, 3135);
  struct Placed {
    Control* control;
    int left, top, width, height;
    const char* caption;
  };
  const Placed placed[] = {
      {&cmdDate, 240, 240, 2175, 615, "DATE"},       {&lblDate, 240, 960, 2175, 495, ""},
      {&Command1, 2760, 240, 2175, 615, "TIME"},     {&lblTime, 2760, 960, 2175, 495, ""},
      {&cmdPickup, 240, 1800, 2175, 855, "Pick-up"}, {&cmdDelivery, 2760, 1800, 2175, 855, "Delivery"},
  };
  for (const Placed& p : placed) {
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->setContainer(&Frame1);
    p.control->setFont(Font{"MS Sans Serif", 12, true});
    if (auto* button = dynamic_cast<CommandButton*>(p.control)) button->setCaption(p.caption);
  }
  for (Label* l : {&lblDate, &lblTime}) {
    l->setBackColor(colors::kWhite);
    l->setBorderStyle(1);
    l->setAlignment(2);
  }
  for (CommandButton* b : {&cmdDate, &Command1}) {
    b->setStyle(1);
    b->setBackColor(kLightGrey);
  }
  MakeChoiceGroup({&cmdPickup, &cmdDelivery, &cmdCancel});
  cmdCancel.setCaption("Cancel");
  cmdCancel.move(240, 3480, 2175, 735);
  cmdOk.setCaption("OK");
  cmdOk.move(2880, 3480, 2175, 735);
  cmdOk.setStyle(1);
  cmdOk.setBackColor(Color::fromRgb(255, 255, 192));
  for (CommandButton* b : {&cmdCancel, &cmdOk}) b->setFont(Font{"MS Sans Serif", 12, true});

  cmdDate.onClick = [this] { cmdDate_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdPickup.onClick = [this] { showOrderType(OrderType::Pickup); };
  cmdDelivery.onClick = [this] { showOrderType(OrderType::Delivery); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void fraDelayed::Form_Load() { CentreOnScreen(*this); }

void fraDelayed::showDate(const std::string& date) {
  date_ = date;
  lblDate.setCaption(date);
}

void fraDelayed::showTime(const std::string& time) {
  time_ = time;
  lblTime.setCaption(time);
}

void fraDelayed::showOrderType(OrderType type) {
  orderType_ = type;
  ShowChosen(type == OrderType::Pickup ? &cmdPickup : type == OrderType::Delivery ? &cmdDelivery : nullptr,
             {&cmdPickup, &cmdDelivery});
}

void fraDelayed::cmdDate_Click() {
  ChooseDay(*this, {DateTarget::DelayedOrder});
}

void fraDelayed::Command1_Click() {
  Form* keypad = app()->forms().get("fraSetTime");
  if (!keypad) return;
  keypad->show();
  disableUnder(*keypad);
}

// Every check before the chooser is touched: a refusal leaves it as it was.
void fraDelayed::cmdOk_Click() {
  App& a = *app();
  const char* refusal = nullptr;
  if (Trim(date_).empty()) refusal = "Please Select A Date To Proceed";
  else if (Trim(time_).empty()) refusal = "Please Select A time To Proceed";
  else if (orderType_ == OrderType::None) refusal = "Please Select Type of Order To Proceed";
  if (refusal) {
    a.dialogs().msgBox(refusal);
    return;
  }
  if (fraSaleType* chooser = a.forms().find<fraSaleType>()) {
    chooser->showDate(date_);
    chooser->cboTime.setText("");
    if (orderType_ == OrderType::Pickup)
      chooser->cmdTakeout_Click();
    else
      chooser->cmdDelivery_Click();
  }
  unload();
}

void fraDelayed::cmdCancel_Click() {
  if (fraSaleType* chooser = app()->forms().find<fraSaleType>()) chooser->dropChoice(fraSaleType::Choice::Other);
  unload();
}

void fraDelayed::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
