// What every print command does first: check that a printer is installed,
// then make the receipt printer setting's printer current.
#pragma once

namespace kelvaro {

class App;

// False, after the message "No Printers Found !", when no printer is
// installed. Otherwise a receipt printer other than "Default" that is
// installed (exact device name) becomes current; else the current stays.
bool CheckAndChoosePrinter(App& app);

}  // namespace kelvaro
