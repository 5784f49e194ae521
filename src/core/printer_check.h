// The check every print makes first: with no printer installed it says so
// ("No Printers Found !") and the print stops; then the receipt printer
// setting chooses the printer.
#pragma once

namespace kelvaro {

class App;

// True when a printer is installed; else shows the message and gives false.
bool PrinterInstalled(App& app);

// The receipt printer setting's printer made current, when the setting names
// one ("Default" keeps the current printer) and it is installed.
void ChooseReceiptPrinter(App& app);

}  // namespace kelvaro
