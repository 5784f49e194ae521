// fraSetTime: the "Set Time" keypad of a delayed order: hour and minute
// fields, AM or PM, digit keys. OK checks the time and hands it, in the
// system's time format, to the delayed-order dialog and the sale's delayed time.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace kelvaro {

class fraSetTime : public Form {
 public:
  fraSetTime();

  Label Label1{this, "Label1"};
  CommandButton cmdHr{this, "cmdHr"};
  Label Label3{this, "Label3"};
  Label Label2{this, "Label2"};
  CommandButton cmdMin{this, "cmdMin"};
  CommandButton cmdAm{this, "cmdAm"};
  CommandButton cmdPm{this, "cmdPm"};
  CommandButton cmd1{this, "cmd1"};
  CommandButton cmd2{this, "cmd2"};
  CommandButton cmd3{this, "cmd3"};
  CommandButton cmd4{this, "cmd4"};
  CommandButton cmd5{this, "cmd5"};
  CommandButton cmd6{this, "cmd6"};
  CommandButton cmd7{this, "cmd7"};
  CommandButton cmd8{this, "cmd8"};
  CommandButton cmd9{this, "cmd9"};
  CommandButton cmd0{this, "cmd0"};
  CommandButton cmdBack{this, "cmdBack"};
  CommandButton cmdOk{this, "cmdOk"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdSet{this, "cmdSet"};
  Label lblTime{this, "lblTime"};

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The keypad's entry, typed: the digits of each field, the field the digit
  // keys write into and AM or PM; draw() paints the keys and lblTime.
  enum class Field { None, Hour, Minute };
  enum class Half { None, Am, Pm };
  struct Entry {
    std::string hour;
    std::string minute = "00";
    Field field = Field::None;
    Half half = Half::None;
    std::string time;  // the time composed once AM or PM is chosen (lblTime)
  };
  void draw();
  void digit(const std::string& d);
  void cmdBack_Click();
  void field(Field pressed);
  void half(Half pressed);
  void cmdSet_Click();
  void cmdOk_Click();
  std::string* activeField();
  Entry entry_;
};

// The time text of a keypad entry in the system's format: 7, 5, PM give
// "7:05:00 PM"; hour "012" gives "12:..."; an empty minute ":00".
std::string KeypadTimeText(const std::string& hour, const std::string& minute, const std::string& half);

}  // namespace kelvaro
