// The notice of an employee stored with the manager's number.
#include "shell/staffmenu/manager_number_notice.h"

#include <optional>

#include "platform/app/app.h"
#include "staff/employees/employee_records.h"

namespace kelvaro {

void ShowManagerNumberNotice(App& app, const std::string& notice) {
  app.dialogs().msgBox(notice, MsgButtons::OK, kManagerNumberTitle, MsgIcon::Exclamation);
}

void TellManagerNumberHeld(App& app) {
  if (!app.dbMain) return;
  std::optional<std::string> notice;
  // The connection as it stands: the menu's own commands reload the settings.
  if (!app.guard("TellManagerNumberHeld", [&] { notice = ManagerNumberNotice(*app.dbMain); })) return;
  if (notice) ShowManagerNumberNotice(app, *notice);
}

}  // namespace kelvaro
