// The layout of the menu structure windows: every shown control inside its
// container, none overlapping another.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/layout_check.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

TEST(StructureWindowsLayout, ControlsFitTheirContainersWithoutOverlap) {
  ShopApp shop;
  PrepareSystem(shop.app());
  for (const char* name : {"fraMenuName", "fraQMenu", "fraCombo", "fraEditPizza", "fraStorage"}) {
    SCOPED_TRACE(name);
    Form* form = shop.app().forms().get(name);
    ASSERT_NE(form, nullptr);
    ExpectTidyLayout(*form);
  }
}

}  // namespace
}  // namespace kelvaro::testing
