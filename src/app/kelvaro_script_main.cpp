// The scenario runner `kelvaro-script`. The system's windows and start-up
// sequence are not built yet: until they are, the program has no forms and
// `start` opens (creating) the main database. The areas plug in here:
// registerForms adds their windows, startUp runs the system's start-up.
#include "app/script/script_main.h"

int main(int argc, char** argv) { return kelvaro::script::runScriptProgram(argc, argv, kelvaro::script::ScriptProgram{}); }
