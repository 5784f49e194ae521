// The preferences window's page buttons.
#include "shell/prefs/fraPref.h"

#include <gtest/gtest.h>

#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "fixtures/test_app.h"
#include "platform/app/app.h"

namespace kelvaro {
namespace {

class Preferences : public ::testing::Test {
 protected:
  Preferences() {
    PrepareSystem(t.app());
    StartUp(t.app());
  }
  testing::TestApp t;
};

// The page buttons are the only way between pages: a tab header can't be picked.
TEST_F(Preferences, PageButtonsAreTheOnlyWayBetweenPages) {
  fraPref& pref = t.app().forms().get<fraPref>();
  pref.show();
  EXPECT_FALSE(pref.SSTab1.userSelectTab(2));
  EXPECT_EQ(pref.SSTab1.tab(), 0);
  ASSERT_TRUE(pref.cmd3.userClick());
  EXPECT_EQ(pref.SSTab1.tab(), 2);
  EXPECT_EQ(pref.cmd3.backColor(), Color::fromRgb(192, 255, 255));
}

}  // namespace
}  // namespace kelvaro
