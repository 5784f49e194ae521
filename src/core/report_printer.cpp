// The printer check and choice of the printouts.
#include "core/report_printer.h"

#include "core/settings.h"
#include "platform/app/app.h"

namespace kelvaro {

bool ChooseReportPrinter(App& app) {
  Printers& printers = app.printers();
  if (printers.count() <= 0) {
    app.dialogs().msgBox("You Do Not have A Printer On This Computer, Please Install One And Try Again.",
                         MsgButtons::OK, "No Printers Found !", MsgIcon::Information);
    // The caller has to stop on false, since no printer has been made current.
    return false;
  }
  // The setting is handed over as it stands, "Default" included, and true is returned whether or
  // not a device of that name was found.
  printers.selectDevice(app.state<CoreSettings>().strReceiptPrinter);
  return true;
}

}  // namespace kelvaro
