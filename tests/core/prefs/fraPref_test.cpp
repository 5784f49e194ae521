// The preferences window's page buttons and the database it shows.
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

// The connection page shows the server a terminal is on without the password
// written into its address (which the open refuses, also without showing it).
TEST_F(Preferences, ServerAddressIsShownWithoutItsPassword) {
  t.write("DefaultPath.txt", "postgresql://kelvaro:secret@shop-server/shop\r\n");
  fraPref& pref = t.app().forms().get<fraPref>();
  pref.show();
  ASSERT_TRUE(pref.cmd3.userClick());
  EXPECT_EQ(pref.lblPath.caption(), "postgresql://kelvaro@shop-server/shop");
  ASSERT_FALSE(t.dialogs().messages().empty());
  for (const auto& m : t.dialogs().messages()) EXPECT_EQ(m.text.find("secret"), std::string::npos) << m.text;
}

}  // namespace
}  // namespace kelvaro
