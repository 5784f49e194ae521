// The item master list's procedures that other windows run too. Each opens
// the database (OpenMainDatabase) and leaves it open for its caller; each
// write runs in one transaction, so a failure leaves nothing half done.
#pragma once

namespace kelvaro {

class App;
class fraIngredients;

// Asks, then deletes the item whose ingredid the window's key box holds,
// re-points its recipe and menu-item lines to "No Cost" and reloads the grid.
void DeleteIngredientItem(fraIngredients& w);

// Without asking (the caller confirms): re-points every recipe and menu-item
// line to "No Cost", deletes every item and adds the "No Cost" row again.
void DeleteAllIngredientItems(App& app);

// Links every recipe ingredient line to the item bearing its name (the text
// before " -- "), adding an item without cost for a name with a unit that the
// list lacks. Shows its notice first; asks nothing.
void AttachRecipeIngredients(App& app);

}  // namespace kelvaro
