// The layout of the menu item editor: every shown control inside its
// container and page, none overlapping another.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/layout_check.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

TEST(PlateEditorLayout, ControlsFitTheirContainersWithoutOverlap) {
  ShopApp shop;
  PrepareSystem(shop.app());
  ExpectTidyLayout(*shop.app().forms().get("fraPlate"));
}

}  // namespace
}  // namespace kelvaro::testing
