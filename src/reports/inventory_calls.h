// What the report windows ask of the inventory windows: the inventory area
// sets these when it registers its windows, so the report area needs none of
// their headers.
#pragma once

#include <functional>
#include <string>

#include "reports/listings/period_rows.h"

namespace kelvaro {

class App;
class Form;

struct InventoryCalls {
  // The inventory manager in use saves this month's inventory figures
  // (loaded when it was not open; it stays loaded).
  std::function<void(App&)> SaveMonthFigures;
  // The inventory manager in use shown over the caller on its receiving tab,
  // the purchase invoice opened; false when there is no such window.
  std::function<bool(Form& caller, const std::string& invoice)> OpenPurchaseInvoice;
  // "Inventory Edit " shown over the caller for the month as the inventory
  // report listed it, its starting value in the box.
  std::function<void(Form& caller, const InventoryMonth& month)> EditInventory;
};

}  // namespace kelvaro
