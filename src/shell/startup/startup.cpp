// The program's start and the start-up's windows.
#include "shell/startup/startup.h"

#include "shell/startup/fraStart.h"
#include "platform/app/app.h"

namespace kelvaro {

// The usual end of the sequence: the start window closes itself in its Load.
void StartUp(App& app) { app.forms().load<fraStart>(); }

void RegisterStartupForms(FormRegistry& registry) { registry.add<fraStart>("fraStart"); }

}  // namespace kelvaro
