// The step scope and its place in the windows' event loop.
#include "core/database/step_scope.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"

namespace kelvaro {

namespace {

void Enter(App& app);
void Leave(App& app);

// How deep the running steps are nested. Made at the App's first open, when
// it puts the steps into the event loop; an event under way then is a step
// already, and its end ends it.
struct StepDepth {
  explicit StepDepth(App& app) : depth(app.forms().loop().busy() ? 1 : 0) {
    app.forms().loop().setStepHooks([&app] { Enter(app); }, [&app] { Leave(app); });
  }
  int depth;
};

void Enter(App& app) { ++app.state<StepDepth>().depth; }

void Leave(App& app) {
  if (--app.state<StepDepth>().depth == 0) {
    CloseMainDatabase(app);
    ForgetServerOutage(app);
    app.stepEnded();
  }
}

}  // namespace

StepScope::StepScope(App& app) : app_(app) { Enter(app); }

StepScope::~StepScope() { Leave(app_); }

bool InStep(App& app) { return app.state<StepDepth>().depth > 0; }

void InstallStepScope(App& app) { app.state<StepDepth>(); }

}  // namespace kelvaro
