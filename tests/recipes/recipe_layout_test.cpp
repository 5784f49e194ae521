// The layout of the recipe manager in both layouts (fixtures/layout_check.h).
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/layout_check.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

class RecipeLayout : public ::testing::TestWithParam<const char*> {
 protected:
  ShopApp shop_;
};

TEST_P(RecipeLayout, ControlsFitTheirContainersWithoutOverlap) {
  PrepareSystem(shop_.app());
  ExpectTidyLayout(*shop_.app().forms().get(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Windows, RecipeLayout, ::testing::Values("frmMain", "frmMain2"));

}  // namespace
}  // namespace kelvaro::testing
