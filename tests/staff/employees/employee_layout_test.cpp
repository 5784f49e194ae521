// The layout of the employee record windows: every shown control lies inside
// its container (the window's client area, a frame or a page of the tab
// area), and no two controls of one container overlap by more than a pixel,
// except the shapes drawn around button groups.
#include <gtest/gtest.h>

#include "core/system_forms.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

struct Box {
  int left, top, right, bottom;
  // More than one pixel (15 twips) shared each way; a pixel's touch is not seen.
  bool overlaps(const Box& o) const {
    return left + 15 < o.right && o.left + 15 < right && top + 15 < o.bottom && o.top + 15 < bottom;
  }
};

Box boxOf(const Control& c) { return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()}; }

bool laidOut(const Control& c) {
  return c.visible() && c.kind() != ControlKind::Menu && c.kind() != ControlKind::Timer &&
         c.kind() != ControlKind::Shape && c.kind() != ControlKind::Line;
}

class EmployeeLayout : public ::testing::TestWithParam<const char*> {
 protected:
  ShopApp shop_;
};

TEST_P(EmployeeLayout, ControlsFitTheirContainersWithoutOverlap) {
  PrepareSystem(shop_.app());
  Form& form = *shop_.app().forms().get(GetParam());
  std::vector<const Control*> shown;
  for (const Control* c : form.controls())
    if (laidOut(*c)) shown.push_back(c);
  for (const Control* c : shown) {
    const Control* box = c->container();
    const int width = box ? box->width() : form.scaleWidth();
    const int height = box ? box->height() : form.scaleHeight();
    const Box b = boxOf(*c);
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height)
        << form.name() << "." << c->name() << "(" << c->index() << ") " << b.left << "," << b.top << " - " << b.right
        << "," << b.bottom << " outside " << width << " x " << height;
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Control& a = *shown[i];
      const Control& b = *shown[j];
      if (a.container() != b.container() || a.containerTab() != b.containerTab()) continue;
      EXPECT_FALSE(boxOf(a).overlaps(boxOf(b)))
          << form.name() << ": " << a.name() << "(" << a.index() << ") overlaps " << b.name() << "(" << b.index() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EmployeeLayout,
                         ::testing::Values("fraEmployee1", "fraEmployee2", "fraEmpCategory", "fraHoliday"));

}  // namespace
}  // namespace kelvaro::testing
