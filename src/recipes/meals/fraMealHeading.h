// fraMealHeading: the meal plan print dialog. Its mode, set by the meal
// planner's print command and shown as its caption: today's meals, the daily
// meals, one meal type, every meal by weekday, or the meals of a date range
// by weekday.
// A heading, the order and whether the meal type and the date print are
// chosen here; Print prints the plan and closes the dialog.
#pragma once

#include <optional>

#include "core/input/calendar_tags.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

enum class MealPlanMode { Today, AllMeals, Daily, DateRange, MealType };

class fraMealHeading : public Form {
 public:
  fraMealHeading();
  App& app() const { return *Form::app(); }

  Label Label6{this, "Label6"};
  TextBox Text4{this, "Text4"};
  CheckBox Check1{this, "Check1"};
  CheckBox Check2{this, "Check2"};
  Frame Frame1{this, "Frame1"};
  CommandButton Command3{this, "Command3"};
  Label Label1{this, "Label1"};
  CommandButton Command4{this, "Command4"};
  Label Label2{this, "Label2"};
  Frame Frame2{this, "Frame2"};
  Label Label5{this, "Label5"};
  TextBox Text1{this, "Text1"};
  OptionButton Option3{this, "Option3"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command1{this, "Command1"};

  // The mode, and the caption drawn from it.
  void setMode(MealPlanMode mode);
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();

 protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void pickDate(DateBox end, const char* caption);
  std::optional<MealPlanMode> mode_;  // none: Print prints nothing
};

}  // namespace kelvaro
