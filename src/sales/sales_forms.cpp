// Registers the windows of the sales screen topic by name.
#include "sales/sales_forms.h"

#include "core/input/calendar_tags.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "sales/fraAdditions.h"
#include "sales/fraCSubmenu.h"
#include "sales/fraMenuSelect.h"
#include "sales/fraPizza.h"
#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/fraSubmenu.h"
#include "sales/sales_screen.h"
#include "staff/timeclock/duty_login_calls.h"

namespace kelvaro {

// Registers the sales windows under the names they are opened by, then fills in the calls through
// which the staff log-in and the calendar reach them. Both sales layouts also go to
// RegisterLayoutWindows as a pair. The callbacks look their window up when they run, so nothing
// has to be loaded at registration, and a callback that finds no window does nothing.
void RegisterSalesForms(FormRegistry& registry) {
  registry.add<fraSales2>("fraSales2");
  registry.add<fraSales1>("fraSales1");
  RegisterLayoutWindows(registry, LayoutWindow::Sales, "fraSales1", "fraSales2");
  registry.add<fraSaleType>("fraSaleType");
  registry.add<fraAdditions>("fraAdditions");
  registry.add<fraMenuSelect>("fraMenuSelect");
  registry.add<fraQuick>("fraQuick");
  registry.add<fraPizza>("fraPizza");
  registry.add<fraSubmenu>("fraSubmenu");
  registry.add<fraCSubmenu>("fraCSubmenu");
  registry.add<fraCEdit>("fraCEdit");
  // A registry with no app still gets its windows; the three log-in calls are then left unset.
  if (App* app = registry.app()) {
    DutyWindowCalls& duty = app->state<DutyLoginCalls>().sales;
    duty.LoggedIn = [](App& a, std::int64_t empId, const std::string& employee) {
      auto* sales = LoadedWindow<SalesScreen>(a, a.state<ScreenLayout>().frmCurrentSales);
      if (!sales) return;
      sales->txtEmpID.setText("");
      sales->showLoggedIn(empId, employee);
    };
    duty.AskEmployeeId = [](App& a) {
      if (SalesScreen* sales = CurrentSales(a)) sales->cmdEmpID_Click();
    };
    duty.CheckAgain = [](App& a, const std::string& idText) {
      SalesScreen* sales = CurrentSales(a);
      // An employee already logged in stays, and the ID box is not overwritten.
      if (!sales || sales->loggedInEmployee()) return;
      sales->txtEmpID.setText(idText);
      sales->cmdEmpID_Click();
    };
  }
  // With fraSaleType not loaded the picked day is dropped. The DateBox argument is ignored, as
  // showDate takes the text alone.
  RegisterCalendarWriter(registry, DateTarget::SaleType, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* type = LoadedWindow<fraSaleType>(app, "fraSaleType")) type->showDate(CalendarDateText(day));
    return {};
  });
}

}  // namespace kelvaro
