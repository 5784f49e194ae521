// Registers the dispatch screen, the ticket view, the delayed-order windows
// and the open-orders window.
#include "tickets/dispatch/dispatch_forms.h"

#include "core/input/calendar_tags.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "sales/pending_list.h"
#include "sales/ticket_window_calls.h"
#include "staff/timeclock/duty_login_calls.h"
#include "tickets/delayed/fraDelayed.h"
#include "tickets/delayed/fraDisplay3.h"
#include "tickets/delayed/fraSetTime.h"
#include "tickets/dispatch/fraDeliveryView.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {

void RegisterDispatchForms(FormRegistry& registry) {
  registry.add<fraDispatch>("fraDispatch");
  registry.add<fraDeliveryView>("fraDeliveryView");
  registry.add<fraDelayed>("fraDelayed");
  registry.add<fraDisplay3>("fraDisplay3");
  registry.add<fraSetTime>("fraSetTime");
  if (App* app = registry.app()) {
    TicketWindowCalls& calls = app->state<TicketWindowCalls>();
    calls.Dispatch = [](Form& caller) { return ShowOver(caller, caller.app()->forms().get("fraDispatch")); };
    calls.DelayedOrder = [](Form& caller) { return ShowOver(caller, caller.app()->forms().get("fraDelayed")); };
    calls.OpenOrders = [](App& a, const std::string& user, bool manager) {
      auto* view = dynamic_cast<fraDisplay3*>(a.forms().get("fraDisplay3"));
      if (!view) return;
      view->showPendingSales();
      view->showUser(user, manager);
      a.guard("cmdPending_Click", [&] { ShowPendingOrderList(a); });
      view->show();
    };
  }
  if (App* app = registry.app()) {
    DutyWindowCalls& duty = app->state<DutyLoginCalls>().dispatch;
    duty.LoggedIn = [](App& a, std::int64_t empId, const std::string& employee) {
      auto* dispatch = LoadedWindow<fraDispatch>(a, "fraDispatch");
      if (!dispatch) return;
      // The duty row its log-in stored: in, never out yet.
      dispatch->showLoggedIn(empId, employee, {std::to_string(empId), employee, kNoTime, ""});
      dispatch->cmdLogout_Click();
    };
    duty.AskEmployeeId = [](App& a) {
      if (auto* dispatch = dynamic_cast<fraDispatch*>(a.forms().get("fraDispatch"))) dispatch->cmdEmpID_Click();
    };
    duty.CheckAgain = [](App& a, const std::string& idText) {
      auto* dispatch = LoadedWindow<fraDispatch>(a, "fraDispatch");
      if (!dispatch || dispatch->loggedIn()) return;
      dispatch->txtEmpID.setText(idText);
      dispatch->cmdEmpID_Click();
    };
  }
  if (App* app = registry.app())
    app->state<OpenOrdersWindow>() = {
        [](App& a) -> OpenOrdersList {
          auto* orders = LoadedWindow<fraDisplay3>(a, "fraDisplay3");
          if (!orders) return {};
          return {&orders->flxg, orders->user(), orders->everybody(), &orders->listRows};
        },
        [](App& a) {
          if (auto* view = LoadedWindow<fraDeliveryView>(a, "fraDeliveryView")) view->cmdClose.setVisible(true);
        }};
  RegisterCalendarWriter(registry, DateTarget::DelayedOrder, [](App& app, DateBox, DateTime day) -> CalendarFocus {
    if (auto* delayed = LoadedWindow<fraDelayed>(app, "fraDelayed")) delayed->showDate(CalendarDateText(day));
    return {};
  });
}

}  // namespace kelvaro
