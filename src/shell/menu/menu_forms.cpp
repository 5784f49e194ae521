// Registers the windows of the main menu topic by name.
#include "shell/menu/menu_forms.h"

#include "shell/menu/fraCheck.h"
#include "shell/menu/fraMenu.h"
#include "core/menu/menu_guard.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

namespace {

// The main menu's modules open at their commands' levels; the windows of the
// upper-level areas that other areas open too are guarded by the same level.
constexpr GuardedWindow kGuardedWindows[] = {
    {"fraSales1", guards::kSales.level, guards::kSales.actionKey},
    {"fraSales2", guards::kSales.level, guards::kSales.actionKey},
    {"fraMainInv1", guards::kInventory.level, guards::kInventory.actionKey},
    {"fraMainInv2", guards::kInventory.level, guards::kInventory.actionKey},
    {"fraMenu2", guards::kEmployees.level, guards::kEmployees.actionKey},
    {"fraReportMenu", guards::kBackOffice.level, guards::kBackOffice.actionKey},
    {"fraPref", guards::kPrefs.level, guards::kPrefs.actionKey},
    {"fraPlate", PasswordLevel::Upper, "Menu Item Editor"},
    {"fraCollect", PasswordLevel::Upper, "Collect"},
    {"fraSchedule", PasswordLevel::Upper, "Payroll2"},
    {"fraLabor", PasswordLevel::Upper, "Labor2"},
    {"fraPayroll", PasswordLevel::Upper, "Payroll"},
    {"fraY2Date", PasswordLevel::Upper, "Year2Date"},
};

}  // namespace

void RegisterMenuForms(FormRegistry& registry) {
  registry.add<fraMenu>("fraMenu");
  registry.add<fraCheck>("fraCheck");
  if (App* app = registry.app()) {
    app->state<PasswordPrompts>().lower = [](App& a) {
      return dynamic_cast<PasswordPrompt*>(a.forms().get("fraCheck"));
    };
    app->state<GuardedWindows>().rows = kGuardedWindows;
  }
}

}  // namespace kelvaro
