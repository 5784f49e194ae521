// fraDelayed: the "Delayed Order" dialog of the sale-type chooser: the date
// (date picker), the time (keypad fraSetTime) and pick-up or delivery. OK
// checks all three before it hands the date to the chooser, empties its time
// box and presses its PICK-UP / TO GO or DELIVERY; Cancel takes DELAYED back.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace kelvaro {

class fraDelayed : public Form {
 public:
  fraDelayed();

  Frame Frame1{this, "Frame1"};
  CommandButton cmdDate{this, "cmdDate"};
  Label lblDate{this, "lblDate"};
  CommandButton Command1{this, "Command1"};
  Label lblTime{this, "lblTime"};
  CommandButton cmdPickup{this, "cmdPickup"};
  CommandButton cmdDelivery{this, "cmdDelivery"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdOk{this, "cmdOk"};

  // The dialog's choices, typed; each writer draws its control.
  enum class OrderType { None, Pickup, Delivery };  // cmdPickup / cmdDelivery highlighted
  void showDate(const std::string& date);           // lblDate, from the date picker
  void showTime(const std::string& time);           // lblTime, from the keypad
  void showOrderType(OrderType type);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void cmdDate_Click();
  void Command1_Click();
  void cmdOk_Click();
  void cmdCancel_Click();
  std::string date_, time_;
  OrderType orderType_ = OrderType::None;
};

}  // namespace kelvaro
