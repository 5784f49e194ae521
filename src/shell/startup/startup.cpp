// The program's start and the start-up's windows.
#include "core/startup/startup.h"

#include "core/startup/fraStart.h"
#include "platform/app/app.h"

namespace kelvaro {

namespace {
constexpr int kObjectWasUnloaded = 364;
}  // namespace

void StartUp(App& app) {
  try {
    app.forms().get<fraStart>();
  } catch (const RuntimeError& e) {
    // The usual end of the sequence: the start window closed itself in its Load.
    if (e.number() != kObjectWasUnloaded) throw;
  }
}

void RegisterStartupForms(FormRegistry& registry) { registry.add<fraStart>("fraStart"); }

}  // namespace kelvaro
