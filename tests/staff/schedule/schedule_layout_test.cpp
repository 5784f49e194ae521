// The layout of the work schedule windows: every shown control inside its
// container, no two controls of one container overlapping.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/layout_check.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

class ScheduleLayout : public ::testing::TestWithParam<const char*> {
 protected:
  ShopApp shop_;
};

TEST_P(ScheduleLayout, ControlsFitTheirContainersWithoutOverlap) {
  PrepareSystem(shop_.app());
  ExpectTidyLayout(*shop_.app().forms().get(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Windows, ScheduleLayout,
                         ::testing::Values("fraWorkSchedule1", "fraWorkSchedule2", "fraScheduleEdit"));

}  // namespace
}  // namespace kelvaro::testing
