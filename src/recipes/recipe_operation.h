// The database of one operation of the recipe window: a step scope
// (core/database/step_scope.h) that opens the database at its start. The
// outermost operation opens it (OpenMainDatabase, which also reloads the
// settings when they changed); the step ends the operation. An operation
// that runs inside another (the list click View All makes, the yield save
// inside showing a recipe) works on the connection already open instead of
// opening it again.
#pragma once

#include "core/database/step_scope.h"

namespace kelvaro {

class App;
class Database;

class RecipeOperation {
 public:
  explicit RecipeOperation(App& app);
  ~RecipeOperation();
  RecipeOperation(const RecipeOperation&) = delete;
  RecipeOperation& operator=(const RecipeOperation&) = delete;

 private:
  StepScope step_;
  App& app_;
};

// The connection of the running operation; outside any, or when it has
// none, a newly opened one (OpenMainDatabase), which stays open.
Database& RecipeDatabase(App& app);

}  // namespace kelvaro
