// The shared dialog close.
#include "core/dialog_close.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"

namespace kelvaro {

// The windows beneath are enabled again and the settings read as stored (a
// dialog may have changed them); a database that cannot be opened leaves
// nothing to read.
void CloseDialog(Form& dialog) {
  dialog.enableBeneath();
  App& app = *dialog.app();
  app.guard("Form_QueryUnload", [&] { ReloadSettings(app); });
}

}  // namespace kelvaro
