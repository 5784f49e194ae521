// The back-office windows the sales screen's menu and the back-office menu
// open: the inventory, menu and recipe areas set these when they register
// their windows, so the lower areas need none of their headers. Each shows
// its window over the caller, which stays disabled until the window closes.
#pragma once

#include "core/window_calls.h"

namespace kelvaro {

struct BackOfficeWindowCalls {
  ShowWindow CountSheet;  // the physical item worksheet
  ShowWindow MenuItems;   // the menu item editor
  ShowWindow Suppliers;   // the supplier directory
  ShowWindow Recipes;     // the recipe manager of the layout in use
  ShowWindow MealPlanner;
};

}  // namespace kelvaro
