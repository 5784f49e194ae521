// The start of every printout: a computer without a printer is told so
// ("No Printers Found !"); otherwise the printer named by the receipt-printer
// setting becomes current ("Default", or a name no printer has, keeps the
// current one).
#pragma once

namespace kelvaro {

class App;

// False, after the message, when no printer is installed.
bool ChooseReportPrinter(App& app);

}  // namespace kelvaro
