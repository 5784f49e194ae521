// The demonstration form rendered: a window of the form's size with a widget
// of the matching kind for every control, the menu bar, and a screenshot.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QDir>

#include "ui/qt_convert.h"
#include "ui/ui_fixture.h"

namespace kelvaro::ui::testing {
namespace {

class RenderTest : public UiTest {};

// Every control kind with a widget gets the Qt widget of its kind.
TEST_F(RenderTest, EveryControlHasAWidgetOfItsKind) {
  const std::pair<const char*, const char*> expected[] = {
      {"cmdOK", "QPushButton"},      {"lblStatus", "QLabel"},      {"txtName", "QLineEdit"},
      {"txtNotes", "QPlainTextEdit"}, {"chkKeepOpen", "QCheckBox"}, {"fraSize", "QGroupBox"},
      {"cboType", "QComboBox"},      {"lstItems", "QListWidget"},  {"flxOrders", "QTableView"},
      {"tabPages", "QFrame"},        {"calDate", "QCalendarWidget"}, {"prgLoad", "QProgressBar"},
      {"picLogo", "QLabel"},         {"imgLogo", "QLabel"},        {"shpMark", "QWidget"},
      {"linRule", "QWidget"},        {"updQty", "QWidget"}};
  for (const auto& [name, className] : expected) {
    QWidget* w = renderer_->widget(form().control(name));
    ASSERT_NE(w, nullptr) << name;
    EXPECT_TRUE(w->inherits(className)) << name << " is " << w->metaObject()->className();
  }
  EXPECT_TRUE(widget<QRadioButton>("optSize", 1)->isVisible());
  EXPECT_EQ(renderer_->widget(form().tmrClock), nullptr);
}

// The window has the form's caption and inner size (twips / 15), below its menu bar.
TEST_F(RenderTest, WindowHasTheFormsCaptionSizeAndMenus) {
  EXPECT_EQ(window()->windowTitle(), "Kelvaro - every control of the front end");
  EXPECT_EQ(window()->clientArea()->size(), QSize(form().scaleWidth() / 15, form().scaleHeight() / 15));
  QStringList menus;
  for (QAction* action : window()->menuBar()->actions()) menus << action->text();
  EXPECT_EQ(menus, QStringList({"&File", "&View"}));
  EXPECT_EQ(window()->menuBar()->actions()[0]->menu()->actions()[0]->text(), "&About...\tF1");
}

// Controls sit at their twips / 15 inside their container (frame, tab page).
TEST_F(RenderTest, ControlsSitAtTheirGeometryInTheirContainer) {
  EXPECT_EQ(widget<QPushButton>("cmdOK")->geometry(), QRect(8, 32, 65, 32));
  auto* option = widget<QRadioButton>("optSize", 1);
  EXPECT_EQ(option->parentWidget(), widget<QGroupBox>("fraSize"));
  EXPECT_EQ(option->geometry().topLeft(), QPoint(108, 20));
  EXPECT_TRUE(widget<QLabel>("lblOrderPage")->isVisible());
  EXPECT_FALSE(widget<QPlainTextEdit>("txtNotes")->isVisible());
}

// An access key's letter shows underlined on buttons and check boxes: the
// caption without its "&" draws differently.
TEST_F(RenderTest, AccessKeyLettersShowUnderlined) {
  for (const char* name : {"cmdOK", "chkKeepOpen"}) {
    Control& control = form().control(name);
    QWidget* w = widget<QWidget>(name);
    const QImage underlined = w->grab().toImage();
    control.set("Caption", Variant(str(withoutAccessKeys(control.get("Caption").toTextOrEmpty()))));
    EXPECT_NE(w->grab().toImage(), underlined) << name;
  }
}

// Where an image differs from another of the same size.
QRect differingPixels(const QImage& a, const QImage& b) {
  QRect found;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) found |= QRect(x, y, 1, 1);
  return found;
}

// A button too narrow for its caption beside the usual margins shows the
// whole caption: one word whole, two words on two lines.
TEST_F(RenderTest, CrowdedButtonShowsItsWholeCaption) {
  form().cmdOK.move(form().cmdOK.left(), form().cmdOK.top(), 600, 600);  // 40 x 40 pixels
  auto* button = widget<QPushButton>("cmdOK");
  const QFontMetrics metrics(button->font());
  form().cmdOK.setCaption("");
  const QImage bare = button->grab().toImage();
  form().cmdOK.setCaption("Cancel");
  EXPECT_GE(differingPixels(bare, button->grab().toImage()).width(), metrics.horizontalAdvance("Cancel") - 2);
  form().cmdOK.setCaption("View All");
  EXPECT_GT(differingPixels(bare, button->grab().toImage()).height(), metrics.height());
}

// A screenshot for people to look at (not compared): build folder, demo_form.png.
TEST_F(RenderTest, ScreenshotWritten) {
  QImage picture(64, 40, QImage::Format_RGB32);
  picture.fill(QColor(0x2E, 0x86, 0xC1));
  const QString png = QString::fromStdString((folder_ / "logo.png").string());
  ASSERT_TRUE(picture.save(png));
  form().imgLogo.setPicture(png.toStdString());
  form().lstItems.setListIndex(2);
  const QString path = QDir::current().absoluteFilePath("demo_form.png");
  ASSERT_TRUE(window()->grab().save(path));
  std::cout << "screenshot: " << path.toStdString() << '\n';
  EXPECT_FALSE(widget<QLabel>("imgLogo")->pixmap().isNull());
}

}  // namespace
}  // namespace kelvaro::ui::testing
