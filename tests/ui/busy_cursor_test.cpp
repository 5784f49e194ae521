// The desktop's hourglass: Qt's busy cursor over the program while a step
// started by a click runs, the normal pointer once it has ended, also when it
// failed.
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>
#include <vector>

#include "ui/qt_services.h"
#include "ui/ui_fixture.h"

namespace kelvaro::ui::testing {
namespace {

class BusyCursor : public UiTest {
 protected:
  // The pointer the program shows now.
  static Qt::CursorShape shownCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
  }
  QtScreen screen_{Scale(1.0)};
};

// A long step, with a shorter one nested in it, shows the busy cursor until
// the outer one ends.
TEST_F(BusyCursor, ShownWhileAClickedStepRuns) {
  std::vector<Qt::CursorShape> during;
  form().cmdOK.onClick = [&] {
    const BusyPointer walk(screen_);
    { const BusyPointer part(screen_); }
    during.push_back(shownCursor());
  };
  QTest::mouseClick(widget<QPushButton>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(during, std::vector<Qt::CursorShape>{Qt::WaitCursor});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A step that fails gives the pointer back before its error box shows.
TEST_F(BusyCursor, GoneBeforeTheErrorBoxOfAFailedStep) {
  QString title;
  Qt::CursorShape overBox = Qt::WaitCursor;
  form().cmdOK.onClick = [&] {
    const BusyPointer walk(screen_);
    throw std::runtime_error("disk full");
  };
  whenModalOpens([&](QWidget* modal) {
    title = modal->windowTitle();
    overBox = shownCursor();
    modal->findChildren<QPushButton*>().constFirst()->click();
  });
  QTest::mouseClick(widget<QPushButton>("cmdOK"), Qt::LeftButton);
  EXPECT_EQ(title, "Error Reporting");
  EXPECT_EQ(overBox, Qt::ArrowCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kelvaro::ui::testing
