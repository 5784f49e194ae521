// Starting the desktop's calculator program for the "Calculator" commands.
#pragma once

namespace kelvaro {

class App;

// Starts the first calculator found among the usual desktop ones without
// waiting for it; says so when none is installed.
void StartCalculator(App& app);

}  // namespace kelvaro
