// The database of one operation of the recipe window. The outermost
// operation opens it (OpenMainDatabase, which also reloads the settings)
// and closes it when it ends; an operation that runs inside another (the
// list click View All makes, the yield save inside showing a recipe) works
// on the connection already open instead of opening it again.
#pragma once

namespace kelvaro {

class App;
class Database;

class RecipeOperation {
 public:
  explicit RecipeOperation(App& app);
  ~RecipeOperation();  // closes dbMain when this is the outermost operation
  RecipeOperation(const RecipeOperation&) = delete;
  RecipeOperation& operator=(const RecipeOperation&) = delete;

 private:
  App& app_;
};

// The connection of the running operation; outside any, or when it has
// none, a newly opened one (OpenMainDatabase), which stays open.
Database& RecipeDatabase(App& app);

}  // namespace kelvaro
