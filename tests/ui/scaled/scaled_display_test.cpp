// The screen layout on a scaled desktop: a 1280 x 1024 display at a scale
// of 1.25 (1024 x 819 pixels to Qt) chooses the 1024 x 768 layout by its
// real pixels, and the sales screen's controls then reach across the screen.
// The program runs on the offscreen platform given that display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <memory>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/qt_application.h"
#include "fixtures/shop_app.h"
#include "fixtures/temp_folder.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/print/capture_sink.h"
#include "platform/print/printers.h"
#include "sales/sales_screen.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"
#include "ui/qt_services.h"

namespace kelvaro::ui::testing {
namespace {

QSize Designed(QSize devicePixels) {
  const LayoutScreen designed = LayoutScreenFor(devicePixels.width(), devicePixels.height());
  return QSize(designed.width, designed.height);
}

// The 1280 x 1024 display, scaled by 1.25, before Qt starts.
class ScaledDisplay : public kelvaro::testing::QtApplicationEnvironment {
 public:
  void SetUp() override {
    const QString config = QString::fromStdString((folder_.path() / "screen.json").string());
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [{"name": "Display", "x": 0, "y": 0, "width": 1280, "height": 1024,
                  "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    qputenv("QT_SCALE_FACTOR", "1.25");
    QtApplicationEnvironment::SetUp();
  }

 private:
  kelvaro::testing::TempFolder folder_;
};

[[maybe_unused]] ::testing::Environment* const kDisplay = ::testing::AddGlobalTestEnvironment(new ScaledDisplay);

// A display in logical pixels at its device pixel ratio: the layout its
// real pixels choose and the factor that makes that layout fill it.
struct DisplayCase {
  QSize logical;
  double ratio;
  int layout;
  double factor;
};

TEST(ScaledDisplay, RealPixelsChooseTheLayoutThatThenFillsTheScreen) {
  constexpr DisplayCase kCases[] = {
      {{1024, 819}, 1.25, 2, 1.0},   // 1280 x 1024 scaled by 1.25
      {{1280, 1024}, 1.0, 2, 1.25},  // the same screen unscaled: the 1024 x 768 windows grown
      {{1024, 768}, 1.0, 2, 1.0},
      {{800, 600}, 1.0, 1, 1.0},
      {{1024, 600}, 1.0, 1, 1.0},      // the 800 x 600 windows, not shrunk
      {{1280, 720}, 2.0, 2, 0.9375},  // 2560 x 1440 at 2: shrunk to the screen's height
  };
  for (const DisplayCase& c : kCases) {
    const QSize device = Scale::devicePixels(c.logical, c.ratio);
    EXPECT_EQ(LayoutForScreen(device.width() * 15, device.height() * 15), c.layout) << c.logical.width();
    EXPECT_DOUBLE_EQ(Scale::forDisplay(c.logical, c.ratio, Designed).factor(), c.factor) << c.logical.width();
  }
}

// The real screen service measures the display in real pixels for the
// choice; the windows' own screen stays in layout pixels for placing them.
TEST(ScaledDisplay, SalesScreenOfTheLargeLayoutFillsTheScaledDisplay) {
  const QScreen* primary = QApplication::primaryScreen();
  ASSERT_EQ(primary->geometry().size(), QSize(1024, 819));
  const Scale scale = Scale::forDisplay(primary->geometry().size(), primary->devicePixelRatio(), Designed);
  kelvaro::testing::TempFolder folder;
  std::filesystem::copy_file(kelvaro::testing::ShopTemplate(), folder.path() / "varda.mdb");
  AppServices services;
  services.dialogs = std::make_unique<ScriptedDialogs>();
  services.screen = std::make_unique<QtScreen>(scale);
  services.printers = std::make_unique<Printers>(listedPrinters({"PDF"}), std::make_shared<CaptureSink>());
  App app(ProgramFolder(folder.path()), std::move(services));
  EXPECT_EQ(app.screen().deviceWidthPixels(), 1280);
  EXPECT_EQ(app.screen().deviceHeightPixels(), 1024);
  PrepareSystem(app);
  SelectScreenLayout(app);
  EXPECT_EQ(app.state<ScreenLayout>().frmCurrentSales, "fraSales2");
  EXPECT_EQ(app.state<ScreenLayout>().strLayoutNumber, "2");
  OpenMainDatabase(app);
  {
    FormRenderer renderer(app, scale);
    Form* sales = app.forms().get("fraSales2");
    ASSERT_NE(sales, nullptr);
    sales->show();
    FormWindow* shown = renderer.window(*sales);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    // The sale grid reaches beyond four fifths of the real width (the small
    // layout's would end near 1000 of 1280 pixels).
    QWidget* grid = renderer.widget(sales->control("flxg"));
    ASSERT_NE(grid, nullptr);
    const int right = grid->mapTo(shown, QPoint(grid->width(), 0)).x();
    EXPECT_GT(right * primary->devicePixelRatio(), 1024) << right;
    QDir().mkpath("screenshots/1280x1024");
    shown->grab().save("screenshots/1280x1024/fraSales2.png");
    app.forms().unloadAll();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kelvaro::ui::testing
