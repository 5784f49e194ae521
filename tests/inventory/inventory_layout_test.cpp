// The layout of the inventory windows (see fixtures/layout_check.h), as they
// stand once loaded.
#include <gtest/gtest.h>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/layout_check.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

class InventoryLayout : public ::testing::TestWithParam<const char*> {
 protected:
  ShopApp shop_;
};

TEST_P(InventoryLayout, ControlsFitTheirContainersWithoutOverlap) {
  PrepareSystem(shop_.app());
  SelectScreenLayout(shop_.app());
  ExpectTidyLayout(*shop_.app().forms().get(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Windows, InventoryLayout, ::testing::Values("fraIngredients", "fraMainInv1", "fraMainInv2"));

}  // namespace
}  // namespace kelvaro::testing
