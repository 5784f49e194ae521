// The layout of the employee record windows: every shown control lies inside
// its container (the window's client area, a frame or a page of the tab
// area), and no two controls of one container overlap by more than a pixel,
// except the shapes drawn around button groups.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/layout_check.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

class EmployeeLayout : public ::testing::TestWithParam<const char*> {
 protected:
  ShopApp shop_;
};

TEST_P(EmployeeLayout, ControlsFitTheirContainersWithoutOverlap) {
  PrepareSystem(shop_.app());
  ExpectTidyLayout(*shop_.app().forms().get(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Windows, EmployeeLayout,
                         ::testing::Values("fraEmployee1", "fraEmployee2", "fraEmpCategory", "fraHoliday"));

}  // namespace
}  // namespace kelvaro::testing
