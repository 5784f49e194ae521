// The six view keys in the order the viewer compares them.
#include "reports/viewer/view_keys.h"

namespace kelvaro {

namespace {

constexpr ViewKey kViewKeys[] = {
    {"View : All Sales", "ShowSalesAll", FilterOffer::DateMonthYear},
    {"View : All Refunds", "ShowRefundsAll", FilterOffer::DateMonthYear},
    {"View : All Voids", "ShowVoids", FilterOffer::None},
    {"View : All Purchases", "ShowPurchasesAll", FilterOffer::DateMonthYear},
    {"View : Inventory Report", "ShowInventoryReport", FilterOffer::YearOnly},
    {"View : Monthly Sales And Expense Report", "ShowMonthlyAll", FilterOffer::MonthYear},
};

}  // namespace

const ViewKey* FindViewKey(std::string_view caption) {
  for (const ViewKey& key : kViewKeys)
    if (key.caption == caption) return &key;
  return nullptr;
}

}  // namespace kelvaro
