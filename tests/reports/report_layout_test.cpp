// The layout of the report viewer, the item sales window and the period filter, as they open and
// with the viewer's hidden controls shown as their openers show them
// (fixtures/layout_check.h).
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/layout_check.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

TEST(ReportLayout, ControlsFitTheirContainersWithoutOverlap) {
  ShopApp shop;
  PrepareSystem(shop.app());
  Form& viewer = *shop.app().forms().get("fraDisplay");
  ExpectTidyLayout(viewer);
  ExpectTidyLayout(*shop.app().forms().get("fraFilter"));
  // The sales view: the panel and the period total shown, and Invoice Search.
  for (const char* shown : {"Frame1", "Label3", "lblTotal", "cmdInvoiceSearch"}) viewer.control(shown).setVisible(true);
  ExpectTidyLayout(viewer);
  // The pending-ticket mode: REFRESH in place of the panel; the purchases view's check box.
  viewer.control("Frame1").setVisible(false);
  viewer.control("cmdInvoiceSearch").setVisible(false);
  for (const char* shown : {"cmdRefresh", "Check1"}) viewer.control(shown).setVisible(true);
  ExpectTidyLayout(viewer);
}

// The item sales window as a report leaves it: the period totals shown.
TEST(ReportLayout, ItemSalesWindowWithItsTotals) {
  ShopApp shop;
  PrepareSystem(shop.app());
  Form& window = *shop.app().forms().get("fraDisplay2");
  for (const char* shown : {"Label3", "lblTotal"}) window.control(shown).setVisible(true);
  ExpectTidyLayout(window);
}

}  // namespace
}  // namespace kelvaro::testing
