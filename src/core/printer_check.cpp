// The installed-printer check of the prints.
#include "core/printer_check.h"

#include "core/settings.h"
#include "platform/app/app.h"

namespace kelvaro {

bool PrinterInstalled(App& app) {
  // A computer with at least one printer passes without a message, so the caller can go straight
  // on to choosing one.
  if (app.printers().count() > 0) return true;
  app.dialogs().msgBox("You Do Not have A Printer On This Computer, Please Install One And Try Again.",
                       MsgButtons::OK, "No Printers Found !", MsgIcon::Information);
  return false;
}

void ChooseReceiptPrinter(App& app) {
  const std::string& receipt = app.state<CoreSettings>().strReceiptPrinter;
  // The comparison is exact in letter case: "default" would be looked up as a device name.
  if (receipt != "Default") app.printers().selectDevice(receipt);
}

}  // namespace kelvaro
