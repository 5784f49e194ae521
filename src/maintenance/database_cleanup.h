// The database clean-up: the running records every clean-up deletes, the
// groups the user ticks in fraCleanup, and the routine the transfer window
// runs once a copy of the database has been written where the user chose.
#pragma once

namespace kelvaro {

class App;
class Database;

// The optional groups, as fraCleanup's boxes say.
struct CleanupChoice {
  bool customers = false;
  bool menus = false;
  bool suppliers = false;
  bool inventory = false;
  bool recipes = false;
};

// Deletes the running records (tickets, refunds, voids, clock records,
// paychecks, close-outs, staff on duty, purchases, expenses, monthly
// figures, meal plans) and the chosen groups. Runs inside the caller's
// transaction: a failing statement raises and nothing is kept.
void DeleteCleanupRows(Database& db, const CleanupChoice& choice);

// Reads the boxes of fraCleanup (a window closed meanwhile is loaded hidden,
// all boxes clear), deletes in one transaction, then the recipe pictures
// when recipes went, says "Clean Up Complete !" and closes fraCleanup.
// Raises on failure, with nothing deleted.
void CleanUpDatabase(App& app);

}  // namespace kelvaro
