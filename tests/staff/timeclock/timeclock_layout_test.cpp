// The layout of the time clock's windows: every shown control inside its
// container, no two controls of one container overlapping.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/layout_check.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

class TimeClockLayout : public ::testing::TestWithParam<const char*> {
 protected:
  ShopApp shop_;
};

TEST_P(TimeClockLayout, ControlsFitTheirContainersWithoutOverlap) {
  PrepareSystem(shop_.app());
  ExpectTidyLayout(*shop_.app().forms().get(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Windows, TimeClockLayout,
                         ::testing::Values("fraSignIN", "fraClockStatus", "fraLogin", "fraTime"));

}  // namespace
}  // namespace kelvaro::testing
