// The employee file's windows by name.
#include "staff/employees/employee_forms.h"

#include "core/input/calendar_tags.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "platform/value/dates.h"
#include "staff/employees/fraEmpCategory.h"
#include "staff/employees/fraEmployee.h"
#include "staff/employees/fraHoliday.h"

namespace kelvaro {

// Registers the employee windows and two calendar writers, the functions that receive a picked day
// and put it into the window that asked for it. Each writer looks its window up when the day
// arrives, does nothing if that window is not loaded, and returns where the focus should go.
void RegisterEmployeeForms(FormRegistry& registry) {
  registry.add<fraEmployee1>("fraEmployee1");
  registry.add<fraEmployee2>("fraEmployee2");
  RegisterLayoutWindows(registry, LayoutWindow::Employee, "fraEmployee1", "fraEmployee2");
  registry.add<fraEmpCategory>("fraEmpCategory");
  registry.add<fraHoliday>("fraHoliday");
  RegisterCalendarWriter(registry, DateTarget::EmployeeFile, [](App& app, DateBox box, DateTime day) -> CalendarFocus {
    // ScreenLayout holds the name of whichever of the two employee windows is in use.
    auto* file = LoadedWindow<fraEmployee>(app, app.state<ScreenLayout>().frmCurrentEmployee);
    if (!file) return {};
    const std::string date = CalendarDateText(day);
    switch (box) {
      case DateBox::Birth:
        file->txtDob.setText(date);
        // Only the birth date is a text box that can take the focus; the other dates are label
        // captions.
        return FocusOn(*file, file->txtDob);
      case DateBox::Hired:
        file->lblHireDate.setCaption(date);
        break;
      case DateBox::HireEnd:
        file->lblHireEnd.setCaption(date);
        break;
      case DateBox::WorkExperience:
        file->lblWorkExp.setCaption(date);
        break;
      default:
        break;
    }
    return {};
  });
  // A paid holiday is a month and a day of any year.
  RegisterCalendarWriter(registry, DateTarget::Holiday, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* holiday = LoadedWindow<fraHoliday>(app, "fraHoliday")) {
      // The year is dropped and no zero is added: 5 March gives "3" and "5".
      holiday->lblMonth.setCaption(std::to_string(Month(day)));
      holiday->lblDay.setCaption(std::to_string(Day(day)));
    }
    return {};
  });
}

}  // namespace kelvaro
