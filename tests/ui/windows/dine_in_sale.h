// The manager's dine-in sale through the real widgets, as the order pad's
// window tests begin: Manager, New Sale, Dine In, OK on the given sales
// screen. The order pad opens on the chosen menu; the pad, on screen, is
// returned (none when it did not open).
#pragma once

#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/sales_screen.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {

inline fraQuick* StartDineInSale(ShopFrontEnd& shop, SalesScreen& sales) {
  shop.click(sales.cmdMgr);
  shop.click(sales.cmdNewSale);
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  shop.click(chooser.cmdDine);
  shop.click(chooser.Command1);
  ShopFrontEnd::settle();
  fraQuick* pad = shop.app().forms().find<fraQuick>();
  if (pad && !QTest::qWaitForWindowExposed(shop.window(*pad))) return nullptr;
  return pad;
}

// The same on the 1024 sales screen.
inline fraQuick* StartDineInSale(ShopFrontEnd& shop) { return StartDineInSale(shop, shop.show<fraSales2>()); }

}  // namespace kelvaro::ui::testing
