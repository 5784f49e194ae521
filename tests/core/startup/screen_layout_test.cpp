// The screen layout choice.
#include <gtest/gtest.h>

#include "core/startup/screen_layout.h"
#include "fixtures/test_app.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

// Only the exact 800 x 600 and 1024 x 768 keys count; otherwise a width above 1024 takes layout 2.
TEST(ScreenLayout, ChosenFromTheScreenSize) {
  struct Case {
    int width, height, layout;
  };
  const Case pixels[] = {{800, 600, 1},  {1024, 768, 2}, {1280, 1024, 2}, {1920, 1080, 2}, {1024, 600, 1},
                         {1024, 800, 1}, {640, 480, 1},  {1152, 864, 2},  {1025, 100, 2}};
  for (const Case& c : pixels)
    EXPECT_EQ(LayoutForScreen(c.width * 15, c.height * 15), c.layout) << c.width << " x " << c.height;
  // 1024 x 768 at 120 dots per inch: 12288 x 9216 twips, the key "819.2 * 614.4".
  EXPECT_EQ(LayoutForScreen(12288, 9216), 1);
}

// Every variable names the chosen layout's window, as its area registered
// the pair; no window is loaded.
TEST(ScreenLayout, SetsTheSixVariables) {
  for (int width : {800, 1280}) {
    testing::TestApp t({.screenWidth = width, .screenHeight = width * 3 / 4});
    RegisterSystemForms(t.app().forms());
    SelectScreenLayout(t.app());
    const ScreenLayout& l = t.app().state<ScreenLayout>();
    const bool small = width == 800;
    EXPECT_EQ(l.frmCurrentRecipe, small ? "frmMain" : "frmMain2");
    EXPECT_EQ(l.frmCurrentInventory, small ? "fraMainInv1" : "fraMainInv2");
    EXPECT_EQ(l.frmCurrentSales, small ? "fraSales1" : "fraSales2");
    EXPECT_EQ(l.frmCurrentWorkSchedule, small ? "fraWorkSchedule1" : "fraWorkSchedule2");
    EXPECT_EQ(l.frmCurrentEmployee, small ? "fraEmployee1" : "fraEmployee2");
    EXPECT_EQ(t.app().variables().get("strLayoutNumber"), Variant(small ? "1" : "2"));
    EXPECT_TRUE(t.app().forms().loadedForms().empty());
  }
}

// A window of a pair belongs to its layout, any letter case; the others to neither.
TEST(ScreenLayout, LayoutOfWindow) {
  testing::TestApp t;
  RegisterSystemForms(t.app().forms());
  const std::pair<const char*, int> windows[] = {
      {"fraSales1", 1}, {"fraMainInv2", 2}, {"FRMMAIN", 1}, {"frmMain2", 2}, {"fraEmployee1", 1}, {"fraMenu", 0}};
  for (const auto& [name, layout] : windows) EXPECT_EQ(LayoutOfWindow(t.app(), name), layout) << name;
}

// A pair registered after the layout was chosen still sets its variable.
TEST(ScreenLayout, PairRegisteredLaterTakesTheChosenLayout) {
  testing::TestApp t({.screenWidth = 800, .screenHeight = 600});
  SelectScreenLayout(t.app());
  RegisterSystemForms(t.app().forms());
  EXPECT_EQ(t.app().state<ScreenLayout>().frmCurrentSales, "fraSales1");
  EXPECT_EQ(t.app().state<ScreenLayout>().frmCurrentEmployee, "fraEmployee1");
}

}  // namespace
}  // namespace kelvaro
