// fraMealHeading: the meal plan print dialog and its five modes.
#include "recipes/meals/fraMealHeading.h"

#include <functional>
#include <utility>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/design_table.h"
#include "core/input/calendar_tags.h"
#include "core/input/fraCalendar.h"
#include "core/printer_check.h"
#include "platform/app/app.h"
#include "platform/print/printers.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"
#include "recipes/meals/meal_plan_print.h"

namespace kelvaro {

fraMealHeading::fraMealHeading() : Form("fraMealHeading") {
  setCaption("Meal Heading : ");
  move(0, 0, 5415 + frameWidth(), 4860 + frameHeight());
  const DesignRow design[] = {
      {&Text4, nullptr, 0, 1320, 360, 3855, 285, nullptr, 8.25, false},
      {&Label6, nullptr, 0, 240, 360, 975, 255, "Heading", 8.25, true},
      {&Check1, nullptr, 0, 1680, 840, 1095, 255, nullptr, 8.25, false},
      {&Check2, nullptr, 0, 3240, 840, 1815, 255, nullptr, 8.25, false},
      {&Frame1, nullptr, 0, 120, 1320, 5175, 855, nullptr, 8.25, false},
      {&Command3, &Frame1, 0, 360, 360, 735, 255, "From", 8.25, false},
      {&Label1, &Frame1, 0, 1200, 360, 1095, 255, "", 8.25, false},
      {&Command4, &Frame1, 0, 2760, 360, 735, 255, "To", 8.25, false},
      {&Label2, &Frame1, 0, 3600, 360, 1095, 255, "", 8.25, false},
      {&Frame2, nullptr, 0, 120, 2400, 5175, 735, nullptr, 8.25, false},
      {&Label5, &Frame2, 0, 120, 240, 2175, 255, "Select or type in Meal Type :", 8.25, false},
      {&Text1, &Frame2, 0, 2400, 240, 2535, 285, nullptr, 8.25, false},
      {&Option3, nullptr, 0, 600, 3240, 1335, 255, nullptr, 8.25, false},
      {&Option1, nullptr, 0, 2040, 3240, 1335, 255, nullptr, 8.25, false},
      {&Option2, nullptr, 0, 3480, 3240, 1695, 255, nullptr, 8.25, false},
      {&Command2, nullptr, 0, 480, 4320, 975, 375, "Close", 8.25, false},
      {&Command1, nullptr, 0, 3480, 4080, 1335, 615, "Print", 8.25, true},
  };
  ApplyDesign(design);
  Check1.setCaption("Print Date");
  Check2.setCaption("Print Meal Type");
  Frame1.setCaption("Dates To Print");
  Frame2.setCaption("Meal Type To Print");
  Option3.setCaption("Sort by Date");
  Option1.setCaption("Sort by Meal");
  Option2.setCaption("Sort by Meal Type");
  Check1.setValue(1);
  Check2.setValue(1);
  Option1.setValue(true);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { unload(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
}

void fraMealHeading::Command1_Click() {
  App& a = app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  const std::string heading = Text4.text();
  if (!mode_) return;
  const MealPlanMode mode = *mode_;
  const bool weekly = mode == MealPlanMode::AllMeals || mode == MealPlanMode::DateRange;
  const std::string today = CalendarDateText(a.clock().now());
  const std::string type = LCase(Trim(Text1.text()));
  // Each mode: its rows, its empty message and its title.
  std::function<bool(const PlannedMeal&)> keep;
  const char* empty = "No Meals Present !";
  std::string title = heading;
  switch (mode) {
    case MealPlanMode::Today:
      keep = [&](const PlannedMeal& m) { return Trim(m.date) == today; };
      empty = "No Meals Today !";
      title = WeekdayName(Weekday(a.clock().now())) + "  " + today + ",  " + heading;
      break;
    case MealPlanMode::Daily:
      keep = [](const PlannedMeal& m) { return Trim(m.daily) == "Yes"; };
      empty = "No Daily Meals Selected !";
      break;
    case MealPlanMode::MealType:
      keep = [&](const PlannedMeal& m) { return LCase(Trim(m.type)) == type; };
      empty = "This meal type is not present !";
      break;
    case MealPlanMode::AllMeals:
      keep = [](const PlannedMeal&) { return true; };
      break;
    case MealPlanMode::DateRange: {
      if (Label1.caption().empty()) {
        a.dialogs().msgBox("Please Enter A 'From' Date");
        return;
      }
      if (Label2.caption().empty()) {
        a.dialogs().msgBox("Please Enter A 'To' Date");
        return;
      }
      const auto from = ParseDateTime(Trim(Label1.caption()));
      const auto to = ParseDateTime(Trim(Label2.caption()));
      keep = [from, to](const PlannedMeal& m) {
        const auto date = ParseDateTime(Trim(m.date));
        return from && to && date && from->serial <= date->serial && date->serial <= to->serial;
      };
      break;
    }
  }
  const PlanSort sort = Option1.value() ? PlanSort::Meal : Option2.value() ? PlanSort::MealType : PlanSort::Date;
  std::vector<PlannedMeal> meals;
  {
    const StepScope step(a);
    if (!a.guard("Command1_Click", [&] {
          for (PlannedMeal& m : ReadPlannedMeals(MainDatabase(a)))
            if (keep(m)) meals.push_back(std::move(m));
        }))
      return;
  }
  if (meals.empty()) {
    a.dialogs().msgBox(empty);
    unload();
    return;
  }
  if (weekly)
    SortMealWeek(meals, mode == MealPlanMode::DateRange ? PlanSort::Date : sort);
  else
    SortMealList(meals, sort);
  MealPlanPrint plan(a.printers().printer(), Check2.value() == 1, weekly);
  plan.header(weekly ? 2 : 4, title);
  std::int64_t number = 0;
  for (const PlannedMeal& m : meals)
    plan.meal(weekly ? "   " + MealDayLabel(m, Check1.value() == 1) : MealNumberLeadIn(++number), m);
  plan.end();
  unload();
}

void fraMealHeading::setMode(MealPlanMode mode) {
  static constexpr std::pair<MealPlanMode, const char*> kCaptions[] = {
      {MealPlanMode::Today, "Meal Plan : Today"},         {MealPlanMode::AllMeals, "Meal Plan : All Meals"},
      {MealPlanMode::Daily, "Meal Plan : Daily Meals"},   {MealPlanMode::DateRange, "Select Dates To Print"},
      {MealPlanMode::MealType, "Meal Plan : Meal Type"},
  };
  mode_ = mode;
  for (const auto& [m, text] : kCaptions)
    if (m == mode) setCaption(text);
}

// The picker's caption names the end of the range it sets.
void fraMealHeading::pickDate(DateBox end, const char* caption) {
  if (fraCalendar* picker = ChooseDay(*this, {DateTarget::MealHeading, end})) picker->setCaption(caption);
}

void fraMealHeading::Command3_Click() { pickDate(DateBox::From, "Date From:"); }
void fraMealHeading::Command4_Click() { pickDate(DateBox::To, "Date To:"); }

void fraMealHeading::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = app();
  enableBeneath();
  const StepScope step(a);
  a.guard("Form_QueryUnload", [&] { MainDatabase(a); });
}

}  // namespace kelvaro
