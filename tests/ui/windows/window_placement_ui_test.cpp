// Where the windows open: in the middle of the screen, the start-up prompt,
// the main and staff menus and the dialogs alike; on every screen the
// desktop meets, within it with their frames, the sales screen filling it
// and a window designed larger than the screen shrunk to fit.
#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "ui/form_window.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"
#include "ui/windows/layout_displays.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class PlacementUi : public ShopWindows {};

// A window's frame: title bar and borders as the form counts them.
QRect frameOf(const FormWindow& window) {
  const Form& form = *window.form();
  return QRect(window.pos(), window.size() + QSize(form.frameWidth() / 15, form.frameHeight() / 15));
}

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

// The displays of the layout check: each layout at scale 1, the large one
// grown by 1.25 on a 1280 x 1024 screen.
TEST(Placement, WindowsFitAndSitOnEachScreen) {
  for (const LayoutDisplay& display : LayoutDisplays()) {
    const QSize model = display.screen / display.scale;
    ShopFrontEnd shop({.screenWidth = model.width(), .screenHeight = model.height()}, display.scale);
    const QRect screen(QPoint(0, 0), display.screen);
    const std::string sales = shop.app().state<ScreenLayout>().frmCurrentSales;
    for (const std::string& name : {sales, std::string("fraQuick"), std::string("fraCollect"),
                                   std::string("fraReportMenu"), std::string("fraMenu")}) {
      SCOPED_TRACE(name + " on " + std::to_string(display.screen.width()) + "x" +
                   std::to_string(display.screen.height()));
      const FormWindow* shown = shop.window(shop.show(name));
      ASSERT_NE(shown, nullptr);
      const QRect frame = frameOf(*shown);
      EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height();
      if (name == sales) {
        // No strip below it (a pixel of rounding) and no edge off the screen.
        EXPECT_LE(std::abs(frame.width() - screen.width()) + std::abs(frame.height() - screen.height()), 3)
            << frame.width() << "x" << frame.height();
      } else {
        EXPECT_LE((frame.center() - screen.center()).manhattanLength(), 16) << frame.x() << "," << frame.y();
      }
    }
  }
}

// A window of the screen's width with a menu bar, `extra` twips taller than
// the 800 x 600 screen it is designed for (less when negative).
class frmTall : public Form {
 public:
  explicit frmTall(int extra) : Form("frmTall") {
    move(0, 0, 12000, 9000 + extra);
    mnuFile.setCaption("File");
  }
  Menu mnuFile{this, "mnuFile"};
};

// Under a finger's menu bar, taller than the bar its design counts, a window
// spanning the screen's width is squashed down by what the bar takes beyond
// it and keeps spanning; one taller still is shrunk alike both ways.
TEST(Placement, SpanningWindowSquashedOnlyByItsMenuBar) {
  ShopFrontEnd shop({.screenWidth = 800, .screenHeight = 600});
  const struct {
    int extra;  // twips
    bool spans;
  } cases[] = {{-150, true}, {0, true}, {150, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra);
    frmTall design(c.extra);
    FormWindow window(design, shop.renderer());
    window.show();
    ShopFrontEnd::settle();
    const QRect frame = frameOf(window);
    EXPECT_LE(frame.height(), 600);
    const Scale& scale = window.scale();
    if (c.spans) {
      EXPECT_EQ(frame.width(), 800);
      EXPECT_LT(scale.heightFactor(), scale.factor());
      EXPECT_GT(scale.heightFactor(), scale.factor() * 0.95);
    } else {
      EXPECT_LT(frame.width(), 800 - 16);
      EXPECT_DOUBLE_EQ(scale.heightFactor(), scale.factor());
      EXPECT_GE(frame.height(), 599);
    }
  }
}

// The order pad, designed for 1024 x 768, is shrunk to the small screen,
// its texts with it, and fills it; a dialog smaller than the screen keeps
// its size.
TEST(Placement, OrderPadShrinksToTheSmallScreen) {
  ShopFrontEnd shop({.screenWidth = 800, .screenHeight = 600});
  const FormWindow* pad = shop.window(shop.show("fraQuick"));
  ASSERT_NE(pad, nullptr);
  EXPECT_LT(pad->scale().factor(), 0.8);
  EXPECT_NEAR(pad->scale().heightFactor(), pad->scale().factor(), 0.05);
  EXPECT_LE(std::abs(frameOf(*pad).width() - 800) + std::abs(frameOf(*pad).height() - 600), 3);
  const int designed = shop.renderer().scale().fontPixels(12);
  EXPECT_LT(qfont(Font{"MS Sans Serif", 12, true}, pad->scale()).pixelSize(), designed);
  const FormWindow* prompt = shop.window(shop.show("fraVoid"));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->scale(), shop.renderer().scale());
}

}  // namespace
}  // namespace kelvaro::ui::testing
