// The check every print makes first: with no printer installed it says so
// ("No Printers Found !") and the print stops.
#pragma once

namespace kelvaro {

class App;

// True when a printer is installed; else shows the message and gives false.
bool PrinterInstalled(App& app);

}  // namespace kelvaro
