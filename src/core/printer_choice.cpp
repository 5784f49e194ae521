// The printer check and the printer choice of the print commands.
#include "core/printer_choice.h"

#include "core/settings.h"
#include "platform/app/app.h"

namespace kelvaro {

bool CheckAndChoosePrinter(App& app) {
  if (app.printers().count() <= 0) {
    app.dialogs().msgBox("You Do Not have A Printer On This Computer, Please Install One And Try Again.",
                         MsgButtons::OK, "No Printers Found !", MsgIcon::Information);
    return false;
  }
  const std::string& receipt = app.state<CoreSettings>().strReceiptPrinter;
  if (receipt != "Default") app.printers().selectDevice(receipt);
  return true;
}

}  // namespace kelvaro
