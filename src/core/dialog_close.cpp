// The shared dialog close.
#include "core/dialog_close.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"

namespace kelvaro {

// A database that cannot be opened leaves nothing to close; the windows are
// enabled already.
void CloseDialog(Form& dialog) {
  dialog.enableBeneath();
  App& app = *dialog.app();
  app.guard("Form_QueryUnload", [&] { OpenMainDatabase(app); });
  app.dbMain.reset();
}

}  // namespace kelvaro
