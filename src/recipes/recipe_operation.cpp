// Operations of the recipe window and their connection.
#include "recipes/recipe_operation.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"

namespace kelvaro {

namespace {
struct RecipeOperationDepth {
  int depth = 0;
};
}  // namespace

RecipeOperation::RecipeOperation(App& app) : step_(app), app_(app) {
  // The count goes up before the open, so an operation started during it counts as nested.
  if (app.state<RecipeOperationDepth>().depth++ == 0) app.guard("OpenMainDatabase", [&] { OpenMainDatabase(app); });
}

RecipeOperation::~RecipeOperation() { --app_.state<RecipeOperationDepth>().depth; }

Database& RecipeDatabase(App& app) {
  // Depth alone does not prove a connection: with dbMain empty, even a running operation falls
  // through to MainDatabase.
  if (app.state<RecipeOperationDepth>().depth > 0 && app.dbMain) return *app.dbMain;
  return MainDatabase(app);
}

}  // namespace kelvaro
