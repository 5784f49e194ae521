// Where the windows open: in the middle of the screen, the start-up prompt,
// the main and staff menus and the dialogs alike.
#include "core/database/open_database.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class PlacementUi : public ShopWindows {};

// Each window's frame (title bar and borders as the form counts them) has
// its middle within a few pixels of the screen's middle.
TEST_F(PlacementUi, WindowsOpenCentred) {
  db().execute("UPDATE tblstatus SET passwd = 'secret', Startup = 'Yes '");
  OpenMainDatabase(app());
  const QPoint middle(screen().widthPixels() / 2, screen().heightPixels() / 2);
  for (const char* name : {"fraStart", "fraMenu", "fraAbout", "fraPasswd", "fraCurrency", "fraCheck", "fraPref",
                           "fraMenu2", "fraKeyboard2", "fraNumpad"}) {
    Form& form = show(name);
    const FormWindow* shown = window(form);
    ASSERT_NE(shown, nullptr) << name;
    const QSize border(form.frameWidth() / 15, form.frameHeight() / 15);
    const QRect frame(shown->pos(), shown->size() + border);
    const QPoint offset = frame.center() - middle;
    EXPECT_LE(offset.manhattanLength(), 16) << name << " opens at " << frame.x() << "," << frame.y();
  }
}

}  // namespace
}  // namespace kelvaro::ui::testing
