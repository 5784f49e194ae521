// Replacing the recipe book (the whole database) with a database file the
// user picks. No command reaches it yet.
#pragma once

namespace kelvaro {

class App;
class RecipeWindow;

// Asks first, then takes a database file of this system (anything else is
// refused), and while no other connection has the database beside the
// program open, copies it over that database through the data layer's
// backup; then deletes the recipe and plate pictures and lists the book
// again (View All). True when the database was replaced.
bool RestoreCookbookFromFile(App& app, RecipeWindow& window);

}  // namespace kelvaro
